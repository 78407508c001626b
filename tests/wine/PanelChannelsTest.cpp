// Channel switching and scanning end to end: the installed panel under Wine
// with the TV window stand-in simulating a broadcast (broadcast.ini beside
// it names the channels on the air and makes the scans fast), driven as a
// user drives it: real clicks on the skin's buttons, keys typed into the
// panel, OK in the real message boxes, the scan state dialog's buttons.
// Checked through what the TV window receives (video.log), the settings
// file, the channel list window's items and the screen.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Ids.h"
#include "tests/wine/PanelScreen.h"

namespace fs = std::filesystem;
using namespace winetest;

namespace {

// Germany's tables: air E2..E69; E5 175.25, E21 471.25 and E22 479.25 MHz.
constexpr int kOnAir[] = {5, 21, 22};
constexpr int kMinAir = 2;
constexpr int kMaxAir = 69;
constexpr int kNoSignalChannel = 9;

constexpr char kBroadcast[] = "[Broadcast]\r\nAir=5,21,22\r\nCable=\r\nStepMs=5\r\nFullScanSteps=8\r\n";

// Air TV of Germany with a scanned air list (`list`: its channel keys);
// `extra` sections come first.
std::string AirSettings(const std::string& list, int current, const std::string& extra = "") {
    return extra + "[ZUNTO]\r\nCodePos=80\r\nCountryCode=49\r\nMinair=" + std::to_string(kMinAir) +
           "\r\nMaxair=" + std::to_string(kMaxAir) +
           "\r\nMin=1\r\nMax=41\r\nMinFreq=470000000\r\nMaxFreq=480000000\r\n"
           "[ZuntoCrossbar]\r\nInputSource=4\r\n[CHANNELLIST]\r\nALREADYSCAN=TRUE\r\n"
           "[CHANNELLISTAIR]\r\nALREADYSCAN=TRUE\r\n" + list + "[TVTuner]\r\nTVChannelAir=" + std::to_string(current) +
           "\r\nTVChannelCable=8\r\n";
}

// A tune command as TvCommands lists it.
std::string Tune(int channel) { return std::to_string(ids::tv::kTuneChannel) + " " + std::to_string(channel); }

std::string Items(std::initializer_list<const char*> texts) {
    std::string out = "shown 1\n";
    for (const char* t : texts) out += std::string(t) + "\n";
    return out;
}

class PanelChannels : public PanelScreenTest {
protected:
    void SetUp() override {
        PanelScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        WriteFile((install_ / "broadcast.ini").string(), kBroadcast);
    }

    // The panel, and the TV window it started once that has taken the
    // source: its acknowledgement is posted before it shows its picture,
    // so the panel takes it before any later click, key or command.
    void StartPanelAndTv() {
        StartQor();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Drive({"wait", kTvClass, kTvTitle, "20000"}).exitCode, 0) << "the TV window was not started";
        ASSERT_TRUE(Eventually([&] { return Drive({"visible", kTvClass, kTvTitle}).output == "1\n"; }, 10000))
            << "the TV window does not show its picture";
    }

    std::vector<std::string> TvLog() { return Lines(ReadFile((install_ / "video.log").string())); }
    // "<id> <lParam>" of the commands with these ids the TV window received, in order.
    std::vector<std::string> TvCommands(std::initializer_list<int> wanted) {
        std::vector<std::string> out;
        for (const std::string& line : TvLog()) {
            int id = 0;
            long long value = 0;
            if (std::sscanf(line.c_str(), "WM_COMMAND %d %lld", &id, &value) != 2) continue;
            if (std::find(wanted.begin(), wanted.end(), id) != wanted.end()) {
                out.push_back(std::to_string(id) + " " + std::to_string(value));
            }
        }
        return out;
    }
    bool TvReceived(const std::string& line) {
        const std::vector<std::string> log = TvLog();
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    std::string ChannelList() { return Drive({"owned-list", kPanelClass, kPanelTitle}).output; }

    // A message box or dialog of the panel, up and then answered with a key
    // as a user would: the pointer over it (the keys go to the window under
    // the pointer), then the key.  False when it did not come or did not go.
    bool AnswerBox(const char* title, const char* key) {
        if (Drive({"wait", "#32770", title, "15000"}).exitCode != 0) return false;
        PointAt("#32770", title);
        winetest::Run({"xdotool", "key", key});
        const bool gone = Drive({"gone", "#32770", title, "5000"}).exitCode == 0;
        MovePointerAway();
        return gone;
    }
    // The pointer to the middle of a window's top quarter (clear of its buttons).
    void PointAt(const std::string& cls, const std::string& title) {
        const ScreenRect r = WindowRect(cls, title);
        winetest::Run({"xdotool", "mousemove", std::to_string(r.x + r.w / 2), std::to_string(r.y + r.h / 4)});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
};

// Counts the pixels of a rectangle of the screen that satisfy `pick`.
template <typename Pick>
long Count(const skin::Image& image, const ScreenRect& r, Pick&& pick) {
    long n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (image.Contains(x, y) && pick(image.Get(x, y))) ++n;
        }
    }
    return n;
}

TEST_F(PanelChannels, ChannelButtonClicksStepThroughTheListedChannelsAndTuneThem) {
    Settings(AirSettings("5=TRUE\r\n6=FALSE\r\n21=TRUE\r\n22=TRUE\r\n30=FALSE\r\n", 5));
    StartPanelAndTv();
    if (HasFatalFailure()) return;

    // Up skips the channels not listed and wraps from the last to the first;
    // down wraps back through the top of the range.
    const struct {
        int button;
        const char* tuned;
    } steps[] = {{skin::kBtnChUp, "21"}, {skin::kBtnChUp, "22"}, {skin::kBtnChUp, "5"}, {skin::kBtnChDown, "22"}};
    const skin::PanelLayout layout = CurrentLayout();
    int shown = -1;
    EXPECT_TRUE(Eventually([&] { return (shown = ShownChannel(Screenshot(), layout)) == 5; }, 10000))
        << "the LCD shows " << shown;
    std::vector<std::string> expected;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("to ") + step.tuned);
        ClickButton(step.button);
        expected.push_back(std::to_string(ids::tv::kTuneChannel) + " " + step.tuned);
        EXPECT_TRUE(Eventually([&] { return TvCommands({ids::tv::kTuneChannel}) == expected; }, 5000))
            << Joined(TvLog());
        EXPECT_TRUE(Eventually([&] { return Setting("TVTuner", "TVChannelAir") == step.tuned; }, 5000))
            << Setting("TVTuner", "TVChannelAir");
        // The LCD shows it.
        EXPECT_TRUE(Eventually([&] { return std::to_string(shown = ShownChannel(Screenshot(), layout)) == step.tuned; },
                               5000))
            << "the LCD shows " << shown;
    }
    EXPECT_EQ(Setting("TVTuner", "recallair"), "5");
    EXPECT_EQ(Setting("TVTuner", "TVChannelCable"), "8");
}

TEST_F(PanelChannels, DigitsTypedOnTheKeyboardTuneAsSoonAsTheNumberCannotGrow) {
    Settings(AirSettings("5=TRUE\r\n21=TRUE\r\n", 5));
    StartPanelAndTv();
    if (HasFatalFailure()) return;
    FocusPanel();
    if (HasFatalFailure()) return;

    // Maxair 69: after 2, 1 no digit can follow, so 21 is tuned at once and
    // the 7 starts a new number; 7 is above 6, so it is tuned at once too.
    // Had 21 waited for the time-out, the 7 would have been dropped.
    winetest::Run({"xdotool", "key", "--delay", "150", "2", "1", "7"});
    const std::string typed = std::to_string(ids::tv::kDigitsTyped) + " ";
    const std::string tune = std::to_string(ids::tv::kTuneChannel) + " ";
    const std::vector<std::string> expected{typed + "2", typed + "21", tune + "21", typed + "7", tune + "7"};
    EXPECT_TRUE(Eventually([&] { return TvCommands({ids::tv::kDigitsTyped, ids::tv::kTuneChannel}) == expected; },
                           8000))
        << Joined(TvLog());
    EXPECT_TRUE(Eventually([&] { return Setting("TVTuner", "TVChannelAir") == "7"; })) << Setting("TVTuner", "TVChannelAir");
    EXPECT_EQ(Setting("TVTuner", "recallair"), "21");
}

TEST_F(PanelChannels, AirAutoScanFromTheScanButtonListsExactlyTheChannelsOnTheAir) {
    // An old scan's list, shown in the channel list window before the new scan.
    Settings(AirSettings("2=TRUE\r\n3=TRUE\r\n4=TRUE\r\n", 3));
    StartPanelAndTv();
    if (HasFatalFailure()) return;
    ClickButton(skin::kChannelListButton);
    ASSERT_TRUE(Eventually([&] { return ChannelList() == Items({"2:.......", "3:.......", "4:......."}); }))
        << ChannelList();

    ClickButton(skin::kBtnScan, true);
    ASSERT_TRUE(AnswerBox("AutoScan", "Return")) << "no AutoScan confirmation, or OK did not take";
    EXPECT_TRUE(Eventually([&] { return TvReceived("WM_COMMAND " + std::to_string(ids::tv::kAirScan) + " 1 posted"); })) << Joined(TvLog());
    // The scan's end refills the open list from what the TV window wrote.
    EXPECT_TRUE(Eventually([&] { return ChannelList() == Items({"5:.......", "21:.......", "22:......."}); }, 20000))
        << ChannelList();

    EXPECT_EQ(Setting("CHANNELLISTAIR", "ALREADYSCAN"), "TRUE");
    for (int ch = kMinAir; ch <= kMaxAir; ++ch) {
        const bool on = std::find(std::begin(kOnAir), std::end(kOnAir), ch) != std::end(kOnAir);
        EXPECT_EQ(Setting("CHANNELLISTAIR", std::to_string(ch).c_str()), on ? "TRUE" : "FALSE") << "air " << ch;
    }
    EXPECT_EQ(Setting("TVTuner", "TVChannelAir"), "5");  // the first channel found stays tuned

    // The panel with the list beside its buttons: the list window lies in
    // the panel's open shape and reads as a white list with dark text.
    const ScreenRect panel = PanelRect();
    const ScreenRect list = WindowRect("SysListView32", "-");
    const skin::Size open = CurrentLayout(true).StateSize(skin::kStateLorR);
    EXPECT_EQ(panel.w, open.w);
    EXPECT_EQ(panel.h, open.h);
    EXPECT_TRUE(list.x >= panel.x && list.y >= panel.y && list.x + list.w <= panel.x + panel.w &&
                list.y + list.h <= panel.y + panel.h)
        << "list " << list.x << "," << list.y << " " << list.w << "x" << list.h;
    const skin::Image screen = Screenshot();
    const long white = Count(screen, list, [](skin::Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; });
    const long dark = Count(screen, list, [](skin::Rgb c) { return c.r + c.g + c.b < 200; });
    EXPECT_GT(white, list.w * list.h / 2);
    EXPECT_GT(dark, 30);  // the three items' text
    SavePng(panel, "panel-channel-list.png");
}

TEST_F(PanelChannels, FullyScanThroughTheScanStateDialogBuildsTheFrequencyList) {
    // The fully scan list in use, with an old entry; the range narrowed to
    // 470..480 MHz, where E21 and E22 are on the air.
    Settings(AirSettings("5=TRUE\r\n", 5,
                         "[vemla]\r\nUseFullScan=TRUE\r\n[FREQCHLIST]\r\nALLCH=1\r\n1=55250000\r\nCHANNELNOW=1\r\n"
                         "SCANDONE=TRUE\r\n"));
    StartPanelAndTv();
    if (HasFatalFailure()) return;

    ClickButton(skin::kBtnScan);
    ASSERT_TRUE(AnswerBox("FullyScan", "Return")) << "no FullyScan confirmation, or OK did not take";
    ASSERT_EQ(Drive({"wait", "#32770", "Fully Scan State", "15000"}).exitCode, 0) << "no scan state dialog";
    // The old list is gone before the scan starts.
    EXPECT_EQ(Setting("FREQCHLIST", "1"), "(missing)");
    EXPECT_EQ(Setting("FREQCHLIST", "SCANDONE"), "(missing)");

    // Start Scan is the default button; then the TV window steps 470..480 MHz.
    const std::string fullScan = std::to_string(ids::tv::kFullScan);
    PointAt("#32770", "Fully Scan State");
    winetest::Run({"xdotool", "key", "Return"});
    EXPECT_TRUE(Eventually([&] { return TvReceived("WM_COMMAND " + fullScan + " 1 posted"); })) << Joined(TvLog());
    EXPECT_TRUE(Eventually([&] { return Setting("FREQCHLIST", "2") == "479250000"; }, 15000))
        << Setting("FREQCHLIST", "ALLCH");
    // Stop Scan is the dialog's cancel button: Escape presses it.
    ASSERT_TRUE(AnswerBox("Fully Scan State", "Escape")) << "Stop Scan did not close the dialog";
    EXPECT_TRUE(Eventually([&] { return TvReceived("WM_COMMAND " + fullScan + " 0 posted"); })) << Joined(TvLog());
    EXPECT_TRUE(Eventually([&] { return Setting("FREQCHLIST", "SCANDONE") == "TRUE"; }));
    EXPECT_EQ(Setting("FREQCHLIST", "ALLCH"), "2");
    EXPECT_EQ(Setting("FREQCHLIST", "1"), "471250000");
    EXPECT_EQ(Setting("FREQCHLIST", "2"), "479250000");
    EXPECT_EQ(Setting("vemla", "UseFullScan"), "TRUE");

    // The channel list shows the fully scan list; an item tunes its entry.
    ASSERT_EQ(PanelCommand(ids::cmd::kChannelList).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return ChannelList() == Items({"1:.......", "2:......."}); })) << ChannelList();
    ASSERT_EQ(Drive({"owned-list-activate", kPanelClass, kPanelTitle, "1"}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return TvCommands({ids::tv::kTuneChannel}) == std::vector<std::string>{Tune(2)}; }))
        << Joined(TvLog());
    EXPECT_TRUE(Eventually([&] { return Setting("FREQCHLIST", "CHANNELNOW") == "2"; }));
}

TEST_F(PanelChannels, AListItemTunesItsChannelAndTheTvWindowShowsItsPicture) {
    Settings(AirSettings("5=TRUE\r\n21=TRUE\r\n22=TRUE\r\n", kNoSignalChannel) + "recallair=7\r\n");
    StartPanelAndTv();
    if (HasFatalFailure()) return;

    // Started hidden by the panel, the TV window shows its picture above the panel.
    ASSERT_FALSE(TvLog().empty());
    EXPECT_EQ(TvLog().front(), "START 0");
    const ScreenRect tv = WindowRect(kTvClass, kTvTitle);
    const ScreenRect panel = PanelRect();
    EXPECT_LE(tv.y + tv.h, panel.y) << "the picture covers the panel";
    EXPECT_EQ(Drive({"visible", kPanelClass, kPanelTitle}).output, "1\n");

    const skin::Rgb yellowBar{191, 191, 0};
    const auto yellow = [&] { return Count(Screenshot(), tv, [&](skin::Rgb c) { return c == yellowBar; }); };
    EXPECT_LT(yellow(), tv.w * tv.h / 200) << "channel " << kNoSignalChannel << " has no picture";

    ASSERT_EQ(PanelCommand(ids::cmd::kChannelList).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return ChannelList() == Items({"5:.......", "21:.......", "22:......."}); }))
        << ChannelList();
    ASSERT_EQ(Drive({"owned-list-activate", kPanelClass, kPanelTitle, "1"}).exitCode, 0);
    EXPECT_TRUE(Eventually([&] { return TvCommands({ids::tv::kTuneChannel}) == std::vector<std::string>{Tune(21)}; }))
        << Joined(TvLog());
    EXPECT_TRUE(Eventually([&] { return Setting("TVTuner", "TVChannelAir") == "21"; }));
    EXPECT_EQ(Setting("TVTuner", "recallair"), "7");  // a list pick keeps the recall channel

    // E21 is on the air: the test card's yellow bar fills about a seventh of its top half.
    EXPECT_TRUE(Eventually([&] { return yellow() > tv.w * tv.h / 20; }, 5000));
    SavePng(tv, "tv-test-card.png", 0);
    // The panel has grown around the open list.
    const ScreenRect now = PanelRect();
    const int left = std::min(tv.x, now.x), right = std::max(tv.x + tv.w, now.x + now.w);
    SavePng({left, tv.y, right - left, now.y + now.h - tv.y}, "panel-and-tv.png");
}

// A right click on an entry of the channel list opens the channel-name
// dialog; the name typed and saved shows in the list at once and is kept in
// the band's names section.
TEST_F(PanelChannels, ARightClickOnAListEntryNamesTheChannel) {
    Settings(AirSettings("5=TRUE\r\n21=TRUE\r\n", 5));
    StartPanelAndTv();
    if (HasFatalFailure()) return;
    ASSERT_EQ(PanelCommand(ids::cmd::kChannelList).exitCode, 0);
    ASSERT_TRUE(Eventually([&] { return ChannelList() == Items({"5:.......", "21:......."}); })) << ChannelList();

    // The first entry, a little inside the list window's top-left corner.
    const skin::Placement list = CurrentLayout(true).ChannelListPlacement(PanelRect().x, PanelRect().y);
    const int x = list.x + 24, y = list.y + 10;
    winetest::Run({"xdotool", "mousemove", std::to_string(x - 1), std::to_string(y)});
    winetest::Run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    winetest::Run({"xdotool", "click", "3"});
    ASSERT_EQ(Drive({"wait", "#32770", "Edit", "15000"}).exitCode, 0) << "no channel-name dialog";
    PointAt("#32770", "Edit");
    winetest::Run({"xdotool", "type", "Das Erste"});
    winetest::Run({"xdotool", "key", "Return"});  // Save: the dialog stays open
    EXPECT_TRUE(Eventually([&] { return ChannelList() == Items({"5: Das Erste", "21:......."}); })) << ChannelList();
    EXPECT_EQ(Setting("Air channel Name", "5"), "Das Erste");
    EXPECT_EQ(Drive({"find", "#32770", "Edit"}).exitCode, 0) << "Save closed the dialog";
    EXPECT_TRUE(AnswerBox("Edit", "Escape")) << "Close did not end the dialog";
}

}  // namespace
