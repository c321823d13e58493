#pragma once
// FramePacer: keeps the window's frames to a rate. With vsync granted the swap already waits for
// the display, and the pacer only catches drivers that grant it without waiting; without vsync it
// sleeps until the next frame's time itself. A frame that ran late moves the schedule on instead of
// rushing frames to catch up.
#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames a second; 0 (or less) for no limit.
    explicit FramePacer(double fps = 60.0) { SetRate(fps); }

    // The window asks for vsync unless a rate was given (--fps N, or 0 for no limit), so that the
    // rate asked for is the rate run.
    static bool WantsVsync(bool fpsGiven, long fps) { return !fpsGiven && fps != 0; }
    // The window's rate once the display answered: its refresh when vsync was granted (60 when it
    // reports none), else `fps`.
    static double WindowRate(bool vsyncGranted, int refreshRate, long fps);
    void SetRate(double fps);
    double rate() const { return fps_; }

    // The time the frame after `now` may start; `now` itself when uncapped or already late.
    Clock::time_point NextFrame(Clock::time_point now);
    // Sleeps until NextFrame(now).
    void Wait();

private:
    double fps_ = 60.0;
    Clock::duration period_{};
    Clock::time_point next_{};
    bool started_ = false;
};
