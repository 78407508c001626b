// A TV window that dies, end to end under Wine: the TV window stand-in is
// killed while the panel waits for its start, during an auto scan, during
// a recording and during time-shift.  Each time the panel keeps answering,
// what ran in the TV window ends in the panel too, one source command
// starts the TV window program again (once), channel steps reach the new
// TV window, and the settings file keeps every key it had.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "common/Ids.h"
#include "platform/ini/IniText.h"
#include "tests/wine/PanelScreen.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

// Air TV of Germany with two channels found; captures go to C:\Capture.
std::string DyingSettings() {
    return "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n"
           "[ZuntoCrossbar]\r\nInputSource=4\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n"
           "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n21=TRUE\r\n24=TRUE\r\n[TVTuner]\r\nTVChannelAir=21\r\n"
           "[vemla]\r\nCaptureFile=C:\\Capture\\\r\nTimeShiftFileRoot=C:\\Capture\\TimeShift.mpg\r\n"
           "DiskFreeSpace=0\r\n";
}

std::map<std::string, std::map<std::string, std::string>> Values(const std::string& text) {
    return platform::ini::Document::Parse(text).Values();
}

enum class Moment { Start, Scan, Recording, TimeShift };

struct DyingCase {
    const char* name;
    Moment moment;
};

class PanelTvDies : public PanelScreenTest, public testing::WithParamInterface<DyingCase> {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        WriteFile((install_ / "broadcast.ini").string(), "[Broadcast]\r\nAir=21,24\r\nCable=\r\n");
        FreshCaptureDirectory();
        Settings(DyingSettings());
    }
    void TearDown() override {
        if (HaveDisplay()) {
            CloseLeftOver("ZolvaneMediaPlayer", "Zolvane Media Player");
            CloseLeftOver("#32770", "-");
        }
        PanelScreenTest::TearDown();
    }

    std::string Log() { return ReadFile((install_ / "video.log").string()); }
    int Starts() {
        int n = 0;
        std::istringstream in(Log());
        for (std::string line; std::getline(in, line);) n += line.rfind("START ", 0) == 0 ? 1 : 0;
        return n;
    }
    bool TvReceived(std::uint16_t id, std::size_t after) {
        return Log().find("WM_COMMAND " + std::to_string(id) + " ", after) != std::string::npos;
    }
    void KillTv() {
        ASSERT_EQ(winetest::Run({"pkill", "-9", "-f", "video\\.ex_"}).exitCode, 0) << "no TV window program to kill";
        ASSERT_TRUE(Eventually([&] { return Drive({"find", kTvClass, kTvTitle}).exitCode != 0; }, 10000))
            << "the TV window outlived its program";
    }
};

TEST_P(PanelTvDies, ThePanelRecoversAndStartsTheTvWindowOnce) {
    const std::string seeded = ReadFile((install_ / "QorSFile.ini").string());
    StartQor();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "the TV window was not started";

    switch (GetParam().moment) {
        case Moment::Start:
            break;  // killed as soon as its window is there
        case Moment::Scan:
            ASSERT_EQ(PanelCommand(ids::cmd::kScan).exitCode, 0);
            ASSERT_EQ(Drive({"wait", "#32770", "AutoScan", "15000"}).exitCode, 0) << "no AutoScan question";
            ASSERT_EQ(Drive({"command", "#32770", "AutoScan", "1", "0"}).exitCode, 0);
            ASSERT_TRUE(Eventually([&] { return TvReceived(ids::tv::kAirScan, 0); }, 10000)) << Log();
            break;
        case Moment::Recording:
            ClickButton(skin::kBtnRec);
            ASSERT_TRUE(Eventually([&] { return Log().find("WM_COMMAND 4101 1 sent") != std::string::npos; }, 10000))
                << Log();
            break;
        case Moment::TimeShift:
            ASSERT_EQ(PanelCommand(ids::cmd::kTimeShift).exitCode, 0);
            ASSERT_TRUE(Eventually([&] { return TvReceived(ids::tv::kTimeShiftStart, 0); }, 10000)) << Log();
            break;
    }
    KillTv();
    if (HasFatalFailure()) return;

    // The panel still answers at once.
    EXPECT_EQ(Drive({"send", kPanelClass, kPanelTitle, "0", "0", "0"}).exitCode, 0) << "the panel does not answer";
    // A source command starts the TV window program again, once.
    const int startsBefore = Starts();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ClickButton(skin::kBtnAir);
    EXPECT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "the TV window did not come back";
    ClickButton(skin::kBtnAir);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(Starts(), startsBefore + 1) << Log();
    // Nothing keeps the panel busy: a channel step reaches the new TV window.
    const std::size_t mark = Log().size();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ClickButton(skin::kBtnChUp);
    EXPECT_TRUE(Eventually([&] { return TvReceived(ids::tv::kTuneChannel, mark); }, 10000))
        << "the channel step did not reach the TV window:\n" << Log().substr(mark);
    Screenshot();
    SavePng(PanelRect(), std::string("panel-tv-died-") + GetParam().name + ".png");

    // Every key the settings file had is still there.
    const auto after = Values(ReadFile((install_ / "QorSFile.ini").string()));
    for (const auto& [section, keys] : Values(seeded)) {
        for (const auto& [key, value] : keys) {
            const auto s = after.find(section);
            EXPECT_TRUE(s != after.end() && s->second.count(key) != 0) << "[" << section << "] " << key << " is gone";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, PanelTvDies,
                         testing::Values(DyingCase{"start", Moment::Start}, DyingCase{"scan", Moment::Scan},
                                         DyingCase{"recording", Moment::Recording},
                                         DyingCase{"timeshift", Moment::TimeShift}),
                         [](const testing::TestParamInfo<DyingCase>& i) { return std::string(i.param.name); });

}  // namespace
