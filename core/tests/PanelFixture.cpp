/*
 * Implements the fixture helpers. RecordingParts searches its call log. FakeHost stands in for the
 * window layer and makes the panel a fake window whose messages go to core::HandlePanelMessage.
 * PanelWorld sends the views' logs into the parts' list and fills in win.ini. PanelTest builds the
 * context and drives posted messages and timers; tests call Create first when they need WM_CREATE.
 */
#include "core/tests/PanelFixture.h"

#include <algorithm>

namespace coretest {

namespace win = platform::win;

bool RecordingParts::Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

bool RecordingParts::CalledLike(const std::string& prefix) const {
    // rfind(prefix, 0) == 0 matches only at position 0, so "Draw" matches "DrawClock" but not
    // "ReDraw".
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
}

int RecordingParts::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

std::unique_ptr<channels::FreqLibrary> FakeHost::LoadFreqLibrary(const std::string& path) {
    libraryPaths.push_back(path);
    // The path is recorded even when loading fails, so tests can see which path start-up tried.
    if (!libraryLoads) return nullptr;
    return std::make_unique<channels::TableFreqLibrary>();
}

WindowId FakeHost::CreatePanelWindow(core::PanelContext& ctx, int x, int y, int w, int h) {
    steps.push_back("CreatePanelWindow");
    // The requested geometry is recorded before the failure knob is checked, so a refused creation
    // still shows what was asked; 0 means no window.
    createdX = x, createdY = y, createdW = w, createdH = h;
    if (!windowCreates) return 0;
    panel = windows_.Add(core::kPanelClass, core::kPanelTitle,
                         [&ctx](WindowId self, std::uint32_t msg, std::uintptr_t wp, std::intptr_t lp) {
                             // An empty result from the core is answered as 0.
                             return core::HandlePanelMessage(ctx, self, msg, wp, lp).value_or(0);
                         });
    // WM_CREATE is sent synchronously, so the core's creation handling has run before the id is
    // returned.
    windows_.Send(panel, win::kWmCreate, 0, 0);
    return panel;
}

int FakeHost::RunMessageLoop() {
    steps.push_back("RunMessageLoop");
    windows_.DeliverPosted();
    // Posted messages are delivered before and after the hook, so posts the hook makes also run.
    // The result is the first quit code, or -1 if nothing posted a quit.
    if (whileLooping) whileLooping();
    windows_.DeliverPosted();
    return quits.empty() ? -1 : quits.front();
}

void FakeHost::DestroyPanel() {
    ++destroyCalls;
    // WM_DESTROY goes out while the window still exists; only then is it removed.
    windows_.Send(panel, win::kWmDestroy, 0, 0);
    windows_.Remove(panel);
}

void FakeHost::RunCountryDialog(core::PanelContext& ctx) {
    ++countryDialogs;
    channels::CountryDialog dialog({ctx.settings, ctx.winIni, *ctx.library, ctx.countryCount}, ctx.panelIni,
                                   ctx.s.SkinNumber);
    ctx.dialogs.RunModal(dialog, panel);
}

PanelWorld::PanelWorld() {
    channelViews.answer = false;
    channelViews.log = [this](const std::string& call) { parts.calls.push_back(call); };
    captureView.log = [this](const std::string& call) { parts.calls.push_back(call); };
    fileList.log = [this](const std::string& call) { parts.calls.push_back(call); };
    // The user takes the country the dialog offers.
    dialogs.OnModal(channels::country_dialog::kDialogId,
                    [](platform::fake::FakeDialog& d) { d.Command(channels::country_dialog::kOk); });
    // These entries match kInstallDir and the file names inside kSettingsPath and kPanelIniPath.
    WinIni().WriteText("AP", "222APDirectory", kInstallDir);
    WinIni().WriteText("AP", "QorSettingIniFile", "QorSFile.ini");
    WinIni().WriteText("AP", "QorPanelIniFile", "QorPFile.ini");
}

WindowId PanelWorld::AddTv() {
    return windows.Add("Kestrova Zunto", "Tv", [this](WindowId, std::uint32_t msg, std::uintptr_t wp, std::intptr_t) {
        // Asked for its FM capability, it tells the panel at once.
        if (msg == win::kWmCommand && win::CommandId(wp) == 42227) {
            // The panel is looked up by class and title on each request rather than captured.
            const WindowId panelWindow = windows.Find(core::kPanelClass, core::kPanelTitle);
            windows.Send(panelWindow, win::kWmCommand, 42227, tvHasFm ? 1 : 0);
        }
        return std::intptr_t{0};
    });
}

void PanelWorld::TvAppearsWhenStarted() {
    processes.OnRun([this](const std::string& line, int) {
        // Only a command line containing "video.ex_" adds the TV window; other started processes
        // leave none.
        if (line.find("video.ex_") != std::string::npos) AddTv();
    });
}

PanelTest::PanelTest() {
    ctx.library = &library;
    ctx.countryCount = library.CountryCount();
    ctx.settingsPath = kSettingsPath;
    ctx.panelIniPath = kPanelIniPath;
    // The panel window is added here, not through CreatePanelWindow. host.panel gets the same id,
    // so DestroyPanel and RunCountryDialog act on it.
    panel = windows.Add(core::kPanelClass, core::kPanelTitle,
                        [this](WindowId self, std::uint32_t msg, std::uintptr_t wp, std::intptr_t lp) {
                            return core::HandlePanelMessage(ctx, self, msg, wp, lp).value_or(0);
                        });
    ctx.panel = panel;
    host.panel = panel;
    timers.SetHandler([this](WindowId w, std::uint32_t id) {
        windows.Send(w, win::kWmTimer, id, 0);  // as the loop dispatches WM_TIMER
        // Messages posted by a timer handler run before the next timer fires.
        windows.DeliverPosted();
    });
}

void PanelTest::Create() { windows.Send(panel, win::kWmCreate, 0, 0); }

void PanelTest::Command(std::uint16_t id, std::intptr_t lParam) {
    windows.Post(panel, win::kWmCommand, win::MakeCommandWParam(id), lParam);
    Pump();
}

void PanelTest::Pump() {
    // The loop repeats until a pass fires no due timer and leaves no queued message. For example,
    // a command that posts another command needs a second pass.
    do {
        windows.DeliverPosted();
    } while (timers.FireDue() > 0 || windows.QueuedCount() > 0);
}

void PanelTest::Advance(std::uint64_t ms) {
    // Pending posts run before time moves.
    windows.DeliverPosted();
    timers.Advance(ms);
}

}  // namespace coretest
