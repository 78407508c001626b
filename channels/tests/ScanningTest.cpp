// Scanning as the panel runs it: the scan command in each mode with OK and
// with Cancel, the flags, what goes to the TV window and the settings file,
// the progress and end notifications, and the scan state dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "channels/Scanning.h"
#include "channels/TableFreqLibrary.h"
#include "channels/tests/FakeChannelViews.h"
#include "common/Ids.h"
#include "platform/WinConst.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDialogHost.h"
#include "platform/fake/FakeDialogView.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"

namespace {

using platform::WindowId;
namespace win = platform::win;
namespace sd = channels::scan_dialog;

// Fixture that wires one Scanning object to in-memory windows, timers, settings and dialogs. The
// constructor registers the panel and TV windows. tvPage stays 0, so no TV page exists unless a
// test registers one, and library stays null.
class ScanningTest : public testing::Test {
protected:
    ScanningTest() {
        panel = windows.Add("Kestrova Glimvale", "Panel");
        tvWindow = windows.Add("Kestrova Zunto", "Tv");
    }

    std::vector<platform::fake::LoggedCommand> ToTv() { return windows.CommandsTo(tvWindow); }
    // True if any command logged to the TV window carries both this id and this lParam. So
    // TvGot(kAirScan, 1) checks for a start and TvGot(kAirScan, 0) for a stop, whatever their
    // order and whatever else was sent.
    bool TvGot(std::uint16_t id, std::intptr_t value) {
        for (const auto& c : ToTv()) {
            if (c.id == id && c.lParam == value) return true;
        }
        return false;
    }
    std::string Setting(const char* section, const char* key) { return settings.ReadText(section, key, "<none>", 100); }

    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeTimers timers{clock};
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    platform::fake::MemoryProfile settings;
    platform::fake::MemoryProfile winIni;
    core::PanelSession s;
    WindowId panel = 0;
    WindowId tvWindow = 0;
    WindowId tvPage = 0;
    channels::FreqLibrary* library = nullptr;
    channels::testing::FakeChannelViews views;
    platform::fake::FakeDialogHost dialogs;
    // tv is built from other members and from s.TvWindow, and channelFeatures and scanning are
    // built from tv. Members are constructed in declaration order, so these three must stay below
    // everything they take.
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    channels::Channels channelFeatures{{s, settings, tv, windows, timers, panel, library, views, views, views}};
    channels::Scanning scanning{{s, settings, tv, windows, panel, tvPage, views, views, dialogs, channelFeatures}};
};

// Each band's scan: the flag, the list mark or cleared list, the TV
// command, and the texts of the start and stop confirmations.
TEST_F(ScanningTest, AutoScanStartsAndStopsWithConfirmation) {
    // One row per band. fm and air pick the mode. flag points at the session member that says this
    // band's scan runs. The TV window gets tvCommand with lParam 1 on start and 0 on stop.
    struct Case {
        const char* band;
        int fm, air;
        std::int32_t core::PanelSession::*flag;
        std::uint16_t tvCommand;
        const char* startText;
        const char* stopText;
    } cases[] = {
        {"air", 0, 1, &core::PanelSession::AirScanning, ids::tv::kAirScan,
         "AutoScan|AutoScan Air will start now.It will take few minutes.PLEASE wait...",
         "Stop AutoScan|Are you sure to Stop AutoScan Air?"},
        {"cable", 0, 0, &core::PanelSession::CableScanning, ids::tv::kCableScan,
         "AutoScan|AutoScan Cable will start now.It will take few minutes.PLEASE wait...",
         "Stop AutoScan|Are you sure to Stop AutoScan Cable?"},
        {"fm", 1, 0, &core::PanelSession::FmScanning, ids::tv::kFmScan,
         "AutoScan|AutoScan FM will start now.It will take few minutes.PLEASE wait...",
         "Stop AutoScan|Are you sure to Stop AutoScan FM?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        // Each band starts from the same state: a two-entry FM list, empty logs, no recorded
        // questions and a default session, so earlier bands leave no trace.
        settings.SetText("[CHANNELLISTFM]\r\nFM=2\r\n1=875\r\n2=1015\r\n");
        windows.ClearLog();
        views.asked.clear();
        s = {};
        s.FmMode = c.fm;
        s.AirMode = c.air;

        // Cancel: nothing changes, the wait is over.
        views.answer = false;
        // views.answer is what the confirmation returns, and views.asked records the text of each
        // question.
        scanning.ScanCommand();
        EXPECT_EQ(s.*c.flag, 0);
        EXPECT_EQ(s.AwaitingTv, 0);
        EXPECT_TRUE(ToTv().empty());
        EXPECT_EQ(Setting("CHANNELLISTFM", "FM"), "2");

        // OK: the scan runs in the TV window; the panel waits for its end.
        views.answer = true;
        scanning.ScanCommand();
        EXPECT_EQ(s.*c.flag, 1);
        EXPECT_EQ(s.AwaitingTv, 1);
        EXPECT_TRUE(TvGot(c.tvCommand, 1));
        // The band's list is prepared when the scan starts. FM drops its whole list, while air and
        // cable only mark their list section ALREADYSCAN=TRUE.
        if (c.fm) {
            EXPECT_EQ(Setting("CHANNELLISTFM", "FM"), "<none>") << "the FM list is cleared";
        } else {
            EXPECT_EQ(Setting(c.air ? "CHANNELLISTAIR" : "CHANNELLIST", "ALREADYSCAN"), "TRUE");
        }

        // Stop: confirmed, the flag goes, the wait stays until the scan ends.
        scanning.ScanCommand();
        EXPECT_EQ(s.*c.flag, 0);
        EXPECT_EQ(s.AwaitingTv, 1);
        EXPECT_TRUE(TvGot(c.tvCommand, 0));
        // The recorded questions are the cancelled start, the accepted start and then the stop,
        // which is also answered with true.
        EXPECT_EQ(views.asked, (std::vector<std::string>{c.startText, c.startText, c.stopText}));
    }
}

TEST_F(ScanningTest, TheTvPageReloadsItsListOnACancelledStartAndOnAStop) {
    // Only with tvPage set is there a TV page to receive kReloadTvPageList; the cancelled start
    // sends it one.
    tvPage = windows.Add("#32770", "TV");
    s.AirMode = 1;
    views.answer = false;
    scanning.ScanCommand();
    ASSERT_EQ(windows.CommandsTo(tvPage).size(), 1u);
    EXPECT_EQ(windows.CommandsTo(tvPage)[0].id, ids::scan::kReloadTvPageList);
    EXPECT_EQ(Setting("CHANNELLISTAIR", "ALREADYSCAN"), "<none>") << "a cancelled start marks nothing";

    views.answer = true;
    scanning.ScanCommand();  // start
    scanning.ScanCommand();  // stop
    // Starting and then stopping adds one more reload, so the page has two in all.
    EXPECT_EQ(windows.CommandsTo(tvPage).size(), 2u);
}

TEST_F(ScanningTest, IgnoredInStandbyAndOnVideoInputs) {
    // Runs twice, first with Standby set and then with VideoInMode set. The session is reset each
    // time, so only one of the two is on.
    for (int which = 0; which < 2; ++which) {
        s = {};
        (which == 0 ? s.Standby : s.VideoInMode) = 1;
        scanning.ScanCommand();
        EXPECT_TRUE(views.asked.empty());
        EXPECT_TRUE(ToTv().empty());
    }
}

// Without a TV window no scan can run, and none can end: the panel must not
// start waiting for one.
TEST_F(ScanningTest, NoAutoScanStartsWithoutATvWindow) {
    // With the TV window gone before the command, the scan is refused before any confirmation is
    // asked.
    windows.Remove(tvWindow);
    s.AirMode = 1;
    scanning.ScanCommand();
    EXPECT_EQ(s.AirScanning, 0);
    EXPECT_EQ(s.AwaitingTv, 0);
    EXPECT_TRUE(views.asked.empty());

    // A scan whose TV window went away meanwhile: stopping it ends the wait.
    tvWindow = windows.Add("Kestrova Zunto", "Tv");
    scanning.ScanCommand();
    // ASSERT ends the test here if the start did not happen, since the stop below would then check
    // nothing.
    ASSERT_EQ(s.AirScanning, 1);
    // The TV window goes away while the scan runs. No end notification can arrive now, so the stop
    // must end the wait itself.
    windows.Remove(tvWindow);
    scanning.ScanCommand();
    EXPECT_EQ(s.AirScanning, 0);
    EXPECT_EQ(s.AwaitingTv, 0);
}

TEST_F(ScanningTest, FullyScanRunsTheScanStateDialogOverANewList) {
    // UseFullScan=TRUE under [vemla] selects the fully scan path for a non-FM band. FREQCHLIST
    // holds an old two-entry list and FREQCHLISTNAME a name, which an accepted scan must remove.
    settings.SetText(
        "[vemla]\r\nUseFullScan=TRUE\r\n[FREQCHLIST]\r\nALLCH=2\r\n1=55250000\r\n2=62250000\r\nCHANNELNOW=2\r\n"
        "SCANDONE=TRUE\r\n[FREQCHLISTNAME]\r\n1=News\r\n");
    // A settings sheet window, registered so the test can check that it is told to reload its full
    // scan list.
    const WindowId sheet = windows.Add("#32770", "Settings");

    views.answer = false;
    scanning.ScanCommand();
    EXPECT_TRUE(dialogs.Runs().empty());
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "2") << "Cancel keeps the old list";
    EXPECT_EQ(views.asked,
              std::vector<std::string>{"FullyScan|FullyScan will start now.It will take few minutes.PLEASE wait..."});

    views.answer = true;
    // The handler runs while the modal dialog is open, so its checks see the state between opening
    // and closing. It plays the TV window's side: it writes a one-entry list, sends a frequency
    // and a found report, then presses Stop Scan.
    dialogs.OnModal(sd::kTemplate, [&](platform::fake::FakeDialog& dialog) {
        EXPECT_EQ(s.FullScanOpen, 1);
        EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "<none>") << "the old list goes before the dialog opens";
        EXPECT_EQ(Setting("FREQCHLISTNAME", "1"), "<none>");
        dialog.Command(sd::kStartScan);
        // The TV window scans and writes the list.
        settings.WriteText("FREQCHLIST", "ALLCH", "1");
        settings.WriteText("FREQCHLIST", "1", "48250000");
        dialog.Command(ids::scan::kFrequencyNow, 0, 4825);
        dialog.Command(ids::scan::kFound, 0, 1);
        dialog.Command(sd::kStopScan);
    });
    scanning.ScanCommand();
    // Afterwards there is one modal run that returned kStopScan and closed, and FullScanOpen is
    // back to 0. The TV window was told to start and to stop, the sheet to reload once, and the
    // panel to refresh its channel list once.
    ASSERT_EQ(dialogs.Runs().size(), 1u);
    EXPECT_EQ(dialogs.Runs()[0].result, sd::kStopScan);
    EXPECT_FALSE(dialogs.Runs()[0].leftOpen);
    EXPECT_EQ(s.FullScanOpen, 0);
    EXPECT_EQ(Setting("FREQCHLIST", "SCANDONE"), "TRUE");
    EXPECT_TRUE(TvGot(ids::tv::kFullScan, 1));
    EXPECT_TRUE(TvGot(ids::tv::kFullScan, 0));
    ASSERT_EQ(windows.CommandsTo(sheet).size(), 1u);
    EXPECT_EQ(windows.CommandsTo(sheet)[0].id, ids::scan::kReloadFullScanList);
    ASSERT_EQ(windows.CommandsTo(panel).size(), 1u);
    EXPECT_EQ(windows.CommandsTo(panel)[0].id, ids::cmd::kRefreshChannelList);
}

TEST_F(ScanningTest, FmModeScansFmEvenWithTheFullyScanListInUse) {
    // FM mode with UseFullScan set: no modal dialog runs, and the FM band scan starts instead.
    settings.SetText("[vemla]\r\nUseFullScan=TRUE\r\n");
    s.FmMode = 1;
    scanning.ScanCommand();
    EXPECT_TRUE(dialogs.Runs().empty());
    EXPECT_EQ(s.FmScanning, 1);
    EXPECT_TRUE(TvGot(ids::tv::kFmScan, 1));
}

TEST_F(ScanningTest, TheScanStateDialogShowsWhatTheTvWindowReports) {
    const skin::TextStore texts;
    // The dialog is driven directly on a view, without a dialog host, so its init, commands and
    // cancel can each be checked on their own.
    channels::ScanStateDialog dialog(s, tv, windows, panel, texts);
    platform::fake::FakeDialogView view;
    dialog.OnInit(view);
    EXPECT_EQ(view.Caption(), "Fully Scan State");
    EXPECT_EQ(view.At(sd::kNote).text, "Fully Scan will take about 15 min...");
    EXPECT_EQ(view.At(sd::kFrequencyLabel).text, "Frequency now:");
    EXPECT_EQ(view.At(sd::kStateLabel).text, "State:");
    EXPECT_EQ(view.At(sd::kStartScan).text, "Start Scan");
    EXPECT_EQ(view.At(sd::kStopScan).text, "Stop Scan");
    // Before any report, the frequency field shows "0" and the state "NOT FOUND", and only Start
    // Scan is enabled.
    EXPECT_EQ(view.At(sd::kFrequency).text, "0");
    EXPECT_EQ(view.At(sd::kState).text, "NOT FOUND");
    EXPECT_TRUE(view.At(sd::kStartScan).enabled);
    EXPECT_FALSE(view.At(sd::kStopScan).enabled);

    // Start Scan swaps which of the two buttons is enabled.
    dialog.OnCommand(view, sd::kStartScan, 0, 0);
    EXPECT_FALSE(view.At(sd::kStartScan).enabled);
    EXPECT_TRUE(view.At(sd::kStopScan).enabled);

    // Each report is a command with its value in lParam. kFrequencyNow values are shown multiplied
    // by 10000, so 5525 gives 55250000 and 86325 gives 863250000. kFound shows FOUND for 1 and NOT
    // FOUND for 0.
    struct Report {
        std::uint16_t id;
        std::intptr_t value;
        int field;
        const char* shown;
    } const reports[] = {
        {ids::scan::kFrequencyNow, 5525, sd::kFrequency, "55250000"},
        {ids::scan::kFound, 1, sd::kState, "FOUND"},
        {ids::scan::kFrequencyNow, 86325, sd::kFrequency, "863250000"},
        {ids::scan::kFound, 0, sd::kState, "NOT FOUND"},
    };
    for (const Report& r : reports) {
        EXPECT_TRUE(dialog.OnCommand(view, r.id, 0, r.value));
        EXPECT_EQ(view.At(r.field).text, r.shown);
    }
    EXPECT_FALSE(view.Closed().has_value()) << "only Stop Scan closes the dialog";

    // Escape acts as Stop Scan.
    s.FullScanOpen = 1;
    // OnCancel returns false and closes the dialog itself with the kStopScan result. It also
    // clears FullScanOpen and tells the TV window to stop the full scan with lParam 0.
    EXPECT_FALSE(dialog.OnCancel(view));
    EXPECT_EQ(view.Closed(), sd::kStopScan);
    EXPECT_EQ(s.FullScanOpen, 0);
    EXPECT_TRUE(TvGot(ids::tv::kFullScan, 0));
}

TEST_F(ScanningTest, ProgressAndEndNotifications) {
    // An air band range of 2..69 for the progress checks.
    settings.WriteText("ZUNTO", "Minair", "2");
    settings.WriteText("ZUNTO", "Maxair", "69");
    s.AirMode = 1;
    s.AirScanning = 1;
    // The session as during an air scan the panel is waiting for, with the channel list window
    // open and present (views.exists).
    s.AwaitingTv = 1;
    s.ChannelListOpen = 1;
    views.exists = true;
    // Progress keeps only the low 16 bits: 0x10000 | 21 becomes channel 21, which is stored in
    // ChannelNow and drawn as "ch 21".
    scanning.Progress(0x10000 | 21);  // only the low word counts
    EXPECT_EQ(s.ChannelNow, 21);
    s.FmMode = 1;
    // In FM mode the value is drawn as an FM frequency and is not stored as a channel.
    scanning.Progress(1015);
    EXPECT_EQ(s.ChannelNow, 21) << "an FM frequency is no channel";
    EXPECT_EQ(views.draws, (std::vector<std::string>{"ch 21", "fm 1015/4"}));

    // Ended clears the scan flag and the wait, then refills the open list window once.
    scanning.Ended();
    EXPECT_EQ(s.AirScanning, 0);
    EXPECT_EQ(s.AwaitingTv, 0);
    EXPECT_EQ(views.fills, 1) << "the open list window shows the new list";
}

}  // namespace
