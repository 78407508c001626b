// Recording, time-shift, playback, snapshots and Teletext as the panel runs
// them: the TV window program records, time-shifts, plays and takes the
// pictures; the panel decides when, checks the free disk space first, keeps
// the record button from toggling twice in a row, keeps the time-shift bar's
// scale and knob, and starts the Teletext program.  Portable: the settings
// INI, the TV window link, the panel's timers and the program's views are
// handed in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/PanelSession.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Processes.h"
#include "platform/Profile.h"
#include "platform/Timers.h"
#include "platform/Windows.h"
#include "tvlink/TvLink.h"

namespace tvlink {

inline constexpr std::uint32_t kRecordReadyMs = 3000;
inline constexpr std::uint32_t kBarPeriodMs = 1000;
inline constexpr std::uint32_t kBarSoonMs = 50;
inline constexpr std::uint32_t kReleaseWaitMs = 2000;  // before the time-shift file is deleted
inline constexpr std::uint64_t kFreeMarginMb = 100;
inline constexpr std::uint64_t kDefaultFreeMb = 500;

inline constexpr char kNoDiskSpaceText[] = "Disk Space is not enough !!!Can't start recording!!";
inline constexpr char kNoDiskSpaceCaption[] = "Warning";
inline constexpr char kNotVideoText[] = "This file is not a video file!";
inline constexpr char kNotPictureText[] = "This file is not a graph!";
inline constexpr char kNoTeletextText[] = "Can't find Teletext, please check again!";
inline constexpr char kNoTeletextStandardText[] = "This module don't support Teletext!";

// The look of the five transport buttons.
enum class TransportLook { Inactive, Playing, Paused };

// The time-shift bar (panel INI TIMESHIFTPOINTX/Y, TIMESHIFTWIDTH/HEIGHT) and
// the knob's width.
struct BarGeometry {
    int x = 0, y = 0, w = 0, h = 0;
    int knobWidth = 0;
    int Limit() const { return x + w - knobWidth; }
};

// What the capture features draw and show through the program.
class CaptureView {
public:
    virtual ~CaptureView() = default;
    virtual void DrawRecordState(bool recording) = 0;
    virtual void DrawTransport(TransportLook look) = 0;
    virtual void DrawEmptyBar() = 0;
    // Time-shift: the bar filled to `filledWidth` pixels, the knob at SliderX.
    virtual void DrawTimeShiftBar(int filledWidth) = 0;
    // Playback: the whole bar and the knob at x (panel client coordinates).
    virtual void DrawPlaybackBar(int knobX) = 0;
    // A message box: owned by the panel, or without owner.
    virtual void Message(const std::string& text, const std::string& caption, bool ownedByPanel) = 0;
    // The bar of the current skin.
    virtual BarGeometry Bar() = 0;
};

// The free-space rule: the directory of a path (cut after its last
// backslash, searching down to the second character; a path without one is
// taken whole) must keep DiskFreeSpace (empty: 500) + 100 MB free.
std::string DirectoryOf(const std::string& path);
bool EnoughSpace(platform::ProfileStore& settings, platform::Files& files, const std::string& path);

// The schedule program's window title: the panel INI's IDS_VESPERO_DIALOG text.
std::string ScheduleWindowTitle(platform::ProfileStore& panelIni);

// Elapsed time-shift in 6-second units; an hour below the start hour counts
// as the next day's.
int ElapsedUnits(const core::TimeOfDay& start, const platform::LocalTime& now);
// The bar's full scale for an elapsed time (in 6-second units).
int ScaleFor(int elapsedUnits);

struct CaptureEnv {
    core::PanelSession& s;
    platform::ProfileStore& settings;   // QorSFile.ini
    platform::ProfileStore& winIni;     // [Teletext] TeletextDir
    TvLink& tv;
    platform::Windows& windows;
    platform::Timers& timers;
    platform::Clock& clock;
    platform::Files& files;
    platform::Processes& processes;
    const platform::WindowId& panel;
    CaptureView& view;
    std::function<void(int)> setInputLineMute;    // the sound card's tuner input line
    std::function<std::string()> scheduleTitle;   // the schedule program's window title
};

class Capture {
public:
    explicit Capture(CaptureEnv env) : e_(std::move(env)) {}

    void Record();                  // REC
    void TimeShift();               // time-shift start, or stop when it runs
    void Stop();                    // STOP: playback or time-shift
    void Transport(std::uint16_t command);  // PLAY, to the end, to the start, PAUSE
    void Snapshot();
    void Teletext();
    // A file of the file list: Edit (open) or Play Movie.
    void Play(const std::string& path, bool playMovie);
    // Paint: a picture opens, anything else is refused.
    void Paint(const std::string& path);

    void BarTimer();                // the time-shift bar's timer
    void PlaceTimeShiftKnob(std::intptr_t units);  // 40301
    void PlacePlaybackKnob(int x);                 // 40327
    // The TV window went away without a word (it crashed or was ended):
    // what ran in it ends here too, as if it had reported the end.
    void TvWindowLost();

private:
    void TellScheduler();
    platform::WindowId PlaybackWindow();
    bool PlaybackCommand(std::uint16_t command, bool send);

    CaptureEnv e_;
};

}  // namespace tvlink
