// The program's start-up and end: power settings, INI paths, the frequency
// library, the hand-over to a running panel, the window and the loop.
#include <gtest/gtest.h>

#include "core/tests/PanelFixture.h"
#include "common/Ids.h"

namespace {

namespace win = platform::win;
using platform::PowerSetting;
using platform::fake::LoggedCommand;

// Fixture that drives core::RunPanel over the PanelWorld fakes. Each Run() starts the whole
// program against the same world, so cases that run it more than once must remove or reset what an
// earlier run left behind.
class Startup : public testing::Test, public coretest::PanelWorld {
public:
    Startup() {
        Settings().WriteText("ZUNTO", "CountryCode", "49");  // no country dialog
        // Turns each fake timer expiry into a WM_TIMER sent to its window with the timer id as
        // wParam, so advancing the fake timers reaches the panel's timer handling.
        timers.SetHandler([this](WindowId w, std::uint32_t id) { windows.Send(w, win::kWmTimer, id, 0); });
    }
    using WindowId = platform::WindowId;
    int Run() { return core::RunPanel(services, session); }
    // Posted rather than sent, so the panel created by this run handles the command from inside
    // its message loop.
    void PostToPanel(std::uint16_t id) { windows.Post(host.panel, win::kWmCommand, id, 0); }
};

// Every way out of RunPanel must switch power-off, low-power and screen-saver to 0 in that order,
// then set them back to 1 in the same order. That holds from an early failure to a quit posted in
// the loop. Only the two failures at the frequency library show the frequency-table message.
TEST_F(Startup, PowerSettingsComeBackOnEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(Startup&)> arrange;
        int exitCode;
        bool message;
    } cases[] = {
        {"no frequency library", [](Startup& t) { t.host.libraryLoads = false; }, 0, true},
        {"no system directory", [](Startup& t) { t.files.SetSystemDirectory(""); }, 0, true},
        {"a panel runs already", [](Startup& t) { t.windows.Add(core::kPanelClass, core::kPanelTitle); }, 0, false},
        {"class registration fails", [](Startup& t) { t.host.classRegisters = false; }, 0, false},
        {"window creation fails", [](Startup& t) { t.host.windowCreates = false; }, 0, false},
        {"tray Close (32772)", [](Startup& t) { t.host.whileLooping = [&t] { t.PostToPanel(32772); }; }, 0, false},
        {"TV window program (105)", [](Startup& t) { t.host.whileLooping = [&t] { t.PostToPanel(105); }; }, 0, false},
        {"the system closes the window",
         [](Startup& t) { t.host.whileLooping = [&t] { t.host.DestroyPanel(); }; }, 0, false},
        {"quit without WM_DESTROY", [](Startup& t) { t.host.whileLooping = [&t] { t.host.PostQuit(3); }; }, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Startup& t = *this;
        // A fresh world per case.
        t.host.libraryLoads = t.host.classRegisters = t.host.windowCreates = true;
        t.host.whileLooping = nullptr;
        t.host.quits.clear();
        t.host.messages.clear();
        t.files.SetSystemDirectory("C:\\WINDOWS\\SYSTEM32");
        // A panel window left by an earlier case would send this run down the hand-over path
        // instead.
        if (const auto running = t.windows.Find(core::kPanelClass, core::kPanelTitle)) t.windows.Remove(running);
        // A new fake system drops the power writes logged by earlier cases. The three settings are
        // then seeded on, so restoring them writes 1.
        t.system = platform::fake::FakeSystem();
        t.system.SeedPower(PowerSetting::ScreenSaveActive, 1);
        t.system.SeedPower(PowerSetting::LowPowerActive, 1);
        t.system.SeedPower(PowerSetting::PowerOffActive, 1);
        c.arrange(t);

        // Every path returns 0 except the posted quit, whose code 3 is passed through.
        EXPECT_EQ(Run(), c.exitCode);

        using Set = std::pair<PowerSetting, int>;
        const std::vector<Set> expected = {
            {PowerSetting::PowerOffActive, 0}, {PowerSetting::LowPowerActive, 0}, {PowerSetting::ScreenSaveActive, 0},
            {PowerSetting::PowerOffActive, 1}, {PowerSetting::LowPowerActive, 1}, {PowerSetting::ScreenSaveActive, 1},
        };
        EXPECT_EQ(system.PowerSets(), expected);
        EXPECT_EQ(host.messages, c.message ? std::vector<std::string>{"Can't find frequency table!!"}
                                           : std::vector<std::string>{});
    }
}

// With screen-saver and power-off seeded off and low-power on, the start writes low-power 0 and
// power-off 0. The end writes low-power 1 and screen-saver 0, and power-off is not written again.
TEST_F(Startup, SettingsThatWereOffStayOffAndAreWrittenBackAsOff) {
    system.SeedPower(PowerSetting::ScreenSaveActive, 0);
    system.SeedPower(PowerSetting::LowPowerActive, 1);
    system.SeedPower(PowerSetting::PowerOffActive, 0);
    host.whileLooping = [this] {
        // Checked inside the loop, so low-power is shown to be off while the panel runs.
        EXPECT_EQ(system.Power(PowerSetting::LowPowerActive), 0);  // while the panel runs
        PostToPanel(32772);
    };
    EXPECT_EQ(Run(), 0);
    using Set = std::pair<PowerSetting, int>;
    EXPECT_EQ(system.PowerSets(), (std::vector<Set>{{PowerSetting::LowPowerActive, 0},
                                                    {PowerSetting::PowerOffActive, 0},
                                                    {PowerSetting::LowPowerActive, 1},
                                                    {PowerSetting::ScreenSaveActive, 0}}));
}

// With a panel of the same class and title already running, Run restores it and brings it to the
// foreground. It posts the switch for the stored InputSource: missing gives 40034, 4 gives 40012,
// 5 gives 40039, and 0 posts nothing.
TEST_F(Startup, SecondInstanceHandsTheStoredSourceToTheRunningPanel) {
    struct Case {
        const char* inputSource;  // nullptr: missing
        std::uint16_t command;    // 0: nothing posted
    } cases[] = {{nullptr, 40034}, {"4", 40012}, {"5", 40039}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputSource ? c.inputSource : "missing");
        Settings().DeleteKey("ZuntoCrossbar", "InputSource");
        if (c.inputSource) Settings().WriteText("ZuntoCrossbar", "InputSource", c.inputSource);
        const WindowId running = windows.Add(core::kPanelClass, core::kPanelTitle);
        // Cleared so the final empty check covers this run alone.
        host.steps.clear();

        EXPECT_EQ(Run(), 0);

        EXPECT_EQ(windows.Foreground(), running);
        EXPECT_EQ(windows.LastShow(running), win::kSwRestore);
        const auto sent = windows.CommandsTo(running);
        const std::vector<LoggedCommand> expected =
            c.command ? std::vector<LoggedCommand>{{c.command, 0, true}} : std::vector<LoggedCommand>{};
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(host.steps.empty());  // no class, no window
        windows.Remove(running);
    }
}

// A 1024x768 screen and a 600x150 layout place the window at x = (1024-600)/2 = 212 and y =
// 768-150-40 = 578.
TEST_F(Startup, NormalStartInOrder) {
    system.SetScreen(1024, 768);
    parts.baseSize = {600, 150};
    files.SetSystemDirectory("C:\\WINNT\\System32");
    Run();
    EXPECT_EQ(files.CurrentDirectoryChanges(), std::vector<std::string>{coretest::kInstallDir});
    // The library path is the system directory as given, with the library name appended.
    EXPECT_EQ(host.libraryPaths, std::vector<std::string>{"C:\\WINNT\\System32\\KvTV.dll"});
    // Layout before the window: its size comes from it.
    ASSERT_GE(parts.calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(parts.calls.begin(), parts.calls.begin() + 3),
              (std::vector<std::string>{"Bind", "LoadPanelLayout", "LoadMovedButtons(0)"}));
    EXPECT_EQ(host.createdX, 212);
    EXPECT_EQ(host.createdY, 578);
    EXPECT_EQ(host.createdW, 600);
    EXPECT_EQ(host.createdH, 150);
    EXPECT_EQ(host.steps, (std::vector<std::string>{"RegisterPanelClass", "CreatePanelWindow", "UpdatePanel",
                                                    "LoadAcceleratorTable", "RegisterPanelHotkey", "RunMessageLoop"}));
    // The clock period is 333 ms.
    EXPECT_EQ(timers.Period(host.panel, ids::timer::kClock), 333u);
    EXPECT_EQ(mixer.calls.back(), "SetInputLineMute(0)");
    EXPECT_TRUE(parts.bound != nullptr);
}

// Only the exact upper-case TRUE makes the panel topmost; lower case, FALSE or a missing key leave
// it normal.
TEST_F(Startup, AlwaysOnTopOnlyForExactlyTRUE) {
    struct Case {
        const char* value;
        bool topmost;
    } cases[] = {{"TRUE", true}, {"true", false}, {"FALSE", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        Settings().DeleteKey("vemla", "AlwaysOnTop");
        if (c.value) Settings().WriteText("vemla", "AlwaysOnTop", c.value);
        Run();
        EXPECT_EQ(windows.Topmost(host.panel), c.topmost);
        // Removed so the next Run does not find a running panel and hand over.
        windows.Remove(host.panel);
    }
}

TEST_F(Startup, ClockTimerDrawsEvery333Ms) {
    Settings().WriteText("CHANNELLIST", "ALREADYSCAN", "TRUE");  // no 6-second wait for a first scan
    host.whileLooping = [this] {
        timers.Advance(1000);
        PostToPanel(32772);
    };
    Run();
    // One second at a 333 ms period fires at 333, 666 and 999 ms, so the clock is drawn three
    // times.
    EXPECT_EQ(parts.Count("DrawClock"), 3);
}

// The directory and name are joined with one backslash even when either is empty. The result is
// cut to 499 characters, so 259 + 1 + 259 = 519 keeps its first 499.
TEST(IniPath, BuiltFromTheInstallationDirectoryAndKeptTo499Characters) {
    EXPECT_EQ(core::BuildIniPath("C:\\Glimvale", "QorSFile.ini"), "C:\\Glimvale\\QorSFile.ini");
    EXPECT_EQ(core::BuildIniPath("C:\\Glimvale", ""), "C:\\Glimvale\\");
    EXPECT_EQ(core::BuildIniPath("", "QorPFile.ini"), "\\QorPFile.ini");
    const std::string dir(259, 'd'), name(259, 'n');
    const std::string path = core::BuildIniPath(dir, name);
    EXPECT_EQ(path.size(), 499u);
    EXPECT_EQ(path, (dir + "\\" + name).substr(0, 499));
}

TEST(PanelPlace, CentredAboveTheBottom) {
    const core::PanelPlacement p = core::PlacePanel(1024, 768, {600, 150});
    EXPECT_EQ(p.x, 212);
    EXPECT_EQ(p.y, 578);
    // Odd sizes use integer halves: (1023/2) - (547/2) = 511 - 273 = 238. y still leaves 40 pixels
    // above the bottom: 600 - 176 - 40 = 384.
    const core::PanelPlacement odd = core::PlacePanel(1023, 600, {547, 176});
    EXPECT_EQ(odd.x, 511 - 273);
    EXPECT_EQ(odd.y, 600 - 176 - 40);
}

}  // namespace
