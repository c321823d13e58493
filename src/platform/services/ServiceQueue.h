#pragma once
// Every service callback goes through this queue and is delivered at step 2 of a frame, never
// inside the call that caused it. A callback bound to an owner is dropped when the owner has died.
// Callbacks posted while the queue delivers wait for the next frame.
#include <cstdint>
#include <functional>
#include <vector>

class Object;

class ServiceQueue {
public:
    // Delivered at the next step 2.
    static void Post(std::function<void()> fn, const Object* owner = nullptr);
    // Delivered at the first step 2 whose unscaled time is >= dueTime.
    static void PostAt(double dueTime, std::function<void()> fn, const Object* owner = nullptr);
    // A timed callback that Cancel(tag) can take back before it runs (a back end's own timers).
    static void PostTagged(int tag, double dueTime, std::function<void()> fn);
    static void Cancel(int tag);
    static bool HasTagged(int tag);

    static size_t pending();
    // Runs the due callbacks now; the world calls this at step 2 of each frame.
    static void Deliver();
};
