// The stand-ins for the programs and files the installer ships, under Wine:
// the seven filter files register and unregister themselves through
// regsvr32; the schedule program, the playback window and the remote program
// answer and report to a qordrive "listen" window in the panel's place, log
// what they receive, close the ways they are closed, and keep to one copy
// where a second start would be harmful.  The Teletext program shows its page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/wine/DesktopTest.h"
#include "tests/wine/WineRun.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

// ---- filter files ------------------------------------------------------------

struct Filter {
    const char* file;
    const char* clsid;
    const char* name;
};

const Filter kFilters[] = {
    {"HTFileW.ax", "{01260D2D-13E8-438F-9149-9AB55D26571B}", "HT File Writer"},
    {"HTMpegAE.ax", "{11A99556-46BE-4705-855D-6A0C3C2F3CCB}", "HT MPEG Audio Encoder"},
    {"HTMpegAD.ax", "{36382965-1795-4AFA-A636-7C003D217EAA}", "HT MPEG Audio Decoder"},
    {"HTMpgMux.ax", "{57F9D122-0FFE-4715-8ADB-7FA575DFD1DA}", "HT MPEG Multiplexer"},
    {"HTMpegVD.ax", "{5BB62926-B07E-44F0-A16F-498EA6A829BA}", "HT MPEG Video Decoder"},
    {"HT_Asyn.ax", "{D01199FB-7EE1-40C6-9D95-2A4F9260585F}", "HT Async Reader"},
    {"HT_INVER.ax", "{34B89610-4C3C-4EBD-86B9-6121335BD387}", "HT Video Inverter"},
};

class FilterStandIns : public DesktopTest {
protected:
    // Every class key is deleted whether or not the test registered it, so no class is left
    // pointing at a copy from this run; this happens before the base class's own teardown.
    void TearDown() override {
        for (const Filter& f : kFilters) Drive({"reg-delete-key", "HKCR", ClassKey(f)});
        DesktopTest::TearDown();
    }

    static std::string ClassKey(const Filter& f) { return std::string("CLSID\\") + f.clsid; }

    static RunResult Regsvr32(const std::vector<std::string>& args) { return RunWine("regsvr32", args, 60); }

    // An empty subkey reads the class key itself, whose value holds the filter name;
    // "InprocServer32" reads the file path. Any nonzero exit becomes "(missing)", which no
    // expected value equals, so an absent key fails the comparison.
    std::string Registered(const Filter& f, const std::string& subkey) {
        const std::string key = ClassKey(f) + (subkey.empty() ? "" : "\\" + subkey);
        const RunResult r = Drive({"reg-get-string", "HKCR", key, "-"});
        return r.exitCode == 0 ? r.output : "(missing)";
    }
};

TEST_F(FilterStandIns, Regsvr32RegistersAndUnregistersEachFilterUnderItsOwnClass) {
    // paths[i] belongs to kFilters[i]; each of the three loops below indexes both by the same i.
    std::vector<std::string> paths;
    for (const Filter& f : kFilters) {
        paths.push_back(CopyProgram(f.file));
        Drive({"reg-delete-key", "HKCR", ClassKey(f)});  // left by a run that was cut short
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(kFilters[i].file);
        // /s keeps regsvr32 silent, so no message box waits for a click.
        EXPECT_EQ(Regsvr32({"/s", WinePath(paths[i])}).exitCode, 0);
    }
    // All seven side by side: each under its own class, naming its own file.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(kFilters[i].file);
        // The driver's output ends in a newline, hence the "\n" on each expected value.
        EXPECT_EQ(Registered(kFilters[i], ""), std::string(kFilters[i].name) + "\n");
        EXPECT_EQ(Registered(kFilters[i], "InprocServer32"), WinePath(paths[i]) + "\n");
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(kFilters[i].file);
        // /u unregisters. The class key must be gone before the second /u shows that an absent
        // registration still exits with 0.
        EXPECT_EQ(Regsvr32({"/u", "/s", WinePath(paths[i])}).exitCode, 0);
        EXPECT_EQ(Drive({"reg-exists", "HKCR", ClassKey(kFilters[i])}).output, "0\n");
        // Unregistering what is not registered is no failure.
        EXPECT_EQ(Regsvr32({"/u", "/s", WinePath(paths[i])}).exitCode, 0);
    }
}

TEST_F(FilterStandIns, RegisteringAgainPointsTheClassAtTheNewCopy) {
    // kFilters[4] is HTMpegVD.ax.
    const Filter& f = kFilters[4];
    const std::string first = CopyProgram(f.file);
    // A second directory holds an identical copy, so the two registrations differ only in path.
    fs::create_directories(dir_ / "second place");
    const std::string second = (dir_ / "second place" / f.file).string();
    fs::copy_file(first, second);

    ASSERT_EQ(Regsvr32({"/s", WinePath(first)}).exitCode, 0);
    EXPECT_EQ(Registered(f, "InprocServer32"), WinePath(first) + "\n");
    // The second registration must replace the InprocServer32 path with its own, while the class
    // name stays as before.
    ASSERT_EQ(Regsvr32({"/s", WinePath(second)}).exitCode, 0);
    EXPECT_EQ(Registered(f, "InprocServer32"), WinePath(second) + "\n");
    EXPECT_EQ(Registered(f, ""), std::string(f.name) + "\n");
}

// ---- schedule program ----------------------------------------------------------

constexpr const char* kScheduleTitle = "Schedule Recording Settings";

class ScheduleStandIn : public DesktopTest {
protected:
    // Each step returns on a fatal failure, because an ASSERT inside a helper ends only that
    // helper. The panel is started before the program so that the program finds it to report to.
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (DISPLAY unset)";
        DesktopTest::SetUp();
        if (HasFatalFailure()) return;
        program_ = CopyProgram("Vespero.exe");
        CloseLeftOver("-", kScheduleTitle);
        if (HasFatalFailure()) return;
        StartPanel();
        if (HasFatalFailure()) return;
        schedule_ = RunWineBackground(program_, {}, 150);
        ASSERT_TRUE(schedule_.Started());
        // The window appearing, not the process starting, is what marks the program ready.
        ASSERT_EQ(Drive({"wait", "-", kScheduleTitle, "20000"}).exitCode, 0) << "Vespero.exe did not open its window";
    }

    void TearDown() override {
        schedule_.Stop();
        DesktopTest::TearDown();
    }

    std::vector<std::string> ScheduleLog() { return LogBeside("Vespero.log"); }

    std::string program_;
    BackgroundProcess schedule_;
};

TEST_F(ScheduleStandIn, ReportsItselfToThePanelAndLogsTheRecordingStopNotice) {
    // The program's first line to the panel must arrive before any command is posted, so the
    // comparisons below can demand an exact log.
    const std::vector<std::string> present{"WM_COMMAND 42223 1 posted"};
    ASSERT_TRUE(Eventually([&] { return PanelLog() == present; })) << Joined(PanelLog());

    ASSERT_EQ(Drive({"post", "-", kScheduleTitle, "42224", "0", "0"}).exitCode, 0);
    const std::vector<std::string> logged{"42224 0 0 posted"};
    EXPECT_TRUE(Eventually([&] { return ScheduleLog() == logged; })) << Joined(ScheduleLog());
    // The recording-stop notice must not make the program write to the panel again.
    EXPECT_EQ(PanelLog(), present);
}

TEST_F(ScheduleStandIn, ASecondStartLeavesTheFirstWindowAlone) {
    const std::vector<std::string> present{"WM_COMMAND 42223 1 posted"};
    ASSERT_TRUE(Eventually([&] { return PanelLog() == present; })) << Joined(PanelLog());
    // The second start must end with 0 by itself. It must add nothing to the panel log and leave
    // the first process and its window running.
    EXPECT_EQ(RunWine(program_, {}, 30).exitCode, 0);
    // Half a second gives a late message from the second copy time to reach the panel before the
    // log is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(PanelLog(), present);
    EXPECT_FALSE(schedule_.Exited());
    EXPECT_EQ(Drive({"find", "-", kScheduleTitle}).exitCode, 0);
}

// logged is nullptr in the remote table, whose ways are checked by the process ending rather than
// by a log.
struct CloseWay {
    const char* name;
    std::vector<std::string> drive;  // qordrive subcommand and the arguments after class and title
    const char* logged;              // the line the stand-in logs for it
};

// Test names, not bytes, in the test runner's listing.
void PrintTo(const CloseWay& c, std::ostream* os) { *os << c.name; }

// Two ways arrive as raw messages, one posted and one sent; the close button goes through the
// command subcommand, as its logged WM_COMMAND line shows.
const CloseWay kScheduleCloses[] = {
    {"WmClose", {"post", "16", "0", "0"}, "WM_CLOSE 0 0 posted"},
    {"UninstallerRequest", {"send", "40041", "0", "0"}, "40041 0 0 sent"},
    {"CloseButton", {"command", "2", "0"}, "WM_COMMAND 2 0 posted"},
};

// It inherits the whole SetUp, so each way starts from a running program that has already reported
// to the panel.
class ScheduleClose : public ScheduleStandIn, public testing::WithParamInterface<CloseWay> {};

TEST_P(ScheduleClose, TellsThePanelItHasGoneAndEnds) {
    const CloseWay& way = GetParam();
    // For WmClose this builds {"post", "-", title, "16", "0", "0"}: the subcommand, then class and
    // title, then the rest of drive.
    std::vector<std::string> args{way.drive[0], "-", kScheduleTitle};
    args.insert(args.end(), way.drive.begin() + 1, way.drive.end());
    ASSERT_EQ(Drive(args).exitCode, 0);

    // Whatever the way, the outcome is the same: the window is gone, the exit code is 0, and the
    // panel log ends with 42223 carrying 0 where the first carried 1.
    EXPECT_EQ(Drive({"gone", "-", kScheduleTitle, "10000"}).exitCode, 0);
    ASSERT_TRUE(schedule_.WaitForExit(10000));
    EXPECT_EQ(schedule_.ExitCode(), 0);
    const std::vector<std::string> panel{"WM_COMMAND 42223 1 posted", "WM_COMMAND 40116 0 posted",
                                         "WM_COMMAND 42223 0 posted"};
    EXPECT_TRUE(Eventually([&] { return PanelLog() == panel; })) << Joined(PanelLog());
    EXPECT_EQ(ScheduleLog(), std::vector<std::string>{way.logged});
}

// Each instance is named after its way, e.g.
// Ways/ScheduleClose.TellsThePanelItHasGoneAndEnds/WmClose.
INSTANTIATE_TEST_SUITE_P(Ways, ScheduleClose, testing::ValuesIn(kScheduleCloses),
                         [](const testing::TestParamInfo<CloseWay>& i) { return std::string(i.param.name); });

// ---- playback window -----------------------------------------------------------

constexpr const char* kPlaybackClass = "ZolvaneMediaPlayer";
constexpr const char* kPlaybackTitle = "Zolvane Media Player";

class PlaybackStandIn : public DesktopTest {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (DISPLAY unset)";
        DesktopTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string program = CopyProgram("Zolvane.exe");
        // Same order as the schedule fixture, but the window is matched by both class and title.
        CloseLeftOver(kPlaybackClass, kPlaybackTitle);
        if (HasFatalFailure()) return;
        StartPanel();
        if (HasFatalFailure()) return;
        playback_ = RunWineBackground(program, {}, 150);
        ASSERT_TRUE(playback_.Started());
        ASSERT_EQ(Drive({"wait", kPlaybackClass, kPlaybackTitle, "20000"}).exitCode, 0)
            << "Zolvane.exe did not open its window";
    }

    void TearDown() override {
        playback_.Stop();
        DesktopTest::TearDown();
    }

    std::vector<std::string> PlaybackLog() { return LogBeside("Zolvane.log"); }
    // What the panel got, without the position reports of playing.
    std::vector<std::string> PanelAnswers() {
        // rfind(prefix, 0) == 0 tests for a prefix. Lines starting with 40315 or 40327 arrive
        // every second during play and are dropped so exact comparisons don't depend on timing.
        // The trailing space keeps a longer id such as 403150 from matching.
        std::vector<std::string> lines;
        for (const std::string& line : PanelLog()) {
            if (line.rfind("WM_COMMAND 40315 ", 0) != 0 && line.rfind("WM_COMMAND 40327 ", 0) != 0) lines.push_back(line);
        }
        return lines;
    }

    BackgroundProcess playback_;
};

struct Exchange {
    bool send;  // SendMessage (else PostMessage), as the panel does for each
    int id;
    long long lParam;
    const char* logged;
    bool acknowledged;  // the panel gets 40113
};

// The exchanges run in order against one window, so this order is the order in which the program
// sees them.
const Exchange kPlaybackExchanges[] = {
    {false, 40026, 0, "WM_COMMAND 40026 0 posted", true},    // play
    {false, 40028, 0, "WM_COMMAND 40028 0 posted", true},    // pause
    {false, 40029, 0, "WM_COMMAND 40029 0 posted", true},    // to the end
    {true, 40030, 0, "WM_COMMAND 40030 0 sent", true},       // to the start
    {true, 4005, 17, "WM_COMMAND 4005 17 sent", true},       // time-shift seek, 6-second units
    {false, 4005, 120, "WM_COMMAND 4005 120 posted", true},  // playback seek, knob x
    {false, 4006, 95, "WM_COMMAND 4006 95 posted", true},    // knob drag
    {false, 46001, 30, "WM_COMMAND 46001 30 posted", false}, // time-shift start: second
    {false, 46002, 59, "WM_COMMAND 46002 59 posted", false}, //   minute
    {false, 46003, 23, "WM_COMMAND 46003 23 posted", false}, //   hour
    {true, 40027, 0, "WM_COMMAND 40027 0 sent", true},       // stop
};

TEST_F(PlaybackStandIn, AcknowledgesTransportCommandsAndLogsEveryCommand) {
    std::vector<std::string> logged, panel{"WM_COMMAND 46101 0 posted"};  // it asks when time-shift began
    for (const Exchange& e : kPlaybackExchanges) {
        SCOPED_TRACE(e.logged);
        // Posted commands go through the command subcommand with id and value; sent ones name
        // WM_COMMAND explicitly through kWmCommand.
        const std::string id = std::to_string(e.id), value = std::to_string(e.lParam);
        const RunResult r =
            e.send ? Drive({"send", kPlaybackClass, kPlaybackTitle, std::to_string(kWmCommand), id, value})
                   : Drive({"command", kPlaybackClass, kPlaybackTitle, id, value});
        ASSERT_EQ(r.exitCode, 0);
        logged.push_back(e.logged);
        if (e.acknowledged) panel.push_back("WM_COMMAND 40113 0 posted");
        // Both logs must match exactly after every step, so an extra or missing acknowledgement
        // fails at the command that caused it.
        ASSERT_TRUE(Eventually([&] { return PlaybackLog() == logged; })) << Joined(PlaybackLog());
        ASSERT_TRUE(Eventually([&] { return PanelAnswers() == panel; })) << Joined(PanelLog());
    }
}

TEST_F(PlaybackStandIn, WhilePlayingReportsThePositionAndTheKnobEverySecond) {
    // The knob is set to 50 before play, so the first knob report carries 51 and the next one 52.
    ASSERT_EQ(Drive({"command", kPlaybackClass, kPlaybackTitle, "4006", "50"}).exitCode, 0);
    ASSERT_EQ(Drive({"command", kPlaybackClass, kPlaybackTitle, "40026", "0"}).exitCode, 0);
    // Waiting for 52 means at least two one-second reports have arrived; the 10000 widens the wait
    // for them.
    ASSERT_TRUE(Eventually([&] {
        const std::vector<std::string> log = PanelLog();
        return std::find(log.begin(), log.end(), "WM_COMMAND 40327 52 posted") != log.end();
    }, 10000)) << Joined(PanelLog());
    const std::vector<std::string> log = PanelLog();
    // The position report must come directly before its knob report: 40315 1, then 40327 51.
    const auto knob = std::find(log.begin(), log.end(), "WM_COMMAND 40327 51 posted");
    ASSERT_NE(knob, log.end()) << Joined(log);
    // Guards the knob - 1 below, which would be invalid at the start of the log.
    ASSERT_NE(knob, log.begin());
    EXPECT_EQ(*(knob - 1), "WM_COMMAND 40315 1 posted");  // nothing played before: one second in
}

TEST_F(PlaybackStandIn, ClosesOnWmClose) {
    ASSERT_EQ(Drive({"post", kPlaybackClass, kPlaybackTitle, std::to_string(kWmClose), "0", "0"}).exitCode, 0);
    EXPECT_EQ(Drive({"gone", kPlaybackClass, kPlaybackTitle, "10000"}).exitCode, 0);
    ASSERT_TRUE(playback_.WaitForExit(10000));
    EXPECT_EQ(playback_.ExitCode(), 0);
    // The program logs only the close. The panel keeps only the 46101 line from the start, so
    // closing sends the panel nothing.
    EXPECT_EQ(PlaybackLog(), std::vector<std::string>{"WM_CLOSE 0 0 posted"});
    EXPECT_EQ(PanelLog(), std::vector<std::string>{"WM_COMMAND 46101 0 posted"});
}

// ---- Teletext program -------------------------------------------------------------

class TeletextStandIn : public DesktopTest {
protected:
    void TearDown() override {
        teletext_.Stop();
        DesktopTest::TearDown();
    }
    // A member rather than a local, so TearDown still stops the process when an assertion returns
    // early from the test.
    BackgroundProcess teletext_;
};

TEST_F(TeletextStandIn, ShowsItsPageAndCloses) {
    // This fixture has no SetUp of its own, so the display check and the start live in the test
    // body, and no panel is started.
    if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (DISPLAY unset)";
    const std::string program = CopyProgram("Teletext.exe");
    CloseLeftOver("-", "Teletext");
    if (HasFatalFailure()) return;
    teletext_ = RunWineBackground(program, {}, 150);
    BackgroundProcess& teletext = teletext_;
    ASSERT_TRUE(teletext.Started());
    ASSERT_EQ(Drive({"wait", "-", "Teletext", "20000"}).exitCode, 0) << "Teletext.exe did not open its window";
    // A shown window prints 1; the remote test expects 0 from the same probe.
    EXPECT_EQ(Drive({"visible", "-", "Teletext"}).output, "1\n");
    ASSERT_EQ(Drive({"post", "-", "Teletext", std::to_string(kWmClose), "0", "0"}).exitCode, 0);
    EXPECT_EQ(Drive({"gone", "-", "Teletext", "10000"}).exitCode, 0);
    ASSERT_TRUE(teletext.WaitForExit(10000));
    // As with the others, the Teletext program logs only the close.
    EXPECT_EQ(LogBeside("Teletext.log"), std::vector<std::string>{"WM_CLOSE 0 0 posted"});
}

// ---- remote program --------------------------------------------------------------

constexpr const char* kRemoteClass = "Kestrova Zunto";
constexpr const char* kRemoteTitle = "Remote";

class RemoteStandIn : public DesktopTest {
protected:
    // Unlike the schedule and playback fixtures, no panel is started; only the remote program's
    // window is awaited.
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (DISPLAY unset)";
        DesktopTest::SetUp();
        if (HasFatalFailure()) return;
        program_ = CopyProgram("remote.exe");
        CloseLeftOver(kRemoteClass, kRemoteTitle);
        if (HasFatalFailure()) return;
        remote_ = RunWineBackground(program_, {}, 150);
        ASSERT_TRUE(remote_.Started());
        ASSERT_EQ(Drive({"wait", kRemoteClass, kRemoteTitle, "20000"}).exitCode, 0)
            << "remote.exe did not make its window";
    }

    void TearDown() override {
        remote_.Stop();
        DesktopTest::TearDown();
    }

    std::string program_;
    BackgroundProcess remote_;
};

TEST_F(RemoteStandIn, RunsHiddenAndOnlyOnce) {
    // SetUp already found the window, yet visible prints 0: it exists but stays hidden.
    EXPECT_EQ(Drive({"visible", kRemoteClass, kRemoteTitle}).output, "0\n");
    // The second copy must exit with 0 while the first keeps running and its window is still
    // found.
    const RunResult second = RunWine(program_, {}, 30);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_FALSE(remote_.Exited());
    EXPECT_EQ(Drive({"find", kRemoteClass, kRemoteTitle}).exitCode, 0);
}

// Both entries log nothing checkable; the test relies on the exit code and the window's
// disappearance.
const CloseWay kRemoteCloses[] = {
    {"WmClose", {"post", "16", "0", "0"}, nullptr},
    {"UninstallerDestroy", {"send", "2", "0", "0"}, nullptr},  // WM_DESTROY sent, as the uninstaller does
};

class RemoteClose : public RemoteStandIn, public testing::WithParamInterface<CloseWay> {};

TEST_P(RemoteClose, Ends) {
    const CloseWay& way = GetParam();
    std::vector<std::string> args{way.drive[0], kRemoteClass, kRemoteTitle};
    args.insert(args.end(), way.drive.begin() + 1, way.drive.end());
    ASSERT_EQ(Drive(args).exitCode, 0);
    ASSERT_TRUE(remote_.WaitForExit(10000));
    EXPECT_EQ(remote_.ExitCode(), 0);
    // find exits with 1 once no window matches class and title.
    EXPECT_EQ(Drive({"find", kRemoteClass, kRemoteTitle}).exitCode, 1);
}

// Named per way as with the schedule closes, e.g. Ways/RemoteClose.Ends/UninstallerDestroy.
INSTANTIATE_TEST_SUITE_P(Ways, RemoteClose, testing::ValuesIn(kRemoteCloses),
                         [](const testing::TestParamInfo<CloseWay>& i) { return std::string(i.param.name); });

}  // namespace
