// Recording, time-shift and snapshots end to end under Wine: the real panel
// with the TV window stand-in, which writes its captures into the capture
// directory.  A real click on REC records until the second click; time-shift
// holds its file until STOP, which deletes it two seconds later; a snapshot
// leaves a picture; TXT starts the Teletext program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/Ids.h"
#include "tests/wine/PanelScreen.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

class PanelCapture : public PanelScreenTest {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        WriteFile((install_ / "broadcast.ini").string(), "[Broadcast]\r\nAir=21\r\nCable=\r\n");
        capture_ = FreshCaptureDirectory();
        Settings(AirE21Settings() + "[VideoStandard]\r\nVideoStandard=4\r\n");
        StartQorAndTv();
    }
    void TearDown() override {
        if (HaveDisplay()) {
            CloseLeftOver("ZolvaneMediaPlayer", "Zolvane Media Player");
            CloseLeftOver("-", "Teletext");
        }
        PanelScreenTest::TearDown();
    }

    // The time-shift bar as the screen shows it now.
    skin::Image ShownBar() {
        const skin::Rect bar = CurrentLayout().Display().timeShiftBar;
        const ScreenRect at = PanelRect();
        return Screenshot().Crop(at.x + bar.x, at.y + bar.y, bar.w, bar.h);
    }
    // The columns of the bar that differ from how it looked before.
    static int ChangedColumns(const skin::Image& before, const skin::Image& now) {
        int changed = 0;
        for (int x = 0; x < now.Width(); ++x) {
            for (int y = 0; y < now.Height(); ++y) {
                if (!(now.Get(x, y) == before.Get(x, y))) {
                    ++changed;
                    break;
                }
            }
        }
        return changed;
    }

    fs::path capture_;
};

TEST_F(PanelCapture, TwoClicksOnRecLeaveARecordingAndItsPicture) {
    ClickButton(skin::kBtnRec);
    // The panel sends the TV window the new state, then the toggle.
    EXPECT_TRUE(Eventually([&] {
        return ReadFile((install_ / "video.log").string()).find("WM_COMMAND 4101 1 sent") != std::string::npos;
    }, 5000)) << ReadFile((install_ / "video.log").string());
    // While it records, the LCD counts the capture time and the file size up.
    const skin::PanelLayout layout = CurrentLayout();
    int seconds = -1, size = -1;
    EXPECT_TRUE(Eventually([&] {
        const skin::Image screen = Screenshot();
        seconds = ShownCaptureSeconds(screen, layout);
        size = ShownFileSize(screen, layout);
        return seconds >= 1 && size > 0;
    }, 8000)) << "the LCD shows capture time " << seconds << " and size " << size;
    const int firstSeconds = seconds, firstSize = size;
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));  // the record button's 3 s wait
    const skin::Image later = Screenshot();
    SavePng(PanelRect(), "panel-recording.png");
    EXPECT_GT(ShownCaptureSeconds(later, layout), firstSeconds);
    EXPECT_GT(ShownFileSize(later, layout), firstSize);
    ClickButton(skin::kBtnRec);
    EXPECT_TRUE(Eventually([&] { return fs::exists(capture_ / "kv01.mpg") && fs::exists(capture_ / "kv01.bmp"); },
                           15000))
        << "no recording in " << capture_;
    EXPECT_GT(fs::file_size(capture_ / "kv01.mpg"), 0u);
    EXPECT_TRUE(Eventually([&] { return Setting("vemla", "AddItem") == "kv01.mpg"; }, 5000))
        << Setting("vemla", "AddItem");
}

TEST_F(PanelCapture, TimeShiftHoldsItsFileUntilStopDeletesIt) {
    const skin::Image emptyBar = ShownBar();
    ASSERT_EQ(PanelCommand(ids::cmd::kTimeShift).exitCode, 0);
    const fs::path file = capture_ / "TimeShift.mpg";
    EXPECT_TRUE(Eventually([&] { return fs::exists(file); }, 10000)) << "no time-shift file";
    EXPECT_EQ(Drive({"wait", "ZolvaneMediaPlayer", "Zolvane Media Player", "15000"}).exitCode, 0)
        << "the playback window did not come";
    // The bar fills as the recorded part grows (a few pixels every six
    // seconds on its first scale).
    std::this_thread::sleep_for(std::chrono::seconds(7));
    const int early = ChangedColumns(emptyBar, ShownBar());
    std::this_thread::sleep_for(std::chrono::seconds(7));
    const int late = ChangedColumns(emptyBar, ShownBar());
    SavePng(PanelRect(), "panel-timeshift.png");
    EXPECT_GT(early, 0);
    EXPECT_GT(late, early) << "the time-shift bar did not grow";
    ClickButton(skin::kBtnStop);
    EXPECT_TRUE(Eventually([&] { return !fs::exists(file); }, 15000)) << "the time-shift file is still there";
}

TEST_F(PanelCapture, ASnapshotLeavesAPicture) {
    ASSERT_EQ(PanelCommand(ids::cmd::kSnapshot).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return fs::exists(capture_ / "kv01.bmp"); }, 10000)) << "no snapshot";
    EXPECT_TRUE(Eventually([&] { return Setting("vemla", "AddItem") == "kv01.bmp"; }, 5000));
}

// A playback window that never answers holds the transport buttons only
// for the panel's wait of 15 s: a second PAUSE within it is not sent, one
// after it is.  (The silent window is qordrive's listener under the playback
// window's class and title; the TV window then starts no other.)
TEST_F(PanelCapture, APlaybackWindowThatNeverAnswersHoldsTheTransportFifteenSeconds) {
    BackgroundProcess silent = RunWineBackground(driver_, {"listen", "ZolvaneMediaPlayer", "Zolvane Media Player",
                                                           "90000"}, 120);
    ASSERT_EQ(Drive({"wait", "ZolvaneMediaPlayer", "Zolvane Media Player", "15000"}).exitCode, 0);
    ASSERT_EQ(PanelCommand(ids::cmd::kTimeShift).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return fs::exists(capture_ / "TimeShift.mpg"); }, 10000)) << "no time-shift";
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::string pause = "WM_COMMAND " + std::to_string(ids::playback::kPause) + " ";
    auto pauses = [&] {
        const std::string out = silent.Output();
        int n = 0;
        for (std::size_t at = out.find(pause); at != std::string::npos; at = out.find(pause, at + 1)) {
            ++n;
        }
        return n;
    };
    const int before = pauses();
    ASSERT_EQ(PanelCommand(ids::cmd::kPause).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return pauses() == before + 1; }, 5000)) << silent.Output();
    ASSERT_EQ(PanelCommand(ids::cmd::kPause).exitCode, 0);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(pauses(), before + 1) << "the panel still waits for the first answer";
    std::this_thread::sleep_for(std::chrono::seconds(15));
    ASSERT_EQ(PanelCommand(ids::cmd::kPause).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return pauses() == before + 2; }, 5000))
        << "the panel still waits after 15 s:\n" << silent.Output();
    ClickButton(skin::kBtnStop);
    silent.Stop();
}

// A schedule program that hangs does not hang the panel: its question
// (42222 with 0, "may it record?") is answered by a message to the
// schedule window, which is given up instead of waited for.
TEST_F(PanelCapture, AScheduleProgramThatHangsDoesNotHangThePanel) {
    BackgroundProcess hung = RunWineBackground(driver_, {"hang", "QorHungScheduleStandIn",
                                                         "Schedule Recording Settings", "40000"}, 60);
    ASSERT_EQ(Drive({"wait", "QorHungScheduleStandIn", "Schedule Recording Settings", "15000"}).exitCode, 0);
    const std::string volume = Setting("AudioProcAmp", "VolumeValue");
    ASSERT_EQ(PanelCommand(ids::cmd::kScheduleQuery).exitCode, 0);
    // A command posted behind the question is taken within the panel's wait
    // for an answer (5 s), long before the schedule program wakes up (40 s).
    ASSERT_EQ(PanelCommand(ids::cmd::kVolumeUp).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Setting("AudioProcAmp", "VolumeValue") != volume; }, 12000))
        << "the panel still waits for the hung schedule program";
    hung.Stop();
}

// TXT starts the Teletext program from the directory win.ini names (the
// hand installation puts its stand-in there), after asking the TV window
// for the picture size Teletext needs.
TEST_F(PanelCapture, TxtStartsTheTeletextProgram) {
    ClickButton(skin::kBtnTeletext);
    EXPECT_EQ(Drive({"wait", "-", "Teletext", "25000"}).exitCode, 0) << "no Teletext window";
    EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "352x288");
    EXPECT_NE(ReadFile((install_ / "video.log").string()).find("WM_COMMAND 3000 1 sent"), std::string::npos)
        << ReadFile((install_ / "video.log").string());
}

}  // namespace
