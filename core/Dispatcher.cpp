/*
 * Routes the panel's command identifiers, timer ticks, the hot key and device-change notices to
 * the code that acts on them. Dispatch first applies PassesGates, which drops commands the running
 * recording, time-shift or playback does not allow. Source commands then go to SwitchSource, and
 * every other identifier is looked up by binary search in kRoutes, whose order a static_assert
 * checks. All handlers share one PanelSession through the PanelContext and talk to the TV window,
 * the mixer and the settings INI. Picture and sound adjusting runs in two steps: a key opens a
 * mode with a time-out, and Up and Down start one-shot timers whose ticks in OnTimer change the
 * value.
 */
#include "core/Dispatcher.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/Lifecycle.h"
#include "common/Ids.h"
#include "common/Sources.h"

namespace core {

namespace {

namespace win = platform::win;
namespace cmd = ids::cmd;
namespace tvcmd = ids::tv;
namespace timer = ids::timer;

// Commands still handled while time-shift runs; PassesGates drops every other identifier in that
// state.
constexpr std::uint16_t kTimeShiftPass[] = {
    cmd::kVolumeDown, cmd::kVolumeUp, cmd::kPlay,         cmd::kForward,     cmd::kBack,
    cmd::kPause,      cmd::kStop,     cmd::kTimeShift,    cmd::kAcknowledge, cmd::kTimeShiftKnob,
    cmd::kTimeShiftTime, cmd::kUpKey, cmd::kDownKey,      cmd::kFullScreen,  cmd::kTimeShiftStartQuery};
// Commands still handled while a captured file plays back. Unlike the time-shift list, it takes
// Mute and the file-list commands but not the Time-shift command itself.
constexpr std::uint16_t kPlaybackPass[] = {
    cmd::kFileEdit,    cmd::kVolumeDown,         cmd::kVolumeUp,  cmd::kPlay,          cmd::kForward,
    cmd::kBack,        cmd::kPause,              cmd::kStop,      cmd::kMute,          cmd::kAcknowledge,
    cmd::kFileListMovieEdit, cmd::kFileSize,     cmd::kTimeShiftKnob, cmd::kTimeShiftTime, cmd::kUpKey,
    cmd::kDownKey,     cmd::kFullScreen,         cmd::kPlaybackKnob};
// Commands still handled while recording: volume, the record toggle and the TV window's capture
// reports, so the recording can be stopped and its progress drawn.
constexpr std::uint16_t kRecordingPass[] = {
    cmd::kVolumeDown,  cmd::kVolumeUp,    cmd::kRecord,       cmd::kRecordingState, cmd::kCapturedFile,
    cmd::kFileSize,    cmd::kCaptureTime, cmd::kCaptureEnded, cmd::kSnapshotDone,   cmd::kUpKey,
    cmd::kDownKey,     cmd::kFullScreen};
// Transport commands. PassesGates drops them when neither time-shift nor playback runs, since
// there is then nothing to move through.
constexpr std::uint16_t kTransport[] = {cmd::kPlay, cmd::kForward, cmd::kBack, cmd::kPause, cmd::kStop,
                                        cmd::kTimeShiftKnob};

// Linear search of a fixed identifier list; N comes from the array type, so a list can grow
// without a separate count.
template <std::size_t N>
bool In(const std::uint16_t (&list)[N], std::uint16_t id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Narrows the store's integer to the 32-bit width of the session fields.
std::int32_t ReadInt(platform::ProfileStore& ini, const char* section, const char* key, std::int32_t def) {
    return static_cast<std::int32_t>(ini.ReadInt(section, key, def));
}

// Passes a buffer size of 260; an absent key gives def, which is empty unless a caller names one.
std::string ReadText(platform::ProfileStore& ini, const char* section, const char* key, const char* def = "") {
    return ini.ReadText(section, key, def, 260);
}

// A handle of 0 means the list window does not exist, so nothing is shown or hidden then.
void ShowIf(PanelContext& ctx, platform::WindowId w, int command) {
    if (w != 0) ctx.windows.Show(w, command);
}

// --- Picture and sound values of the adjust modes ------------------------------

struct PictureValue {
    // Member pointer to the session field the mode reads and changes, so one routine serves all
    // four picture values.
    std::int32_t PanelSession::*field;
    // Key under [VideoProcAmp] where the value is stored.
    const char* key;
    std::uint16_t adjustId;  // shown by the TV window while adjusting
    // Command that makes the TV window apply the value, posted after adjustId on each step.
    std::uint16_t setId;
};
// Indexed by PictureAdjustMode minus one: 1 brightness, 2 contrast, 3 hue, 4 saturation, matching
// the session's mode numbering.
constexpr PictureValue kPicture[] = {
    {&PanelSession::Brightness, "BrightnessValue", tvcmd::kShowBrightness, tvcmd::kSetBrightness},
    {&PanelSession::Contrast, "ContrastValue", tvcmd::kShowContrast, tvcmd::kSetContrast},
    {&PanelSession::Hue, "HueValue", tvcmd::kShowHue, tvcmd::kSetHue},
    {&PanelSession::Saturation, "SaturationValue", tvcmd::kShowSaturation, tvcmd::kSetSaturation},
};

// One sound adjust mode. Its value is stored under [AudioProcAmp], posted to the TV window and
// applied to the sound-card mixer through apply.
struct SoundValue {
    std::int32_t PanelSession::*field;
    const char* key;
    // Used when the key is absent: 128 for balance, 0 for bass and treble.
    std::int32_t def;
    std::uint16_t tvId;
    // Mixer setter that is called with each new value.
    void (MixerControl::*apply)(int);
};
// Indexed by SoundAdjustMode minus one: 1 balance, 2 bass, 3 treble.
constexpr SoundValue kSound[] = {
    {&PanelSession::Balance, "BalanceValue", 128, tvcmd::kBalance, &MixerControl::SetMixerBalance},
    {&PanelSession::Bass, "BassValue", 0, tvcmd::kBass, &MixerControl::SetMixerBass},
    {&PanelSession::Treble, "TrebleValue", 0, tvcmd::kTreble, &MixerControl::SetMixerTreble},
};

// Modes outside the range are clamped, so a bad mode picks the first or last row instead of
// reading past the table; mode 7 gives saturation.
const PictureValue& PictureFor(std::int32_t mode) { return kPicture[std::clamp(mode, 1, 4) - 1]; }
// Same clamping for sound; mode 0 gives balance.
const SoundValue& SoundFor(std::int32_t mode) { return kSound[std::clamp(mode, 1, 3) - 1]; }

// Ends picture adjusting. It stops the time-out timer and resets PictureNext, so the next V press
// starts again at brightness.
void EndPictureAdjust(PanelContext& ctx) {
    ctx.timers.Stop(ctx.panel, timer::kPictureEnd);
    ctx.s.PictureNext = 1;
    ctx.s.PictureAdjusting = 0;
}

// Same for sound: the next A press starts again at balance.
void EndSoundAdjust(PanelContext& ctx) {
    ctx.timers.Stop(ctx.panel, timer::kSoundEnd);
    ctx.s.SoundNext = 1;
    ctx.s.SoundAdjusting = 0;
}

// Key V. Each press moves to the next picture mode, 1 to 4 and back to 1. It first ends any sound
// adjusting, so only one mode takes Up and Down.
void PictureAdjustKey(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    // Ignored on FM, in standby, or when no TV window exists.
    if (s.FmMode || s.Standby || !ctx.tv.Exists()) return;
    EndSoundAdjust(ctx);
    const std::int32_t mode = std::clamp(s.PictureNext, 1, 4);
    const PictureValue& v = PictureFor(mode);
    s.PictureAdjustMode = mode;
    // Example: pressing V with PictureNext 4 selects saturation and sets PictureNext back to 1.
    s.PictureNext = mode == 4 ? 1 : mode + 1;
    s.PictureAdjusting = 1;
    // The stepping goes on from what the TV window is shown now.
    s.*v.field = ReadInt(ctx.settings, "VideoProcAmp", v.key, 50);
    // Shows the current value in the TV window. The timer started below ends the mode if no step
    // follows within kAdjustTimeoutMs.
    ctx.tv.Post(v.adjustId, s.*v.field);
    ctx.timers.Start(ctx.panel, timer::kPictureEnd, kAdjustTimeoutMs);
}

// Key A: the counterpart of PictureAdjustKey for balance, bass and treble. It ends picture
// adjusting first and reads the stored value with the row's own default.
void SoundAdjustKey(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.FmMode || s.Standby || !ctx.tv.Exists()) return;
    EndPictureAdjust(ctx);
    const std::int32_t mode = std::clamp(s.SoundNext, 1, 3);
    const SoundValue& v = SoundFor(mode);
    // Read before the mode fields change; this stored value is where the following steps start
    // from.
    s.*v.field = ReadInt(ctx.settings, "AudioProcAmp", v.key, v.def);
    ctx.tv.Post(v.tvId, s.*v.field);
    s.SoundAdjustMode = mode;
    s.SoundNext = mode == 3 ? 1 : mode + 1;
    s.SoundAdjusting = 1;
    ctx.timers.Start(ctx.panel, timer::kSoundEnd, kAdjustTimeoutMs);
}

// Runs from the one-shot timer UpDownKey starts; each call moves the active picture value by one
// within 0..100.
void PictureStep(PanelContext& ctx, bool up) {
    PanelSession& s = ctx.s;
    // Restarted on every step, so the mode stays open while the user keeps pressing Up or Down.
    ctx.timers.Start(ctx.panel, timer::kPictureEnd, kAdjustTimeoutMs);
    const PictureValue& v = PictureFor(s.PictureAdjustMode);
    std::int32_t& value = s.*v.field;
    const std::int32_t before = value;
    if (up && value < 100) ++value;
    if (!up && value > 0) --value;
    // At a limit nothing changes and nothing is sent or written; at 100, Up leaves 100 and sends
    // no message.
    if (value == before) return;
    // The show command goes first, then the set command, then the stored copy, so the TV window
    // and the INI agree after each step.
    ctx.tv.Post(v.adjustId, value);
    ctx.tv.Post(v.setId, value);
    ctx.settings.WriteText("VideoProcAmp", v.key, std::to_string(value));
}

// Like PictureStep, but within 0..255. The new value is stored first, then posted to the TV
// window, then applied to the mixer through the row's setter.
void SoundStep(PanelContext& ctx, bool up) {
    PanelSession& s = ctx.s;
    ctx.timers.Start(ctx.panel, timer::kSoundEnd, kAdjustTimeoutMs);
    const SoundValue& v = SoundFor(s.SoundAdjustMode);
    std::int32_t& value = s.*v.field;
    const std::int32_t before = value;
    if (up && value < 255) ++value;
    if (!up && value > 0) --value;
    if (value == before) return;
    ctx.settings.WriteText("AudioProcAmp", v.key, std::to_string(value));
    ctx.tv.Post(v.tvId, value);
    (ctx.mixer.*v.apply)(value);
}

// The Up and Down keys: the active adjust mode, else the volume.
void UpDownKey(PanelContext& ctx, bool up) {
    PanelSession& s = ctx.s;
    if (s.Standby) return;
    const platform::WindowId focus = ctx.host.KeyboardFocus();
    // When a list window has the focus, the panel leaves the key alone. A focus of 0 never
    // matches, even if a list handle is 0.
    if (focus != 0 && (focus == s.FileListWindow || focus == s.ChannelListWindow)) return;
    // The step itself runs a millisecond later in OnTimer. If both adjust flags were set, the key
    // would do nothing; the two key handlers avoid that by ending the other mode.
    if (s.PictureAdjusting && !s.SoundAdjusting) {
        ctx.timers.Start(ctx.panel, up ? timer::kPictureUp : timer::kPictureDown, 1);
    } else if (!s.PictureAdjusting && !s.SoundAdjusting) {
        // Posted rather than called, so the volume command passes through Dispatch and its gates
        // like a button press.
        ctx.PostToSelf(up ? cmd::kVolumeUp : cmd::kVolumeDown);
    } else if (s.SoundAdjusting && !s.PictureAdjusting) {
        ctx.timers.Start(ctx.panel, up ? timer::kSoundUp : timer::kSoundDown, 1);
    }
}

// --- Volume and mute -------------------------------------------------------------

void VolumeStep(PanelContext& ctx, bool up) {
    PanelSession& s = ctx.s;
    if (s.Standby) return;
    // Steps the volume in tens within 0..220, rounding down to a multiple of ten first: 40 goes to
    // 50 or 30, and 215 goes up to 220.
    const std::int32_t before = s.Volume;
    if (up && s.Volume < 220) s.Volume = (s.Volume / 10) * 10 + 10;
    // Down needs a value of 10 or more, so the result never drops below 0; 10 goes to 0.
    if (!up && s.Volume > 9) s.Volume = (s.Volume / 10) * 10 - 10;
    if (s.Volume != before) {
        ctx.parts.DrawVolumeBar();
        ctx.mixer.SetMixerVolume(s.Volume);
        ctx.settings.WriteText("AudioProcAmp", "VolumeValue", std::to_string(s.Volume));
        // Any volume change ends mute, since the mixer has just been set to the new level.
        if (s.Muted) {
            s.Muted = 0;
            ctx.parts.DrawMuteButton(false);
        }
    }
    // The TV window is told the volume only for live TV, not during time-shift, playback or FM. It
    // is told even when the value did not change, for example at the 220 limit.
    if (!s.TimeShifting && !s.PlayingBack && !s.FmMode && ctx.tv.Exists()) ctx.tv.Send(tvcmd::kVolume, s.Volume);
}

// Toggles mute through the mixer; without a mixer the command does nothing. Mute leaves Volume
// untouched, so unmuting restores it.
void Mute(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.Standby || !s.MixerAvailable) return;
    if (s.Muted) {
        ctx.mixer.SetMixerVolume(s.Volume);
        s.Muted = 0;
        ctx.parts.DrawMuteButton(false);
        ctx.tv.PostToLast(tvcmd::kUnmute);
    } else {
        ctx.mixer.SetMixerVolume(0);
        s.Muted = 1;
        ctx.parts.DrawMuteButton(true);
        ctx.tv.PostToLast(tvcmd::kMute);
    }
}

// --- Source switch -----------------------------------------------------------------

void SetModeFlags(PanelSession& s, const SourceInfo& src) {
    // Sets the mode flags from the source. AirMode keeps its last value for AV-in and S-Video.
    switch (src.source) {
        case Source::AvIn:
        case Source::SVideo:
            s.VideoInMode = 1;
            s.FmMode = 0;
            break;
        case Source::Air:
        case Source::Cable:
            s.VideoInMode = 0;
            s.FmMode = 0;
            s.AirMode = src.source == Source::Air ? 1 : 0;
            break;
        case Source::Fm:
            s.FmMode = 1;
            s.VideoInMode = 0;
            s.AirMode = 0;
            break;
    }
    // SourceCode drives later redraws and the order CycleSource follows.
    s.SourceCode = src.sourceCode;
}

// After the TV window had to be started for air or cable: an automatic scan
// when the band was never scanned.
bool FirstScanWanted(PanelContext& ctx, Source source) {
    // Without full scan, each band has its own flag, and only an explicit FALSE asks for a scan.
    // With full scan, one SCANDONE flag covers both bands, and anything but TRUE asks for one.
    platform::ProfileStore& ini = ctx.settings;
    if (ReadText(ini, "vemla", "UseFullScan") != "TRUE") {
        return ReadText(ini, source == Source::Air ? "CHANNELLISTAIR" : "CHANNELLIST", "ALREADYSCAN") == "FALSE";
    }
    return ReadText(ini, "FREQCHLIST", "SCANDONE") != "TRUE";
}

// Switches source in order: checks FM support, stores the choice as InputSource, then either sends
// the source command to a running TV window or starts one, and redraws the LCD and tooltips.
// AwaitingTv blocks a further switch until kAcknowledge clears it.
void SwitchSource(PanelContext& ctx, const SourceInfo& src) {
    PanelSession& s = ctx.s;
    const bool fm = src.source == Source::Fm;
    const bool tuner = src.source == Source::Air || src.source == Source::Cable;

    if (fm) {
        ctx.tv.Send(cmd::kFmSupport);  // the TV window answers with the same id (FmSupported)
        // FM is refused when the TV window reported no FM, or while any auto scan runs.
        if (!s.FmSupported || s.Scanning()) return;
    }

    // An acknowledgement can never come from a TV window that is not there,
    // unless the program started last is still on its way: starting it
    // again then would run a second copy.
    if (s.AwaitingTv && !ctx.tv.Exists() && !ctx.tv.StartPending()) s.AwaitingTv = 0;

    // While an earlier switch still waits for its acknowledgement, only the tooltips and focus
    // below are redone.
    if (!s.AwaitingTv) {
        s.FmDigitStep = 0;
        // The choice is stored as the numeric Source value, for example 4 for air.
        ctx.settings.WriteText("ZuntoCrossbar", "InputSource", std::to_string(static_cast<int>(src.source)));
        const platform::WindowId tvWindow = ctx.tv.Find();
        s.AwaitingTv = 1;
        // started means no TV window was found, so one is launched below instead of being sent the
        // command.
        const bool started = tvWindow == 0;
        if (!started) {
            SetModeFlags(s, src);
            // For FM, the mixer is silenced while the TV window is hidden and switched, then set
            // back to Volume.
            if (fm) {
                ctx.mixer.SetMixerVolume(0);
                ctx.windows.Show(tvWindow, win::kSwHide);
                ctx.tv.Send(src.tvCommand);
                ctx.mixer.SetMixerVolume(s.Volume);
            } else {
                ctx.tv.Send(src.tvCommand);
                // S-Video also shows the TV window; AV-in is sent without a show command.
                if (src.source == Source::SVideo) ctx.windows.Show(tvWindow, win::kSwShow);
            }
        } else {
            // A newly started TV window opens visible for the video inputs and hidden for tuner
            // and FM. Standby is cleared only on this path.
            const bool shown = src.source == Source::AvIn || src.source == Source::SVideo;
            ctx.tv.Start(shown ? win::kSwShow : win::kSwHide);
            SetModeFlags(s, src);
            s.Standby = 0;
            ctx.tv.Find();
        }

        if (tuner) {
            // Each band keeps its own channel under TVTuner; the chosen one is copied to TVChannel
            // as the current channel.
            s.ChannelNow = ReadInt(ctx.settings, "TVTuner", src.source == Source::Air ? "TVChannelAir" : "TVChannelCable", 0);
            ctx.settings.WriteText("TVTuner", "TVChannel", std::to_string(s.ChannelNow));
            ctx.parts.DrawModeLabel(LcdLabel::Channel);
            ctx.parts.DrawChannelNumber(s.ChannelNow);
        } else if (fm) {
            // Only the low 16 bits of the stored frequency are kept; a missing key gives 0.
            s.FmFrequency = static_cast<std::int32_t>(ctx.settings.ReadInt("TVTuner", "FMChannel", 0) & 0xFFFF);
            ctx.parts.DrawModeLabel(LcdLabel::Fm);
            ctx.parts.DrawFmFrequency(s.FmFrequency);
        } else {
            ctx.parts.DrawModeLabel(LcdLabel::VideoIn);
        }

        // An automatic first scan is offered only when the TV window was just started for a tuner
        // band. The scan command is posted after a wait of kFirstScanWaitMs.
        if (tuner && started && FirstScanWanted(ctx, src.source)) {
            ctx.clock.SleepMs(kFirstScanWaitMs);
            ctx.PostToSelf(cmd::kScan);
        }
        ctx.parts.DrawSourceIndicator(src.source);
        if (s.ChannelListOpen) ctx.channels.RefreshList();
    }

    // In every case: the channel buttons' tooltips follow the band.
    const std::string section =
        std::to_string(static_cast<std::int32_t>(ctx.panelIni.ReadInt("Panel", "PanelNow", 1))) + "PANEL_BTN";
    // The section is the skin number from PanelNow followed by PANEL_BTN, for example 2PANEL_BTN.
    // FM gets frequency labels and the other sources channel labels, each with an English default.
    if (fm) {
        ctx.parts.SetChannelTooltips(ctx.panelIni.ReadText(section, "IDS_FREQDOWN", "Frequency Down", 260),
                                     ctx.panelIni.ReadText(section, "IDS_FREQUP", "Frequency Up", 260));
    } else {
        ctx.parts.SetChannelTooltips(ctx.panelIni.ReadText(section, "IDS_CHDOWN", "Channel down", 260),
                                     ctx.panelIni.ReadText(section, "IDS_CHUP", "Channel up", 260));
    }
    ctx.parts.RecreateTooltips();
    ctx.windows.SetFocus(ctx.panel);

    // The video inputs have no channels, so an open channel list is toggled shut. FM with an empty
    // station list gets a scan after the same wait.
    if (src.source == Source::AvIn || src.source == Source::SVideo) {
        if (s.ChannelListOpen) ctx.SendToSelf(cmd::kChannelList);
    } else if (fm && ReadText(ctx.settings, "CHANNELLISTFM", "FM").empty()) {
        ctx.clock.SleepMs(kFirstScanWaitMs);
        ctx.PostToSelf(cmd::kScan);
    }
}

// Key I: the next source in the order FM, air, cable, AV-in, S-Video.
void CycleSource(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    // Refused in standby or without a TV window.
    if (s.Standby || !ctx.tv.Exists()) return;
    // The commands of the sources that follow codes 1..4.
    static constexpr std::uint16_t kNext[] = {cmd::kSourceAir, cmd::kSourceCable, cmd::kSourceAvIn,
                                              cmd::kSourceSVideo};
    // The source switch itself sets SourceCode when it goes through: a switch
    // the panel refuses (still waiting for the TV window, a scan) leaves the
    // source and its code as they were.
    if (s.SourceCode >= 1 && s.SourceCode <= 4) {
        // Example: SourceCode 3 (cable) posts kNext[2], the AV-in command.
        ctx.PostToSelf(kNext[s.SourceCode - 1]);
    } else if (s.SourceCode == 5) {
        // From S-Video the next source is FM when supported, else air; the support query goes out
        // before FmSupported is read.
        ctx.tv.Send(cmd::kFmSupport);
        ctx.PostToSelf(s.FmSupported ? cmd::kSourceFm : cmd::kSourceAir);
    }
}

// --- Panel visibility ------------------------------------------------------------------

void ShowOrHidePanel(PanelContext& ctx) {
    // Toggles the panel; nothing happens during a scan. Hiding also hides the file list, and
    // showing brings the file list back only if it was open.
    PanelSession& s = ctx.s;
    if (s.Scanning()) return;
    if (s.PanelShown) {
        ShowIf(ctx, s.FileListWindow, win::kSwHide);
        ctx.windows.Show(ctx.panel, win::kSwHide);
        s.PanelShown = 0;
    } else {
        ShowIf(ctx, s.FileListWindow, s.FileListOpen ? win::kSwShow : win::kSwHide);
        ctx.windows.Show(ctx.panel, win::kSwShow);
        s.PanelShown = 1;
        ctx.windows.SetForeground(ctx.panel);
        // With no TV window running, PostSourceCommand is called to reselect the source.
        if (!ctx.tv.Exists()) PostSourceCommand(ctx);
    }
}

// Hides the panel and both lists and closes the TV window. Standby = 1 makes most handlers ignore
// their commands until a source switch that starts the TV window clears it.
void Standby(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.Scanning()) return;
    // Posted, so the file list toggles shut after this handler; the channel list below is toggled
    // synchronously.
    if (s.FileListOpen) ctx.PostToSelf(cmd::kFileList);
    // Checked before anything is hidden; only a running TV window is asked to close.
    const bool tvRunning = ctx.tv.Exists();
    s.PanelShown = 0;
    ctx.windows.Show(ctx.panel, win::kSwHide);
    ShowIf(ctx, s.FileListWindow, win::kSwHide);
    s.Standby = 1;
    if (tvRunning) ctx.tv.PostWindowMessage(win::kWmClose);
    if (s.ChannelListOpen) ctx.SendToSelf(cmd::kChannelList);
    ShowIf(ctx, s.ChannelListWindow, win::kSwHide);
}

// Stores the four picture values, closes the TV window, then tears the panel down through
// OnDestroy. Sound values are not written here; SoundStep stores them on each step.
void ClosePanel(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.Scanning()) return;
    ctx.settings.WriteText("VideoProcAmp", "BrightnessValue", std::to_string(s.Brightness));
    ctx.settings.WriteText("VideoProcAmp", "ContrastValue", std::to_string(s.Contrast));
    ctx.settings.WriteText("VideoProcAmp", "HueValue", std::to_string(s.Hue));
    ctx.settings.WriteText("VideoProcAmp", "SaturationValue", std::to_string(s.Saturation));
    ctx.tv.PostWindowMessage(win::kWmClose);
    OnDestroy(ctx);
}

// lParam 1 hides both lists; any other value shows again those that are open. In every case
// AlwaysOnTop is reapplied to the panel and the TV window.
void ListWindowsRequest(PanelContext& ctx, std::intptr_t lParam) {
    PanelSession& s = ctx.s;
    s.ListHidden = static_cast<std::int32_t>(lParam);
    if (lParam == 1) {
        ShowIf(ctx, s.FileListWindow, win::kSwHide);
        ShowIf(ctx, s.ChannelListWindow, win::kSwHide);
    } else {
        if (s.FileListOpen) ShowIf(ctx, s.FileListWindow, win::kSwShow);
        if (s.ChannelListOpen) ShowIf(ctx, s.ChannelListWindow, win::kSwShow);
    }
    // For skins 3 to 5, the TV window's topmost state is cleared first; the last line sets it
    // again from AlwaysOnTop.
    if (s.SkinNumber >= 3 && s.SkinNumber <= 5) {
        if (const platform::WindowId tvWindow = ctx.tv.Find()) ctx.windows.SetTopmost(tvWindow, false);
    }
    const bool top = ReadText(ctx.settings, "vemla", "AlwaysOnTop") == "TRUE";
    ctx.windows.SetTopmost(ctx.panel, top);
    if (const platform::WindowId tvWindow = ctx.tv.Find()) ctx.windows.SetTopmost(tvWindow, top);
}

// --- Outside programs ----------------------------------------------------------------

void ScheduleRecording(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.Standby || s.SchedulerLaunched) return;
    // SchedulerLaunched records whether the schedule window was already up before this launch; the
    // program is started either way.
    s.SchedulerLaunched = ctx.windows.Find("", tvlink::ScheduleWindowTitle(ctx.panelIni)) != 0 ? 1 : 0;
    ctx.processes.Run(tvlink::ProgramCommandLine(tvlink::InstallationDirectory(ctx.winIni, ctx.files), "Vespero.exe"),
                      win::kSwShow);
}

// A non-zero lParam asks for FM support, which is refreshed from the TV window and passed on. Zero
// asks whether recording is allowed, answered 1 only when neither recording nor time-shift runs.
// Without a schedule window nothing is sent.
void ScheduleQuery(PanelContext& ctx, std::intptr_t lParam) {
    PanelSession& s = ctx.s;
    const platform::WindowId schedule = ctx.windows.Find("", tvlink::ScheduleWindowTitle(ctx.panelIni));
    if (lParam != 0) {
        ctx.tv.Send(cmd::kFmSupport);
        if (schedule) ctx.windows.Send(schedule, ids::schedule::kFmSupport, static_cast<std::uintptr_t>(s.FmSupported), 0);
    } else if (schedule) {
        ctx.windows.Send(schedule, ids::schedule::kRecordingAllowed, (s.Recording || s.TimeShifting) ? 0 : 1, 0);
    }
}

// Opens the skin's [Panel] nPANEL_HTTP address in the browser whose directory the App Paths
// registry key gives; without that key nothing happens.
void OpenWebSite(PanelContext& ctx) {
    const std::string address =
        ctx.panelIni.ReadText("Panel", std::to_string(ctx.s.SkinNumber) + "PANEL_HTTP", "", 260);
    const auto root = platform::RegRoot::LocalMachine;
    if (!ctx.registry.KeyExists(root, kAppPathsIexplore)) return;
    std::string directory = ctx.registry.ReadString(root, kAppPathsIexplore, "Path").value_or("");
    // Only the text before the first semicolon is kept: a Path of "a;b" becomes "a", and with no
    // semicolon the whole string stays.
    directory = directory.substr(0, directory.find(';'));
    ctx.processes.Run(tvlink::ProgramCommandLine(directory, "iexplore.exe", address), win::kSwShow);
    ctx.windows.SetForeground(ctx.panel);
}

// Sends the time-shift start time to the playback window as three WM_COMMAND posts, seconds first
// and hours last, each carrying its value as lParam. Without that window nothing is sent.
void TimeShiftStartToPlayback(PanelContext& ctx) {
    const platform::WindowId playback = ctx.windows.Find(kPlaybackClass, kPlaybackTitle);
    if (playback == 0) return;
    const TimeOfDay& t = ctx.s.TimeShiftStart;
    ctx.windows.Post(playback, win::kWmCommand, win::MakeCommandWParam(ids::playback::kTimeShiftSecond), t.second);
    ctx.windows.Post(playback, win::kWmCommand, win::MakeCommandWParam(ids::playback::kTimeShiftMinute), t.minute);
    ctx.windows.Post(playback, win::kWmCommand, win::MakeCommandWParam(ids::playback::kTimeShiftHour), t.hour);
}


// --- Handlers the command table names --------------------------------------------------

void HidePanel(PanelContext& ctx) {
    // Minimizes the panel. A found TV window is hidden on FM and otherwise posted its own minimize
    // command; nothing happens during a scan.
    PanelSession& s = ctx.s;
    if (s.Scanning()) return;
    if (const platform::WindowId tvWindow = ctx.tv.Find()) {
        if (s.FmMode) {
            ctx.windows.Show(tvWindow, win::kSwHide);
        } else {
            ctx.tv.Post(tvcmd::kMinimize);
        }
    }
    ctx.windows.Show(ctx.panel, win::kSwMinimize);
}

void Preview(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    // Preview needs a tuner source, no scan and no pending switch. AwaitingTv then holds back
    // later switches and digits until kAcknowledge, and PreviewOn stays set until kPreviewEnded.
    if (s.Standby || s.VideoInMode || s.FmMode || s.Scanning() || s.AwaitingTv) return;
    // Without a TV window nobody would ever end the preview.
    const platform::WindowId tvWindow = ctx.tv.Find();
    if (tvWindow == 0) return;
    s.AwaitingTv = 1;
    ctx.windows.SetFocus(tvWindow);
    s.PreviewOn = 1;
    ctx.tv.Post(tvcmd::kPreview);
}

// Full screen is a double-click posted to the TV window after it gets the focus; an open channel
// list is toggled shut first.
void FullScreen(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.Standby || s.FmMode) return;
    if (s.ChannelListOpen) ctx.SendToSelf(cmd::kChannelList);
    ctx.windows.SetFocus(ctx.tv.Find());
    ctx.tv.PostWindowMessage(win::kWmLButtonDblClk, 0, 0);
}

// Shows and repaints the panel, reselecting the source when no TV window runs; refused during a
// scan.
void OpenTv(PanelContext& ctx) {
    PanelSession& s = ctx.s;
    if (s.Scanning()) return;
    ctx.windows.Show(ctx.panel, win::kSwShow);
    s.PanelShown = 1;
    if (!ctx.tv.Exists()) PostSourceCommand(ctx);
    ctx.parts.RepaintPanel();
}

// An lParam of 0 silences the mixer; any other value restores Volume unless mute is on.
void MixerVolumeRequest(PanelContext& ctx, std::intptr_t lParam) {
    if (lParam == 0) {
        ctx.mixer.SetMixerVolume(0);
    } else if (!ctx.s.Muted) {
        ctx.mixer.SetMixerVolume(ctx.s.Volume);
    }
}

// --- The command table ----------------------------------------------------------------

using Handler = void (*)(PanelContext& ctx, std::uint16_t id, std::intptr_t lParam);

// One row per command, or per run of commands that share a handler.
struct Route {
    // first..last is an inclusive run of identifiers sharing the handler; a single command has
    // first == last.
    std::uint16_t first;
    std::uint16_t last;
    Handler handler;
};

// Truncates lParam to the 32-bit value the session fields and drawing calls take.
std::int32_t Value(std::intptr_t lParam) { return static_cast<std::int32_t>(lParam); }

// The rows stay in ascending order of their identifiers.
constexpr Route kRoutes[] = {
    {cmd::kDestroy, cmd::kDestroy,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { if (!c.s.Scanning()) c.host.DestroyPanel(); }},
    {cmd::kShowHidePanel, cmd::kShowHidePanel, [](PanelContext& c, std::uint16_t, std::intptr_t) { ShowOrHidePanel(c); }},
    {cmd::kClose, cmd::kClose, [](PanelContext& c, std::uint16_t, std::intptr_t) { ClosePanel(c); }},
    {cmd::kFileEdit, cmd::kFileDeleteAll,
     [](PanelContext& c, std::uint16_t id, std::intptr_t) { c.captureFiles.Command(id); }},
    {cmd::kAbout, cmd::kAbout, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.parts.ShowAboutBox(); }},
    {cmd::kVolumeDown, cmd::kVolumeUp,
     [](PanelContext& c, std::uint16_t id, std::intptr_t) { VolumeStep(c, id == cmd::kVolumeUp); }},
    {cmd::kChannelDown, cmd::kChannelUp,
     [](PanelContext& c, std::uint16_t id, std::intptr_t) { c.channels.StepCommand(id == cmd::kChannelUp); }},
    {cmd::kHidePanel, cmd::kHidePanel, [](PanelContext& c, std::uint16_t, std::intptr_t) { HidePanel(c); }},
    {cmd::kAddChannel, cmd::kAddChannel, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.channels.AddCurrent(); }},
    {cmd::kRemoveChannel, cmd::kRemoveChannel,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { c.channels.RemoveCurrent(); }},
    {cmd::kRecord, cmd::kRecord, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.capture.Record(); }},
    {cmd::kPlay, cmd::kPlay, [](PanelContext& c, std::uint16_t id, std::intptr_t) { c.capture.Transport(id); }},
    {cmd::kStandby, cmd::kStandby, [](PanelContext& c, std::uint16_t, std::intptr_t) { Standby(c); }},
    {cmd::kForward, cmd::kStop, [](PanelContext& c, std::uint16_t id, std::intptr_t) { c.capture.Transport(id); }},
    {cmd::kMute, cmd::kMute, [](PanelContext& c, std::uint16_t, std::intptr_t) { Mute(c); }},
    {cmd::kTimeShift, cmd::kTimeShift, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.capture.TimeShift(); }},
    {cmd::kSnapshot, cmd::kSnapshot, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.capture.Snapshot(); }},
    {cmd::kScheduleRecording, cmd::kScheduleRecording,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { ScheduleRecording(c); }},
    {cmd::kPreview, cmd::kPreview, [](PanelContext& c, std::uint16_t, std::intptr_t) { Preview(c); }},
    {cmd::kSettings, cmd::kSettings,
     [](PanelContext& c, std::uint16_t, std::intptr_t) {
         // The settings sheet is refused in standby, on FM and while scanning.
         if (!c.s.Standby && !c.s.FmMode && !c.s.Scanning()) c.parts.ShowSettingsSheet();
     }},
    {cmd::kScan, cmd::kScan, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.scanning.ScanCommand(); }},
    {cmd::kNextSkin, cmd::kNextSkin, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.parts.ChangeSkin(); }},
    {cmd::kDigit0, cmd::kDigit9,
     [](PanelContext& c, std::uint16_t id, std::intptr_t) {
         // The digit is id minus kDigit0, so kDigit7 gives 7. It is refused in standby or while a
         // switch waits for the TV window.
         if (!c.s.Standby && !c.s.AwaitingTv) c.channels.DigitEntry(id - cmd::kDigit0);
     }},
    {cmd::kScanProgress, cmd::kScanProgress,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.scanning.Progress(Value(v)); }},
    {cmd::kScanEnded, cmd::kScanEnded, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.scanning.Ended(); }},
    {cmd::kRecall, cmd::kRecall, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.channels.Recall(); }},
    {cmd::kAcknowledge, cmd::kAcknowledge, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.s.AwaitingTv = 0; }},
    {cmd::kRecordingState, cmd::kRecordingState,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.s.Recording = Value(v) != 0 ? 1 : 0; }},
    {cmd::kPreviewEnded, cmd::kPreviewEnded, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.s.PreviewOn = 0; }},
    {cmd::kSchedulerClosed, cmd::kSchedulerClosed,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { c.s.SchedulerLaunched = 0; }},
    {cmd::kFileList, cmd::kFileList, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.captureFiles.Toggle(); }},
    {cmd::kFileListEmail, cmd::kFileListMovieEdit,
     [](PanelContext& c, std::uint16_t id, std::intptr_t) { c.captureFiles.Command(id); }},
    {cmd::kTeletext, cmd::kTeletext, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.capture.Teletext(); }},
    {cmd::kAudioSettings, cmd::kAudioSettings,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { c.parts.ShowAudioDialog(); }},
    {cmd::kCapturedFile, cmd::kCapturedFile,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { c.captureFiles.AddAnnounced(); }},
    {cmd::kFileListClosed, cmd::kFileListClosed,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { c.s.FileListOpen = 0; }},
    {cmd::kFileSize, cmd::kFileSize,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.parts.DrawFileSize(Value(v)); }},
    {cmd::kTimeShiftKnob, cmd::kTimeShiftKnob,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.capture.PlaceTimeShiftKnob(v); }},
    {cmd::kCaptureTime, cmd::kCaptureTime,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.parts.DrawCaptureTime(Value(v) / 1000); }},
    {cmd::kCaptureEnded, cmd::kCaptureEnded,
     [](PanelContext& c, std::uint16_t, std::intptr_t) {
         // A finished capture makes the record toggle usable again and clears the size and time
         // read-outs.
         c.s.RecordToggleReady = 1;
         c.parts.DrawFileSize(0);
         c.parts.DrawCaptureTime(0);
     }},
    {cmd::kSnapshotDone, cmd::kSnapshotDone, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.s.SnapshotPending = 0; }},
    {cmd::kTimeShiftTime, cmd::kTimeShiftTime,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) {
         // Moves the bar knob in 6-second steps, so 60 gives position 9. During playback the knob
         // is left to the playback commands.
         c.parts.DrawCaptureTime(Value(v));
         if (!c.s.PlayingBack) c.PostToSelf(cmd::kTimeShiftKnob, Value(v) / 6 - 1);
     }},
    {cmd::kChannelList, cmd::kChannelList, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.channels.ToggleList(); }},
    {cmd::kOtherBand, cmd::kOtherBand,
     [](PanelContext& c, std::uint16_t, std::intptr_t) {
         // Switches to the tuner band not in use: from cable (AirMode 0) to air, and from air to
         // cable.
         if (c.s.FmMode || c.s.Standby || !c.tv.Exists()) return;
         c.PostToSelf(c.s.AirMode == 0 ? cmd::kSourceAir : cmd::kSourceCable);
     }},
    {cmd::kCycleSource, cmd::kCycleSource, [](PanelContext& c, std::uint16_t, std::intptr_t) { CycleSource(c); }},
    {cmd::kSoundAdjust, cmd::kSoundAdjust, [](PanelContext& c, std::uint16_t, std::intptr_t) { SoundAdjustKey(c); }},
    {cmd::kPictureAdjust, cmd::kPictureAdjust, [](PanelContext& c, std::uint16_t, std::intptr_t) { PictureAdjustKey(c); }},
    {cmd::kAudioReception, cmd::kAudioReception,
     [](PanelContext& c, std::uint16_t, std::intptr_t) {
         if (!c.s.FmMode && !c.s.Standby) c.tv.Send(tvcmd::kAudioReception, 0);
     }},
    {cmd::kUpKey, cmd::kDownKey,
     [](PanelContext& c, std::uint16_t id, std::intptr_t) { UpDownKey(c, id == cmd::kUpKey); }},
    {cmd::kFullScreen, cmd::kFullScreen, [](PanelContext& c, std::uint16_t, std::intptr_t) { FullScreen(c); }},
    {cmd::kListWindows, cmd::kListWindows,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { ListWindowsRequest(c, v); }},
    {cmd::kPlaybackKnob, cmd::kPlaybackKnob,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.capture.PlacePlaybackKnob(Value(v)); }},
    {cmd::kScheduleQuery, cmd::kScheduleQuery, [](PanelContext& c, std::uint16_t, std::intptr_t v) { ScheduleQuery(c, v); }},
    {cmd::kSchedulerPresent, cmd::kSchedulerPresent,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.s.SchedulerPresent = Value(v); }},
    {cmd::kChannelChanged, cmd::kChannelChanged,
     [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.channels.TunedByTvWindow(Value(v)); }},
    {cmd::kAudioModes, cmd::kAudioModes, [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.s.AudioModeMask = Value(v); }},
    {cmd::kFmSupport, cmd::kFmSupport, [](PanelContext& c, std::uint16_t, std::intptr_t v) { c.s.FmSupported = Value(v); }},
    {cmd::kReselectSource, cmd::kReselectSource, [](PanelContext& c, std::uint16_t, std::intptr_t) { PostSourceCommand(c); }},
    {cmd::kOpenTv, cmd::kOpenTv, [](PanelContext& c, std::uint16_t, std::intptr_t) { OpenTv(c); }},
    {cmd::kWebsite, cmd::kWebsite, [](PanelContext& c, std::uint16_t, std::intptr_t) { OpenWebSite(c); }},
    {cmd::kRefreshChannelList, cmd::kRefreshChannelList,
     [](PanelContext& c, std::uint16_t, std::intptr_t) {
         if (c.s.ChannelListOpen) c.channels.RefreshList();
     }},
    {cmd::kTimeShiftStartQuery, cmd::kTimeShiftStartQuery,
     [](PanelContext& c, std::uint16_t, std::intptr_t) { TimeShiftStartToPlayback(c); }},
    // The Audio dialog is modal and keeps nothing between two openings (each
    // reads the stored values afresh): its closing notice is taken, with
    // nothing left to do.
    {cmd::kAudioDialogClosed, cmd::kAudioDialogClosed, [](PanelContext&, std::uint16_t, std::intptr_t) {}},
    {cmd::kTvPageClosed, cmd::kTvPageClosed, [](PanelContext& c, std::uint16_t, std::intptr_t) { c.parts.ClearTvPageFlag(); }},
    {cmd::kRecordPageValueA, cmd::kRecordPageValueB,
     [](PanelContext& c, std::uint16_t id, std::intptr_t v) { c.parts.StoreRecordPageValue(id, v); }},
    {cmd::kMixerVolume, cmd::kMixerVolume, [](PanelContext& c, std::uint16_t, std::intptr_t v) { MixerVolumeRequest(c, v); }},
};

// Binary search for the row whose range holds id. lower_bound finds the first row with last >= id,
// and id must also be >= that row's first; an id falling between two rows lands on the later row,
// fails that check and gives nullptr.
const Route* RouteOf(std::uint16_t id) {
    const auto* end = std::end(kRoutes);
    const auto* it = std::lower_bound(std::begin(kRoutes), end, id,
                                      [](const Route& r, std::uint16_t value) { return r.last < value; });
    return it != end && id >= it->first ? it : nullptr;
}

// True when every row has first <= last and starts after the previous row ends, which RouteOf's
// search relies on.
constexpr bool RoutesAscend() {
    for (std::size_t i = 0; i < std::size(kRoutes); ++i) {
        if (kRoutes[i].first > kRoutes[i].last) return false;
        if (i > 0 && kRoutes[i - 1].last >= kRoutes[i].first) return false;
    }
    return true;
}
static_assert(RoutesAscend(), "the command table must stay in ascending order without overlaps");

}  // namespace

// The gates apply in turn: time-shift and playback each allow only their lists, transport needs
// one of them, and recording allows only its list. A command must pass every gate that applies, so
// with recording and time-shift together only volume, Up, Down and full screen pass.
bool PassesGates(const PanelSession& s, std::uint16_t id) {
    if (s.TimeShifting && !In(kTimeShiftPass, id)) return false;
    if (s.PlayingBack && !In(kPlaybackPass, id)) return false;
    if (!s.TimeShifting && !s.PlayingBack && In(kTransport, id)) return false;
    if (s.Recording && !In(kRecordingPass, id)) return false;
    return true;
}

bool Dispatch(PanelContext& ctx, std::uint16_t id, std::intptr_t lParam) {
    // A gated command counts as handled, so it is dropped instead of being passed on.
    if (!PassesGates(ctx.s, id)) return true;
    // Source commands are found in kSources before the route table, so they need no rows there.
    if (const SourceInfo* src = SourceByCommand(id)) {
        SwitchSource(ctx, *src);
        return true;
    }
    const Route* route = RouteOf(id);
    // false tells the caller that the id is none of the panel's commands.
    if (route == nullptr) return false;
    route->handler(ctx, id, lParam);
    return true;
}

// Every identifier Dispatch can act on, sorted with duplicates removed: the five source commands
// plus each id of every route range.
std::vector<std::uint16_t> RoutedCommands() {
    std::vector<std::uint16_t> ids;
    for (const SourceInfo& src : kSources) ids.push_back(src.command);
    for (const Route& r : kRoutes) {
        // The counter is 32-bit so that a range ending at 65535 stops instead of wrapping back to
        // 0.
        for (std::uint32_t id = r.first; id <= r.last; ++id) ids.push_back(static_cast<std::uint16_t>(id));
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void OnTimer(PanelContext& ctx, std::uint32_t id) {
    PanelSession& s = ctx.s;
    PanelParts& parts = ctx.parts;
    // One-shot timers are stopped as they fire.
    auto once = [&] { ctx.timers.Stop(ctx.panel, id); };
    switch (id) {
        case timer::kButtonRepeat:
            parts.ButtonRepeatTimer();
            break;
        case timer::kNumberEntry:
            once();
            ctx.channels.CommitNumber();
            break;
        case timer::kChannelDown:
        case timer::kChannelUp:
            once();
            ctx.channels.ChannelStep(id == timer::kChannelUp);
            break;
        // EndPictureAdjust stops this timer itself, as EndSoundAdjust does for the sound one.
        case timer::kPictureEnd:
            EndPictureAdjust(ctx);
            break;
        case timer::kSoundEnd:
            EndSoundAdjust(ctx);
            break;
        case timer::kPictureDown:
        case timer::kPictureUp:
            once();
            PictureStep(ctx, id == timer::kPictureUp);
            break;
        case timer::kSoundDown:
        case timer::kSoundUp:
            once();
            SoundStep(ctx, id == timer::kSoundUp);
            break;
        case timer::kFmUp:
        case timer::kFmDown:
            once();
            ctx.channels.FmStep(id == timer::kFmUp);
            break;
        case timer::kTimeShiftBar:
            ctx.capture.BarTimer();
            break;
        case timer::kSeekSettle:
            once();
            s.SeekPending = 0;
            break;
        case timer::kDeviceCheck:  // keeps running
            // Started by OnDeviceChange; once the TV window is gone, the panel posts itself
            // kClose.
            if (!ctx.tv.Exists()) ctx.PostToSelf(cmd::kClose);
            break;
        case timer::kRecordReady:
            once();
            // The record toggle may act again once this delay has run out.
            s.RecordToggleReady = 1;
            break;
        case timer::kClock:
            parts.DrawClock();
            break;
        default:
            break;
    }
}

void OnHotkey(PanelContext& ctx, int id) {
    PanelSession& s = ctx.s;
    // Only hot key 0 is handled, and not while anything Busy runs or a switch waits.
    if (id != 0 || s.Busy() || s.AwaitingTv) return;
    // Outside standby it enters standby and hides the panel; in standby it shows the panel, queues
    // a repaint and reselects the source.
    if (!s.Standby) {
        ctx.SendToSelf(cmd::kStandby);
        s.PanelShown = 0;
        ctx.windows.Show(ctx.panel, win::kSwHide);
    } else {
        ctx.windows.Show(ctx.panel, win::kSwShow);
        ctx.windows.Post(ctx.panel, win::kWmPaint, 0, 0);
        s.PanelShown = 1;
        ctx.windows.SetForeground(ctx.panel);
        PostSourceCommand(ctx);
    }
}

// Each device change restarts the periodic check, which runs until the timer is stopped elsewhere.
void OnDeviceChange(PanelContext& ctx) { ctx.timers.Start(ctx.panel, timer::kDeviceCheck, kDeviceCheckMs); }

}  // namespace core
