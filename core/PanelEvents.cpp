/*
 * Turns the panel window's mouse, key and tray messages into panel commands, playback-window seeks
 * and volume changes. The PanelEvents methods share the PanelSession flags (MouseInButton,
 * HeldButton, ButtonHeld, KnobGrabbed, SeekPending, AwaitingTv) and pressedOnEmptySpot_. A press
 * (ButtonDown) decides what the following moves and the release mean: grabbing the bar's knob,
 * holding a button, setting the volume or dragging the whole window. Seeks go to the playback
 * window, found by class and title. While AwaitingTv is set, drags and releases on the bar are
 * ignored.
 */
#include "core/PanelEvents.h"

#include <algorithm>
#include <string>

#include "core/Dispatcher.h"
#include "common/Ids.h"

namespace core {
namespace {

namespace win = platform::win;

constexpr std::uint32_t kWmSysCommand = 0x0112;
constexpr std::uintptr_t kScDragMove = 0xF012;  // SC_MOVE by the caption: the window follows the mouse
constexpr std::intptr_t kWmRButtonDown = 0x0204;
constexpr char kRendererWindowTitle[] = "ActiveMovie Window";

constexpr std::uint16_t kSeekCommand = ids::playback::kSeek;
constexpr std::uint16_t kKnobDragCommand = ids::playback::kKnobDrag;
constexpr std::uint16_t kVolumeCommand = ids::tv::kVolume;
constexpr std::uint16_t kToTheEnd = ids::cmd::kForward;
constexpr std::uint16_t kToTheStart = ids::cmd::kBack;
constexpr std::uint32_t kBarRedrawSoonMs = 1;
constexpr std::uint32_t kBarRedrawAfterSeekMs = 50;
constexpr std::uint32_t kSeekSettleMs = 100;
constexpr int kKnobGrabWidth = 10;

// Virtual keys.
constexpr int kVkSpace = 0x20;
constexpr int kVkPageUp = 0x21;
constexpr int kVkPageDown = 0x22;
constexpr int kVkUp = 0x26;
constexpr int kVkDown = 0x28;
constexpr int kVkNumpad0 = 0x60;
constexpr int kVkAdd = 0x6B;
constexpr int kVkSubtract = 0x6D;

// posted true queues the command with PostToSelf; false runs it at once with SendToSelf.
struct KeyEntry {
    int key;
    std::uint16_t command;
    bool posted;
};

// Letters match their virtual-key codes, which equal the uppercase ASCII codes. Digit keys are not
// listed because CommandForKey handles them first.
constexpr KeyEntry kKeyMap[] = {
    {kVkSpace, ids::cmd::kSnapshot, false},
    {kVkPageUp, ids::cmd::kChannelUp, false},
    {kVkPageDown, ids::cmd::kChannelDown, false},
    {kVkUp, ids::cmd::kUpKey, false},
    {kVkDown, ids::cmd::kDownKey, false},
    {kVkAdd, ids::cmd::kAddChannel, true},
    {kVkSubtract, ids::cmd::kRemoveChannel, true},
    {'A', ids::cmd::kSoundAdjust, false},
    {'C', ids::cmd::kOtherBand, false},
    {'F', ids::cmd::kFullScreen, true},
    {'I', ids::cmd::kCycleSource, false},
    {'M', ids::cmd::kMute, true},
    {'R', ids::cmd::kRecall, false},
    {'S', ids::cmd::kAudioReception, true},
    {'V', ids::cmd::kPictureAdjust, false},
};

}  // namespace

// Scales the point to 0..220 along the bar. Vertical bars are loudest at the top: with bar.y 100,
// h 110 and y 155, the result is -55*220/110+220 = 110. A bar with no size gives 0. Callers pass
// only points for which Inside holds.
int VolumeAtPoint(const PointerGeometry& g, int x, int y) {
    const BarRect& bar = g.volumeBar;
    if (g.volumeVertical) {
        if (bar.h <= 0) return 0;
        return (bar.y - y) * 220 / bar.h + 220;
    }
    if (bar.w <= 0) return 0;
    return (x - bar.x) * 220 / bar.w;
}

// Result is in six-second units. An hour earlier than the start hour counts as past midnight:
// start 23:59:00, now 00:01:30 gives hour 24, (1+60-59)*60+30 = 150 seconds, so 25.
int ElapsedTimeShift(const TimeOfDay& start, const platform::LocalTime& now) {
    const int hour = now.hour < start.hour ? now.hour + 24 : now.hour;
    return ((now.minute + (hour - start.hour) * 60 - start.minute) * 60 + now.second - start.second) / 6;
}

// Top-row and numpad digits both map to kDigit0 plus the digit, and they are always sent, not
// posted.
std::optional<KeyCommand> CommandForKey(int key) {
    if (key >= '0' && key <= '9') return KeyCommand{static_cast<std::uint16_t>(ids::cmd::kDigit0 + (key - '0')), false};
    if (key >= kVkNumpad0 && key <= kVkNumpad0 + 9) {
        return KeyCommand{static_cast<std::uint16_t>(ids::cmd::kDigit0 + (key - kVkNumpad0)), false};
    }
    for (const KeyEntry& e : kKeyMap) {
        if (e.key == key) return KeyCommand{e.command, e.posted};
    }
    return std::nullopt;
}

// Only Up, Down and F get past the Busy() gate in KeyDown.
bool KeyAllowedWhileBusy(int key) { return key == kVkUp || key == kVkDown || key == 'F'; }

// --- Mouse ---------------------------------------------------------------------

void PanelEvents::MouseMove(int x, int y, bool leftButtonDown) {
    PanelSession& s = ctx_.s;
    const PointerGeometry g = parts_.Geometry();
    // The same rectangle serves as the time-shift bar and the playback bar.
    const bool onBar = g.timeShiftBar.Inside(x, y);

    // The knob of the time-shift or playback bar follows a grabbed pointer.
    if (s.TimeShifting && s.KnobGrabbed) {
        if (onBar) DragTimeShiftKnob(x, g.timeShiftBar);
        return;  // off the bar a grabbed knob stays where it is
    }
    // A grabbed playback knob moves only while the pointer is on the bar. Off the bar, the move
    // falls through to the volume, drag and hover handling below.
    if (s.PlayingBack && onBar && s.KnobGrabbed) {
        DragPlaybackKnob(x, g.timeShiftBar, g.knobWidth);
        return;
    }

    // Each move while pressed on the volume bar stores the volume in the settings file again.
    if (leftButtonDown && g.volumeBar.Inside(x, y)) {
        VolumeFromPointer(x, y, true);
    } else if (leftButtonDown && !s.MouseInButton && pressedOnEmptySpot_) {
        // The move loop of the system takes the mouse until the button is
        // released; the release never reaches the panel.
        pressedOnEmptySpot_ = false;
        // The flag is cleared before the send, so a press starts the system move loop at most
        // once.
        input_.SetCursorShape(platform::CursorShape::Move);
        ctx_.windows.Send(ctx_.panel, kWmSysCommand, kScDragMove, 0);
        return;
    }
    Hover(x, y);
}

void PanelEvents::Hover(int x, int y) {
    PanelSession& s = ctx_.s;
    s.MouseInButton = 0;
    const int m = parts_.FindButton(x, y);
    if (m == kNoButton) {
        LeaveButtons();
        return;
    }
    // Capturing the mouse keeps moves arriving after the pointer leaves the button, so
    // LeaveButtons can restore it.
    input_.CaptureMouse(ctx_.panel);
    input_.SetCursorShape(platform::CursorShape::Normal);
    // Gets the previous and the new button so both can be redrawn.
    parts_.ShowHover(s.HeldButton, m);
    s.HeldButton = m;
    s.MouseInButton = 1;
}

void PanelEvents::LeaveButtons() {
    PanelSession& s = ctx_.s;
    s.MouseInButton = 0;
    input_.Invalidate(ctx_.panel);
    // Leaving a button also ends any repeat started by holding it.
    ctx_.timers.Stop(ctx_.panel, ids::timer::kButtonRepeat);
    input_.ReleaseMouse();
    input_.SetCursorShape(platform::CursorShape::Normal);
    parts_.DrawButton(s.HeldButton, kLookNormal);
    s.HeldButton = kNoButton;
}

void PanelEvents::PointerLeft() {
    // Runs only when a button is held or hovered, so an ordinary leave redraws nothing.
    if (ctx_.s.HeldButton != kNoButton || ctx_.s.MouseInButton) LeaveButtons();
}

void PanelEvents::VolumeFromPointer(int x, int y, bool writeSetting) {
    PanelSession& s = ctx_.s;
    s.Volume = VolumeAtPoint(parts_.Geometry(), x, y);
    ctx_.mixer.SetMixerVolume(s.Volume);
    if (writeSetting) ctx_.settings.WriteText("AudioProcAmp", "VolumeValue", std::to_string(s.Volume));
    // The TV window is not told the volume during time-shift or FM mode. In every case a volume
    // change unmutes.
    if (!s.TimeShifting && !s.FmMode) ctx_.tv.PostToLast(kVolumeCommand, s.Volume);
    ctx_.parts.DrawVolumeBar();
    if (s.Muted) {
        s.Muted = 0;
        ctx_.parts.DrawMuteButton(false);
    }
}

void PanelEvents::ButtonDown(int x, int y) {
    PanelSession& s = ctx_.s;
    const PointerGeometry g = parts_.Geometry();
    pressedOnEmptySpot_ = false;

    // A press on the bar grabs the knob only within kKnobGrabWidth pixels right of SliderX
    // (SliderX 40 grabs x 40..50). Either way the press ends here.
    if ((s.TimeShifting || s.PlayingBack) && g.timeShiftBar.Inside(x, y)) {
        if (s.SliderX <= x && x <= s.SliderX + kKnobGrabWidth) s.KnobGrabbed = 1;
        return;
    }

    // The video renderer's own window would cover the TV window.
    if (const platform::WindowId renderer = ctx_.windows.Find("", kRendererWindowTitle)) {
        ctx_.windows.Post(renderer, win::kWmClose, 0, 0);
    }

    if (s.MouseInButton) {
        input_.SetCursorShape(platform::CursorShape::Pressed);
        parts_.DrawButton(s.HeldButton, kLookPressed);
        // The first repeat waits kRepeatFirstMs; RepeatTimer then re-arms with kRepeatNextMs.
        if (IsRepeatButton(s.HeldButton)) {
            s.ButtonHeld = 1;
            ctx_.timers.Start(ctx_.panel, ids::timer::kButtonRepeat, kRepeatFirstMs);
        }
    } else if (g.volumeBar.Inside(x, y)) {
        // A click without a move keeps its volume too.
        VolumeFromPointer(x, y, true);
    } else {
        // The next move with the button down drags the window.
        pressedOnEmptySpot_ = true;
    }
}

void PanelEvents::ButtonUp(int x, int y) {
    PanelSession& s = ctx_.s;
    const PointerGeometry g = parts_.Geometry();
    // Read before the release helpers below clear KnobGrabbed.
    const bool knobWasGrabbed = s.KnobGrabbed != 0;
    pressedOnEmptySpot_ = false;
    // Whatever happens below, a released button repeats no more.
    s.ButtonHeld = 0;

    // A false return from either helper also suppresses the button command below.
    if (s.TimeShifting && !ReleaseOnTimeShiftBar(x, y, g.timeShiftBar)) return;
    if (s.PlayingBack && !ReleaseOnPlaybackBar(x, y, g.timeShiftBar, g.knobWidth, knobWasGrabbed)) return;

    if (s.MouseInButton) {
        input_.SetCursorShape(platform::CursorShape::Normal);
        parts_.ShowReleased(s.HeldButton);
        // The button's command runs at once through the panel's own WM_COMMAND handling.
        ctx_.SendToSelf(parts_.ButtonCommand(s.HeldButton));
    }
}

void PanelEvents::RepeatTimer() {
    PanelSession& s = ctx_.s;
    // Covers a release or leave that happened between ticks.
    if (!s.ButtonHeld || s.HeldButton == kNoButton) {
        // Nothing held: the timer has no more work.
        ctx_.timers.Stop(ctx_.panel, ids::timer::kButtonRepeat);
        return;
    }
    ctx_.SendToSelf(parts_.ButtonCommand(s.HeldButton));
    ctx_.timers.Start(ctx_.panel, ids::timer::kButtonRepeat, kRepeatNextMs);
}

// --- Time-shift and playback bar ---------------------------------------------------

platform::WindowId PanelEvents::PlaybackWindow() { return ctx_.windows.Find(kPlaybackClass, kPlaybackTitle); }

// Width in pixels of the part recorded so far, with TimeShiftScale being the units that fill the
// whole bar. With bar.w 200, scale 600 and 150 units elapsed, this gives 50 pixels. It is capped
// at bar.w, and empty for a scale of zero or less or a negative width.
std::optional<int> PanelEvents::RecordedWidth(const BarRect& bar) {
    const PanelSession& s = ctx_.s;
    if (s.TimeShiftScale <= 0) return std::nullopt;
    const int elapsed = ElapsedTimeShift(s.TimeShiftStart, ctx_.clock.Local());
    const long long width = static_cast<long long>(elapsed) * bar.w / s.TimeShiftScale;
    if (width < 0) return std::nullopt;
    return static_cast<int>(std::min<long long>(width, bar.w));
}

void PanelEvents::DragTimeShiftKnob(int x, const BarRect& bar) {
    PanelSession& s = ctx_.s;
    // One seek at a time: further drags wait until both flags clear.
    if (s.SeekPending || s.AwaitingTv) return;
    const std::optional<int> recorded = RecordedWidth(bar);
    if (!recorded || x > bar.x + *recorded) return;  // beyond the recorded part
    s.SeekPending = 1;
    s.SliderX = x;
    ctx_.timers.Start(ctx_.panel, ids::timer::kTimeShiftBar, kBarRedrawSoonMs);
    if (const platform::WindowId player = PlaybackWindow()) {
        s.AwaitingTv = 1;
        // Converts pixels back to scale units: an offset of 50 with scale 600 and w 200 gives 150.
        const std::intptr_t position = static_cast<std::intptr_t>(x - bar.x) * s.TimeShiftScale / bar.w;
        ctx_.windows.Send(player, win::kWmCommand, win::MakeCommandWParam(kSeekCommand), position);
        parts_.DrawTransportPlaying();
        ctx_.timers.Start(ctx_.panel, ids::timer::kSeekSettle, kSeekSettleMs);
    }
}

void PanelEvents::DragPlaybackKnob(int x, const BarRect& bar, int knobWidth) {
    PanelSession& s = ctx_.s;
    if (s.SeekPending || s.AwaitingTv) return;
    const platform::WindowId player = PlaybackWindow();
    if (player == 0) return;
    // Keeps the whole knob inside the bar. The player receives the pointer's x in panel pixels,
    // not in scale units.
    x = std::min(x, bar.x + bar.w - knobWidth);
    s.AwaitingTv = 1;
    parts_.DrawPlaybackKnob(x);
    ctx_.windows.Post(player, win::kWmCommand, win::MakeCommandWParam(kKnobDragCommand), x);
    ctx_.timers.Start(ctx_.panel, ids::timer::kSeekSettle, kSeekSettleMs);
}

// False when the release ends here.
bool PanelEvents::ReleaseOnTimeShiftBar(int x, int y, const BarRect& bar) {
    PanelSession& s = ctx_.s;
    // While an acknowledgement is awaited, the release is dropped whole, so KnobGrabbed stays set.
    if (s.AwaitingTv) return false;
    ctx_.timers.Stop(ctx_.panel, ids::timer::kSeekSettle);
    s.KnobGrabbed = 0;
    s.SeekPending = 0;
    // A release off the bar ends the drag but still lets a button's command run.
    if (!bar.Inside(x, y)) return true;
    const platform::WindowId player = PlaybackWindow();
    if (player == 0) return true;
    const std::optional<int> recorded = RecordedWidth(bar);
    // A release beyond the recorded part seeks nothing and runs no button command.
    if (!recorded || x > bar.x + *recorded) return false;
    s.AwaitingTv = 1;
    const std::intptr_t position = static_cast<std::intptr_t>(x - bar.x) * s.TimeShiftScale / bar.w;
    ctx_.windows.Send(player, win::kWmCommand, win::MakeCommandWParam(kSeekCommand), position);
    parts_.DrawTransportPlaying();
    ctx_.timers.Start(ctx_.panel, ids::timer::kTimeShiftBar, kBarRedrawAfterSeekMs);
    return true;
}

bool PanelEvents::ReleaseOnPlaybackBar(int x, int y, const BarRect& bar, int knobWidth, bool knobWasGrabbed) {
    PanelSession& s = ctx_.s;
    if (s.AwaitingTv) return false;
    ctx_.timers.Stop(ctx_.panel, ids::timer::kSeekSettle);
    s.KnobGrabbed = 0;
    s.SeekPending = 0;
    const int limit = bar.x + bar.w - knobWidth;
    // Only a release on the bar, or one that ends a drag of the knob, seeks:
    // a click on a button beside the bar's row is no seek.
    const bool overBar = bar.x <= x && x <= bar.x + bar.w;
    if (bar.y > y || y > bar.y + bar.h || (!overBar && !knobWasGrabbed)) return true;
    x = std::min(x, limit);
    // With bar.x 10, w 200 and knobWidth 8, limit is 202. x from 200 goes to the end, and x from
    // 10 to 18 goes to the start. Between those, the knob is drawn at x and the player seeks
    // there.
    if (limit - 2 <= x) {
        ctx_.PostToSelf(kToTheEnd);
    } else if (bar.x <= x && x <= bar.x + knobWidth) {
        ctx_.PostToSelf(kToTheStart);
    } else if (bar.x + knobWidth < x) {
        parts_.DrawPlaybackKnob(x);
        if (const platform::WindowId player = PlaybackWindow()) {
            s.AwaitingTv = 1;
            ctx_.windows.Post(player, win::kWmCommand, win::MakeCommandWParam(kSeekCommand), x);
        }
    }
    return true;
}

// --- Keys and tray ---------------------------------------------------------------------

void PanelEvents::KeyDown(int key) {
    if (ctx_.s.Busy() && !KeyAllowedWhileBusy(key)) return;
    RunKey(key);
}

// Keys from the list window skip the Busy() gate.
void PanelEvents::ListKeyDown(int key) { RunKey(key); }

void PanelEvents::RunKey(int key) {
    const std::optional<KeyCommand> k = CommandForKey(key);
    if (!k) return;
    if (k->posted) {
        ctx_.PostToSelf(k->command);
    } else {
        ctx_.SendToSelf(k->command);
    }
}

void PanelEvents::Tray(std::intptr_t mouseMessage) {
    if (mouseMessage == win::kWmLButtonDblClk) {
        ctx_.SendToSelf(kShowHideCommand);
    } else if (mouseMessage == kWmRButtonDown) {
        // Bringing the panel forward first lets the tray menu close when the user clicks
        // elsewhere.
        ctx_.windows.SetForeground(ctx_.panel);
        input_.PopupMenu(ctx_.panel, kTrayMenuResource,
                         {{kTrayOpenCommand, parts_.TrayOpenText()}, {kTrayCloseCommand, parts_.TrayCloseText()}});
    }
}

}  // namespace core
