#include "app/FramePacer.h"

#include <thread>

double FramePacer::WindowRate(bool vsyncGranted, int refreshRate, long fps) {
    if (vsyncGranted) return refreshRate > 0 ? refreshRate : 60.0;
    return fps > 0 ? static_cast<double>(fps) : 0.0;
}

void FramePacer::SetRate(double fps) {
    fps_ = fps > 0 ? fps : 0;
    period_ = fps_ > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_))
                       : Clock::duration::zero();
    started_ = false;
}

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now) {
    if (period_ == Clock::duration::zero()) return now;
    if (!started_) {
        started_ = true;
        next_ = now + period_;
        return now;
    }
    const Clock::time_point due = next_;
    // Late by more than a frame: start the schedule again from now rather than run frames back to
    // back to make up for the lost time.
    next_ = due + period_;
    if (now > due + period_) {
        next_ = now + period_;
        return now;
    }
    return due > now ? due : now;
}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point until = NextFrame(now);
    if (until > now) std::this_thread::sleep_until(until);
}
