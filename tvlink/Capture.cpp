/*
 * Carries out the panel's side of recording, time-shift, playback, snapshots and Teletext: each
 * Capture method checks flags in the shared PanelSession, messages the TV window through e_.tv or
 * the playback program through its window, and redraws through e_.view. TimeShift stores the start
 * time and arms the bar timer, and BarTimer re-arms itself each tick and recomputes the scale and
 * fill until TimeShifting is cleared. Stop ends either playback or time-shift and may delete the
 * time-shift file. Record clears RecordToggleReady, and in this file only TvWindowLost sets it
 * back. Before recording or time-shifting, EnoughSpace must pass.
 */
#include "tvlink/Capture.h"

#include <algorithm>
#include <cctype>

#include "common/Ids.h"
#include "platform/WinConst.h"

namespace tvlink {

namespace {

namespace win = platform::win;
namespace cmd = ids::cmd;

// PlaybackWindow needs both this class and this title to match before any transport command is
// delivered.
constexpr char kPlaybackClass[] = "ZolvaneMediaPlayer";
constexpr char kPlaybackTitle[] = "Zolvane Media Player";
// Read limit for every path or directory text taken from an INI here.
constexpr std::size_t kPathCapacity = 260;

// Scale thresholds of the time-shift bar (6-second units): the first scale
// whose threshold the elapsed time does not exceed.
struct ScaleStep {
    // Inclusive upper bound, in 6-second units.
    int threshold;
    int scale;
};
// ScaleFor takes the first row that fits, so rows must rise. Each scale exceeds its threshold, so
// the filled part stays shorter than the bar.
constexpr ScaleStep kScales[] = {{50, 100},     {100, 200},     {200, 300},     {300, 600},    {600, 1200},
                                 {1200, 2400},  {2400, 4800},   {4800, 9600},   {9600, 19200}, {19200, 38400},
                                 {38400, 76800}, {76800, 153600}, {153600, 307200}};
// Used past 153600 units.
constexpr int kLargestScale = 614400;

// Reads with an empty default, so an empty result means a missing or empty key.
std::string Text(platform::ProfileStore& ini, const char* section, const char* key) {
    return ini.ReadText(section, key, "", kPathCapacity);
}

// Only the text after the last dot counts, so "C:\a.b\file" yields ".b\file" and is not a picture.
bool IsPicture(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".bmp";
}

}  // namespace

// "C:\cap\a.avi" gives "C:\cap\", keeping the backslash; "\a.avi" is returned whole because index
// 0 is never tested.
std::string DirectoryOf(const std::string& path) {
    // The last backslash, looked for from the end down to the second character.
    for (std::size_t i = path.size(); i-- > 1;) {
        if (path[i] == '\\') return path.substr(0, i + 1);
    }
    return path;
}

bool EnoughSpace(platform::ProfileStore& settings, platform::Files& files, const std::string& path) {
    // The text read only tells whether the key is set; when it is, its integer value (default 0)
    // is the threshold.
    const std::string wanted = Text(settings, "vemla", "DiskFreeSpace");
    const std::uint64_t threshold =
        wanted.empty() ? kDefaultFreeMb : static_cast<std::uint32_t>(settings.ReadInt("vemla", "DiskFreeSpace", 0));
    // Unknown free space counts as 0 MB, so the check then fails; >>20 turns bytes into MB.
    const std::uint64_t freeMb =
        static_cast<std::uint32_t>(files.FreeBytes(DirectoryOf(path)).value_or(0) >> 20);
    // Example: with DiskFreeSpace empty, 600 MB must be free.
    return freeMb >= threshold + kFreeMarginMb;
}

std::string ScheduleWindowTitle(platform::ProfileStore& panelIni) {
    return panelIni.ReadText("Panel", "IDS_VESPERO_DIALOG", "Schedule Recording Settings", 50);
}

int ElapsedUnits(const core::TimeOfDay& start, const platform::LocalTime& now) {
    // Example: start 23:50:00, now 00:10:30 gives hour 24, (10 + 60 - 50) * 60 + 30 = 1230 s, so
    // 205 units. A time earlier in the start hour gives a negative result, which callers clamp to
    // 0.
    const int hour = now.hour < start.hour ? now.hour + 24 : now.hour;
    return ((now.minute + (hour - start.hour) * 60 - start.minute) * 60 + now.second - start.second) / 6;
}

int ScaleFor(int elapsedUnits) {
    // Example: 205 units passes 50, 100 and 200 but fits under 300, so the scale is 600.
    for (const ScaleStep& s : kScales) {
        if (elapsedUnits <= s.threshold) return s.scale;
    }
    return kLargestScale;
}

// --- Recording ------------------------------------------------------------------------

void Capture::TellScheduler() {
    // The empty class matches any class, so only the title from scheduleTitle decides.
    if (const platform::WindowId schedule = e_.windows.Find("", e_.scheduleTitle())) {
        e_.windows.Post(schedule, ids::schedule::kRecordingEnded, 0, 0);
    }
}

void Capture::Record() {
    core::PanelSession& s = e_.s;
    if (s.Standby || s.Scanning() || s.SnapshotPending) return;
    // Only a start shows the TV window and arms the ready timer; the timer is armed before the
    // space check, so it runs even when the start is refused.
    if (!s.Recording) {
        if (const platform::WindowId tv = e_.tv.Find(); tv != 0 && !s.FmMode) e_.windows.Show(tv, win::kSwShowNormal);
        e_.timers.Start(e_.panel, ids::timer::kRecordReady, kRecordReadyMs);
        if (!EnoughSpace(e_.settings, e_.files, Text(e_.settings, "vemla", "CaptureFile"))) {
            // Told so the scheduler does not count on a recording that never started.
            if (s.SchedulerPresent) TellScheduler();
            e_.view.Message(kNoDiskSpaceText, kNoDiskSpaceCaption, true);
            return;
        }
    }
    // The channel list closes by sending the panel its own toggle command, synchronously, before
    // the toggle.
    if (s.ChannelListOpen) {
        e_.windows.Send(e_.panel, win::kWmCommand, win::MakeCommandWParam(cmd::kChannelList), 0);
    }
    // On a stop, the scheduler learns the recording ended.
    if (s.Recording && s.SchedulerPresent) TellScheduler();
    if (e_.tv.Find() == 0) return;
    if (!s.RecordToggleReady) return;  // a second press within the wait does nothing
    const int recording = s.Recording ? 0 : 1;
    s.RecordToggleReady = 0;
    s.Recording = recording;
    e_.view.DrawRecordState(recording != 0);
    // The new state is sent synchronously before the toggle is posted, so the TV window has it
    // first.
    e_.tv.Send(ids::tv::kRecordState, recording);
    e_.tv.Post(ids::tv::kRecordToggle);
}

// --- Time-shift ----------------------------------------------------------------------------

void Capture::TimeShift() {
    core::PanelSession& s = e_.s;
    // Only inputs 3 and 4 allow time-shift; a missing key reads 1 and refuses.
    const int source = static_cast<std::int32_t>(e_.settings.ReadInt("ZuntoCrossbar", "InputSource", 1));
    if ((source != 3 && source != 4) || s.Standby || s.SnapshotPending) return;
    if (s.TimeShifting) {
        // A second press becomes a posted STOP, which runs through the panel's own command
        // handling.
        e_.windows.Post(e_.panel, win::kWmCommand, win::MakeCommandWParam(cmd::kStop), 0);
        return;
    }
    const std::string file = Text(e_.settings, "vemla", "TimeShiftFileRoot");
    if (!EnoughSpace(e_.settings, e_.files, file)) {
        e_.view.Message(kNoDiskSpaceText, kNoDiskSpaceCaption, true);
        return;
    }
    if (s.ChannelListOpen) {
        e_.windows.Send(e_.panel, win::kWmCommand, win::MakeCommandWParam(cmd::kChannelList), 0);
    }
    const bool tvRunning = e_.tv.Find() != 0;
    // Only the TV window acknowledges: without one the panel must not wait.
    if (tvRunning) s.AwaitingTv = 1;
    s.TimeShifting = 1;
    e_.setInputLineMute(1);
    const platform::LocalTime now = e_.clock.Local();
    s.TimeShiftStart = {now.hour, now.minute, now.second};
    // Any earlier time-shift file is deleted before the new one starts.
    if (!file.empty()) e_.files.Delete(file);
    if (tvRunning) {
        e_.tv.Post(ids::tv::kTimeShiftStart);
        e_.view.DrawTransport(TransportLook::Playing);
    }
    s.SliderX = e_.view.Bar().x;
    // BarTimer keeps this timer going while TimeShifting stays set.
    e_.timers.Start(e_.panel, ids::timer::kTimeShiftBar, kBarPeriodMs);
}

void Capture::BarTimer() {
    core::PanelSession& s = e_.s;
    if (!s.TimeShifting) {
        e_.timers.Stop(e_.panel, ids::timer::kTimeShiftBar);
        return;
    }
    e_.timers.Start(e_.panel, ids::timer::kTimeShiftBar, kBarPeriodMs);
    const int elapsed = ElapsedUnits(s.TimeShiftStart, e_.clock.Local());
    s.TimeShiftScale = ScaleFor(elapsed);
    const BarGeometry bar = e_.view.Bar();
    // Example: 205 units, scale 600, bar 300 px fills 205 * 300 / 600 = 102 px; 64-bit math keeps
    // the product from overflowing.
    const int filled = static_cast<int>(static_cast<long long>(std::max(elapsed, 0)) * bar.w / s.TimeShiftScale);
    // A knob past the fill is put 10 px left of its end, then held inside the bar.
    if (s.SliderX - bar.x > filled) s.SliderX = bar.x + filled - 10;
    if (s.SliderX < bar.x) s.SliderX = bar.x;
    e_.view.DrawEmptyBar();
    e_.view.DrawTimeShiftBar(filled);
}

void Capture::PlaceTimeShiftKnob(std::intptr_t units) {
    core::PanelSession& s = e_.s;
    const BarGeometry bar = e_.view.Bar();
    const long long u = std::max<std::intptr_t>(units, 0);
    // max(scale, 1) keeps this from dividing by zero before BarTimer has set a scale.
    s.SliderX = bar.x + static_cast<int>(u * bar.w / std::max(s.TimeShiftScale, 1));
    const int elapsed = ElapsedUnits(s.TimeShiftStart, e_.clock.Local());
    e_.view.DrawTimeShiftBar(
        static_cast<int>(static_cast<long long>(std::max(elapsed, 0)) * bar.w / std::max(s.TimeShiftScale, 1)));
}

void Capture::PlacePlaybackKnob(int x) {
    const BarGeometry bar = e_.view.Bar();
    // std::clamp needs low <= high, so a bar narrower than its knob clamps to bar.x.
    e_.s.SliderX = std::clamp(x, bar.x, std::max(bar.x, bar.Limit()));
    e_.view.DrawPlaybackBar(e_.s.SliderX);
}

// --- Stop and the transport -------------------------------------------------------------------

platform::WindowId Capture::PlaybackWindow() { return e_.windows.Find(kPlaybackClass, kPlaybackTitle); }

// send=true waits for the window to handle the command, false only posts it; returns false when
// the playback window is absent.
bool Capture::PlaybackCommand(std::uint16_t command, bool send) {
    const platform::WindowId w = PlaybackWindow();
    if (w == 0) return false;
    if (send) {
        e_.windows.Send(w, win::kWmCommand, win::MakeCommandWParam(command), 0);
    } else {
        e_.windows.Post(w, win::kWmCommand, win::MakeCommandWParam(command), 0);
    }
    return true;
}

void Capture::Stop() {
    core::PanelSession& s = e_.s;
    const auto postToSelf = [&](std::uint16_t id) {
        e_.windows.Post(e_.panel, win::kWmCommand, win::MakeCommandWParam(id), 0);
    };
    // Playback stop: the panel state updates only with a TV window, but the playback program is
    // told to stop either way.
    if (s.PlayingBack) {
        s.PlayingBack = 0;
        if (e_.tv.Find() != 0) {
            e_.view.DrawTransport(TransportLook::Inactive);
            postToSelf(cmd::kCaptureEnded);
            e_.settings.WriteText("vemla", "PlayBack", "0");
            e_.view.DrawEmptyBar();
            e_.tv.Post(ids::tv::kPlaybackStop);
        }
        PlaybackCommand(ids::playback::kStop, true);
        return;
    }
    // This branch runs even when nothing was time-shifting.
    s.TimeShifting = 0;
    e_.timers.Stop(e_.panel, ids::timer::kTimeShiftBar);
    postToSelf(cmd::kCaptureEnded);
    e_.view.DrawEmptyBar();
    e_.setInputLineMute(0);
    if (e_.tv.Find() != 0) {
        e_.tv.Post(ids::tv::kTimeShiftStop);
        e_.view.DrawTransport(TransportLook::Inactive);
    }
    if (PlaybackWindow() != 0) {
        // Transport ignores buttons until the acknowledgement clears AwaitingTv.
        s.AwaitingTv = 1;
        PlaybackCommand(ids::playback::kStop, true);
    }
    const std::string keep = Text(e_.settings, "vemla", "DeleteTempFile");
    // Empty or exactly "TRUE" deletes the file; any other text keeps it.
    if (keep.empty() || keep == "TRUE") {
        // The TV window needs a moment to let go of the file.
        e_.clock.SleepMs(kReleaseWaitMs);
        const std::string file = Text(e_.settings, "vemla", "TimeShiftFileRoot");
        if (!file.empty()) e_.files.Delete(file);
    }
}

void Capture::TvWindowLost() {
    core::PanelSession& s = e_.s;
    // Stop leaves Recording alone, so recording is ended separately below.
    if (s.PlayingBack || s.TimeShifting) Stop();
    if (s.Recording) {
        s.Recording = 0;
        // Ready again so the next REC press toggles; its pending ready timer is stopped.
        s.RecordToggleReady = 1;
        e_.timers.Stop(e_.panel, ids::timer::kRecordReady);
        e_.view.DrawRecordState(false);
        e_.windows.Post(e_.panel, win::kWmCommand, win::MakeCommandWParam(cmd::kCaptureEnded), 0);
    }
    s.SnapshotPending = 0;  // its picture will not come
}

void Capture::Transport(std::uint16_t command) {
    core::PanelSession& s = e_.s;
    if (command == cmd::kStop) {
        Stop();
        return;
    }
    // Every command except STOP is dropped while an acknowledgement is awaited, in standby, or
    // with no playback window.
    if (s.AwaitingTv || s.Standby || PlaybackWindow() == 0) return;
    const BarGeometry bar = e_.view.Bar();
    auto look = [&](TransportLook l) { e_.view.DrawTransport(l); };
    switch (command) {
        case cmd::kPlay:
            PlaybackCommand(ids::playback::kPlay, false);
            s.AwaitingTv = 1;
            look(TransportLook::Playing);
            break;
        case cmd::kForward:
        case cmd::kBack: {
            const bool end = command == cmd::kForward;
            // To the end is posted; to the start is sent and waits.
            PlaybackCommand(end ? ids::playback::kToTheEnd : ids::playback::kToTheStart, !end);
            s.AwaitingTv = 1;
            if (s.PlayingBack) {
                PlacePlaybackKnob(end ? bar.Limit() : bar.x);
            } else if (s.TimeShifting) {
                // Re-armed at kBarSoonMs so the bar redraws almost at once after the jump.
                e_.timers.Start(e_.panel, ids::timer::kTimeShiftBar, kBarSoonMs);
            }
            look(TransportLook::Playing);
            break;
        }
        case cmd::kPause:
            PlaybackCommand(ids::playback::kPause, false);
            s.AwaitingTv = 1;
            look(TransportLook::Paused);
            break;
        default:
            break;
    }
}

// --- Playback of a captured file ------------------------------------------------------------------

void Capture::Play(const std::string& path, bool playMovie) {
    core::PanelSession& s = e_.s;
    // A .bmp opens for Edit but is refused for Play Movie.
    if (IsPicture(path)) {
        if (playMovie) {
            e_.view.Message(kNotVideoText, "error", false);
        } else {
            e_.processes.Open(path);
        }
        return;
    }
    // Without a TV window no playback state is set, yet the size is still posted and the panel
    // focused.
    if (e_.tv.Find() != 0) {
        s.PlayingBack = 1;
        s.TimeShifting = 0;
        e_.settings.WriteText("vemla", "PlayBack", "1");
        e_.settings.WriteText("vemla", "PlayBackFileRoot", path);
        e_.view.DrawTransport(TransportLook::Playing);
        PlacePlaybackKnob(e_.view.Bar().x);
        e_.tv.Post(ids::tv::kPlaybackStart);
    }
    if (const std::optional<std::uint64_t> size = e_.files.FileSize(path)) {
        // The size is cut to its low 32 bits.
        e_.windows.Post(e_.panel, win::kWmCommand, win::MakeCommandWParam(cmd::kFileSize),
                        static_cast<std::intptr_t>(static_cast<std::uint32_t>(*size)));
    }
    e_.windows.SetForeground(e_.panel);
    e_.windows.SetFocus(e_.panel);
}

void Capture::Paint(const std::string& path) {
    if (IsPicture(path)) {
        e_.processes.Open(path);
    } else {
        e_.view.Message(kNotPictureText, "error", false);
    }
}

// --- Snapshot and Teletext ----------------------------------------------------------------------------

void Capture::Snapshot() {
    core::PanelSession& s = e_.s;
    // Refused while a snapshot is pending; TvWindowLost clears that flag when the TV window
    // vanishes.
    if (s.Standby || s.FmMode || s.Scanning() || s.SnapshotPending) return;
    s.SnapshotPending = 1;
    e_.tv.Post(ids::tv::kSnapshot);
}

void Capture::Teletext() {
    if (e_.s.FmMode) return;
    const std::string dir = e_.winIni.ReadText("Teletext", "TeletextDir", "", kPathCapacity);
    if (dir.empty()) {
        e_.view.Message(kNoTeletextText, "error", false);
        return;
    }
    // Standards below 4 refuse Teletext; a missing key reads 1 and refuses.
    if (static_cast<std::int32_t>(e_.settings.ReadInt("VideoStandard", "VideoStandard", 1)) < 4) {
        e_.view.Message(kNoTeletextStandardText, "Error", false);
        return;
    }
    // The stream size is written before the TV window is told and the program started.
    e_.settings.WriteText("vemla", "CaptureStreamSize", "352x288");
    e_.tv.Send(ids::tv::kTeletext, 1);  // the TV window as it is now, if there is one
    e_.processes.Run(ProgramCommandLine(dir, "Teletext.ex_"), win::kSwShow);
}

}  // namespace tvlink
