// The playback window stand-in's behaviour: the transport commands of the
// panel, the time-shift start time it asks the panel for, and the position
// it reports while it plays.  It plays nothing; a one-second timer counts
// the time-shift recorded since it started and moves the position while
// playing.  The window around it forwards WM_COMMAND and WM_TIMER and paints
// the state.
//
// Portable: windows and timers come through platform/ interfaces.
#pragma once

#include <cstdint>

#include "platform/Timers.h"
#include "platform/Windows.h"

namespace playback {

inline constexpr char kClass[] = "ZolvaneMediaPlayer";
inline constexpr char kTitle[] = "Zolvane Media Player";
inline constexpr char kPanelClass[] = "Kestrova Glimvale";
inline constexpr char kPanelTitle[] = "Panel";
inline constexpr std::uint32_t kSecondTimer = 1;

enum class State { Stopped, Playing, Paused };

class PlaybackSimulator {
public:
    PlaybackSimulator(platform::Windows& windows, platform::Timers& timers) : windows_(windows), timers_(timers) {}

    // Starts the second timer on `self` and asks the panel when time-shift began.
    void Start(platform::WindowId self);
    void OnCommand(std::uint16_t id, std::intptr_t value);
    void OnTimer(std::uint32_t id);

    State Now() const { return state_; }
    long long PositionSeconds() const { return position_; }
    long long RecordedSeconds() const { return recorded_; }
    long long KnobX() const { return knobX_; }
    // When time-shift began, as the panel told: hour, minute, second (-1 unknown).
    int StartHour() const { return hour_; }
    int StartMinute() const { return minute_; }
    int StartSecond() const { return second_; }

private:
    void ToPanel(std::uint16_t id, std::intptr_t value);

    platform::Windows& windows_;
    platform::Timers& timers_;
    platform::WindowId self_ = 0;
    State state_ = State::Stopped;
    long long position_ = 0;   // seconds into the time-shift file
    long long recorded_ = 0;   // seconds since the start
    long long knobX_ = 0;      // the panel's knob x during playback
    int hour_ = -1, minute_ = -1, second_ = -1;
};

}  // namespace playback
