/*
 * Checks that Busy() is false on a default PanelSession and true when any one of eight activity
 * fields is set to 1. A session that is only awaiting the TV window and in standby stays not busy.
 */
#include <gtest/gtest.h>

#include "common/PanelSession.h"

namespace {

// The flags that restrict the keyboard, one at a time.
TEST(PanelSession, EachRunningActivityMakesThePanelBusy) {
    using Field = std::int32_t core::PanelSession::*;
    const Field busy[] = {&core::PanelSession::Recording,    &core::PanelSession::CableScanning,
                          &core::PanelSession::AirScanning,  &core::PanelSession::PreviewOn,
                          &core::PanelSession::TimeShifting, &core::PanelSession::FmScanning,
                          &core::PanelSession::FullScanOpen, &core::PanelSession::PlayingBack};
    EXPECT_FALSE(core::PanelSession{}.Busy());
    for (Field f : busy) {
        core::PanelSession s;
        // The pointer-to-member sets one field on a fresh session each time, so no other flag can
        // make the session busy.
        s.*f = 1;
        EXPECT_TRUE(s.Busy());
    }
    core::PanelSession s;
    s.AwaitingTv = 1;
    s.Standby = 1;
    EXPECT_FALSE(s.Busy());
}

}  // namespace
