// The TV window stand-in under Wine, driven by qordrive: it answers the
// panel's commands as the panel relies on (acknowledgements, the FM report,
// channel reports), stores the FM frequency in the settings file that win.ini
// names, follows window requests from outside, logs every command with the
// way it came, and closes on WM_CLOSE.  As a broadcast simulator it runs the
// auto scans and the fully scan, stores fine tuning, and shows a test card.
// It records, takes snapshots and time-shifts into files the panel can see.
// A qordrive "listen" window plays the panel (and the scan state dialog) and
// records what the stand-in sends back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/ini/IniFileProfile.h"
#include "skin/Bmp.h"
#include "tests/wine/DesktopTest.h"
#include "tests/wine/WineRun.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

const std::string kTvClass = "Kestrova Zunto";
const std::string kTvTitle = "Tv";
const std::string kPanelClass = "Kestrova Glimvale";
const std::string kPanelTitle = "Panel";

class VideoStandIn : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (DISPLAY unset)";
        driver_ = Win64BinDir() + "/qordrive.exe";
        const std::string video = Win64BinDir() + "/video.exe";
        ASSERT_TRUE(fs::exists(driver_)) << driver_ << " missing: build the win64 preset first";
        ASSERT_TRUE(fs::exists(video)) << video << " missing: build the win64 preset first";

        dir_ = fs::temp_directory_path() /
               ("qor-video-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(video, dir_ / "video.exe");

        CloseLeftOver(kTvClass, kTvTitle);
        CloseLeftOver(kPanelClass, kPanelTitle);
        if (HasFatalFailure()) return;
        for (const char* key : {"222APDirectory", "QorSettingIniFile"}) {
            const RunResult before = Drive({"winini-get", "AP", key, ""});
            ASSERT_EQ(before.exitCode, 0);
            savedWinIni_.emplace_back(key, before.output.substr(0, before.output.find('\n')));
        }
        ASSERT_EQ(Drive({"winini-set", "AP", "222APDirectory", WinePath(dir_.string())}).exitCode, 0);
        ASSERT_EQ(Drive({"winini-set", "AP", "QorSettingIniFile", "QorSFile.ini"}).exitCode, 0);
        Seed();

        // The panel first: the TV window reports to it as soon as it starts.
        panel_ = RunWineBackground(driver_, {"listen", kPanelClass, kPanelTitle, "120000"}, 150);
        ASSERT_TRUE(panel_.Started());
        ASSERT_EQ(Drive({"wait", kPanelClass, kPanelTitle, "20000"}).exitCode, 0) << "panel stand-in did not come up";
        StartTv();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "video.exe did not open its window";
    }

    virtual void StartTv() {
        tv_ = RunWineBackground((dir_ / "video.exe").string(), {}, 150);
        ASSERT_TRUE(tv_.Started());
    }

    void TearDown() override {
        tv_.Stop();
        if (std::getenv("DISPLAY") != nullptr) CloseLeftOver(kTvClass, kTvTitle);  // one started by the program
        panel_.Stop();
        for (const auto& [key, value] : savedWinIni_) Drive({"winini-set", "AP", key, value});
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Files the stand-in finds when it starts (settings, broadcast.ini).
    virtual void Seed() {}


    // A window of a run that was cut short would answer in place of ours.
    void CloseLeftOver(const std::string& cls, const std::string& title) {
        if (Drive({"find", cls, title}).exitCode != 0) return;
        Drive({"post", cls, title, std::to_string(kWmClose), "0", "0"});
        ASSERT_EQ(Drive({"gone", cls, title, "5000"}).exitCode, 0) << "a left-over " << title << " window stays";
    }

    std::vector<std::string> RawTvLog() { return Lines(ReadFile((dir_ / "video.log").string())); }
    // What the stand-in received: its log after the first line, which notes
    // the show command it was started with.
    std::vector<std::string> TvLog() {
        std::vector<std::string> lines = RawTvLog();
        if (!lines.empty() && lines.front().rfind("START ", 0) == 0) lines.erase(lines.begin());
        return lines;
    }
    std::vector<std::string> PanelLog() { return Lines(panel_.Output()); }

    std::string driver_;
    fs::path dir_;
    std::vector<std::pair<std::string, std::string>> savedWinIni_;  // win.ini [AP] as found
    BackgroundProcess panel_;
    BackgroundProcess tv_;
};

struct Exchange {
    bool send;               // SendMessage (else PostMessage) from outside
    int id;
    long long lParam;
    const char* tvLogs;      // the line the stand-in must log
    const char* panelGets;   // what the panel must receive back; nullptr: nothing
};

const Exchange kExchanges[] = {
    {true, 42227, 0, "WM_COMMAND 42227 0 sent", "WM_COMMAND 42227 1 sent"},
    {false, 42227, 0, "WM_COMMAND 42227 0 posted", "WM_COMMAND 42227 1 sent"},
    {true, 2001, 0, "WM_COMMAND 2001 0 sent", "WM_COMMAND 40113 0 posted"},
    {true, 2004, 0, "WM_COMMAND 2004 0 sent", "WM_COMMAND 40113 0 posted"},
    {false, 2002, 0, "WM_COMMAND 2002 0 posted", "WM_COMMAND 40113 0 posted"},
    {true, 2003, 0, "WM_COMMAND 2003 0 sent", "WM_COMMAND 40113 0 posted"},
    {true, 40206, 0, "WM_COMMAND 40206 0 sent", "WM_COMMAND 40113 0 posted"},
    // Time-shift (3005, 3007) and a real recording report every second: VideoCapture below.
    {false, 3010, 0, "WM_COMMAND 3010 0 posted", "WM_COMMAND 40113 0 posted"},
    {false, 3011, 0, "WM_COMMAND 3011 0 posted", "WM_COMMAND 40113 0 posted"},
    {true, 4101, 0, "WM_COMMAND 4101 0 sent", "WM_COMMAND 40113 0 posted"},  // not recording: stays so
    {false, 2008, 0, "WM_COMMAND 2008 0 posted", "WM_COMMAND 40113 0 posted"},
    {false, 8000, 12, "WM_COMMAND 8000 12 posted", "WM_COMMAND 42224 12 posted"},
    {false, 2010, 128, "WM_COMMAND 2010 128 posted", nullptr},
    {false, 2011, -1, "WM_COMMAND 2011 -1 posted", nullptr},
};

TEST_F(VideoStandIn, AnswersThePanelAndLogsHowEachCommandCame) {
    std::vector<std::string> tvExpected;
    // On its start it acknowledges the source it took from the settings file.
    std::vector<std::string> panelExpected{"WM_COMMAND 40113 0 posted"};
    ASSERT_TRUE(Eventually([&] { return PanelLog() == panelExpected; })) << Joined(PanelLog());
    for (const Exchange& e : kExchanges) {
        SCOPED_TRACE(e.tvLogs);
        const RunResult r =
            e.send ? Drive({"send", kTvClass, kTvTitle, std::to_string(kWmCommand), std::to_string(e.id),
                            std::to_string(e.lParam)})
                   : Drive({"command", kTvClass, kTvTitle, std::to_string(e.id), std::to_string(e.lParam)});
        ASSERT_EQ(r.exitCode, 0);
        if (e.send) {
            EXPECT_EQ(r.output, "0\n");  // the handler's result
        }

        tvExpected.push_back(e.tvLogs);
        if (e.panelGets != nullptr) panelExpected.push_back(e.panelGets);
        ASSERT_TRUE(Eventually([&] { return TvLog() == tvExpected; })) << Joined(TvLog());
        // A sent 42227 is answered before the send returns.
        if (e.send && e.id == 42227) {
            EXPECT_EQ(PanelLog(), panelExpected);
        }
        ASSERT_TRUE(Eventually([&] { return PanelLog() == panelExpected; })) << Joined(PanelLog());
    }
    EXPECT_EQ(TvLog(), tvExpected);
    EXPECT_EQ(PanelLog(), panelExpected);
}

struct FmCase {
    const char* settingsFile;  // win.ini [AP] QorSettingIniFile
    long long frequency;       // 100 kHz units
};

const FmCase kFmCases[] = {
    {"QorSFile.ini", 905},
    {"QorSFile.ini", 1080},
    {"Other.ini", 760},  // the name is read again for every write
};

TEST_F(VideoStandIn, StoresTheFmFrequencyInTheSettingsFileWinIniNames) {
    for (const FmCase& c : kFmCases) {
        SCOPED_TRACE(std::string(c.settingsFile) + " " + std::to_string(c.frequency));
        ASSERT_EQ(Drive({"winini-set", "AP", "QorSettingIniFile", c.settingsFile}).exitCode, 0);
        ASSERT_EQ(Drive({"command", kTvClass, kTvTitle, "2017", std::to_string(c.frequency)}).exitCode, 0);
        const std::string ini = WinePath((dir_ / c.settingsFile).string());
        const std::string expected = std::to_string(c.frequency) + "\n";
        EXPECT_TRUE(Eventually([&] {
            return Drive({"profile-get", ini, "TVTuner", "FMChannel", "none"}).output == expected;
        }));
    }
    // The first file keeps the last value written to it.
    EXPECT_EQ(Drive({"profile-get", WinePath((dir_ / "QorSFile.ini").string()), "TVTuner", "FMChannel", "none"}).output,
              "1080\n");
    EXPECT_NE(ReadFile((dir_ / "Other.ini").string()).find("FMChannel=760"), std::string::npos);
}

struct WindowStep {
    std::vector<std::string> action;  // qordrive subcommand, after which CLASS TITLE and the rest follow
    const char* probe;                // qordrive subcommand that answers 1 or 0
    const char* expected;
};

const WindowStep kWindowSteps[] = {
    {{"show", "0"}, "visible", "0\n"},               // SW_HIDE
    {{"show", "5"}, "visible", "1\n"},               // SW_SHOW
    {{"set-topmost", "1"}, "topmost", "1\n"},
    {{"set-topmost", "0"}, "topmost", "0\n"},
    {{"command", "40214", "0"}, "iconic", "1\n"},    // minimize
    {{"show", "9"}, "iconic", "0\n"},                // SW_RESTORE
};

TEST_F(VideoStandIn, FollowsWindowRequestsFromOutside) {
    for (const WindowStep& s : kWindowSteps) {
        std::vector<std::string> args{s.action[0], kTvClass, kTvTitle};
        args.insert(args.end(), s.action.begin() + 1, s.action.end());
        SCOPED_TRACE(s.action[0] + " then " + s.probe);
        ASSERT_EQ(Drive(args).exitCode, 0);
        EXPECT_TRUE(Eventually([&] { return Drive({s.probe, kTvClass, kTvTitle}).output == s.expected; }));
    }
    const RunResult rect = Drive({"rect", kTvClass, kTvTitle});
    ASSERT_EQ(rect.exitCode, 0);
    int x = 0, y = 0, w = 0, h = 0;
    EXPECT_EQ(std::sscanf(rect.output.c_str(), "%d %d %d %d", &x, &y, &w, &h), 4) << rect.output;
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

TEST_F(VideoStandIn, ClosesOnWmClose) {
    ASSERT_EQ(Drive({"post", kTvClass, kTvTitle, std::to_string(kWmClose), "0", "0"}).exitCode, 0);
    EXPECT_EQ(Drive({"gone", kTvClass, kTvTitle, "10000"}).exitCode, 0);
    ASSERT_TRUE(tv_.WaitForExit(10000));
    EXPECT_EQ(tv_.ExitCode(), 0);
    EXPECT_EQ(TvLog(), std::vector<std::string>{"WM_CLOSE 0 0 posted"});
    // Nothing is left to command: the driver reports the window missing.
    EXPECT_EQ(Drive({"command", kTvClass, kTvTitle, "2002", "0"}).exitCode, 1);
}

// Started hidden, as the panel starts it: the show command is noted first;
// with a TV source it shows its picture once it has tuned, beside the panel
// and without taking the keyboard; in FM it stays hidden.
struct HiddenStart {
    int inputSource;  // [ZuntoCrossbar] InputSource: 4 air, 3 cable, 5 FM
    const char* visible;
};

void PrintTo(const HiddenStart& h, std::ostream* os) { *os << "InputSource=" << h.inputSource; }

class VideoHiddenStart : public VideoStandIn, public testing::WithParamInterface<HiddenStart> {
protected:
    void Seed() override {
        WriteFile((dir_ / "QorSFile.ini").string(), "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\n"
                                                    "[ZuntoCrossbar]\r\nInputSource=" +
                                                        std::to_string(GetParam().inputSource) + "\r\n");
    }
    // As the panel does: WinExec with SW_HIDE.
    void StartTv() override {
        ASSERT_EQ(Drive({"run", "\"" + WinePath((dir_ / "video.exe").string()) + "\"", "0"}).exitCode, 0);
    }
};

TEST_P(VideoHiddenStart, NotesItsShowCommandAndShowsItsPictureForTvOnly) {
    ASSERT_TRUE(Eventually([&] { return !RawTvLog().empty(); })) << "no video.log";
    EXPECT_EQ(RawTvLog().front(), "START 0");
    ASSERT_TRUE(Eventually([&] { return PanelLog() == std::vector<std::string>{"WM_COMMAND 40113 0 posted"}; }))
        << Joined(PanelLog());
    // WM_NULL is answered from the message loop, which runs once the start is done.
    ASSERT_EQ(Drive({"send", kTvClass, kTvTitle, "0", "0", "0"}).exitCode, 0);
    EXPECT_EQ(Drive({"visible", kTvClass, kTvTitle}).output, GetParam().visible);
    if (std::string(GetParam().visible) == "1\n") {
        int tx = 0, ty = 0, tw = 0, th = 0, px = 0, py = 0, pw = 0, ph = 0;
        ASSERT_EQ(std::sscanf(Drive({"rect", kTvClass, kTvTitle}).output.c_str(), "%d %d %d %d", &tx, &ty, &tw, &th), 4);
        ASSERT_EQ(std::sscanf(Drive({"rect", kPanelClass, kPanelTitle}).output.c_str(), "%d %d %d %d", &px, &py, &pw, &ph),
                  4);
        const bool apart = tx + tw <= px || px + pw <= tx || ty + th <= py || py + ph <= ty;
        EXPECT_TRUE(apart) << "the picture covers the panel: " << tx << "," << ty << " " << tw << "x" << th;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, VideoHiddenStart,
                         testing::Values(HiddenStart{4, "1\n"}, HiddenStart{3, "1\n"}, HiddenStart{5, "0\n"}),
                         [](const testing::TestParamInfo<HiddenStart>& info) {
                             return std::string(info.param.inputSource == 5   ? "Fm"
                                                : info.param.inputSource == 4 ? "Air"
                                                                              : "Cable");
                         });

// The broadcast simulator: Germany's tables, a plan of a few channels from
// broadcast.ini beside the program, and a fast pace.
class VideoBroadcast : public VideoStandIn {
protected:
    void Seed() override {
        WriteFile((dir_ / "QorSFile.ini").string(),
                  "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinFreq=470000000\r\nMaxFreq=480000000\r\n"
                  "[ZuntoCrossbar]\r\nInputSource=4\r\n");
        WriteFile((dir_ / "broadcast.ini").string(),
                  "[Broadcast]\r\nAir=2,5,21,22\r\nCable=21\r\nStepMs=5\r\nFullScanSteps=8\r\n");
    }

    std::string Setting(const std::string& section, const std::string& key) {
        platform::ini::IniFileProfile settings((dir_ / "QorSFile.ini").string());
        return settings.ReadText(section, key, "absent", 64);
    }
    RunResult Command(int id, long long lParam) {
        return Drive({"command", kTvClass, kTvTitle, std::to_string(id), std::to_string(lParam)});
    }
    RunResult SendCommand(int id, long long lParam) {
        return Drive({"send", kTvClass, kTvTitle, std::to_string(kWmCommand), std::to_string(id),
                      std::to_string(lParam)});
    }
};

TEST_F(VideoBroadcast, AirAutoScanReportsEveryChannelEndsAndLeavesTheListWritten) {
    ASSERT_EQ(Command(2006, 1).exitCode, 0);
    // E2..E69 one by one, then the first channel found, now tuned, and the end.
    std::vector<std::string> expected{"WM_COMMAND 40113 0 posted"};
    for (int ch = 2; ch <= 69; ++ch) expected.push_back("WM_COMMAND 40110 " + std::to_string(ch) + " posted");
    expected.push_back("WM_COMMAND 40110 2 posted");
    expected.push_back("WM_COMMAND 40111 0 posted");
    ASSERT_TRUE(Eventually([&] { return PanelLog().size() >= expected.size(); }, 15000)) << Joined(PanelLog());
    EXPECT_EQ(PanelLog(), expected);

    for (int ch = 1; ch <= 70; ++ch) {
        const bool on = ch == 2 || ch == 5 || ch == 21 || ch == 22;
        EXPECT_EQ(Setting("CHANNELLISTAIR", std::to_string(ch)), ch < 2 || ch > 69 ? "absent" : on ? "TRUE" : "FALSE")
            << "air channel " << ch;
    }
    EXPECT_EQ(Setting("TVTuner", "TVChannelAir"), "2");
    EXPECT_EQ(Setting("CHANNELLIST", "21"), "absent");
}

TEST_F(VideoBroadcast, FullyScanTellsTheScanStateWindowEveryStepAndListsTheFound) {
    BackgroundProcess dialog = RunWineBackground(driver_, {"listen", "Qor Scan State", "Fully Scan State", "60000"}, 90);
    ASSERT_TRUE(dialog.Started());
    ASSERT_EQ(Drive({"wait", "Qor Scan State", "Fully Scan State", "20000"}).exitCode, 0);

    ASSERT_EQ(Command(45791, 1).exitCode, 0);
    // 470.00 .. 480.00 MHz in 250 kHz steps; E21 471.25 and E22 479.25 MHz
    // answer (S21 lies at 303.25 MHz, outside the range).
    std::vector<std::string> expected;
    for (long long hz = 470000000; hz <= 480000000; hz += 250000) {
        expected.push_back("WM_COMMAND 47000 " + std::to_string(hz / 10000) + " posted");
        expected.push_back(std::string("WM_COMMAND 47001 ") + (hz == 471250000 || hz == 479250000 ? "1" : "0") +
                           " posted");
    }
    ASSERT_TRUE(Eventually([&] { return Lines(dialog.Output()).size() >= expected.size(); }, 15000))
        << Joined(Lines(dialog.Output()));
    EXPECT_EQ(Lines(dialog.Output()), expected);
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "2");
    EXPECT_EQ(Setting("FREQCHLIST", "1"), "471250000");
    EXPECT_EQ(Setting("FREQCHLIST", "2"), "479250000");
    EXPECT_EQ(PanelLog(), std::vector<std::string>{"WM_COMMAND 40113 0 posted"});  // nothing for the panel
    dialog.Stop();
}

TEST_F(VideoBroadcast, SavedFineTuningIsTheTableFrequencyPlusTheSliderOffset) {
    const struct {
        int select;          // 2002 air, 2003 cable
        const char* section;
        int channel;
        int position;
        const char* stored;  // Hz
    } cases[] = {
        {2002, "CHANNELAIRFREQ", 21, 505, "471300000"},     // E21 471.25 MHz + 50 kHz
        {2003, "CHANNELCABLEFREQ", 21, 490, "303150000"},   // S21 303.25 MHz - 100 kHz
        {2002, "CHANNELAIRFREQ", 5, 0, "170250000"},        // E5 175.25 MHz - 5 MHz
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section + std::string(" ") + std::to_string(c.channel));
        ASSERT_EQ(SendCommand(c.select, 0).exitCode, 0);
        ASSERT_EQ(Command(8000, c.channel).exitCode, 0);
        ASSERT_EQ(SendCommand(8001, c.position).exitCode, 0);
        EXPECT_EQ(Setting(c.section, std::to_string(c.channel)), "absent");  // the slider alone stores nothing
        ASSERT_EQ(SendCommand(8002, c.position).exitCode, 0);
        EXPECT_EQ(Setting(c.section, std::to_string(c.channel)), c.stored);
    }
}

// Counts the pixels of one colour in a rectangle of the picture.
int CountColour(const skin::Image& image, int x0, int y0, int w, int h, skin::Rgb colour) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) n += image.Get(x, y) == colour;
    }
    return n;
}

TEST_F(VideoBroadcast, ShowsATestCardOnAChannelWithASignalAndNoiseWithout) {
    if (winetest::Run({"sh", "-c", "command -v import && command -v convert"}).exitCode != 0) {
        GTEST_SKIP() << "needs ImageMagick's import and convert";
    }
    ASSERT_EQ(Drive({"show", kTvClass, kTvTitle, "9"}).exitCode, 0);
    ASSERT_EQ(Drive({"set-topmost", kTvClass, kTvTitle, "1"}).exitCode, 0);
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(Drive({"rect", kTvClass, kTvTitle}).output.c_str(), "%d %d %d %d", &x, &y, &w, &h), 4);

    const fs::path out = fs::path(SourceDir()) / "build" / "screenshots";
    fs::create_directories(out);
    const skin::Rgb yellowBar{191, 191, 0};
    const struct {
        int channel;
        bool card;
        const char* name;
    } cases[] = {{21, true, "video-test-card.png"}, {9, false, "video-no-signal.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Command(8000, c.channel).exitCode, 0);
        skin::Image screen;
        const std::string shot = (dir_ / "screen.bmp").string();
        // The card's yellow bar fills about a seventh of the upper half.
        const auto looksRight = [&] {
            fs::remove(shot);
            if (winetest::Run({"import", "-window", "root", "BMP3:" + shot}).exitCode != 0) return false;
            screen = skin::ReadBmpFile(shot).value_or(skin::Image());
            const int yellow = CountColour(screen, x, y, w, h, yellowBar);
            return c.card ? yellow > w * h / 20 : yellow < w * h / 200;
        };
        EXPECT_TRUE(Eventually(looksRight, 5000));
        EXPECT_EQ(winetest::Run({"convert", shot, "-crop",
                       std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" + std::to_string(y),
                       "+repage", (out / c.name).string()})
                      .exitCode,
                  0);
    }
}

// Recording, snapshots and time-shift: the capture directory and the
// time-shift file lie in the test's directory, the playback window stand-in
// beside video.exe.
class VideoCapture : public VideoBroadcast {
protected:
    void Seed() override {
        VideoBroadcast::Seed();
        const std::string zolvane = Win64BinDir() + "/Zolvane.exe";
        ASSERT_TRUE(fs::exists(zolvane)) << zolvane << " missing: build the win64 preset first";
        fs::copy_file(zolvane, dir_ / "Zolvane.exe");
        platform::ini::IniFileProfile settings((dir_ / "QorSFile.ini").string());
        settings.WriteText("vemla", "CaptureFile", WinePath((dir_ / "Captures").string()));
        settings.WriteText("vemla", "TimeShiftFileRoot", WinePath((dir_ / "TimeShift.mpg").string()));
    }
    void TearDown() override {
        if (std::getenv("DISPLAY") != nullptr) CloseLeftOver(kPlaybackClass, kPlaybackTitle);
        VideoBroadcast::TearDown();
    }
    bool PanelGot(const std::string& line) {
        const std::vector<std::string> log = PanelLog();
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    const std::string kPlaybackClass = "ZolvaneMediaPlayer";
    const std::string kPlaybackTitle = "Zolvane Media Player";
};

TEST_F(VideoCapture, ARecordingReportsEverySecondAndLeavesKv01MpgWithItsThumbnail) {
    ASSERT_EQ(Command(8000, 21).exitCode, 0);  // a channel with a picture
    ASSERT_EQ(SendCommand(4101, 1).exitCode, 0);
    ASSERT_EQ(Command(2008, 0).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return PanelGot("WM_COMMAND 40311 2000 posted"); }, 10000)) << Joined(PanelLog());
    ASSERT_EQ(SendCommand(4101, 0).exitCode, 0);
    ASSERT_EQ(Command(2008, 0).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return PanelGot("WM_COMMAND 40124 0 posted"); }, 10000)) << Joined(PanelLog());
    ASSERT_TRUE(Eventually([&] { return PanelLog().back() == "WM_COMMAND 40113 0 posted"; })) << Joined(PanelLog());

    // Start, 8000, 4101, 40114 1, 2008, then the stop; between them time
    // and size each second.
    std::vector<std::string> others, ticks;
    for (const std::string& line : PanelLog()) {
        const bool tick = line.rfind("WM_COMMAND 40311 ", 0) == 0 || line.rfind("WM_COMMAND 40201 ", 0) == 0;
        (tick ? ticks : others).push_back(line);
    }
    EXPECT_EQ(others, (std::vector<std::string>{
                          "WM_COMMAND 40113 0 posted", "WM_COMMAND 42224 21 posted", "WM_COMMAND 40113 0 posted",
                          "WM_COMMAND 40114 1 posted", "WM_COMMAND 40113 0 posted", "WM_COMMAND 40113 0 posted",
                          "WM_COMMAND 40114 0 posted", "WM_COMMAND 40312 0 posted", "WM_COMMAND 40124 0 posted",
                          "WM_COMMAND 40113 0 posted"}));
    const std::size_t seconds = ticks.size() / 2;
    ASSERT_GE(seconds, 2u);
    std::vector<std::string> expectedTicks;
    for (std::size_t i = 1; i <= seconds; ++i) {
        expectedTicks.push_back("WM_COMMAND 40311 " + std::to_string(i * 1000) + " posted");
        expectedTicks.push_back("WM_COMMAND 40201 " + std::to_string(i * 65536) + " posted");
    }
    EXPECT_EQ(ticks, expectedTicks);

    EXPECT_EQ(fs::file_size(dir_ / "Captures" / "kv01.mpg"), seconds * 65536);
    const auto thumb = skin::ReadBmpFile((dir_ / "Captures" / "kv01.bmp").string());
    ASSERT_TRUE(thumb);
    EXPECT_GT(CountColour(*thumb, 0, 0, thumb->Width(), thumb->Height(), skin::Rgb{191, 191, 0}), 0);
    EXPECT_EQ(Setting("vemla", "AddItem"), "kv01.mpg");
}

TEST_F(VideoCapture, ASnapshotWritesABitmapAndTellsThePanel) {
    ASSERT_EQ(Command(8000, 21).exitCode, 0);
    ASSERT_EQ(Command(3001, 0).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return PanelGot("WM_COMMAND 40124 0 posted"); })) << Joined(PanelLog());
    EXPECT_EQ(PanelLog(), (std::vector<std::string>{"WM_COMMAND 40113 0 posted", "WM_COMMAND 42224 21 posted",
                                                    "WM_COMMAND 40314 0 posted", "WM_COMMAND 40124 0 posted"}));
    const auto picture = skin::ReadBmpFile((dir_ / "Captures" / "kv01.bmp").string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 160);
    EXPECT_EQ(picture->Height(), 120);
    EXPECT_EQ(picture->Get(0, 0), (skin::Rgb{191, 191, 191}));
    EXPECT_EQ(Setting("vemla", "AddItem"), "kv01.bmp");
}

TEST_F(VideoCapture, TimeShiftHoldsItsFileStartsThePlaybackWindowAndLetsTheFileGo) {
    const std::string file = WinePath((dir_ / "TimeShift.mpg").string());
    ASSERT_EQ(Command(3005, 0).exitCode, 0);
    ASSERT_EQ(Drive({"wait", kPlaybackClass, kPlaybackTitle, "20000"}).exitCode, 0) << "no playback window";
    ASSERT_TRUE(Eventually([&] { return PanelGot("WM_COMMAND 40315 1 posted"); }, 10000)) << Joined(PanelLog());
    EXPECT_TRUE(fs::exists(dir_ / "TimeShift.mpg"));
    EXPECT_EQ(Drive({"file-delete", file}).exitCode, 1);  // held
    ASSERT_EQ(Command(3007, 0).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Drive({"file-delete", file}).exitCode == 0; }));
    EXPECT_FALSE(fs::exists(dir_ / "TimeShift.mpg"));
    const std::vector<std::string> log = PanelLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "WM_COMMAND 40113 0 posted"), 3) << Joined(log);
}

}  // namespace
