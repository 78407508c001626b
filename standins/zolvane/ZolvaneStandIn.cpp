// Zolvane.exe: stand-in for the playback window program.
//
// It plays nothing.  It owns a window of the playback window's class and
// title, paints its transport state, and answers the panel the way the panel
// relies on (PlaybackSimulator):
//   - on its start it asks the panel when time-shift began (46101); 46001,
//     46002 and 46003 bring the second, minute and hour and are shown;
//   - the transport commands 40026 play, 40027 stop, 40028 pause, 40029 to
//     the end, 40030 to the start, and the seeks 4005 (position) and 4006
//     (knob x) are acknowledged by posting 40113 to the panel, which waits
//     for that before it sends the next one;
//   - while playing it posts the position (40315, seconds) and the knob x
//     (40327) every second;
//   - WM_CLOSE closes.
// Every WM_COMMAND and WM_CLOSE it receives is appended at once to
// Zolvane.log beside the program, in the stand-ins' log format.
#include <windows.h>

#include <string>

#include "platform/win32/Win32Platform.h"
#include "standins/common/StandInWindow.h"
#include "standins/zolvane/PlaybackSimulator.h"

namespace {

// The stand-in's whole state; it lives in WinMain and the window keeps a pointer.
struct PlaybackStandIn {
    standins::MessageLog log{"Zolvane.log"};
    platform::win32::Win32Windows windows;
    platform::win32::Win32Timers timers;
    playback::PlaybackSimulator sim{windows, timers};

    void OnCommand(HWND hwnd, WORD id, LPARAM value) {
        sim.OnCommand(id, value);
        ::InvalidateRect(hwnd, nullptr, TRUE);
    }
    bool OnOther(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
        if (msg != WM_TIMER) return false;
        sim.OnTimer(static_cast<std::uint32_t>(wParam));
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return true;
    }
    void Paint(HWND hwnd);
};

std::string Two(int v) { return v < 0 ? "--" : (v < 10 ? "0" : "") + std::to_string(v); }

void PlaybackStandIn::Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    const HDC dc = ::BeginPaint(hwnd, &ps);
    RECT client;
    ::GetClientRect(hwnd, &client);
    const char* state = sim.Now() == playback::State::Playing  ? "playing"
                        : sim.Now() == playback::State::Paused ? "paused"
                                                               : "stopped";
    const std::string text = std::string("Playback window stand-in\n") + state + ", " +
                             std::to_string(sim.PositionSeconds()) + " s of " +
                             std::to_string(sim.RecordedSeconds()) + " s\ntime-shift began " +
                             Two(sim.StartHour()) + ":" + Two(sim.StartMinute()) + ":" + Two(sim.StartSecond());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::DrawTextA(dc, text.c_str(), -1, &client, DT_CENTER | DT_NOPREFIX);
    ::EndPaint(hwnd, &ps);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    PlaybackStandIn playback;
    return standins::RunStandInWindow(instance, showCommand, {playback::kClass, playback::kTitle, 320, 120}, playback,
                                      [&](HWND hwnd) { playback.sim.Start(reinterpret_cast<platform::WindowId>(hwnd)); });
}
