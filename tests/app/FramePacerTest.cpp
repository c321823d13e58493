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

// The window's pace from the options and what the display granted: vsync is asked for only
// without --fps, and a granted vsync runs at the display's refresh (the path a machine with a real
// display takes, which a virtual display never grants).
TEST(FramePacer, WindowPaceFromWhatTheDisplayGranted) {
    EXPECT_TRUE(FramePacer::WantsVsync(false, 60));
    EXPECT_FALSE(FramePacer::WantsVsync(true, 60));  // --fps 60
    EXPECT_FALSE(FramePacer::WantsVsync(true, 0));   // --fps 0
    struct Case {
        bool granted;
        int refresh;
        long fps;
        double rate;
    };
    const Case cases[] = {
        {true, 60, 60, 60},   {true, 144, 60, 144},  // the display's refresh, not --fps
        {true, 0, 60, 60},                           // a display that reports no refresh
        {false, 144, 60, 60}, {false, 60, 30, 30},   // no vsync: the pacer keeps --fps
        {false, 60, 0, 0},                           // no limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::WindowRate(c.granted, c.refresh, c.fps), c.rate) << c.granted << " " << c.refresh << " " << c.fps;
}

}  // namespace
