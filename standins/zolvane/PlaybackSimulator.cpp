#include "standins/zolvane/PlaybackSimulator.h"

#include <algorithm>

#include "common/Ids.h"
#include "platform/WinConst.h"

namespace playback {

void PlaybackSimulator::ToPanel(std::uint16_t id, std::intptr_t value) {
    windows_.Post(windows_.Find(kPanelClass, kPanelTitle), platform::win::kWmCommand,
                  platform::win::MakeCommandWParam(id), value);
}

void PlaybackSimulator::Start(platform::WindowId self) {
    self_ = self;
    timers_.Start(self_, kSecondTimer, 1000);
    ToPanel(ids::cmd::kTimeShiftStartQuery, 0);
}

// Every transport command is acknowledged with 40113: the panel sends the
// next one only after that.
void PlaybackSimulator::OnCommand(std::uint16_t id, std::intptr_t value) {
    namespace pb = ids::playback;
    switch (id) {
    case pb::kPlay: state_ = State::Playing; break;
    case pb::kStop:
        state_ = State::Stopped;
        position_ = 0;
        break;
    case pb::kPause: state_ = State::Paused; break;
    case pb::kToTheEnd:
        state_ = State::Playing;
        position_ = recorded_;
        break;
    case pb::kToTheStart:
        state_ = State::Playing;
        position_ = 0;
        knobX_ = 0;
        break;
    case pb::kSeek: position_ = std::clamp<long long>(static_cast<long long>(value) * 6, 0, recorded_); break;
    case pb::kKnobDrag: knobX_ = value; break;
    case pb::kTimeShiftSecond: second_ = static_cast<int>(value); return;
    case pb::kTimeShiftMinute: minute_ = static_cast<int>(value); return;
    case pb::kTimeShiftHour: hour_ = static_cast<int>(value); return;
    default: return;
    }
    ToPanel(ids::cmd::kAcknowledge, 0);
}

// While playing, the position moves on by a second (never past what is
// recorded) and the panel's clock (40315) and knob (40327) follow.
void PlaybackSimulator::OnTimer(std::uint32_t id) {
    if (id != kSecondTimer) return;
    ++recorded_;
    if (state_ != State::Playing) return;
    position_ = std::min(position_ + 1, recorded_);
    ++knobX_;
    ToPanel(ids::cmd::kTimeShiftTime, static_cast<std::intptr_t>(position_));
    ToPanel(ids::cmd::kPlaybackKnob, static_cast<std::intptr_t>(knobX_));
}

}  // namespace playback
