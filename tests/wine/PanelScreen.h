// The installed panel as a user sees it on the X display: where it is, the
// layout and shape of its current skin, real mouse clicks (xdotool) in the
// middle of its skin buttons, the keyboard given to it, and screenshots
// (ImageMagick's import) of the whole screen, cut to a window for keeping.
// Xvfb runs without a window manager: the keyboard goes to the window under
// the pointer.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ini/IniFileProfile.h"
#include "skin/Bmp.h"
#include "skin/PanelLayout.h"
#include "skin/PanelSkin.h"
#include "tests/wine/InstalledPanel.h"

namespace winetest {

// Air TV of Germany, E21 found and on the air (a test card); captures go to
// C:\Capture, with any free space enough.
inline std::string AirE21Settings() {
    return "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinair=2\r\nMaxair=69\r\nMin=1\r\nMax=41\r\n"
           "[ZuntoCrossbar]\r\nInputSource=4\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n"
           "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n21=TRUE\r\n[TVTuner]\r\nTVChannelAir=21\r\n"
           "[vemla]\r\nCaptureFile=C:\\Capture\\\r\nTimeShiftFileRoot=C:\\Capture\\TimeShift.mpg\r\n"
           "DiskFreeSpace=0\r\n";
}

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Winding number of the polygon around the centre of pixel (x, y).
inline bool InsidePolygon(const std::vector<platform::Point>& poly, int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    int winding = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const platform::Point a = poly[i], b = poly[(i + 1) % poly.size()];
        const double side = (b.x - a.x) * (py - a.y) - (px - a.x) * (b.y - a.y);
        if (a.y <= py && b.y > py && side > 0) ++winding;
        if (a.y > py && b.y <= py && side < 0) --winding;
    }
    return winding != 0;
}

class PanelScreenTest : public InstalledPanelTest {
protected:
    // Skipped without the X tools; else installed, with the pointer off the panel.
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "needs an X display (test.sh starts Xvfb)";
        if (winetest::Run({"sh", "-c", "command -v xdotool && command -v import && command -v convert"}).exitCode !=
            0) {
            GTEST_SKIP() << "needs xdotool and ImageMagick's import and convert";
        }
        InstalledPanelTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        MovePointerAway();
    }

    // The layout of the skin the installed panel INI names now, with the
    // channel list open or closed (the buttons move beside the open list).
    skin::PanelLayout CurrentLayout(bool channelListOpen = false) {
        platform::ini::IniFileProfile ini((install_ / "QorPFile.ini").string());
        skin::PanelLayout layout;
        layout.Load(ini);
        if (channelListOpen) layout.SetChannelListOpen(true);
        return layout;
    }
    std::vector<platform::Point> Shape(int skinNumber, int state = skin::kStateBase) {
        platform::ini::IniFileProfile ini((install_ / "QorPFile.ini").string());
        return skin::ReadRegionPolygon(ini, skinNumber, state);
    }

    ScreenRect WindowRect(const std::string& cls, const std::string& title) {
        ScreenRect r;
        std::sscanf(Drive({"rect", cls, title}).output.c_str(), "%d %d %d %d", &r.x, &r.y, &r.w, &r.h);
        return r;
    }
    ScreenRect PanelRect() { return WindowRect(kPanelClass, kPanelTitle); }

    // The whole screen, also kept as the test folder's screen.bmp.
    skin::Image Screenshot() {
        const std::string file = (dir_ / "screen.bmp").string();
        std::filesystem::remove(file);
        EXPECT_EQ(winetest::Run({"import", "-window", "root", "BMP3:" + file}).exitCode, 0);
        return skin::ReadBmpFile(file).value_or(skin::Image());
    }
    // The part `r` (and `margin` around it) of the last screenshot, as
    // build/screenshots/<name>.
    void SavePng(const ScreenRect& r, const std::string& name, int margin = 12) {
        const std::filesystem::path out = std::filesystem::path(SourceDir()) / "build" / "screenshots";
        std::filesystem::create_directories(out);
        const std::string crop = std::to_string(r.w + 2 * margin) + "x" + std::to_string(r.h + 2 * margin) + "+" +
                                 std::to_string(r.x - margin) + "+" + std::to_string(r.y - margin);
        EXPECT_EQ(winetest::Run({"convert", (dir_ / "screen.bmp").string(), "-crop", crop, "+repage",
                                 (out / name).string()})
                      .exitCode,
                  0);
    }

    // The number an LCD field shows on the screen: its digit cells (units
    // first, in panel coordinates) read against the skin's digit strip, where
    // digit n starts `step` pixels after digit n - 1; -1 when a cell shows no
    // digit.
    int ShownNumber(const skin::Image& screen, const skin::PanelLayout& layout, const std::vector<skin::At>& cells,
                    skin::Size cell, skin::At strip, int step) {
        const ScreenRect at = PanelRect();
        const std::string file =
            (install_ / ("panelbmp" + std::to_string(layout.SkinNumber())) / "otherbmp.bmp").string();
        const std::optional<skin::Image> digits = skin::ReadBmpFile(file);
        if (!digits) return -1;
        int value = 0;
        for (std::size_t k = cells.size(); k-- > 0;) {
            const skin::Image shown = screen.Crop(at.x + cells[k].x, at.y + cells[k].y, cell.w, cell.h);
            int digit = -1;
            for (int n = 0; n < 10 && digit < 0; ++n) {
                if (shown == digits->Crop(strip.x + n * step, strip.y, cell.w, cell.h)) digit = n;
            }
            if (digit < 0) return -1;
            value = value * 10 + digit;
        }
        return value;
    }

    // The channel number the panel's LCD shows on the screen.
    int ShownChannel(const skin::Image& screen, const skin::PanelLayout& layout) {
        const skin::DisplayKeys& d = layout.Display();
        std::vector<skin::At> cells;
        for (int k = 0; k < 3; ++k) cells.push_back({d.chUnits.x - k * d.chDigitStep, d.chUnits.y});
        return ShownNumber(screen, layout, cells, d.chDigit, d.chStrip, d.chDigit.w);
    }
    // The capture time the LCD shows, in seconds (hours, minutes and seconds
    // fields); -1 when unreadable.
    int ShownCaptureSeconds(const skin::Image& screen, const skin::PanelLayout& layout) {
        const skin::DisplayKeys& d = layout.Display();
        const std::vector<skin::At> cells(d.capture.begin(), d.capture.end());
        const int hhmmss = ShownNumber(screen, layout, cells, d.capDigit, d.capStrip, d.capStep);
        if (hhmmss < 0) return -1;
        return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
    }
    // The file size the LCD shows; -1 when unreadable.
    int ShownFileSize(const skin::Image& screen, const skin::PanelLayout& layout) {
        const skin::DisplayKeys& d = layout.Display();
        const std::vector<skin::At> cells(d.fileSize.begin(), d.fileSize.end());
        return ShownNumber(screen, layout, cells, d.sizeDigit, d.sizeStrip, d.sizeStep);
    }

    // A command to the panel, posted as a button or key would.
    RunResult PanelCommand(int id) { return Drive({"command", kPanelClass, kPanelTitle, std::to_string(id), "0"}); }

    // C:\Capture of the prefix, empty (a directory that is not there has no
    // free space, so recordings need it).
    std::filesystem::path FreshCaptureDirectory() {
        const std::filesystem::path capture = std::filesystem::path(prefix_) / "drive_c" / "Capture";
        std::filesystem::remove_all(capture);
        std::filesystem::create_directories(capture);
        return capture;
    }
    // The panel started, with the TV window it starts shown.
    void StartQorAndTv() {
        StartQor();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "the TV window was not started";
        ASSERT_TRUE(Eventually([&] { return Drive({"visible", kTvClass, kTvTitle}).output == "1\n"; }, 10000));
    }

    static void MovePointerAway() { winetest::Run({"xdotool", "mousemove", "1", "1"}); }

    // A real click in the middle of a button of the current skin, then the
    // pointer off the panel again (the panel repaints without hover looks).
    void ClickButton(int index, bool channelListOpen = false) {
        const ScreenRect at = PanelRect();
        const skin::Rect b = CurrentLayout(channelListOpen).ButtonRect(index);
        ClickAt(at.x + b.x + b.w / 2, at.y + b.y + b.h / 2);
        MovePointerAway();
    }
    // The pointer glides onto the spot (two moves, as a mouse makes them):
    // the panel takes the button under the pointer from its last move, and
    // a pointer jumping in from outside the panel brings no move under Wine.
    static void ClickAt(int x, int y) {
        winetest::Run({"xdotool", "mousemove", std::to_string(x - 1), std::to_string(y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        winetest::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        winetest::Run({"xdotool", "click", "1"});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    // A spot of the base panel, inside its shape, with no button on or
    // near it: a click there only gives the panel the keyboard.
    std::optional<platform::Point> EmptySpot() {
        const skin::PanelLayout layout = CurrentLayout();
        const skin::Size size = layout.StateSize(skin::kStateBase);
        const std::vector<platform::Point> shape = Shape(layout.SkinNumber());
        for (int y = size.h / 2; y < size.h - 4; y += 4) {
            for (int x = 8; x < size.w - 8; x += 4) {
                if (layout.FindButton(x, y) == skin::kNoButton && InsidePolygon(shape, x, y) &&
                    InsidePolygon(shape, x - 6, y - 6) && InsidePolygon(shape, x + 6, y + 6)) {
                    return platform::Point{x, y};
                }
            }
        }
        return std::nullopt;
    }
    // Gives the panel the keyboard with a click on an empty spot.  The
    // pointer stays there: on a display without a window manager the keys
    // go to the window under the pointer.
    void FocusPanel() {
        const std::optional<platform::Point> empty = EmptySpot();
        ASSERT_TRUE(empty.has_value()) << "no empty spot on the panel";
        const ScreenRect at = PanelRect();
        ClickAt(at.x + empty->x, at.y + empty->y);
    }
};

}  // namespace winetest
