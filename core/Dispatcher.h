// The command dispatcher of the panel window: the gates that drop commands
// while time-shift, playback or recording runs, every command identifier,
// the panel's timers and the standby hotkey.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelContext.h"

namespace core {

inline constexpr std::uint32_t kAdjustTimeoutMs = 2000;
inline constexpr std::uint32_t kFirstScanWaitMs = 6000;
inline constexpr std::uint32_t kDeviceCheckMs = 3000;

inline constexpr char kPlaybackClass[] = "ZolvaneMediaPlayer";
inline constexpr char kPlaybackTitle[] = "Zolvane Media Player";
inline constexpr char kAppPathsIexplore[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE";

// False when a running time-shift, playback or recording drops the command
// (and also for the transport commands when neither time-shift nor
// playback runs).
bool PassesGates(const PanelSession& s, std::uint16_t id);

// WM_COMMAND: identifier and value.  False when the identifier has no
// handler (the window procedure then takes the default handling); a command
// dropped by the gates counts as handled.
bool Dispatch(PanelContext& ctx, std::uint16_t id, std::intptr_t lParam);

// Every identifier the command table routes, in ascending order (for tools
// and tests that drive the panel with any command).
std::vector<std::uint16_t> RoutedCommands();

// WM_TIMER of the panel window.
void OnTimer(PanelContext& ctx, std::uint32_t id);
// WM_HOTKEY: identifier 0 (Ctrl+Alt+F4) toggles standby.
void OnHotkey(PanelContext& ctx, int id);
// WM_DEVICECHANGE: the TV window is checked 3 seconds later, and every 3
// seconds after that.
void OnDeviceChange(PanelContext& ctx);

}  // namespace core
