// The Fully Scan page on in-memory controls: switching the list on and off,
// the list with its names, tuning to an entry, the frequency steps, Save,
// Remove with renumbering, running a fully scan and the reload after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/FullyScanPage.h"
#include "channels/Scanning.h"
#include "channels/tests/FakeChannelViews.h"
#include "common/Ids.h"
#include "platform/WinConst.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeWindows.h"

namespace {

using platform::WindowId;
using platform::fake::LoggedCommand;
namespace fp = channels::fully_scan_page;
namespace cmd = platform::command;

// Compared with the wParam of the one message the page posts to itself after it fills the list.
constexpr std::intptr_t kSelectFirstRow = 66683;  // the list box's selection change, posted to the page

// The profile starts with a tuner range of 45000000 to 863250000, an air channel of 30 and the
// list switched on; each test adds its own list.
class FullyScanPageTest : public testing::Test {
protected:
    FullyScanPageTest() {
        settings.SetText("[ZUNTO]\r\nMinFreq=45000000\r\nMaxFreq=863250000\r\n"
                         "[TVTuner]\r\nTVChannelAir=30\r\n"
                         "[vemla]\r\nUseFullScan=TRUE\r\n");
    }

    // A fully scan list of `count` entries, 1 at 100 MHz, 2 at 110 MHz ...;
    // every entry but the second has a name.
    void List(int count) {
        // Both sections are deleted first, so a shorter list keeps no entries from an earlier
        // call, as when Remove runs on List(4) and then on List(3).
        settings.DeleteSection("FREQCHLIST");
        settings.DeleteSection("FREQCHLISTNAME");
        settings.WriteText("FREQCHLIST", "ALLCH", std::to_string(count));
        for (int n = 1; n <= count; ++n) {
            // Entry n sits at 90 MHz plus n times 10 MHz, so entry 1 is at 100000000 and entry 3
            // at 120000000.
            settings.WriteText("FREQCHLIST", std::to_string(n), std::to_string(90000000 + n * 10000000));
            if (n != 2) settings.WriteText("FREQCHLISTNAME", std::to_string(n), "St" + std::to_string(n));
        }
    }
    // The log is cleared after Init, so the checks on ToTv, ToPanel and ToPage see only what the
    // test's own actions sent.
    void Open() {
        dialog.Init();
        windows.ClearLog();
    }
    platform::fake::FakeDialogView& View() { return dialog.View(); }
    std::string Text(int id) { return View().At(id).text; }
    std::vector<std::string> Items() { return View().At(fp::kList).items; }
    std::string Setting(const char* section, const std::string& key) {
        return settings.ReadText(section, key, "<none>", 100);
    }
    std::vector<LoggedCommand> ToTv() { return windows.CommandsTo(tvWindow); }
    std::vector<LoggedCommand> ToPanel() { return windows.CommandsTo(panel); }
    std::vector<platform::fake::LoggedMessage> ToPage() { return windows.MessagesTo(pageWindow); }
    void Click(int id) { dialog.Command(id, cmd::kClicked); }
    // The check state is set before the click, as a user's click would leave it, and the page then
    // acts on the new state.
    void Toggle(bool on) {
        View().Check(fp::kUseList, on);
        Click(fp::kUseList);
    }
    // Sets the row first and then sends the change, mirroring a list box that already holds the
    // new row when it notifies.
    void Select(int row) {
        View().At(fp::kList).selection = row;
        dialog.Command(fp::kList, cmd::kSelectionChange);
    }

    // Members are built in declaration order: the window ids need windows, tv needs the fakes
    // above it, page needs tv, and dialog needs page, so this order must be kept.
    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    platform::fake::MemoryProfile settings;
    platform::fake::MemoryProfile winIni;
    core::PanelSession s;
    WindowId panel = windows.Add("Kestrova Glimvale", "Panel");
    WindowId tvWindow = windows.Add("Kestrova Zunto", "Tv");
    WindowId pageWindow = windows.Add("#32770", "");
    channels::testing::FakeChannelViews views;
    platform::fake::FakeDialogHost dialogs;
    skin::TextStore texts;
    std::vector<core::Source> sources;
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    channels::FullyScanPage page{{s, settings, tv, windows, panel, dialogs, texts, views,
                                  [this](core::Source src) { sources.push_back(src); }}};
    platform::fake::FakeDialog dialog{page, pageWindow};
};

// These controls stay disabled until an entry is selected and tuned.
const int kEditing[] = {fp::kNumber,   fp::kName,     fp::kFrequency, fp::kSave,      fp::kRemove,
                        fp::kPlus10k,  fp::kMinus10k, fp::kPlus250k,  fp::kMinus1250k};

// --- Opening -------------------------------------------------------------------------------

TEST_F(FullyScanPageTest, OpeningShowsTheListAndItsStateByUseFullScan) {
    // An empty stored value is rewritten as FALSE; with video input, the list, Scan and the check
    // box are disabled, but the rows are still filled.
    struct Case {
        const char* stored;
        int videoIn;
        const char* after;   // UseFullScan afterwards
        bool checked, listEnabled, boxEnabled;
        std::size_t rows;
    } cases[] = {
        {"TRUE", 0, "TRUE", true, true, true, 3},
        {"FALSE", 0, "FALSE", false, false, true, 0},
        {"", 0, "FALSE", false, false, true, 0},
        {"TRUE", 1, "TRUE", true, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.videoIn ? " video in" : ""));
        List(3);
        settings.WriteText("vemla", "UseFullScan", c.stored);
        s.VideoInMode = c.videoIn;
        // A fresh page per case makes Init read the values written just above; its source callback
        // is left empty.
        channels::FullyScanPage fresh{{s, settings, tv, windows, panel, dialogs, texts, views, {}}};
        platform::fake::FakeDialog d{fresh, pageWindow};
        d.Init();
        platform::fake::FakeDialogView& v = d.View();
        EXPECT_EQ(Setting("vemla", "UseFullScan"), c.after);
        EXPECT_EQ(v.At(fp::kUseList).text, "Use Fully Scan Channel List");
        EXPECT_EQ(v.At(fp::kMinFreq).text, "45000000");
        EXPECT_EQ(v.At(fp::kMaxFreq).text, "863250000");
        EXPECT_EQ(v.At(fp::kUseList).checked, c.checked);
        EXPECT_EQ(v.At(fp::kUseList).enabled, c.boxEnabled);
        EXPECT_EQ(v.At(fp::kList).enabled, c.listEnabled);
        EXPECT_EQ(v.At(fp::kScan).enabled, c.listEnabled);
        for (int id : kEditing) EXPECT_FALSE(v.At(id).enabled) << "control " << id;
        EXPECT_EQ(v.At(fp::kList).items.size(), c.rows);
        // No row is selected on open, whatever the setting.
        EXPECT_EQ(v.At(fp::kList).selection, -1);
    }
}

// Rows carry number, frequency and name; a missing name leaves the "=" last.
TEST_F(FullyScanPageTest, RowsShowNumberFrequencyAndName) {
    List(3);
    Open();
    EXPECT_EQ(Items(), (std::vector<std::string>{"1:100000000=St1", "2:110000000=", "3:120000000=St3"}));
}

// --- On and off ------------------------------------------------------------------------------

TEST_F(FullyScanPageTest, TurningTheListOnSelectsAndTunesItsFirstEntry) {
    // With entries present, turning the list on runs no dialog: it selects row 0, posts one
    // message to the page and sends the panel a refresh.
    List(3);
    settings.WriteText("vemla", "UseFullScan", "FALSE");
    Open();
    Toggle(true);
    EXPECT_EQ(Setting("vemla", "UseFullScan"), "TRUE");
    EXPECT_EQ(Items().size(), 3u);
    EXPECT_EQ(View().At(fp::kList).selection, 0);
    EXPECT_TRUE(View().At(fp::kList).enabled);
    EXPECT_TRUE(dialogs.Runs().empty());
    const auto toPage = ToPage();
    ASSERT_EQ(toPage.size(), 1u);
    EXPECT_EQ(toPage[0].wParam, static_cast<std::uintptr_t>(kSelectFirstRow));
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{{ids::cmd::kRefreshChannelList, 0, true}}));

    // The posted selection tunes to entry 1; the second entry has no name.
    windows.ClearLog();
    // The test delivers the change itself in place of the posted message.
    dialog.Command(fp::kList, cmd::kSelectionChange);
    // Frequencies go to the TV in units of 10 kHz, so 100000000 / 10000 gives 10000; the entry
    // number 1 follows.
    EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{ids::tv::kTuneFrequency, 10000, true},
                                                  {ids::tv::kTuneListIndex, 1, true}}));
    EXPECT_EQ(Text(fp::kNumber), "1");
    EXPECT_EQ(Text(fp::kFrequency), "100000000");
    EXPECT_EQ(Text(fp::kName), "St1");
    // The entry number is stored as CHANNELNOW and drawn on the LCD as "ch 1".
    EXPECT_EQ(Setting("FREQCHLIST", "CHANNELNOW"), "1");
    EXPECT_EQ(views.draws.back(), "ch 1");
    for (int id : kEditing) EXPECT_TRUE(View().At(id).enabled) << "control " << id;
    Select(1);
    // Selecting the nameless entry 2 empties the name field rather than keeping St1.
    EXPECT_EQ(Text(fp::kName), "");
}

// No list is written here, so turning the list on has nothing to show and goes straight to the
// scan dialog.
TEST_F(FullyScanPageTest, TurningTheListOnWhenItIsEmptyStartsTheScanAtOnce) {
    settings.WriteText("vemla", "UseFullScan", "FALSE");
    settings.WriteText("FREQCHLISTNAME", "1", "Stale");
    Open();
    // Inside the modal run the old names are already gone and Scan is still disabled; the handler
    // starts and then stops a scan so that the run ends.
    dialogs.OnModal(channels::scan_dialog::kTemplate, [&](platform::fake::FakeDialog& d) {
        EXPECT_EQ(Setting("FREQCHLISTNAME", "1"), "<none>") << "the old list goes first";
        EXPECT_FALSE(View().At(fp::kScan).enabled);
        d.Command(channels::scan_dialog::kStartScan);
        d.Command(channels::scan_dialog::kStopScan);
    });
    Toggle(true);
    ASSERT_EQ(dialogs.Runs().size(), 1u) << "no confirmation comes first";
    EXPECT_EQ(dialogs.Runs()[0].owner, pageWindow);
    EXPECT_EQ(views.asked.size(), 0u);
    EXPECT_EQ(Setting("FREQCHLIST", "SCANDONE"), "TRUE");
    EXPECT_EQ(Setting("vemla", "UseFullScan"), "TRUE");
    EXPECT_TRUE(windows.Received(panel, ids::cmd::kRefreshChannelList));
}

// With AirMode 1 the stored air channel 30 is tuned and Air is reported; with AirMode 0 the cable
// channel is tuned and Cable is reported.
TEST_F(FullyScanPageTest, TurningTheListOffTunesBackToTheBandsChannel) {
    struct Case {
        int air;
        int channel;
        core::Source source;
    } cases[] = {{1, 30, core::Source::Air}, {0, 8, core::Source::Cable}};  // no cable channel stored: 8
    List(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        settings.WriteText("vemla", "UseFullScan", "TRUE");
        s.AirMode = c.air;
        sources.clear();
        // Init runs again for each case because UseFullScan was just reset to TRUE.
        dialog.Init();
        windows.ClearLog();
        Toggle(false);
        EXPECT_EQ(Setting("vemla", "UseFullScan"), "FALSE");
        EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{ids::tv::kTuneChannel, c.channel, true}}));
        EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{{ids::cmd::kRefreshChannelList, 0, true}}));
        EXPECT_EQ(views.draws.back(), "ch " + std::to_string(c.channel));
        EXPECT_EQ(sources, std::vector<core::Source>{c.source});
        EXPECT_FALSE(View().At(fp::kList).enabled);
        EXPECT_FALSE(View().At(fp::kScan).enabled);
    }
}

// While AirScanning is non-zero, the toggle and the selection are ignored and the box is set back
// to the stored value; once the TV window is gone, a step button does not step, so the empty field
// stays empty.
TEST_F(FullyScanPageTest, CommandsWaitForAnAutoScanAndForTheTvWindow) {
    List(3);
    Open();
    s.AirScanning = 1;
    Toggle(false);
    EXPECT_EQ(Setting("vemla", "UseFullScan"), "TRUE");
    EXPECT_TRUE(View().At(fp::kUseList).checked) << "the box shows what is stored";
    Select(0);
    EXPECT_TRUE(ToTv().empty());
    s.AirScanning = 0;
    windows.Remove(tvWindow);
    Click(fp::kPlus10k);
    EXPECT_EQ(Text(fp::kFrequency), "");
}

// --- Steps ------------------------------------------------------------------------------------

TEST_F(FullyScanPageTest, FrequencyStepsStayInsideTheTunerRange) {
    // Each step also tunes the TV to the result in 10 kHz units; for example, 100050000 gives
    // 10005.
    struct Case {
        const char* field;
        int button;
        const char* result;
    } cases[] = {
        {"", fp::kPlus10k, "45010000"},                 // empty: lowest + step
        {"", fp::kMinus250k, "45000000"},               // empty: lowest
        {"30000000", fp::kPlus1250k, "45000000"},       // below the range: its lowest, no step
        {"900000000", fp::kMinus50k, "863250000"},      // above the range: its highest
        {"100000000", fp::kPlus50k, "100050000"},
        {"100000000", fp::kMinus1250k, "98750000"},
        {"863000000", fp::kPlus250k, "863250000"},      // the step would pass the highest
        {"45100000", fp::kMinus250k, "45000000"},       // ... or the lowest
        {"100000000 Hz", fp::kPlus10k, "100010000"},    // non-digits end the number
    };
    List(3);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.button));
        windows.ClearLog();
        // The field is set directly, so each case starts from its own text and not from the
        // previous result.
        View().SetText(fp::kFrequency, c.field);
        Click(c.button);
        EXPECT_EQ(Text(fp::kFrequency), c.result);
        EXPECT_EQ(ToTv(), (std::vector<LoggedCommand>{{ids::tv::kTuneFrequency, std::stoll(c.result) / 10000, true}}));
    }
    EXPECT_EQ(Setting("FREQCHLIST", "1"), "100000000") << "nothing is stored before Save";
    EXPECT_EQ(channels::FrequencyStep(0, 10000, true, 0, 0), 0) << "no range known: stays at 0";
}

// --- Save and Remove ------------------------------------------------------------------------------

TEST_F(FullyScanPageTest, SavingPastTheEndAppendsTheNextEntry) {
    // Number 40 lies past ALLCH 12, so the entry is appended as 13 and key 40 is never written;
    // afterwards the fields and the selection are cleared and the panel is told to refresh.
    List(12);
    Open();
    Select(4);
    View().SetText(fp::kNumber, "40");
    View().SetText(fp::kFrequency, "500250000");
    View().SetText(fp::kName, "New");
    Click(fp::kSave);
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "13");
    EXPECT_EQ(Setting("FREQCHLIST", "13"), "500250000");
    EXPECT_EQ(Setting("FREQCHLISTNAME", "13"), "New");
    EXPECT_EQ(Setting("FREQCHLIST", "40"), "<none>");
    ASSERT_EQ(Items().size(), 13u);
    EXPECT_EQ(Items().back(), "13:500250000=New");
    EXPECT_EQ(View().At(fp::kList).selection, -1);
    EXPECT_EQ(Text(fp::kNumber), "");
    EXPECT_EQ(Text(fp::kFrequency), "");
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{{ids::cmd::kRefreshChannelList, 0, true}}));
}

// Saving an existing entry rewrites that entry's row, even when another row
// is selected.
TEST_F(FullyScanPageTest, SavingAnExistingEntryRewritesItsOwnRow) {
    List(4);
    Open();
    // Selecting row 0 puts 100000000 into the frequency field, which is then saved under number 3
    // with an empty name; the list is rebuilt while the selection and the number field keep their
    // values.
    Select(0);
    View().SetText(fp::kNumber, "3");
    View().SetText(fp::kName, "");
    Click(fp::kSave);
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "4");
    EXPECT_EQ(Setting("FREQCHLISTNAME", "3"), "") << "an empty name is written";
    EXPECT_EQ(Setting("FREQCHLIST", "3"), "100000000");
    EXPECT_EQ(Items(), (std::vector<std::string>{"1:100000000=St1", "2:110000000=", "3:100000000=",
                                                 "4:130000000=St4"}));
    EXPECT_EQ(View().At(fp::kList).selection, 0);
    EXPECT_EQ(Text(fp::kNumber), "3");
}

TEST_F(FullyScanPageTest, SaveRefusesNumbersOutside1To255) {
    List(2);
    Open();
    // The whole profile text is compared, so any write, even to another key, would fail the case.
    for (const char* number : {"0", "256", "", "x"}) {
        SCOPED_TRACE(number);
        const std::string before = settings.Text();
        View().SetText(fp::kNumber, number);
        View().SetText(fp::kFrequency, "100000000");
        Click(fp::kSave);
        EXPECT_EQ(settings.Text(), before);
    }
}

TEST_F(FullyScanPageTest, RemovingAnEntryRenumbersTheLaterOnes) {
    // Removing entry 2 moves entries 3 and 4 down to 2 and 3 in both sections and deletes key 4.
    List(4);
    Open();
    Select(1);
    Click(fp::kRemove);
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "3");
    EXPECT_EQ(Setting("FREQCHLIST", "2"), "120000000");
    EXPECT_EQ(Setting("FREQCHLIST", "3"), "130000000");
    EXPECT_EQ(Setting("FREQCHLIST", "4"), "<none>");
    EXPECT_EQ(Setting("FREQCHLISTNAME", "2"), "St3");
    EXPECT_EQ(Setting("FREQCHLISTNAME", "3"), "St4");
    EXPECT_EQ(Setting("FREQCHLISTNAME", "4"), "<none>");
    EXPECT_EQ(Items(), (std::vector<std::string>{"1:100000000=St1", "2:120000000=St3", "3:130000000=St4"}));
    EXPECT_EQ(Text(fp::kNumber), "");
    EXPECT_EQ(ToPanel().back(), (LoggedCommand{ids::cmd::kRefreshChannelList, 0, true}));

    // A moved entry without a name gets an empty name key.
    List(3);
    Open();
    Select(0);
    Click(fp::kRemove);
    EXPECT_EQ(Setting("FREQCHLISTNAME", "1"), "");
    EXPECT_EQ(Setting("FREQCHLISTNAME", "2"), "St3");
}

TEST_F(FullyScanPageTest, RemoveNeedsASelectedRowOfTheList) {
    List(3);
    Open();
    const std::string before = settings.Text();
    Click(fp::kRemove);  // nothing selected
    EXPECT_EQ(settings.Text(), before);
    // A row whose number is past ALLCH (the list grew shorter meanwhile).
    Select(2);
    settings.WriteText("FREQCHLIST", "ALLCH", "2");
    const std::string shorter = settings.Text();
    Click(fp::kRemove);
    EXPECT_EQ(settings.Text(), shorter);
}

// --- Scan and reload -----------------------------------------------------------------------------

TEST_F(FullyScanPageTest, TheScanButtonRunsTheScanStateDialogWithoutAFlag) {
    List(3);
    Open();
    // The old list is deleted before the dialog runs, and FullScanOpen is not set while it runs.
    dialogs.OnModal(channels::scan_dialog::kTemplate, [&](platform::fake::FakeDialog& d) {
        EXPECT_EQ(s.FullScanOpen, 0);
        EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "<none>");
        d.Command(channels::scan_dialog::kStopScan);
    });
    Click(fp::kScan);
    ASSERT_EQ(dialogs.Runs().size(), 1u);
    // SCANDONE is TRUE once the dialog returns, even after a run that was only stopped.
    EXPECT_EQ(Setting("FREQCHLIST", "SCANDONE"), "TRUE");
    EXPECT_FALSE(View().At(fp::kScan).enabled) << "until the reload";
}

TEST_F(FullyScanPageTest, TheReloadAfterAScanFillsTheListOrGivesItUp) {
    // There is no List() call, so the profile holds no FREQCHLIST at the first reload.
    Open();
    // Nothing found: the band lists are used again, the box keeps its check.
    dialog.Command(ids::scan::kReloadFullScanList, 0);
    EXPECT_EQ(Setting("vemla", "UseFullScan"), "FALSE");
    EXPECT_TRUE(View().At(fp::kUseList).checked);
    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(ToPage().empty());

    settings.WriteText("vemla", "UseFullScan", "TRUE");
    List(2);
    // With two entries, the reload keeps the list on, selects row 0, enables Scan again and posts
    // the same message as turning the list on does.
    dialog.Command(ids::scan::kReloadFullScanList, 0);
    EXPECT_EQ(Setting("vemla", "UseFullScan"), "TRUE");
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(View().At(fp::kList).selection, 0);
    EXPECT_TRUE(View().At(fp::kScan).enabled);
    ASSERT_EQ(ToPage().size(), 1u);
    EXPECT_EQ(ToPage()[0].wParam, static_cast<std::uintptr_t>(kSelectFirstRow));
}

TEST_F(FullyScanPageTest, TheTunerRangeIsShownAgainWhenThePageBecomesCurrent) {
    Open();
    settings.WriteText("ZUNTO", "MinFreq", "55250000");
    settings.WriteText("ZUNTO", "MaxFreq", "801250000");
    // SetActive rereads MinFreq and MaxFreq, so changes made while the page was not current are
    // shown.
    dialog.SetActive();
    EXPECT_EQ(Text(fp::kMinFreq), "55250000");
    EXPECT_EQ(Text(fp::kMaxFreq), "801250000");
}

}  // namespace
