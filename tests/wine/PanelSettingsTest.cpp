// The settings sheet end to end under Wine: the real panel with the TV
// window stand-in.  The TOOL button opens "Settings" with OK and Cancel
// only; the Video page sends each moved slider to the TV window once and
// stores it; Default sends all four; Cancel keeps what was applied.  Each
// page of the sheet is kept as a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "settings/SettingsSheet.h"
#include "tests/wine/PanelScreen.h"

using namespace winetest;

namespace {

constexpr const char* kSheetClass = "#32770";
constexpr const char* kSheetTitle = "Settings";
constexpr int kApplyButton = 0x3021;   // the sheet's Apply button
constexpr int kHelpButton = 9;         // IDHELP
constexpr long long kContextHelpStyle = 0x2000;     // DS_CONTEXTHELP, which the system's sheet template has
constexpr long long kContextHelpExStyle = 0x400;    // WS_EX_CONTEXTHELP

namespace vp = settings::video_page;

// Air TV of Germany, E21 on the air, the picture values of a user.
std::string SheetSettings() {
    return "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n"
           "[ZuntoCrossbar]\r\nInputSource=4\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n"
           "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n21=TRUE\r\n[TVTuner]\r\nTVChannelAir=21\r\n"
           "[VideoProcAmp]\r\nBrightnessValue=40\r\nContrastValue=55\r\nHueValue=50\r\nSaturationValue=60\r\n"
           "[vemla]\r\nCaptureFile=C:\\Capture\r\n";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct ControlLine {
    int id = 0;
    std::string cls;
    bool visible = false;
    bool enabled = false;
};

class PanelSettings : public PanelScreenTest {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        WriteFile((install_ / "broadcast.ini").string(), "[Broadcast]\r\nAir=21\r\nCable=\r\n");
        Settings(SheetSettings());
        StartQor();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "the TV window was not started";
        ASSERT_TRUE(Eventually([&] { return Drive({"visible", kTvClass, kTvTitle}).output == "1\n"; }, 10000));
    }
    void TearDown() override {
        // The sheet is modal: the panel closes only once it has gone.
        if (HaveDisplay() && Drive({"find", kSheetClass, kSheetTitle}).exitCode == 0) {
            Drive({"sheet-click", kSheetClass, kSheetTitle, "2"});
            Drive({"gone", kSheetClass, kSheetTitle, "5000"});
        }
        PanelScreenTest::TearDown();
    }

    // A real click on TOOL; the sheet shows with its first page.
    void OpenSheet() {
        ClickButton(skin::kBtnTool);
        ASSERT_EQ(Drive({"wait", kSheetClass, kSheetTitle, "10000"}).exitCode, 0) << "no settings sheet";
        ASSERT_TRUE(Eventually([&] { return Drive({"visible", kSheetClass, kSheetTitle}).output == "1\n"; }, 5000));
    }
    void ShowPage(int index) {
        ASSERT_EQ(Drive({"sheet-select", kSheetClass, kSheetTitle, std::to_string(index)}).exitCode, 0);
    }
    std::vector<ControlLine> SheetControls(long long& style, long long& exStyle) {
        std::vector<ControlLine> controls;
        for (const std::string& line : Lines(Drive({"controls", kSheetClass, kSheetTitle}).output)) {
            std::istringstream in(line);
            if (line.rfind("window ", 0) == 0) {
                std::string word;
                in >> word >> style >> exStyle;
                continue;
            }
            ControlLine c;
            int visible = 0, enabled = 0;
            in >> c.id >> c.cls >> visible >> enabled;
            c.visible = visible != 0;
            c.enabled = enabled != 0;
            controls.push_back(c);
        }
        return controls;
    }
    // The picture commands the TV window got, as its log has them.
    std::vector<std::string> PictureCommands() {
        std::vector<std::string> got;
        for (const std::string& line : Lines(ReadFile((install_ / "video.log").string()))) {
            for (const int id : {ids::tv::kSetBrightness, ids::tv::kSetContrast, ids::tv::kSetSaturation, ids::tv::kSetHue}) {
                if (line.rfind("WM_COMMAND " + std::to_string(id) + " ", 0) == 0) got.push_back(line);
            }
        }
        return got;
    }
    void KeepScreenshot(const std::string& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Screenshot();
        SavePng(WindowRect(kSheetClass, kSheetTitle), name);
    }
    std::string PageText(int id) {
        std::string text = Drive({"sheet-text", kSheetClass, kSheetTitle, std::to_string(id)}).output;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

TEST_F(PanelSettings, ToolOpensTheSheetWithItsTabsAndOkAndCancelOnly) {
    OpenSheet();
    EXPECT_EQ(Lines(Drive({"sheet-tabs", kSheetClass, kSheetTitle}).output),
              (std::vector<std::string>{"TV settings", "Video Settings", "Record Settings", "Misc Page", "Fully Scan"}));
    long long style = 0, exStyle = 0;
    const std::vector<ControlLine> controls = SheetControls(style, exStyle);
    auto shown = [&](int id) {
        return std::any_of(controls.begin(), controls.end(), [&](const ControlLine& c) { return c.id == id && c.visible; });
    };
    EXPECT_TRUE(shown(1)) << "OK";
    EXPECT_TRUE(shown(2)) << "Cancel";
    EXPECT_FALSE(shown(kApplyButton)) << "no Apply button";
    EXPECT_FALSE(shown(kHelpButton)) << "no Help button";
    EXPECT_NE(style, 0);
    EXPECT_EQ(style & kContextHelpStyle, 0) << "no context-help button in the caption";
    EXPECT_EQ(exStyle & kContextHelpExStyle, 0) << "no context-help button in the caption";
    // The first page, TV settings, shows the channel tuned.
    KeepScreenshot("settings-tv.png");
    ShowPage(1);
    // The Video page is filled from the settings.
    EXPECT_EQ(PageText(vp::kBrightnessValue), "40");
    EXPECT_EQ(PageText(vp::kSaturationValue), "60");
    KeepScreenshot("settings-video.png");
    ShowPage(2);
    EXPECT_TRUE(Eventually([&] { return PageText(1010) == "C:\\Capture"; }, 5000)) << PageText(1010);
    KeepScreenshot("settings-record.png");
    // The TV window stand-in has both MPEG-4 encoders: its answers to the
    // page's questions enable both choices.
    long long ignored = 0;
    for (const int id : {1099, 1173}) {
        const std::vector<ControlLine> now = SheetControls(ignored, ignored);
        EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](const ControlLine& c) { return c.id == id && c.enabled; }))
            << id << " is disabled";
    }
    // DVD fixes the capture settings and makes the TV window take them up.
    ASSERT_EQ(Drive({"sheet-click", kSheetClass, kSheetTitle, "1074"}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Setting("vemla", "CompressFormat") == "DVD"; }, 5000));
    EXPECT_EQ(Setting("vemla", "CaptureStreamSize"), "720x480");
    EXPECT_TRUE(Eventually([&] {
        return ReadFile((install_ / "video.log").string()).find("WM_COMMAND 3000 1 sent") != std::string::npos;
    }, 5000)) << ReadFile((install_ / "video.log").string());
    ShowPage(3);
    EXPECT_TRUE(Eventually([&] { return PageText(1116) == "C:\\TimeShift.mpg"; }, 5000)) << PageText(1116);
    KeepScreenshot("settings-misc.png");
    EXPECT_EQ(Setting("vemla", "AnalogStandard"), "NTSC") << "the Misc page's first opening writes its defaults";
    ShowPage(4);
    KeepScreenshot("settings-fullyscan.png");

    ASSERT_EQ(Drive({"sheet-click", kSheetClass, kSheetTitle, "1"}).exitCode, 0);
    EXPECT_EQ(Drive({"gone", kSheetClass, kSheetTitle, "5000"}).exitCode, 0) << "OK closes the sheet";
}

TEST_F(PanelSettings, ASliderSendsOneCommandDefaultSendsFourAndCancelKeepsThem) {
    // The TV window's test card: its first colour bar, light grey.
    const ScreenRect tv = WindowRect(kTvClass, kTvTitle);
    const int barX = tv.x + tv.w / 14, barY = tv.y + tv.h / 10;
    const skin::Rgb before = Screenshot().Get(barX, barY);
    OpenSheet();
    ShowPage(1);
    ASSERT_EQ(Drive({"sheet-slider", kSheetClass, kSheetTitle, std::to_string(vp::kBrightness), "72"}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Setting("VideoProcAmp", "BrightnessValue") == "72"; }, 5000));
    EXPECT_TRUE(Eventually([&] { return PictureCommands().size() == 1; }, 5000));
    std::vector<std::string> sent = PictureCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "WM_COMMAND 40200 72 posted");
    EXPECT_EQ(PageText(vp::kBrightnessValue), "72");
    KeepScreenshot("settings-video-moved.png");
    // The TV window shows the brighter picture (the sheet does not cover
    // the top of the card).
    EXPECT_TRUE(Eventually([&] { return Screenshot().Get(barX, barY).r > before.r; }, 5000))
        << "the test card did not get brighter: " << int(before.r);

    ASSERT_EQ(Drive({"sheet-click", kSheetClass, kSheetTitle, std::to_string(vp::kDefault)}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return PictureCommands().size() == 5; }, 5000));
    sent = PictureCommands();
    EXPECT_EQ(sent, (std::vector<std::string>{"WM_COMMAND 40200 72 posted", "WM_COMMAND 40200 50 posted",
                                               "WM_COMMAND 40203 50 posted", "WM_COMMAND 40201 50 posted",
                                               "WM_COMMAND 40202 50 posted"}));

    ASSERT_EQ(Drive({"sheet-slider", kSheetClass, kSheetTitle, std::to_string(vp::kContrast), "90"}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return Setting("VideoProcAmp", "ContrastValue") == "90"; }, 5000));
    ASSERT_EQ(Drive({"sheet-click", kSheetClass, kSheetTitle, "2"}).exitCode, 0);
    EXPECT_EQ(Drive({"gone", kSheetClass, kSheetTitle, "5000"}).exitCode, 0) << "Cancel closes the sheet";
    EXPECT_EQ(Setting("VideoProcAmp", "BrightnessValue"), "50");
    EXPECT_EQ(Setting("VideoProcAmp", "ContrastValue"), "90") << "Cancel keeps what was applied";
    // Default leaves the values the page remembers as sent: the next move
    // sends again each value that differs from them (brightness 72 and
    // saturation 60 before Default), in the TV window's order.
    sent = PictureCommands();
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(sent.begin() + 5, sent.end()),
              (std::vector<std::string>{"WM_COMMAND 40200 50 posted", "WM_COMMAND 40201 90 posted",
                                        "WM_COMMAND 40202 50 posted"}));
}

// The sheet passes a command it does not handle itself to the page it
// shows (as the scan state dialog's 47002 reaches the Fully Scan page):
// the Video page's Default, sent to the sheet window.
TEST_F(PanelSettings, ACommandTheSheetDoesNotHandleReachesTheCurrentPage) {
    OpenSheet();
    ShowPage(1);
    ASSERT_EQ(Drive({"command", kSheetClass, kSheetTitle, std::to_string(vp::kDefault), "0"}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return PictureCommands().size() == 4; }, 5000)) << PictureCommands().size();
    EXPECT_TRUE(Eventually([&] { return Setting("VideoProcAmp", "SaturationValue") == "50"; }, 5000));
    EXPECT_EQ(PageText(vp::kSaturationValue), "50");
}

}  // namespace
