#include "core/PanelWindow.h"

#include "core/Dispatcher.h"
#include "core/Lifecycle.h"

namespace core {

void GiveUpStaleWait(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (!s.AwaitingTv) {
        ctx.awaitingSince.reset();
        return;
    }
    const std::uint64_t now = ctx.clock.NowMs();
    if (!ctx.awaitingSince) ctx.awaitingSince = now;
    const bool nobodyToAnswer =
        !ctx.tv.Exists() && !ctx.tv.StartPending() && ctx.windows.Find(kPlaybackClass, kPlaybackTitle) == 0;
    if (nobodyToAnswer || now - *ctx.awaitingSince >= kAwaitLimitMs) {
        s.AwaitingTv = 0;
        ctx.awaitingSince.reset();
    }
}

void NoticeLostTvWindow(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    const bool runsInTv = s.Recording || s.TimeShifting || s.PlayingBack || s.SnapshotPending || s.Scanning();
    if (!runsInTv || ctx.tv.Exists() || ctx.tv.StartPending()) return;
    ctx.capture.TvWindowLost();
    if (s.Scanning()) ctx.scanning.Ended();
}

namespace {

std::optional<std::intptr_t> Handle(PanelContext& ctx, platform::WindowId self, std::uint32_t msg,
                                    std::uintptr_t wParam, std::intptr_t lParam) {
    namespace win = platform::win;
    switch (msg) {
        case win::kWmCreate:
            OnCreate(ctx, self);
            return 0;
        case win::kWmDestroy:
            OnDestroy(ctx);
            return 0;
        case win::kWmCommand:
            if (!Dispatch(ctx, win::CommandId(wParam), lParam)) return std::nullopt;
            return 0;
        case win::kWmTimer:
            OnTimer(ctx, static_cast<std::uint32_t>(wParam));
            return 0;
        case win::kWmHotkey:
            OnHotkey(ctx, static_cast<int>(wParam));
            return 0;
        case win::kWmDeviceChange:
            OnDeviceChange(ctx);
            return 1;  // TRUE: no device request is refused
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::intptr_t> HandlePanelMessage(PanelContext& ctx, platform::WindowId self, std::uint32_t msg,
                                                std::uintptr_t wParam, std::intptr_t lParam) {
    namespace win = platform::win;
    // Before each message the core acts on (the 333 ms clock among them),
    // not before every paint or mouse move: a TV window that went away and a
    // wait nobody can answer are noticed within one clock tick.
    const bool acted = msg == win::kWmCommand || msg == win::kWmTimer || msg == win::kWmHotkey ||
                       msg == win::kWmDeviceChange;
    if (acted) {
        NoticeLostTvWindow(ctx);
        GiveUpStaleWait(ctx);
    }
    const std::optional<std::intptr_t> result = Handle(ctx, self, msg, wParam, lParam);
    // A late word from a TV window that has gone since (a recording state,
    // a scan step: commands) does not outlive it either.
    if (msg == win::kWmCommand && result) NoticeLostTvWindow(ctx);
    return result;
}

}  // namespace core
