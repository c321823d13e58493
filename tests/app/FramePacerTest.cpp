#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {

using namespace std::chrono_literals;

// The schedule of a 50 fps pacer (20 ms frames) over frames that take different times: a quick
// frame waits for its slot, a frame late by less than a frame starts at once and the slots stay,
// a long stall starts the schedule again instead of running frames back to back to catch up.
TEST(FramePacer, KeepsTheRateAndDoesNotBurstAfterAStall) {
    FramePacer pacer(50);
    const FramePacer::Clock::time_point t0{};
    EXPECT_EQ(pacer.NextFrame(t0), t0);                 // the first frame starts at once
    EXPECT_EQ(pacer.NextFrame(t0 + 5ms), t0 + 20ms);    // a quick frame waits for its slot
    EXPECT_EQ(pacer.NextFrame(t0 + 50ms), t0 + 50ms);   // 10 ms late: at once
    EXPECT_EQ(pacer.NextFrame(t0 + 52ms), t0 + 60ms);   // and the slots stay
    EXPECT_EQ(pacer.NextFrame(t0 + 500ms), t0 + 500ms); // a stall
    EXPECT_EQ(pacer.NextFrame(t0 + 501ms), t0 + 520ms); // not a burst of catching-up frames

    FramePacer uncapped(0);
    EXPECT_EQ(uncapped.NextFrame(t0), t0);
    EXPECT_EQ(uncapped.NextFrame(t0 + 1ms), t0 + 1ms);
}

}  // namespace
