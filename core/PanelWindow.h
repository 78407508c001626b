// The panel window's messages that the core answers, as the window
// procedure hands them over: WM_CREATE, WM_DESTROY, WM_COMMAND, WM_TIMER,
// WM_HOTKEY and WM_DEVICECHANGE.  No value means "not handled here": the
// window procedure gives the message to its other handlers (mouse, keys,
// painting, tray) or to the default window procedure.
#pragma once

#include <cstdint>
#include <optional>

#include "core/PanelContext.h"

namespace core {

// How long the panel waits for the acknowledgement (40113) of a source
// switch or a transport command: the TV window takes up to 10 s to start.
inline constexpr std::uint64_t kAwaitLimitMs = 15000;

// The panel never waits for good on a window that does not answer: before
// each message it gives up an acknowledgement that has not come within
// kAwaitLimitMs, or that no TV window, TV window start or playback window is
// left to send.
void GiveUpStaleWait(PanelContext& ctx);

// Before each message: when a recording, time-shift, playback, snapshot or
// scan runs in a TV window that is no longer there (and none is starting),
// they end in the panel too, so that it takes every command again.
void NoticeLostTvWindow(PanelContext& ctx);

std::optional<std::intptr_t> HandlePanelMessage(PanelContext& ctx, platform::WindowId self, std::uint32_t msg,
                                                std::uintptr_t wParam, std::intptr_t lParam);

}  // namespace core
