// The Audio settings dialog end to end under Wine: a real click on the
// STEREO button opens it; its volume slider, moved with the keyboard as a
// user would, moves the volume bar on the panel's LCD at once, and Close
// keeps the value in the settings.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "settings/AudioDialog.h"
#include "tests/wine/PanelScreen.h"

using namespace winetest;

namespace {

constexpr char kDialogClass[] = "#32770";
constexpr char kDialogTitle[] = "Audio Settings";

std::string AudioSettings() {
    return "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n"
           "[ZuntoCrossbar]\r\nInputSource=4\r\n[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n21=TRUE\r\n"
           "[TVTuner]\r\nTVChannelAir=21\r\n[AudioProcAmp]\r\nVolumeValue=60\r\n";
}

class PanelAudio : public PanelScreenTest {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        WriteFile((install_ / "broadcast.ini").string(), "[Broadcast]\r\nAir=21\r\nCable=\r\n");
        Settings(AudioSettings());
        StartQor();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "the TV window was not started";
    }
    void TearDown() override {
        if (HaveDisplay()) CloseLeftOver(kDialogClass, kDialogTitle);
        PanelScreenTest::TearDown();
    }

    // The LCD's volume bar as the screen shows it now.
    skin::Image ShownVolumeBar() {
        const skin::Rect bar = CurrentLayout().Display().volumeBar;
        const ScreenRect at = PanelRect();
        return Screenshot().Crop(at.x + bar.x, at.y + bar.y, bar.w, bar.h);
    }
    ScreenRect ItemRect(int id) {
        ScreenRect r;
        std::sscanf(Drive({"item-rect", kDialogClass, kDialogTitle, std::to_string(id)}).output.c_str(), "%d %d %d %d",
                    &r.x, &r.y, &r.w, &r.h);
        return r;
    }
};

TEST_F(PanelAudio, StereoOpensTheDialogWhoseVolumeSliderMovesTheLcdBar) {
    const skin::Image before = ShownVolumeBar();

    ClickButton(skin::kBtnStereo);
    ASSERT_EQ(Drive({"wait", kDialogClass, kDialogTitle, "10000"}).exitCode, 0) << "no Audio Settings dialog";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Screenshot();
    SavePng(WindowRect(kDialogClass, kDialogTitle), "audio-dialog.png");

    // A click on the volume slider gives it the keyboard; End takes it to
    // the top of its range.
    const ScreenRect slider = ItemRect(settings::audio_dialog::kVolume);
    ASSERT_GT(slider.w, 0) << "no volume slider";
    ClickAt(slider.x + slider.w / 2, slider.y + slider.h / 2);
    ASSERT_EQ(winetest::Run({"xdotool", "key", "End"}).exitCode, 0);

    // The LCD bar now shows a louder volume than before: it differs from
    // its first look, and the panel keeps the new value on Close.
    EXPECT_TRUE(Eventually([&] { return !(ShownVolumeBar() == before); }, 5000)) << "the LCD volume bar did not move";
    Screenshot();
    SavePng(PanelRect(), "panel-volume.png");
    const ScreenRect close = ItemRect(settings::audio_dialog::kClose);
    ClickAt(close.x + close.w / 2, close.y + close.h / 2);
    EXPECT_EQ(Drive({"gone", kDialogClass, kDialogTitle, "10000"}).exitCode, 0) << "Close left the dialog open";
    EXPECT_TRUE(Eventually([&] { return Setting("AudioProcAmp", "VolumeValue") == "220"; }, 5000))
        << Setting("AudioProcAmp", "VolumeValue");
}

}  // namespace
