// The fake dialog host and the typed controls: what a dialog's logic sees
// when a test drives it, in the order a real dialog manager would send it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DialogControls.h"
#include "platform/WinConst.h"
#include "platform/fake/FakeDialogHost.h"

namespace {

using platform::DialogView;
using platform::WizardSheet;
using platform::fake::FakeDialog;
using platform::fake::FakeDialogHost;
using platform::fake::FakeSheet;

// Commanding this id makes Journaled close with kIdOk.
constexpr int kOkButton = 1;
constexpr int kCloseWith = 1200;   // closes with the command's value
// Timer id started by OnInit and stopped by OnTimer, so a second tick of it finds no timer.
constexpr int kTick = 7;

// Writes every call into a shared journal as "<template> <event>".
class Journaled : public platform::DialogLogic {
public:
    // The journal is held by reference and must outlive the logic; pages of one sheet share a
    // journal, each entry prefixed with the page's template id so the order across pages shows.
    Journaled(int templateId, std::vector<std::string>& journal) : id_(templateId), journal_(journal) {}
    int TemplateId() const override { return id_; }
    void OnInit(DialogView& view) override {
        Note("init");
        view.StartTimer(kTick, 50);
    }
    // Returns true only for the two closing ids; any other command is reported unhandled, which is
    // why Command(1300, ...) gives false in the modal test.
    bool OnCommand(DialogView& view, int id, int code, std::intptr_t value) override {
        Note("command " + std::to_string(id) + "/" + std::to_string(code));
        if (id == kCloseWith) view.Close(static_cast<int>(value));
        if (id == kOkButton) view.Close(platform::win::kIdOk);
        return id == kCloseWith || id == kOkButton;
    }
    void OnScroll(DialogView&, int id) override { Note("scroll " + std::to_string(id)); }
    bool OnNotify(DialogView&, int id, int code, int item, int key) override {
        Note("notify " + std::to_string(id) + " " + std::to_string(code) + " " + std::to_string(item) + " " +
             std::to_string(key));
        return true;
    }
    void OnTimer(DialogView& view, int id) override {
        Note("timer " + std::to_string(id));
        view.StopTimer(id);
    }
    // Plain sheets pass no sheet, so their pages note just "active".
    void OnSetActive(DialogView&, WizardSheet* sheet) override { Note(sheet ? "active wizard" : "active"); }
    void OnKillActive(DialogView&, WizardSheet*) override { Note("inactive"); }
    bool OnCancel(DialogView&) override {
        Note("cancel");
        return allowCancel;
    }
    // Finish may be pressed before the answer is returned; in the wizard cases 0 moves to the next
    // page, -1 keeps this page and 3 moves to the page with template 3.
    int OnWizardNext(DialogView&, WizardSheet& sheet) override {
        Note("next");
        if (pressFinishOnNext) sheet.PressFinish();
        return nextAnswer;
    }
    bool OnWizardFinish(DialogView&, WizardSheet&) override {
        Note("finish");
        return allowFinish;
    }

    // Public knobs set by each case; the defaults let cancel and finish go through and Next move
    // on.
    bool allowCancel = true;
    bool allowFinish = true;
    bool pressFinishOnNext = false;
    int nextAnswer = 0;

private:
    void Note(const std::string& what) { journal_.push_back(std::to_string(id_) + " " + what); }
    int id_;
    std::vector<std::string>& journal_;
};

using Journal = std::vector<std::string>;

// Every event the script sends reaches the logic in order after init; the command with value 42
// closes the dialog and RunModal returns that value, with the owner 0x77 recorded in the run.
TEST(FakeDialogHost, ModalRunsTheScriptAndEndsWithWhatTheLogicClosedWith) {
    Journal journal;
    Journaled logic(100, journal);
    FakeDialogHost host;
    host.OnModal(100, [](FakeDialog& d) {
        EXPECT_TRUE(d.Timer(kTick));
        EXPECT_FALSE(d.Timer(kTick));   // the logic stopped it
        EXPECT_FALSE(d.Timer(99));      // never started
        d.Scroll(1004);
        d.Notify(1005, platform::notify::kItemActivate, 3, 0);
        EXPECT_FALSE(d.Command(1300, platform::command::kEditChange));
        EXPECT_TRUE(d.Command(kCloseWith, 0, 42));
    });
    EXPECT_EQ(host.RunModal(logic, 0x77), 42);
    EXPECT_EQ(journal, (Journal{"100 init", "100 timer 7", "100 scroll 1004", "100 notify 1005 -114 3 0",
                                "100 command 1300/768", "100 command 1200/0"}));
    ASSERT_EQ(host.Runs().size(), 1u);
    const FakeDialogHost::Run& run = host.Runs()[0];
    EXPECT_EQ(run.kind, FakeDialogHost::Kind::Modal);
    EXPECT_EQ(run.templates, std::vector<int>{100});
    EXPECT_EQ(run.owner, 0x77u);
    EXPECT_EQ(run.result, 42);
    EXPECT_FALSE(run.leftOpen);
}

// When the logic refuses, Cancel returns false and the dialog is still open when the script ends,
// yet RunModal still returns kIdCancel; either way OnCancel is the last call.
TEST(FakeDialogHost, EscapeClosesOnlyWhenTheLogicAgrees) {
    struct Case {
        bool allow;
        int result;
        bool leftOpen;
    } cases[] = {{true, platform::win::kIdCancel, false}, {false, platform::win::kIdCancel, true}};
    for (const Case& c : cases) {
        Journal journal;
        Journaled logic(101, journal);
        logic.allowCancel = c.allow;
        FakeDialogHost host;
        host.OnModal(101, [&](FakeDialog& d) { EXPECT_EQ(d.Cancel(), c.allow); });
        EXPECT_EQ(host.RunModal(logic, 0), c.result);
        EXPECT_EQ(host.Runs().back().leftOpen, c.leftOpen);
        EXPECT_EQ(journal.back(), "101 cancel");
    }
}

// OpenModeless runs OnInit at once and returns a nonzero window; the test reaches the dialog by
// that id, and any unknown id gives nullptr.
TEST(FakeDialogHost, ModelessDialogStaysReachableForTheTest) {
    Journal journal;
    Journaled logic(102, journal);
    FakeDialogHost host;
    const platform::WindowId w = host.OpenModeless(logic, 5);
    ASSERT_NE(w, 0u);
    FakeDialog* d = host.Modeless(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(journal, Journal{"102 init"});
    EXPECT_EQ(d->View().Window(), w);
    d->Command(kOkButton);
    EXPECT_EQ(d->Closed(), platform::win::kIdOk);
    EXPECT_EQ(host.Modeless(w + 1000), nullptr);
    EXPECT_EQ(host.Runs().back().kind, FakeDialogHost::Kind::Modeless);
}

// A wizard of three pages; each case drives it and expects the pages' calls.
TEST(FakeDialogHost, WizardPagesSeeTheSheetsOrder) {
    struct Case {
        const char* name;
        int nextAnswer;           // of the first page
        bool pressFinishOnNext;   // by the first page
        std::vector<std::string> steps;
        Journal journal;
        int result;
    };
    // PageNamesTheNext traced: Next from page 1 gets 3 and inits page 3; Back goes to page 2 by
    // position and inits it; Back again reactivates page 1 without a second init; Next goes
    // straight to page 3, already inited. FinishPressedFromNext: page 1 presses Finish and returns
    // -1, so it stays and gets the finish call itself.
    const Case cases[] = {
        {"NextThenFinish", 0, false, {"next", "finish"},
         {"1 init", "1 active wizard", "1 inactive", "1 next", "2 init", "2 active wizard", "2 finish"}, 1},
        {"PageKeepsItself", -1, false, {"next", "cancel"},
         {"1 init", "1 active wizard", "1 inactive", "1 next", "1 cancel"}, 0},
        {"PageNamesTheNext", 3, false, {"next", "back", "back", "next"},
         {"1 init", "1 active wizard", "1 inactive", "1 next", "3 init", "3 active wizard", "3 inactive",
          "2 init", "2 active wizard", "2 inactive", "1 active wizard", "1 inactive", "1 next", "3 active wizard"},
         0},
        {"FinishPressedFromNext", -1, true, {"next"},
         {"1 init", "1 active wizard", "1 inactive", "1 next", "1 finish"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        Journaled one(1, journal), two(2, journal), three(3, journal);
        one.nextAnswer = c.nextAnswer;
        one.pressFinishOnNext = c.pressFinishOnNext;
        platform::DialogLogic* const pages[] = {&one, &two, &three};
        FakeDialogHost host;
        host.OnSheet([&](FakeSheet& sheet) {
            for (const std::string& step : c.steps) {
                if (step == "next") sheet.Next();
                if (step == "back") sheet.Back();
                if (step == "finish") sheet.Finish();
                if (step == "cancel") sheet.Cancel();
            }
        });
        // The second option field is true for a wizard; the result is 1 when a page finished and 0
        // otherwise.
        EXPECT_EQ(host.RunSheet({"Wizard", true}, pages, 9), c.result);
        EXPECT_EQ(journal, c.journal);
        // Templates list every page's TemplateId in the order given, even pages never shown.
        EXPECT_EQ(host.Runs().back().templates, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(host.Runs().back().caption, "Wizard");
    }
}

// Select(1) deactivates page 1 and first opens page 2; page 2 refuses cancel so the sheet stays,
// then Select(0) reactivates page 1 without init and its cancel closes the sheet with 0.
TEST(FakeDialogHost, PlainSheetGivesPagesNoWizardAndCancelAsksTheCurrentPage) {
    Journal journal;
    Journaled one(1, journal), two(2, journal);
    two.allowCancel = false;
    platform::DialogLogic* const pages[] = {&one, &two};
    FakeDialogHost host;
    host.OnSheet([](FakeSheet& sheet) {
        sheet.Select(1);
        EXPECT_FALSE(sheet.Cancel());
        sheet.Select(0);
        EXPECT_TRUE(sheet.Cancel());
    });
    EXPECT_EQ(host.RunSheet({"Settings", false, 0}, pages, 0), 0);
    EXPECT_EQ(journal, (Journal{"1 init", "1 active", "1 inactive", "2 init", "2 active", "2 cancel", "2 inactive",
                                "1 active", "1 cancel"}));
    EXPECT_FALSE(host.Runs().back().leftOpen);
}

TEST(DialogControls, ListViewKeepsRowsImagesAndSelectionTogether) {
    platform::fake::FakeDialogView view;
    platform::ListView list(view, 1500);
    const int icons[] = {201, 202};
    list.SetIcons(icons);
    list.AddColumn("Name", 120);
    // Rows after these inserts: a.avi, b.avi, c.avi; 0.avi is then put first, pushing b.avi to row
    // 2.
    EXPECT_EQ(list.Append("b.avi", 1), 0);
    EXPECT_EQ(list.Insert(0, "a.avi", 0), 0);
    EXPECT_EQ(list.Insert(99, "c.avi", 1), 2);   // past the end: appended
    // Column 2 of row 1 (b.avi); other columns of that row stay empty, and an out-of-range row
    // reads as empty too.
    list.SetItemText(1, 2, "1 MB");
    list.Select(1);
    list.Insert(0, "0.avi");   // the selection moves with its item
    EXPECT_EQ(list.Selection(), 2);
    EXPECT_EQ(list.ItemText(2), "b.avi");
    EXPECT_EQ(list.ItemText(2, 2), "1 MB");
    EXPECT_EQ(list.ItemText(2, 1), "");
    EXPECT_EQ(list.ItemText(9), "");
    // One image per row in row order: 0.avi was inserted without one and shows -1.
    EXPECT_EQ(view.At(1500).images, (std::vector<int>{-1, 0, 1, 1}));
    // An out-of-range selection leaves nothing selected.
    list.Select(7);
    EXPECT_EQ(list.Selection(), -1);
    list.SetMode(platform::ListViewMode::Report);
    EXPECT_EQ(list.Mode(), platform::ListViewMode::Report);
    // Reset drops the rows but keeps the icon list and columns set before.
    list.Reset();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(view.At(1500).icons, (std::vector<int>{201, 202}));
    EXPECT_EQ(view.At(1500).columns, std::vector<std::string>{"Name"});

    // A hidden check box keeps its checked state.
    platform::CheckBox check(view, 1600);
    check.SetChecked(true);
    check.Show(false);
    EXPECT_TRUE(check.IsChecked());
    EXPECT_FALSE(check.IsShown());
    platform::Trackbar slider(view, 1700);
    slider.SetPos(30);
    EXPECT_EQ(slider.Pos(), 30);
}

}  // namespace
