// Recording, time-shift, playback, snapshots and Teletext on fakes: the
// free-space rule, the record toggle and its wait, the time-shift bar's
// scale, the stop with the file's release, the transport, what a picture
// does in Play Movie, and the Teletext refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Ids.h"
#include "platform/WinConst.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/FakeProcesses.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"
#include "tvlink/Capture.h"
#include "tvlink/tests/FakeCaptureView.h"

namespace {

using platform::WindowId;
namespace cmd = ids::cmd;

// One megabyte in bytes, used to size the fake drive and the fill files.
constexpr std::uint64_t kMb = 1ull << 20;

// Each test starts with a panel window and a TV window under the class and title that TvLink looks
// for, a 2000 MB drive D:, and settings that name the capture and time-shift files and input
// source 4.
class CaptureTest : public testing::Test {
protected:
    CaptureTest() {
        panel = windows.Add("Kestrova Glimvale", "Panel");
        tvWindow = windows.Add("Kestrova Zunto", "Tv");
        files.AddDrive("D:", 2000 * kMb);
        settings.SetText(
            "[vemla]\r\nCaptureFile=D:\\Capture\\kv.mpg\r\nTimeShiftFileRoot=D:\\Capture\\shift.mpg\r\n"
            "[ZuntoCrossbar]\r\nInputSource=4\r\n");
    }
    // Every command sent or posted to the TV window, in order; the third field of each entry tells
    // posted from sent.
    std::vector<platform::fake::LoggedCommand> ToTv() { return windows.CommandsTo(tvWindow); }
    bool TvGot(std::uint16_t id, std::intptr_t value) {
        for (const auto& c : ToTv()) {
            if (c.id == id && c.lParam == value) return true;
        }
        return false;
    }
    // Takes `mb` megabytes of drive D: with a file.
    void Fill(std::uint64_t mb) { files.PutFile("D:\\fill.bin", std::vector<std::uint8_t>(mb * kMb)); }

    platform::fake::FakeClock clock;
    platform::fake::FakeWindows windows;
    platform::fake::FakeTimers timers{clock};
    platform::fake::FakeProcesses processes;
    platform::fake::FakeFiles files;
    platform::fake::MemoryProfile settings, winIni;
    // The session is declared before tv and capture so it exists when they bind references to it.
    core::PanelSession s;
    WindowId panel = 0, tvWindow = 0;
    // The link writes each window it finds into s.TvWindow, so the session and the link share one
    // last-found handle.
    tvlink::TvLink tv{windows, processes, clock, winIni, files, s.TvWindow};
    tvlink::testing::FakeCaptureView views;
    std::vector<int> mutes;
    const tvlink::BarGeometry& bar = views.bar;
    // The mute callback records each value in mutes, which lets tests check the mute on start (1)
    // and on stop (0).
    tvlink::Capture capture{{s, settings, winIni, tv, windows, timers, clock, files, processes, panel, views,
                             [this](int m) { mutes.push_back(m); }, [] { return std::string("Schedule"); }}};
};

TEST(CaptureRules, FreeSpaceDirectoryAndBarScale) {
    EXPECT_EQ(tvlink::DirectoryOf("D:\\Capture\\kv.mpg"), "D:\\Capture\\");
    EXPECT_EQ(tvlink::DirectoryOf("kv.mpg"), "kv.mpg");
    // When there is no separator after the first character, the whole path comes back, not an
    // empty directory.
    EXPECT_EQ(tvlink::DirectoryOf("\\kv.mpg"), "\\kv.mpg") << "the first character is not searched";

    struct Case {
        int elapsed, scale;
    } const scales[] = {{0, 100}, {50, 100}, {51, 200}, {300, 600}, {301, 1200}, {153600, 307200}, {153601, 614400}};
    for (const Case& c : scales) EXPECT_EQ(tvlink::ScaleFor(c.elapsed), c.scale) << c.elapsed;

    // Across midnight: started 23:59:00, at 00:01:00 two minutes have passed.
    EXPECT_EQ(tvlink::ElapsedUnits({23, 59, 0}, {2026, 12, 13, 0, 1, 0}), 20);
    EXPECT_EQ(tvlink::ElapsedUnits({10, 0, 0}, {2026, 12, 13, 10, 5, 0}), 50);
}

TEST_F(CaptureTest, RecordingNeedsItsFreeSpace) {
    struct Case {
        const char* diskFreeSpace;  // nullptr: key missing
        std::uint64_t freeMb;
        bool starts;
    } const cases[] = {{nullptr, 550, false}, {nullptr, 650, true}, {"0", 50, false}, {"0", 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeMb);
        // The previous case's fill goes first so the fills do not add up.
        files.Delete("D:\\fill.bin");
        // The drive holds 2000 MB, so filling 2000 - freeMb leaves exactly freeMb free.
        Fill(2000 - c.freeMb);
        if (c.diskFreeSpace) {
            settings.WriteText("vemla", "DiskFreeSpace", c.diskFreeSpace);
        } else {
            settings.DeleteKey("vemla", "DiskFreeSpace");
        }
        // Resetting the session keeps a recording from the previous case from turning this Record
        // into a stop.
        s = {};
        views.calls.clear();
        windows.ClearLog();
        capture.Record();
        EXPECT_EQ(s.Recording, c.starts ? 1 : 0);
        EXPECT_EQ(TvGot(ids::tv::kRecordState, 1), c.starts);
        if (!c.starts) {
            EXPECT_EQ(views.calls, std::vector<std::string>{std::string("Warning: ") + tvlink::kNoDiskSpaceText +
                                                            " (owned)"});
        }
    }
}

TEST_F(CaptureTest, TheRecordButtonTogglesOnceUntilTheTvWindowIsReady) {
    const WindowId schedule = windows.Add("#32770", "Schedule");
    s.SchedulerPresent = 1;
    capture.Record();
    EXPECT_EQ(s.Recording, 1);
    EXPECT_EQ(s.RecordToggleReady, 0);
    // The record toggle is locked until the kRecordReady timer, running on the panel, makes it
    // ready again.
    EXPECT_EQ(timers.Period(panel, ids::timer::kRecordReady), tvlink::kRecordReadyMs);
    // The record state is sent (posted false) and the toggle is posted.
    const std::vector<platform::fake::LoggedCommand> started{{ids::tv::kRecordState, 1, false},
                                                             {ids::tv::kRecordToggle, 0, true}};
    EXPECT_EQ(ToTv(), started);

    // While RecordToggleReady is 0, a press sends nothing more to the TV window and leaves
    // Recording at 1.
    capture.Record();  // a second press within the wait
    EXPECT_EQ(s.Recording, 1);
    EXPECT_EQ(ToTv(), started);
    EXPECT_EQ(windows.MessagesTo(schedule).size(), 1u) << "a stop request tells the schedule program";

    s.RecordToggleReady = 1;  // timer 2110 or 40312
    capture.Record();
    EXPECT_EQ(s.Recording, 0);
    EXPECT_TRUE(TvGot(ids::tv::kRecordState, 0));
    EXPECT_EQ(views.calls, (std::vector<std::string>{"record on", "record off"}));
}

TEST_F(CaptureTest, TimeShiftRunsOnlyOnTheTunerSources) {
    // Source 1 is refused; source 4, the fixture's setting, is accepted.
    settings.WriteText("ZuntoCrossbar", "InputSource", "1");
    capture.TimeShift();
    EXPECT_EQ(s.TimeShifting, 0) << "AV-in";

    settings.WriteText("ZuntoCrossbar", "InputSource", "4");
    // A stale time-shift file is placed first to show that starting removes it.
    files.PutText("D:\\Capture\\shift.mpg", "old");
    clock.SetLocal({2026, 12, 13, 20, 15, 30});
    capture.TimeShift();
    EXPECT_EQ(s.TimeShifting, 1);
    EXPECT_EQ(s.AwaitingTv, 1);
    EXPECT_EQ(mutes, std::vector<int>{1});
    EXPECT_EQ(s.TimeShiftStart.hour, 20);
    EXPECT_EQ(s.TimeShiftStart.second, 30);
    EXPECT_FALSE(files.Exists("D:\\Capture\\shift.mpg")) << "the old file goes";
    EXPECT_TRUE(TvGot(ids::tv::kTimeShiftStart, 0));
    // The knob starts at the bar's left edge, and the bar timer runs at kBarPeriodMs.
    EXPECT_EQ(s.SliderX, bar.x);
    EXPECT_EQ(timers.Period(panel, ids::timer::kTimeShiftBar), tvlink::kBarPeriodMs);

    // Five minutes later the bar is half full at scale 100; a step later the scale doubles.
    clock.SetLocal({2026, 12, 13, 20, 20, 30});
    // Both fills fit elapsed/scale times 300, truncated: 50/100*300 = 150, and 51/200*300 = 76.5,
    // giving 76.
    capture.BarTimer();
    EXPECT_EQ(s.TimeShiftScale, 100);
    EXPECT_EQ(views.calls.back(), "bar 150");
    clock.SetLocal({2026, 12, 13, 20, 20, 36});
    capture.BarTimer();
    EXPECT_EQ(s.TimeShiftScale, 200);
    EXPECT_EQ(views.calls.back(), "bar 76");

    // A second press does not stop directly; it posts kStop to the panel's own window.
    capture.TimeShift();  // pressed again: stop
    ASSERT_FALSE(windows.CommandsTo(panel).empty());
    EXPECT_EQ(windows.CommandsTo(panel).back().id, cmd::kStop);
}

// Without a TV window nothing can acknowledge the start: the panel must not
// wait for it (it would refuse source, channel and digit commands).
TEST_F(CaptureTest, TimeShiftWithoutTvWindowDoesNotWait) {
    // With the TV window gone, time-shift still starts, but AwaitingTv stays 0.
    windows.Remove(tvWindow);
    capture.TimeShift();
    EXPECT_EQ(s.TimeShifting, 1);
    EXPECT_EQ(s.AwaitingTv, 0);
}

TEST_F(CaptureTest, StopReleasesTheTimeShiftFileAfterTwoSecondsUnlessKept) {
    struct Case {
        const char* deleteTempFile;  // nullptr: missing
        bool deleted;
    } const cases[] = {{nullptr, true}, {"TRUE", true}, {"FALSE", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleteTempFile ? c.deleteTempFile : "missing");
        if (c.deleteTempFile) settings.WriteText("vemla", "DeleteTempFile", c.deleteTempFile);
        s = {};
        mutes.clear();
        capture.TimeShift();
        // The file is created after TimeShift, because starting deletes an existing one.
        files.PutText("D:\\Capture\\shift.mpg", "recorded");
        // The fake clock adds up sleeps across cases, so only the growth during Stop is compared.
        const auto slept = clock.SleptMs();
        capture.Stop();
        EXPECT_EQ(s.TimeShifting, 0);
        EXPECT_EQ(mutes, (std::vector<int>{1, 0}));
        EXPECT_TRUE(TvGot(ids::tv::kTimeShiftStop, 0));
        EXPECT_FALSE(timers.Running(panel, ids::timer::kTimeShiftBar));
        EXPECT_EQ(files.Exists("D:\\Capture\\shift.mpg"), !c.deleted);
        EXPECT_EQ(clock.SleptMs() - slept, c.deleted ? tvlink::kReleaseWaitMs : 0u);
    }
}

TEST_F(CaptureTest, TransportCommandsGoToThePlaybackWindow) {
    const WindowId player = windows.Add("ZolvaneMediaPlayer", "Zolvane Media Player");
    s.PlayingBack = 1;
    struct Step {
        std::uint16_t command;
        std::uint16_t toPlayer;
        bool sent;
        const char* look;
    } const steps[] = {{cmd::kPlay, ids::playback::kPlay, false, "playing"},
                       {cmd::kPause, ids::playback::kPause, false, "paused"},
                       {cmd::kBack, ids::playback::kToTheStart, true, "playing"},
                       {cmd::kForward, ids::playback::kToTheEnd, false, "playing"}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.command);
        windows.ClearLog();
        // Each command sets AwaitingTv, and a set flag blocks the next command, so it is cleared
        // before every step.
        s.AwaitingTv = 0;
        capture.Transport(st.command);
        ASSERT_EQ(windows.CommandsTo(player).size(), 1u);
        EXPECT_EQ(windows.CommandsTo(player)[0].id, st.toPlayer);
        // Back is the only command sent; the others are posted.
        EXPECT_EQ(windows.CommandsTo(player)[0].posted, !st.sent);
        EXPECT_EQ(s.AwaitingTv, 1);
        EXPECT_EQ(views.calls.back(), st.look);
    }
    // After kForward moves playback to the end, the knob sits at the bar's limit.
    EXPECT_EQ(s.SliderX, bar.Limit()) << "to the end puts the knob at the bar's end";

    windows.ClearLog();
    capture.Transport(cmd::kPlay);  // still awaiting the last acknowledgement
    EXPECT_TRUE(windows.CommandsTo(player).empty());
}

TEST_F(CaptureTest, PlayingAFileOfTheList) {
    files.PutFile("D:\\Capture\\kv01.mpg", std::vector<std::uint8_t>(1234));
    capture.Play("D:\\Capture\\kv01.mpg", true);
    EXPECT_EQ(s.PlayingBack, 1);
    EXPECT_EQ(settings.ReadText("vemla", "PlayBack", "", 10), "1");
    EXPECT_EQ(settings.ReadText("vemla", "PlayBackFileRoot", "", 100), "D:\\Capture\\kv01.mpg");
    EXPECT_TRUE(TvGot(ids::tv::kPlaybackStart, 0));
    // The file's size, 1234 bytes, travels as the lParam of a kFileSize posted to the panel
    // itself.
    EXPECT_EQ(windows.CommandsTo(panel).back(), (platform::fake::LoggedCommand{cmd::kFileSize, 1234, true}));

    // A picture: Edit opens it, Play Movie refuses it.
    views.calls.clear();
    // With the second argument false, the picture is opened through the processes interface
    // instead of being played.
    capture.Play("D:\\Capture\\kv02.bmp", false);
    EXPECT_EQ(processes.Opened(), std::vector<std::string>{"D:\\Capture\\kv02.bmp"});
    capture.Play("D:\\Capture\\kv02.bmp", true);
    // Only the refusal is drawn; the earlier open left no view call.
    EXPECT_EQ(views.calls, std::vector<std::string>{std::string("error: ") + tvlink::kNotVideoText});

    capture.Stop();
    EXPECT_EQ(s.PlayingBack, 0);
    EXPECT_EQ(settings.ReadText("vemla", "PlayBack", "", 10), "0");
    EXPECT_TRUE(TvGot(ids::tv::kPlaybackStop, 0));
}

TEST_F(CaptureTest, SnapshotOncePerPicture) {
    capture.Snapshot();
    capture.Snapshot();
    EXPECT_EQ(s.SnapshotPending, 1);
    EXPECT_EQ(ToTv().size(), 1u);
    EXPECT_TRUE(TvGot(ids::tv::kSnapshot, 0));
    // Resetting the session clears SnapshotPending before FM mode is tried.
    s = {};
    s.FmMode = 1;
    capture.Snapshot();
    EXPECT_EQ(s.SnapshotPending, 0) << "FM has no picture";
}

// The first refusal comes with no TeletextDir and no VideoStandard set; the second with the
// directory present but standard 1. The captions differ in case ("error" and "Error").
TEST_F(CaptureTest, TeletextNeedsItsProgramAndAPalStandard) {
    capture.Teletext();
    settings.WriteText("VideoStandard", "VideoStandard", "1");
    winIni.WriteText("Teletext", "TeletextDir", "C:\\Teletext");
    capture.Teletext();
    EXPECT_EQ(views.calls, (std::vector<std::string>{std::string("error: ") + tvlink::kNoTeletextText,
                                                     std::string("Error: ") + tvlink::kNoTeletextStandardText}));
    // Neither refusal runs a process.
    EXPECT_TRUE(processes.Runs().empty());

    settings.WriteText("VideoStandard", "VideoStandard", "4");
    // The TV window is looked up first, so the session's last-found window is set when Teletext
    // runs.
    tv.Find();
    capture.Teletext();
    EXPECT_EQ(settings.ReadText("vemla", "CaptureStreamSize", "", 20), "352x288");
    EXPECT_TRUE(TvGot(ids::tv::kTeletext, 1));
    ASSERT_EQ(processes.Runs().size(), 1u);
    // The program path comes from win.ini TeletextDir, quoted, with no arguments.
    EXPECT_EQ(processes.Runs()[0].commandLine, "\"C:\\Teletext\\Teletext.ex_\"");
}

}  // namespace
