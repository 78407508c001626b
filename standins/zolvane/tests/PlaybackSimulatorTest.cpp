// The playback window stand-in's behaviour on fake windows and timers: the
// acknowledgements the panel waits for, the question for the time-shift
// start, and the position reports while playing.
#include "standins/zolvane/PlaybackSimulator.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/Ids.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeTimers.h"
#include "platform/fake/FakeWindows.h"

namespace playback {
namespace {

using platform::fake::LoggedCommand;

class PlaybackSimulatorTest : public testing::Test {
protected:
    PlaybackSimulatorTest() : timers_(clock_), sim_(windows_, timers_) {
        panel_ = windows_.Add(kPanelClass, kPanelTitle);
        self_ = windows_.Add(kClass, kTitle);
        timers_.SetHandler([this](platform::WindowId w, std::uint32_t id) {
            if (w == self_) sim_.OnTimer(id);
        });
        sim_.Start(self_);
    }
    std::vector<LoggedCommand> ToPanel() { return windows_.CommandsTo(panel_); }
    static LoggedCommand Posted(std::uint16_t id, std::intptr_t value) { return {id, value, true}; }

    platform::fake::FakeClock clock_;
    platform::fake::FakeTimers timers_;
    platform::fake::FakeWindows windows_;
    PlaybackSimulator sim_;
    platform::WindowId panel_ = 0;
    platform::WindowId self_ = 0;
};

TEST_F(PlaybackSimulatorTest, AsksForTheTimeShiftStartAndKeepsTheAnswerWithoutAcknowledging) {
    EXPECT_EQ(ToPanel(), std::vector<LoggedCommand>{Posted(ids::cmd::kTimeShiftStartQuery, 0)});
    sim_.OnCommand(ids::playback::kTimeShiftSecond, 5);
    sim_.OnCommand(ids::playback::kTimeShiftMinute, 59);
    sim_.OnCommand(ids::playback::kTimeShiftHour, 23);
    EXPECT_EQ(ToPanel().size(), 1u);
    EXPECT_EQ(sim_.StartHour(), 23);
    EXPECT_EQ(sim_.StartMinute(), 59);
    EXPECT_EQ(sim_.StartSecond(), 5);
}

TEST_F(PlaybackSimulatorTest, EveryTransportCommandIsAcknowledgedAndMovesThePosition) {
    timers_.Advance(10000);  // ten seconds recorded, nothing played
    windows_.ClearLog();
    const struct {
        std::uint16_t id;
        std::intptr_t value;
        State state;
        long long position;
    } steps[] = {
        {ids::playback::kPlay, 0, State::Playing, 0},
        {ids::playback::kSeek, 1, State::Playing, 6},      // 6-second units
        {ids::playback::kSeek, 50, State::Playing, 10},    // not beyond what is recorded
        {ids::playback::kPause, 0, State::Paused, 10},
        {ids::playback::kToTheStart, 0, State::Playing, 0},
        {ids::playback::kToTheEnd, 0, State::Playing, 10},
        {ids::playback::kKnobDrag, 77, State::Playing, 10},
        {ids::playback::kStop, 0, State::Stopped, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.id);
        windows_.ClearLog();
        sim_.OnCommand(s.id, s.value);
        EXPECT_EQ(ToPanel(), std::vector<LoggedCommand>{Posted(ids::cmd::kAcknowledge, 0)});
        EXPECT_EQ(sim_.Now(), s.state);
        EXPECT_EQ(sim_.PositionSeconds(), s.position);
    }
    EXPECT_EQ(sim_.KnobX(), 77);
}

TEST_F(PlaybackSimulatorTest, WhilePlayingTheClockAndTheKnobFollowEverySecond) {
    timers_.Advance(3000);
    sim_.OnCommand(ids::playback::kKnobDrag, 40);
    sim_.OnCommand(ids::playback::kPlay, 0);
    windows_.ClearLog();
    timers_.Advance(2000);
    EXPECT_EQ(ToPanel(), (std::vector<LoggedCommand>{
                             Posted(ids::cmd::kTimeShiftTime, 1), Posted(ids::cmd::kPlaybackKnob, 41),
                             Posted(ids::cmd::kTimeShiftTime, 2), Posted(ids::cmd::kPlaybackKnob, 42)}));
    sim_.OnCommand(ids::playback::kPause, 0);
    windows_.ClearLog();
    timers_.Advance(3000);
    EXPECT_TRUE(ToPanel().empty());  // paused: silent
    EXPECT_EQ(sim_.RecordedSeconds(), 8);
}

}  // namespace
}  // namespace playback
