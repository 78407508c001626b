// The uninstaller: the directory it accepts, the removal sequence with its
// leftovers, the wizard pages and their progress bar, and the unattended
// "UNINSTAL.EXE /S".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeWindows.h"
#include "setup/InstallFlow.h"
#include "setup/Registration.h"
#include "setup/SetupApp.h"
#include "setup/Uninstall.h"
#include "setup/tests/DriverLayouts.h"
#include "setup/tests/SetupFixture.h"

namespace {

using platform::RegRoot;
namespace win = platform::win;

// kDesktop matches the Desktop shell-folder value seeded below, which is where the shortcut is
// looked for.
constexpr char kInstall[] = "C:\\Program Files\\TV Drovan";
constexpr char kSys[] = "C:\\WINDOWS\\SYSTEM32";
constexpr char kDesktop[] = "C:\\Desktop";

// True when any line contains the text as a substring; an empty vector gives false.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A machine with the suite installed and running, as setup leaves it.
struct InstalledWorld {
    // Seeds the state setup leaves behind: every removal-list file, the SYSTEM32 uninstaller copy,
    // each skin bitmap, the desktop link, the win.ini AP keys and the sections removal deletes,
    // the suite's registry values, and the NT driver layout. It also seeds control values that
    // must survive: intl/iCountry, the Run value "Other" and the suite key.
    InstalledWorld() {
        auto& f = w.files;
        for (const auto& row : setup::RemovalList()) {
            // Rows coded kDirInstall go into the installation directory; any other code puts the
            // file in the system directory.
            const std::string dir = row.directoryCode == setup::kDirInstall ? kInstall : kSys;
            f.PutText(dir + std::string("\\") + row.destName, row.destName);
        }
        f.PutText(std::string(kSys) + "\\UNINSTAL.EXE", "copy");
        for (auto skin : setup::kSkinDirectories) {
            // kInstall and the skin name are joined with no separator added here, the same way
            // Removed checks the skin directories.
            for (auto name : setup::kSkinBitmaps) f.PutText(kInstall + std::string(skin) + "\\" + std::string(name), "bmp");
        }
        f.PutText(std::string(kDesktop) + "\\TV Drovan.lnk", "link");
        auto& ini = w.profiles.WinIniFile();
        ini.WriteText("AP", "222APDirectory", kInstall);
        ini.WriteText("AP", "QorPanelIniFile", "QorPFile.ini");
        ini.WriteText("AP", "QorSettingIniFile", "QorSFile.ini");
        // Each removed section gets Key=1, so Removed can tell it is gone when reading it back
        // returns the default.
        for (auto section : setup::kRemovedWinIniSections) ini.WriteText(section, "Key", "1");
        ini.WriteText("intl", "iCountry", "49");
        auto& r = w.registry;
        r.SetText(RegRoot::LocalMachine, setup::kRunKey, "Vespero", "\"C:\\Program Files\\TV Drovan\\Vespero.exe\"");
        r.SetText(RegRoot::LocalMachine, setup::kRunKey, "KVRemote", std::string(kSys) + "\\remote.exe");
        r.SetText(RegRoot::LocalMachine, setup::kRunKey, "Other", "other.exe");
        r.SetText(RegRoot::LocalMachine, setup::kUninstallEntryKey, "DisplayName", "TV Drovan");
        r.SetText(RegRoot::Users, setup::kSuiteKey, "KestrovaSuite", "x");
        r.SetText(RegRoot::CurrentUser, setup::kShellFoldersKey, "Desktop", kDesktop);
        setup::testing::SeedNtLayout(r);
        dirs.windows = "C:\\WINDOWS";
        dirs.system = kSys;
        dirs.systemDrivers = std::string(kSys) + "\\drivers";
        dirs.inf = "C:\\WINDOWS\\INF";
        dirs.installation = kInstall;
        // Removed requires the budget not to be spent, so a removal that issued a runaway number
        // of registry operations fails the check.
        w.registry.SetOperationBudget(1000000);
    }
    // The suite's programs: they end when asked the way the removal asks.
    void StartPrograms() {
        // Builds a window procedure that removes its own window only on the given message and
        // returns 0 for every message. Tv therefore ends only on WM_CLOSE, and panel and remote
        // only on WM_DESTROY.
        auto endsOn = [this](std::uint32_t message) {
            return [this, message](platform::WindowId self, std::uint32_t msg, std::uintptr_t, std::intptr_t) -> std::intptr_t {
                if (msg == message) windows.Remove(self);
                return 0;
            };
        };
        // Tv and Remote share the class name and differ only in title.
        tv = windows.Add("Kestrova Zunto", "Tv", endsOn(win::kWmClose));
        panel = windows.Add("Kestrova Glimvale", "Panel", endsOn(win::kWmDestroy));
        remote = windows.Add("Kestrova Zunto", "Remote", endsOn(win::kWmDestroy));
        // The schedule window gets no procedure, so it never ends and only records the messages it
        // receives.
        schedule = windows.Add("", "Schedule Recording Settings");
    }
    // Checks the state after a removal: every listed file and skin directory is gone, and the
    // installation directory is gone unless expectDirectoryGone is false. The documented leftovers
    // remain, namely the SYSTEM32 uninstaller, the AP directory value (when seeded), intl, the Run
    // value "Other" and the suite key.
    void Removed(bool expectDirectoryGone = true) {
        for (const auto& row : setup::RemovalList()) {
            const std::string dir = row.directoryCode == setup::kDirInstall ? kInstall : kSys;
            EXPECT_FALSE(w.files.Exists(dir + std::string("\\") + row.destName)) << row.destName;
        }
        for (auto skin : setup::kSkinDirectories) EXPECT_FALSE(w.files.Exists(kInstall + std::string(skin)));
        EXPECT_EQ(w.files.IsDirectory(kInstall), !expectDirectoryGone);
        // The documented leftovers.
        EXPECT_TRUE(w.files.IsFile(std::string(kSys) + "\\UNINSTAL.EXE"));
        auto& ini = w.profiles.WinIniFile();
        if (apSeeded) {
            EXPECT_EQ(ini.ReadText("AP", "222APDirectory", "", 260), kInstall);
        }
        EXPECT_EQ(ini.ReadText("intl", "iCountry", "", 260), "49");
        // The default "gone" is returned only when the key is absent, proving that the section was
        // deleted.
        for (auto section : setup::kRemovedWinIniSections) EXPECT_EQ(ini.ReadText(section, "Key", "gone", 9), "gone");
        EXPECT_FALSE(w.registry.ReadString(RegRoot::LocalMachine, setup::kRunKey, "Vespero"));
        EXPECT_FALSE(w.registry.ReadString(RegRoot::LocalMachine, setup::kRunKey, "KVRemote"));
        EXPECT_TRUE(w.registry.ReadString(RegRoot::LocalMachine, setup::kRunKey, "Other"));
        EXPECT_FALSE(w.registry.KeyExists(RegRoot::LocalMachine, setup::kUninstallEntryKey));
        EXPECT_TRUE(w.registry.ReadString(RegRoot::Users, setup::kSuiteKey, "KestrovaSuite"));
        EXPECT_FALSE(w.files.Exists(std::string(kDesktop) + "\\TV Drovan.lnk"));
        EXPECT_FALSE(w.registry.KeyExists(RegRoot::LocalMachine, setup::kImageEnumRoot));
        EXPECT_FALSE(w.registry.BudgetSpent());
    }

    setup::testing::SetupWorld w;
    platform::fake::FakeWindows windows;
    setup::SetupDirectories dirs;
    platform::WindowId tv = 0, panel = 0, remote = 0, schedule = 0;
    // Cleared by tests that delete the AP section, so Removed skips the AP check.
    bool apSeeded = true;
};

// --- The directory the uninstaller accepts.

struct DirectoryCase {
    const char* name;
    const char* text;
    const char* accepted;   // nullptr: refused
};

class UninstallDirectory : public ::testing::TestWithParam<DirectoryCase> {};

// Only kInstall exists in these fake files. An accepted path must come back normalised with no
// error, and a refused one must give an empty directory and some error text.
TEST_P(UninstallDirectory, AcceptsOnlyAnExistingDirectoryOfItsOwn) {
    const DirectoryCase& c = GetParam();
    platform::fake::FakeFiles files;
    files.MakeDirectories(kInstall);
    const auto check = setup::CheckUninstallDirectory(files, c.text);
    if (c.accepted) {
        EXPECT_EQ(check.directory, c.accepted);
        EXPECT_EQ(check.error, "");
    } else {
        EXPECT_EQ(check.directory, "");
        EXPECT_NE(check.error, "");
    }
}

// Surrounding blanks, quotes and a trailing backslash are stripped down to kInstall. Refused
// inputs are option text, a relative path, a drive root, the Windows and system directories
// (matched regardless of case and trailing backslash), a ".." leading to the root, a missing
// directory and empty text.
INSTANTIATE_TEST_SUITE_P(Cases, UninstallDirectory, ::testing::Values(
    DirectoryCase{"with_blanks", "C:\\Program Files\\TV Drovan", kInstall},
    DirectoryCase{"quoted_with_trailing_backslash", "  \"C:\\Program Files\\TV Drovan\\\" ", kInstall},
    DirectoryCase{"option_text", "/S", nullptr},
    DirectoryCase{"relative", "TV Drovan", nullptr},
    DirectoryCase{"drive_root", "C:\\", nullptr},
    DirectoryCase{"windows", "C:\\WINDOWS", nullptr},
    DirectoryCase{"system", "c:\\windows\\system32\\", nullptr},
    DirectoryCase{"dot_dot_to_the_root", "C:\\Program Files\\..", nullptr},
    DirectoryCase{"missing", "C:\\Program Files\\Nothing", nullptr},
    DirectoryCase{"empty", "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The interactive flow on the two wizard pages.

struct WizardRun {
    // The nt argument defaults to 1; PlannedTotal shows it changes the planned step count. The
    // progress view is attached before any step, so every step can be counted.
    explicit WizardRun(InstalledWorld& world, int nt = 1)
        : page(world.w.services, world.windows, world.dirs, nt, kInstall), complete(world.w.system) {
        page.SetProgressView(progress);
    }
    setup::CUninstallDlg page;
    setup::CUninstallCompleteDlg complete;
    platform::fake::FakeProgressView progress;
};

TEST(UninstallWizard, RemovesTheSuiteThenOffersTheRestart) {
    // Runs twice. When restart is false, 1015 is unchecked and 1016 checked before Finish, and a
    // "reboot" event is expected only when restart is true.
    for (const bool restart : {false, true}) {
        InstalledWorld world;
        world.StartPrograms();
        WizardRun run(world);
        platform::DialogLogic* const pages[] = {&run.page, &run.complete};
        platform::WindowId next = 0x500;
        platform::fake::FakeSheet sheet({"TV Drovan", true, 0, true}, pages, next);
        sheet.Start();
        auto& view = sheet.Current().View();

        // Shown: the shortcut is gone, the buttons hidden, the removal waits 1.5 s.
        EXPECT_FALSE(world.w.files.Exists(std::string(kDesktop) + "\\TV Drovan.lnk"));
        EXPECT_TRUE(sheet.Buttons().hidden[platform::kSheetBackButton]);
        EXPECT_TRUE(sheet.Buttons().hidden[platform::kSheetNextButton]);
        EXPECT_TRUE(sheet.Buttons().hidden[platform::kSheetCancelButton]);
        // Showing the page arms timer 102 for 1500 ms. Until it fires, Cancel is refused and the
        // files are untouched.
        EXPECT_EQ(view.Timers().at(102), 1500u);
        EXPECT_FALSE(sheet.Cancel());
        EXPECT_TRUE(world.w.files.Exists(std::string(kInstall) + "\\QOR.EXE"));

        // Firing timer 102 runs the whole removal at once, after which no timer remains.
        ASSERT_TRUE(sheet.Current().Timer(102));
        EXPECT_TRUE(view.Timers().empty());
        world.Removed();
        EXPECT_EQ(view.GetText(1030), "");
        EXPECT_TRUE(view.IsShown(1014));
        EXPECT_FALSE(sheet.Buttons().hidden[platform::kSheetNextButton]);

        // The programs were asked in order and waited for; the schedule
        // settings window got its command.
        EXPECT_FALSE(world.windows.Exists(world.tv));
        EXPECT_FALSE(world.windows.Exists(world.panel));
        EXPECT_FALSE(world.windows.Exists(world.remote));
        const auto toSchedule = world.windows.MessagesTo(world.schedule);
        ASSERT_EQ(toSchedule.size(), 1u);
        // Exactly one message reaches the schedule window: the kScheduleRecording command.
        EXPECT_EQ(toSchedule[0].msg, ids::cmd::kScheduleRecording);
        // Each filter was unregistered, and waited for, before its file went.
        std::vector<std::string> unregistered;
        // The runs containing "/u /s" are the regsvr32 unregistrations; each must be hidden and
        // waited for.
        for (const auto& r : world.w.processes.Runs()) {
            if (r.commandLine.find("/u /s") != std::string::npos) {
                EXPECT_TRUE(r.waited);
                EXPECT_EQ(r.showCommand, win::kSwHide);
                unregistered.push_back(r.commandLine);
            }
        }
        // Seven filters in a fixed order, HTFileW.ax first and HT_INVER.ax last.
        ASSERT_EQ(unregistered.size(), 7u);
        EXPECT_EQ(unregistered[0], std::string(kSys) + "\\regsvr32 /u /s HTFileW.ax");
        EXPECT_EQ(unregistered[6], std::string(kSys) + "\\regsvr32 /u /s HT_INVER.ax");
        ASSERT_FALSE(world.w.dde.executions.empty());
        // The last DDE command deletes the program group.
        EXPECT_EQ(world.w.dde.executions.back().command, "[DeleteGroup (TV Drovan)]");
        // The bar ran past its plan and stays full.
        EXPECT_GT(run.page.Steps(), run.page.Planned());
        EXPECT_EQ(run.page.PaintBar({10, 20, 210, 32}).text, "100%");
        EXPECT_EQ(run.page.Percent(), 100u);

        sheet.Next();
        ASSERT_EQ(sheet.CurrentIndex(), 1);
        // The completion page shows the Finish button set, and its restart box 1015 starts
        // checked.
        EXPECT_EQ(sheet.Buttons().buttonSets.back(), platform::kWizFinish);
        EXPECT_TRUE(sheet.Current().View().IsChecked(1015));
        if (!restart) {
            sheet.Current().View().Check(1015, false);
            sheet.Current().View().Check(1016, true);
        }
        EXPECT_TRUE(sheet.Finish());
        EXPECT_EQ(std::count(world.w.system.events.begin(), world.w.system.events.end(), "reboot") > 0, restart);
    }
}

TEST(UninstallPage, PlannedTotalAndTheDrawnBar) {
    // The planned total is 4 steps larger with nt=1 (187) than with nt=0 (183).
    EXPECT_EQ(setup::CUninstallDlg::PlannedTotal(1), 187u);
    EXPECT_EQ(setup::CUninstallDlg::PlannedTotal(0), 183u);
    InstalledWorld world;
    WizardRun run(world);
    for (int i = 0; i < 93; ++i) run.page.Step("x");
    // Integer division: 93 x 100 = 9300, and 9300 / 187 = 49.7, which gives 49.
    EXPECT_EQ(run.page.Percent(), 49u);   // 93 x 100 / 187
    // Each step invalidates the view once, so there are 93 invalidations.
    EXPECT_EQ(run.progress.invalidations, 93);
    const auto bar = run.page.PaintBar({10, 20, 210, 32});
    // The bar is drawn one pixel inside the rectangle: 10..210 becomes 11..209, a width of 198, of
    // which 198 x 49 / 100 = 97 pixels are filled.
    EXPECT_EQ(bar.area.left, 11);
    EXPECT_EQ(bar.area.right, 209);
    EXPECT_EQ(bar.filledWidth, 198 * 49 / 100);
    EXPECT_EQ(bar.text, "49%");
}

// --- Edge cases of the removal.

TEST(Removal, NoProgramRunningAndNoApKeyTouchNothingAtTheDriveRoot) {
    // With no AP section and nothing running, the removal still completes, and a panelbmp1 at the
    // drive root survives; only the installation's own panelbmp1 goes.
    InstalledWorld world;
    world.w.profiles.WinIniFile().DeleteSection("AP");
    world.w.files.PutText("C:\\panelbmp1\\panel.bmp", "someone else's");
    setup::testing::MemoryLog& log = world.w.log;
    WizardRun run(world);
    // The sequence is run directly, with the page as its progress sink, nt 1 and kInstall.
    setup::RemovalSequence seq{world.w.services, world.windows, run.page, world.dirs, 1, kInstall};
    const auto result = seq.Run();
    EXPECT_EQ(result.filesLeft, 0);
    EXPECT_TRUE(result.directoryRemoved);
    EXPECT_TRUE(world.w.files.IsFile("C:\\panelbmp1\\panel.bmp"));
    EXPECT_FALSE(world.w.files.Exists(std::string(kInstall) + "\\panelbmp1"));
    EXPECT_FALSE(Contains(log.lines, "still running"));
}

struct LeftoverCase {
    const char* name;
    bool userFile;       // a file of the user's own in the directory
    bool readOnly;       // an installed file marked read-only
    bool held;           // an installed file still open
};

class RemovalLeftovers : public ::testing::TestWithParam<LeftoverCase> {};

// A user's file keeps both itself and the directory. A read-only installed file is still deleted.
// A held file stays, counts as one file left, and is queued for deletion at restart together with
// the directory.
TEST_P(RemovalLeftovers, WhatStaysAndWhy) {
    const LeftoverCase& c = GetParam();
    InstalledWorld world;
    const std::string qor = std::string(kInstall) + "\\QOR.EXE";
    const std::string mine = std::string(kInstall) + "\\my notes.txt";
    if (c.userFile) world.w.files.PutText(mine, "mine");
    if (c.readOnly) world.w.files.SetAttributes(qor, platform::kAttrReadOnly);
    if (c.held) world.w.files.Hold(qor);
    WizardRun run(world);
    setup::RemovalSequence seq{world.w.services, world.windows, run.page, world.dirs, 1, kInstall};
    const auto result = seq.Run();

    EXPECT_EQ(world.w.files.IsFile(mine), c.userFile);
    EXPECT_EQ(world.w.files.IsFile(qor), c.held);
    EXPECT_EQ(result.directoryRemoved, !c.userFile && !c.held);
    EXPECT_EQ(result.filesLeft, c.held ? 1 : 0);
    if (c.held) {
        // The order is file first, then directory, so the directory is empty by the time its own
        // deletion comes.
        EXPECT_EQ(world.w.files.RestartDeletions(), (std::vector<std::string>{qor, kInstall}));
        EXPECT_TRUE(Contains(world.w.log.lines, "In use, deleted at the next restart: " + qor));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RemovalLeftovers, ::testing::Values(
    LeftoverCase{"users_file_keeps_the_directory", true, false, false},
    LeftoverCase{"read_only_file_removed", false, true, false},
    LeftoverCase{"file_in_use_goes_at_restart", false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Removal, APanelThatDoesNotEndIsWaitedForOnlyABoundedTime) {
    InstalledWorld world;
    // Added with no procedure, this panel ignores every message and never ends.
    const auto stubborn = world.windows.Add("Kestrova Glimvale", "Panel");
    WizardRun run(world);
    setup::RemovalSequence seq{world.w.services, world.windows, run.page, world.dirs, 1, kInstall};
    seq.ClosePrograms();
    EXPECT_TRUE(world.windows.Exists(stubborn));
    // The wait lasts at least kProgramEndWaitMs but less than one second beyond it, and then the
    // removal gives up with a log line.
    EXPECT_GE(world.w.clock.SleptMs(), setup::kProgramEndWaitMs);
    EXPECT_LT(world.w.clock.SleptMs(), setup::kProgramEndWaitMs + 1000);
    EXPECT_TRUE(Contains(world.w.log.lines, "still running"));
}

// The wizard deletes the desktop link when its page is shown, so it is deleted here by hand before
// Run. The second Run finds nothing left and must leave the same state.
TEST(Removal, ASecondRunIsHarmless) {
    InstalledWorld world;
    WizardRun run(world);
    setup::RemovalSequence seq{world.w.services, world.windows, run.page, world.dirs, 1, kInstall};
    setup::DeleteDesktopShortcut(world.w.services);
    seq.Run();
    const auto second = seq.Run();
    EXPECT_EQ(second.filesLeft, 0);
    world.Removed();
}

// --- Start-up in uninstall mode, unattended uninstall and the relocation.

struct StartCase {
    const char* name;
    const char* module;
    const char* commandLine;
    bool apKey;
    int exitCode;
    bool removed;
};

class UninstallStart : public ::testing::TestWithParam<StartCase> {};

// Starts the program as UNINSTAL.EXE from the given module path. Exit code, QOR.EXE's presence and
// the log contents tell whether a removal took place; no box or system event may appear either
// way.
TEST_P(UninstallStart, RemovesOnlyWhatItMay) {
    const StartCase& c = GetParam();
    InstalledWorld world;
    if (!c.apKey) {
        world.w.profiles.WinIniFile().DeleteSection("AP");
        world.apSeeded = false;
    }
    world.w.system.moduleFileName = c.module;
    // The module file must exist where the program claims to run from.
    world.w.files.PutText(c.module, "program");
    setup::CSetupApp app(world.w.services, &world.windows);
    const auto start = app.InitInstance(c.commandLine);
    EXPECT_FALSE(start.runMessageLoop);
    EXPECT_EQ(start.exitCode, c.exitCode);
    EXPECT_EQ(world.w.files.Exists(std::string(kInstall) + "\\QOR.EXE"), !c.removed);
    EXPECT_TRUE(world.w.boxes.shown.empty());   // unattended: never a message box
    EXPECT_TRUE(world.w.system.events.empty());
    const auto log = world.w.files.Text("C:\\u.log");
    ASSERT_TRUE(log.has_value());
    if (c.removed) {
        world.Removed();
        const auto deleted = log->find("Deleted C:\\Program Files\\TV Drovan\\QOR.EXE");
        EXPECT_NE(deleted, std::string::npos);
        // The wizard's status texts, on one line each.
        EXPECT_NE(log->find("Step: Deleting C:\\Program Files\\TV Drovan\\QOR.EXE"), std::string::npos);
        EXPECT_NE(log->find("Registry value removed: HKEY_LOCAL_MACHINE\\" + std::string(setup::kRunKey) + " \"KVRemote\""),
                  std::string::npos);
        EXPECT_NE(log->find("INI win.ini [vemla] removed"), std::string::npos);
        EXPECT_NE(log->find("Uninstall complete"), std::string::npos);
    } else {
        EXPECT_NE(log->find("Error: "), std::string::npos);
        EXPECT_NE(log->find("nothing was removed"), std::string::npos);
    }
}

// From C:\WINDOWS with the AP key, the directory comes from 222APDirectory. A /D directory works
// without AP, even with lower-case options. Code 3 covers no known directory as well as the
// Windows directory, and code 1 covers an unknown option.
INSTANTIATE_TEST_SUITE_P(Cases, UninstallStart, ::testing::Values(
    StartCase{"from_windows_with_ap", "C:\\WINDOWS\\UNINSTAL.EXE", "/S /LOG=C:\\u.log", true, 0, true},
    StartCase{"named_directory", "C:\\WINDOWS\\SYSTEM32\\UNINSTAL.EXE",
              "/s /log=C:\\u.log /D=C:\\Program Files\\TV Drovan", false, 0, true},
    StartCase{"no_directory_known", "C:\\WINDOWS\\UNINSTAL.EXE", "/S /LOG=C:\\u.log", false, 3, false},
    StartCase{"named_windows_directory", "C:\\WINDOWS\\UNINSTAL.EXE", "/S /LOG=C:\\u.log /D=C:\\WINDOWS", true, 3, false},
    StartCase{"unknown_option", "C:\\WINDOWS\\UNINSTAL.EXE", "/S /LOG=C:\\u.log /Q", true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a window the removal still goes as the wizard's: the thread's
// queue drained at the same points (every status line, every file, every
// awaited program and INF deletion) and the same waits kept (10 ms per PCI
// index examined among them).
TEST(UninstallStart, TheUnattendedRemovalDrainsAndWaitsAsTheWizardDoes) {
    // The same removal is done twice: once directly through a shown page, and once through an
    // unattended start. The pump counts and total sleep must match.
    InstalledWorld shown;
    WizardRun run(shown);
    setup::RemovalSequence seq{shown.w.services, shown.windows, run.page, shown.dirs, 1, kInstall};
    seq.Run();

    InstalledWorld unattended;
    unattended.w.system.moduleFileName = "C:\\WINDOWS\\UNINSTAL.EXE";
    unattended.w.files.PutText(unattended.w.system.moduleFileName, "program");
    setup::CSetupApp app(unattended.w.services, &unattended.windows);
    ASSERT_EQ(app.InitInstance("/S /LOG=C:\\u.log").exitCode, 0);
    unattended.Removed();

    EXPECT_GT(run.progress.pumps, 100);
    EXPECT_EQ(unattended.w.queue.pumps, run.progress.pumps);
    EXPECT_GE(shown.w.clock.SleptMs(), 100u * 10u);
    EXPECT_EQ(unattended.w.clock.SleptMs(), shown.w.clock.SleptMs());
}

TEST(UninstallStart, FromInsideTheDirectoryItHandsOverToACopyAndReturnsItsCode) {
    InstalledWorld world;
    const std::string self = std::string(kInstall) + "\\UNINSTAL.EXE";
    world.w.system.moduleFileName = self;
    setup::CSetupApp app(world.w.services, &world.windows);
    const auto start = app.InitInstance("/S \"/LOG=C:\\a b\\u.log\"");
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_EQ(world.w.files.Text("C:\\WINDOWS\\uninstal.exe"), world.w.files.Text(self));
    ASSERT_FALSE(world.w.processes.Runs().empty());
    const auto& handover = world.w.processes.Runs().back();
    EXPECT_TRUE(handover.waited);
    EXPECT_EQ(handover.commandLine,
              "\"C:\\WINDOWS\\uninstal.exe\" /S \"/LOG=C:\\a b\\u.log\" \"/D=C:\\Program Files\\TV Drovan\"");
    // The copy does the removal, not this program.
    EXPECT_TRUE(world.w.files.Exists(self));
    // And the copy reads its options back whole.
    const auto options = setup::ParseUnattended(handover.commandLine.substr(handover.commandLine.find(" /S") + 1));
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->directory, kInstall);
    EXPECT_EQ(options->logFile, "C:\\a b\\u.log");
}

// An interactive start given the system directory shows one "Setup" box and exits with
// kUninstallBadDirectory, leaving the system files in place.
TEST(UninstallStart, AnInteractiveStartRefusesADirectoryItMayNotRemove) {
    InstalledWorld world;
    world.w.system.moduleFileName = "C:\\WINDOWS\\UNINSTAL.EXE";
    setup::CSetupApp app(world.w.services, &world.windows);
    const auto start = app.InitInstance("C:\\WINDOWS\\SYSTEM32");
    EXPECT_FALSE(start.runMessageLoop);
    EXPECT_EQ(start.exitCode, setup::kUninstallBadDirectory);
    ASSERT_EQ(world.w.boxes.shown.size(), 1u);
    EXPECT_EQ(world.w.boxes.shown[0].caption, "Setup");
    EXPECT_TRUE(world.w.files.Exists(std::string(kSys) + "\\KvTV.dll"));
    EXPECT_TRUE(world.w.processes.Runs().size() == 2u);   // the old filters only
}

TEST(UninstallerRelocation, TheSystemDirectoryCopyRemovesTheRecordedInstallation) {
    InstalledWorld world;
    world.w.system.moduleFileName = std::string(kSys) + "\\UNINSTAL.EXE";
    world.w.files.SetCurrentDirectory("C:\\");
    world.w.boxes.answers = {win::kIdOk};
    setup::CSetupApp app(world.w.services, &world.windows);
    EXPECT_FALSE(app.InitInstance("").runMessageLoop);
    EXPECT_EQ(world.w.files.Text("C:\\WINDOWS\\uninstal.exe"), "copy");
    ASSERT_FALSE(world.w.processes.Runs().empty());
    EXPECT_EQ(world.w.processes.Runs().back().commandLine, "C:\\WINDOWS\\uninstal C:\\Program Files\\TV Drovan");
}

// --- The installer's writes.

TEST(InstallWrites, AFailedWriteStartsNothingAndFailsTheUnattendedInstall) {
    // Registration is run on its own, with a LoggingRegistry wrapping the fake registry and writes
    // to the Run key denied. No process naming remote.exe may start, and the failure is both
    // flagged and logged.
    setup::testing::SetupWorld w;
    w.registry.DenyWrites(RegRoot::LocalMachine, setup::kRunKey);
    setup::SetupDirectories dirs;
    dirs.system = kSys;
    dirs.installation = kInstall;
    setup::testing::MemoryLog log;
    setup::LoggingRegistry logging(w.registry, w.registry, log);
    // The initialisers follow SetupServices' field order. The logging registry fills both registry
    // slots, so every registry operation goes through it.
    setup::SetupServices s{w.files, logging, logging, w.profiles, w.processes, w.versionInstall, w.dde, w.links,
                           w.boxes, w.strings, w.dialogs, w.system, w.directX, w.clock, log, w.queue};
    setup::PostCopyRegistration(s, dirs);
    for (const auto& r : w.processes.Runs()) EXPECT_EQ(r.commandLine.find("remote.exe"), std::string::npos);
    EXPECT_TRUE(logging.WriteFailed());
    EXPECT_TRUE(Contains(log.lines, "Registry write failed: HKEY_LOCAL_MACHINE\\" + std::string(setup::kRunKey)));
}

}  // namespace
