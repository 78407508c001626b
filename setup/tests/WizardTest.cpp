// The install wizard's pages, the directory chooser and Exit Setup.
#include <gtest/gtest.h>

#include "platform/MemoryDialogView.h"
#include "platform/fake/FakeDialogHost.h"
#include "setup/SetupApp.h"
#include "setup/WizardPages.h"
#include "setup/tests/SetupFixture.h"

namespace {

using setup::CDestinationDlg;
using setup::testing::SetupWorld;

// One row of the default-destination table; its name becomes the generated test's suffix through
// the lambda in the instantiation.
struct DefaultCase {
    const char* name;
    const char* programFiles;   // nullptr: not defined
    const char* windowsDir;
    // Expected in two places after OnInit: in the page's path text and in its Buffer.
    const char* shown;
};

class DefaultDestination : public ::testing::TestWithParam<DefaultCase> {};

// The rows expect the destination to follow the Windows drive. A drive-letter ProgramFiles gets
// that drive, so "D:\Programme" with "E:\WINNT" becomes "E:\Programme\…". With ProgramFiles
// undefined, the product folder sits at the root of the Windows drive. A UNC ProgramFiles is kept
// whole.
TEST_P(DefaultDestination, IsShownOnTheWindowsDrive) {
    const DefaultCase& c = GetParam();
    SetupWorld w;
    if (c.programFiles) w.system.environment["ProgramFiles"] = c.programFiles;
    w.files.SetWindowsDirectory(c.windowsDir);
    setup::CMainFrame frame(w.files);
    CDestinationDlg page(w.services, frame.directories);
    platform::MemoryDialogView view;
    // Checking both the view text and Buffer ensures that what is shown is also the value the page
    // later acts on.
    page.OnInit(view);
    EXPECT_EQ(view.GetText(CDestinationDlg::kPathText), c.shown);
    EXPECT_EQ(page.Buffer(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultDestination, ::testing::Values(
    DefaultCase{"program_files", "C:\\Program Files", "C:\\WINDOWS", "C:\\Program Files\\TV Drovan"},
    DefaultCase{"program_files_moved_to_windows_drive", "D:\\Programme", "E:\\WINNT", "E:\\Programme\\TV Drovan"},
    DefaultCase{"undefined", nullptr, "C:\\WINDOWS", "C:\\TV Drovan"},
    DefaultCase{"undefined_windows_on_d", nullptr, "D:\\WINDOWS", "D:\\TV Drovan"},
    DefaultCase{"network_program_files_kept", "\\\\srv\\apps", "C:\\WINDOWS", "\\\\srv\\apps\\TV Drovan"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the language the fake reports for USER.EXE in the system directory changes between the two
// runs. The first value is the Japanese language id and the second is not.
TEST(DestinationPage, FormatsItsTextsAndTheJapaneseNoteOnlyOnJapaneseSystems) {
    for (const std::uint16_t language : {0x0411, 0x0407}) {
        SetupWorld w;
        w.system.languages["C:\\WINDOWS\\SYSTEM32\\USER.EXE"] = language;
        setup::CMainFrame frame(w.files);
        CDestinationDlg page(w.services, frame.directories);
        platform::MemoryDialogView view;
        // The view is seeded with %s templates before OnInit, as the dialog resource would be. The
        // expected text keeps the double space, so nothing is trimmed.
        view.SetText(CDestinationDlg::kInstallText, "Setup will install %s  in the following directory.");
        view.SetText(CDestinationDlg::kCancelText, "You can choose not to install %s by clicking Cancel to exit Setup.");
        view.SetText(CDestinationDlg::kJapaneseText, "%s files");
        page.OnInit(view);
        EXPECT_EQ(view.GetText(CDestinationDlg::kInstallText), "Setup will install TV Drovan  in the following directory.");
        EXPECT_EQ(view.GetText(CDestinationDlg::kCancelText),
                  "You can choose not to install TV Drovan by clicking Cancel to exit Setup.");
        // On a non-Japanese system the note is left as it was, still holding %s.
        EXPECT_EQ(view.GetText(CDestinationDlg::kJapaneseText), language == 0x0411 ? "TV Drovan files" : "%s files");
    }
}

TEST(DestinationPage, NextCreatesTheDirectoryAndItsSkinDirectoriesAndEndsTheSheet) {
    SetupWorld w;
    // The parent is made in advance so the test checks only what Next itself creates.
    w.files.MakeDirectories("C:\\Program Files");
    w.system.environment["ProgramFiles"] = "C:\\Program Files";
    setup::CMainFrame frame(w.files);
    CDestinationDlg page(w.services, frame.directories);
    platform::MemoryDialogView view;
    page.OnInit(view);
    // 1 is the result that ends the sheet. The folder then holds exactly the three skin
    // subdirectories, in this order.
    EXPECT_EQ(page.OnWizardNext(), 1);
    EXPECT_EQ(w.files.Names("C:\\Program Files\\TV Drovan"),
              (std::vector<std::string>{"panelbmp1", "panelbmp2", "panelbmp3"}));
}

// The chooser's three outcomes when OK is pressed.
class Chooser : public ::testing::Test {
protected:
    // Gives the three OK outcomes: an existing directory, a missing one that can be created, and
    // paths that cannot be created, including a write-protected drive.
    void SetUp() override {
        w.files.MakeDirectories("C:\\Apps\\Old");
        // 1 << 20 is 1,048,576 bytes, the size of the fake drive.
        w.files.AddDrive("R:", 1 << 20);
        w.files.SetDriveWriteProtected("R:", true);
    }
    SetupWorld w;
};

// An existing directory is accepted at once, with no message box, and becomes the current
// directory. OnInit shows the starting path and "Tmp" in the file-name edit.
TEST_F(Chooser, AcceptsADirectoryItCanEnter) {
    setup::DirectoryChooser chooser(w.services, "C:\\TV Drovan");
    platform::MemoryDialogView view;
    chooser.OnInit(view);
    EXPECT_EQ(view.GetText(setup::DirectoryChooser::kPathEdit), "C:\\TV Drovan");
    EXPECT_EQ(view.GetText(setup::DirectoryChooser::kFileNameEdit), "Tmp");

    EXPECT_TRUE(chooser.OnOk("C:\\Apps\\Old"));
    EXPECT_EQ(chooser.Accepted(), "C:\\Apps\\Old");
    EXPECT_EQ(w.files.CurrentDirectory(), "C:\\Apps\\Old");
    EXPECT_TRUE(w.boxes.shown.empty());
}

// The first OnOk, answered No, returns false. The second, answered Yes, creates the directory but
// still returns false, so the chooser stays open. The third finds the directory and accepts it.
TEST_F(Chooser, AsksBeforeCreatingAndStaysOpenUntilASecondOk) {
    setup::DirectoryChooser chooser(w.services, "C:\\TV Drovan");
    w.boxes.answers = {platform::win::kIdNo};
    EXPECT_FALSE(chooser.OnOk("C:\\Apps\\New"));
    EXPECT_FALSE(w.files.Exists("C:\\Apps\\New"));   // the trial directory went again

    w.boxes.answers = {platform::win::kIdYes};
    EXPECT_FALSE(chooser.OnOk("C:\\Apps\\New"));
    EXPECT_TRUE(w.files.IsDirectory("C:\\Apps\\New"));
    // One question per OnOk that found the directory missing; the accepting OnOk shows no box.
    ASSERT_EQ(w.boxes.shown.size(), 2u);
    EXPECT_EQ(w.boxes.shown[1].text,
              "The directory:\n\n'C:\\Apps\\New'\n\ndoes not exist. Do you want the directory to be created?");
    EXPECT_EQ(w.boxes.shown[1].caption, "Setup");
    EXPECT_EQ(w.boxes.shown[1].style, platform::win::kMbYesNo | platform::win::kMbIconQuestion);

    EXPECT_TRUE(chooser.OnOk("C:\\Apps\\New"));
    EXPECT_EQ(chooser.Accepted(), "C:\\Apps\\New");
}

// The cases cover: a write-protected drive, an unknown drive, a parent missing two levels up, a
// wildcard, empty text, and a path of 3 + 270 = 273 characters, longer than MAX_PATH's 260.
TEST_F(Chooser, WarnsAboutAPathItCannotCreate) {
    for (const std::string& bad : std::vector<std::string>{"R:\\Protected", "Q:\\NoSuchDrive", "C:\\Missing\\Deeper", "C:\\A*B", "",
                                  "C:\\" + std::string(270, 'x')}) {
        // The world persists across iterations, so the list is cleared to count exactly one box
        // per path.
        w.boxes.shown.clear();
        setup::DirectoryChooser chooser(w.services, "C:\\TV Drovan");
        EXPECT_FALSE(chooser.OnOk(bad)) << bad;
        // Exactly one exclamation box and no Yes/No question, so these paths are rejected without
        // an offer to create them.
        ASSERT_EQ(w.boxes.shown.size(), 1u) << bad;
        EXPECT_EQ(w.boxes.shown[0].text,
                  "The specified directory:\n\n'" + bad +
                      "'\n\nis invalid, incomplete or write protected. Please type a full path with drive letter; "
                      "for example 'C:\\APPS'.");
        EXPECT_EQ(w.boxes.shown[0].style, platform::win::kMbOk | platform::win::kMbIconExclamation);
    }
}

// Buffer and path text change only through OnChooserClosed with true. A chooser closed with false
// leaves both at the default.
TEST_F(Chooser, DestinationChangesOnlyWhenTheChooserEndsWithOk) {
    setup::CMainFrame frame(w.files);
    CDestinationDlg page(w.services, frame.directories);
    platform::MemoryDialogView view;
    page.OnInit(view);
    const std::string shown = page.Buffer();

    auto chooser = page.MakeChooser();
    w.boxes.answers = {platform::win::kIdNo};
    chooser.OnOk("C:\\Apps\\Elsewhere");          // declined, then the chooser is cancelled
    // false stands for the chooser window being cancelled.
    page.OnChooserClosed(chooser, false, view);
    EXPECT_EQ(page.Buffer(), shown);
    EXPECT_EQ(view.GetText(CDestinationDlg::kPathText), shown);

    auto second = page.MakeChooser();
    ASSERT_TRUE(second.OnOk("C:\\Apps\\Old"));
    page.OnChooserClosed(second, true, view);
    EXPECT_EQ(page.Buffer(), "C:\\Apps\\Old");
    EXPECT_EQ(view.GetText(CDestinationDlg::kPathText), "C:\\Apps\\Old");
}

// A browse that created the default directory and accepted it leaves a directory that Resume keeps
// and Exit Setup removes.
TEST_F(Chooser, ExitSetupAfterABrowseThatCreatedTheDirectoryLeavesNoEmptyDirectory) {
    setup::CMainFrame frame(w.files);
    CDestinationDlg page(w.services, frame.directories);
    platform::MemoryDialogView view;
    page.OnInit(view);
    auto chooser = page.MakeChooser();
    w.boxes.answers = {platform::win::kIdYes};
    // The first OnOk, answered Yes, creates the missing default and returns false; the second
    // finds it and accepts.
    ASSERT_FALSE(chooser.OnOk(page.Buffer()));
    ASSERT_TRUE(chooser.OnOk(page.Buffer()));   // the current directory is now inside it
    page.OnChooserClosed(chooser, true, view);
    ASSERT_TRUE(w.files.IsDirectory("C:\\TV Drovan"));

    w.dialogs.answers = {platform::win::kIdOk};          // Resume
    // false from OnCancel keeps the wizard open; true ends it.
    EXPECT_FALSE(page.OnCancel(view));
    EXPECT_TRUE(w.files.IsDirectory("C:\\TV Drovan"));
    w.dialogs.answers = {platform::win::kIdCancel};      // Exit Setup
    EXPECT_TRUE(page.OnCancel(view));
    EXPECT_FALSE(w.files.Exists("C:\\TV Drovan"));
    // Each Cancel press opens the same modal exit dialog once, recorded in order.
    EXPECT_EQ(w.dialogs.events, (std::vector<std::string>{"modal 136", "modal 136"}));
}

// A directory made by a chooser that was later cancelled is still removed on Exit Setup. A
// destination that holds a file survives.
TEST_F(Chooser, ExitSetupRemovesADirectoryCreatedByACancelledChooserButKeepsFullOnes) {
    setup::CMainFrame frame(w.files);
    CDestinationDlg page(w.services, frame.directories);
    platform::MemoryDialogView view;
    page.OnInit(view);
    auto chooser = page.MakeChooser();
    w.boxes.answers = {platform::win::kIdYes};
    chooser.OnOk("C:\\Apps\\Tried");
    page.OnChooserClosed(chooser, false, view);
    // Points the destination at a directory that will hold a file, so the test can see that
    // cleanup leaves it alone.
    page.SetPath("C:\\Apps\\Old");
    w.files.PutText("C:\\Apps\\Old\\keep.txt", "x");

    w.dialogs.answers = {platform::win::kIdCancel};
    EXPECT_TRUE(page.OnCancel(view));
    EXPECT_FALSE(w.files.Exists("C:\\Apps\\Tried"));
    EXPECT_TRUE(w.files.IsFile("C:\\Apps\\Old\\keep.txt"));
}

TEST(WelcomePage, FormatsItsTextAndSetsTheButtons) {
    SetupWorld w;
    setup::CWelcomeDlg page(w.dialogs);
    platform::MemoryDialogView view;
    // Four %s: the company and product names, filled twice in that order.
    view.SetText(setup::CWelcomeDlg::kWelcomeText,
                 "Welcome to the %s %s Setup program. This program will install %s %s on your computer.");
    page.OnInit(view);
    EXPECT_EQ(view.GetText(setup::CWelcomeDlg::kWelcomeText),
              "Welcome to the Kestrova TV Drovan Setup program. This program will install Kestrova TV Drovan on your "
              "computer.");
    platform::fake::FakeWizardSheet sheet;
    // The buttonSets vector logs each call. Activation enables Next only; leaving enables Back and
    // Next.
    page.OnSetActive(view, &sheet);
    page.OnKillActive(view, &sheet);
    EXPECT_EQ(sheet.buttonSets, (std::vector<unsigned>{platform::kWizNext, platform::kWizBack | platform::kWizNext}));
}

TEST(LicensePage, ShowsTheFormattedAgreementAndLabelsYesAndNoWhileActive) {
    SetupWorld w;
    w.strings.strings[57345] = "%s grants you a licence. ";
    // %% in the template comes out as a single %. The expected agreement ends in trailing spaces
    // added after the joined text.
    w.strings.strings[57346] = "%s keeps all rights; %s, %s and %s%%.";
    setup::CLicenseDlg page(w.strings, w.dialogs);
    platform::MemoryDialogView view;
    view.SetText(setup::CLicenseDlg::kQuestionText, "To install %s, you must accept this agreement.");
    page.OnInit(view);
    EXPECT_EQ(view.GetText(setup::CLicenseDlg::kAgreementEdit),
              "Vostrane Technologies Inc. grants you a licence. VOSTRANE keeps all rights; VOSTRANE, VOSTRANE and "
              "VOSTRANE%.      ");
    EXPECT_EQ(view.GetText(setup::CLicenseDlg::kQuestionText), "To install TV Drovan, you must accept this agreement.");

    platform::fake::FakeWizardSheet sheet;
    page.OnSetActive(view, &sheet);
    // While the page is active, Next and Cancel read Yes and No. Resume keeps these labels;
    // OnKillActive restores "&Next >" and "Cancel".
    EXPECT_EQ(sheet.texts[platform::kSheetNextButton], "Yes");
    EXPECT_EQ(sheet.texts[platform::kSheetCancelButton], "No");
    w.dialogs.answers = {platform::win::kIdOk};   // "No" raises Exit Setup; Resume keeps the labels
    EXPECT_FALSE(page.OnCancel(view));
    EXPECT_EQ(sheet.texts[platform::kSheetNextButton], "Yes");
    page.OnKillActive(view, &sheet);
    EXPECT_EQ(sheet.texts[platform::kSheetNextButton], "&Next >");
    EXPECT_EQ(sheet.texts[platform::kSheetCancelButton], "Cancel");
}

TEST(CompletePage, RestartsOnlyWhenYesStaysSelected) {
    for (const bool yes : {true, false}) {
        SetupWorld w;
        setup::CCompleteDlg page(w.system);
        platform::MemoryDialogView view;
        page.OnInit(view);
        // Restart-now starts checked, Finish is the only button, and Cancel is hidden.
        EXPECT_TRUE(view.IsChecked(setup::CCompleteDlg::kRestartNow));
        platform::fake::FakeWizardSheet sheet;
        page.OnSetActive(view, &sheet);
        EXPECT_EQ(sheet.buttonSets, std::vector<unsigned>{platform::kWizFinish});
        EXPECT_TRUE(sheet.hidden[platform::kSheetCancelButton]);
        if (!yes) {
            view.Check(setup::CCompleteDlg::kRestartNow, false);
            view.Check(setup::CCompleteDlg::kRestartLater, true);
        }
        // With reboots succeeding, a reboot shows up as the "reboot" event. Choosing Restart-later
        // leaves the event list empty.
        w.system.rebootWorks = true;
        page.OnWizardFinish(view, sheet);
        EXPECT_EQ(w.system.events, yes ? std::vector<std::string>{"reboot"} : std::vector<std::string>{});
    }
}

}  // namespace

namespace {

// Stands for the directory chooser window: accepts what it is told to type.
class TypingChooser final : public setup::DirectoryChooserRunner {
public:
    // Records each page window it is run for, so the test can check that the chooser opened over
    // the destination page.
    explicit TypingChooser(std::string typed) : typed_(std::move(typed)) {}
    bool Run(setup::DirectoryChooser& chooser, platform::WindowId page) override {
        pages.push_back(page);
        // Reports exactly what OnOk returns, so a directory that still needs creating would count
        // as not accepted.
        return chooser.OnOk(typed_);
    }
    std::vector<platform::WindowId> pages;

private:
    std::string typed_;
};

// The three pages as the install wizard runs them: Browse on the last page
// changes the destination; Next there finishes the wizard with 1 and
// creates the directories.
TEST(InstallWizardSheet, BrowseThenNextOnTheDestinationFinishesWithOne) {
    SetupWorld w;
    // C:\Apps exists in advance, so the typed path is accepted at once without a Yes/No box.
    w.files.MakeDirectories("C:\\Apps");
    setup::CMainFrame frame(w.files);
    setup::CWelcomeDlg welcome(w.dialogs);
    setup::CLicenseDlg license(w.strings, w.dialogs);
    CDestinationDlg destination(w.services, frame.directories);
    TypingChooser chooser("C:\\Apps");
    // Routes Browse through TypingChooser instead of a real chooser window.
    destination.SetChooserRunner(&chooser);
    platform::DialogLogic* const pages[] = {&welcome, &license, &destination};
    platform::fake::FakeDialogHost host;
    host.OnSheet([&](platform::fake::FakeSheet& sheet) {
        // Two Next presses move from the welcome page through the license page to the destination
        // page.
        sheet.Next();
        sheet.Next();
        ASSERT_EQ(sheet.CurrentIndex(), 2);
        EXPECT_TRUE(sheet.Current().Command(CDestinationDlg::kBrowseButton));
        EXPECT_EQ(sheet.Current().View().GetText(CDestinationDlg::kPathText), "C:\\Apps");
        EXPECT_EQ(chooser.pages, std::vector<platform::WindowId>{sheet.Current().View().Window()});
        sheet.Next();
        EXPECT_EQ(sheet.CurrentIndex(), 2);   // the page stays while the sheet finishes
    });
    // Starts on page 0. The sheet's result equals the destination page's Result, 1.
    EXPECT_EQ(host.RunSheet({"TV Drovan", true}, pages, 0), 1);
    EXPECT_EQ(destination.Result(), 1);
    // The skin directories land in the browsed directory, not in the default one.
    EXPECT_EQ(w.files.Names("C:\\Apps"), (std::vector<std::string>{"panelbmp1", "panelbmp2", "panelbmp3"}));
}

}  // namespace
