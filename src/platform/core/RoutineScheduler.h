/*
 * Declares the scheduler and its shared record, RoutineState, which lives on the heap and is
 * pointed to by the coroutine's promise, its owner's list, the id map and, while suspended, a wait
 * list. A RoutineHandle carries only the id, so one kept after the routine ends finds nothing in
 * byId_ and Stop does nothing.
 */
#pragma once
// Keeps every suspended routine in exactly one wait list and resumes the lists at their points of
// the frame (see World::Frame). Also runs Invoke and InvokeRepeating.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

class Component;

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    uint64_t id = 0;
    WaitKind kind = WaitKind::None;
    // Read from Time::time or Time::realtimeSinceStartup to match kind; other waits leave it
    // alone.
    double start = 0;
    int64_t startFrame = 0;
    double seconds = 0;
    std::function<bool()> predicate;
    // While true, Kill must leave the frame alone.
    bool running = false;
    bool dead = false;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(Component* owner);
    bool IsRunning(uint64_t id) const { return byId_.count(id) != 0; }
    size_t RunningCount() const { return byId_.size(); }

    void Park(RoutineState* s, const RoutineWait& wait);

    void ResumeFixedStep();
    void ResumeFrameWaits();  // next-frame and predicate waits, then seconds, then invokes
    void ResumeEndOfFrame();

    void Invoke(Component* owner, std::string name, double delay, double period, std::function<void()> fn);
    // A null name matches all of the owner's invocations.
    void CancelInvoke(Component* owner, const std::string* name);
    bool IsInvoking(const Component* owner, const std::string* name) const;

    void Clear();

private:
    struct Invocation {
        Component* owner;
        std::string name;
        std::function<void()> fn;
        double due;
        double period;  // < 0: once
        // Frame of the Invoke call; the callback waits for a later one, even with zero delay.
        int64_t frame;
        bool dead;
    };

    void Resume(RoutineState* s);
    void Kill(RoutineState* s);
    void Finish(RoutineState* s);
    template <class Ready>
    void Walk(std::vector<RoutineState*>& list, Ready ready);
    void RunInvokes();

    std::vector<RoutineState*> nextFrame_, until_, seconds_, realSeconds_, endOfFrame_, fixed_;
    std::vector<RoutineState*> spare_;
    std::unordered_map<uint64_t, RoutineState*> byId_;
    std::vector<Invocation> invokes_;
    // Raised before use, so ids start at 1 and 0 means no routine.
    uint64_t nextId_ = 0;
};

RoutineScheduler& Scheduler();
