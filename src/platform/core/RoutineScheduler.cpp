/*
 * Runs coroutines as cooperative tasks. Start registers a state and resumes it at once; each wait
 * calls Park, which files the state in the list for its kind, and the Resume functions walk those
 * lists and run what is ready. Kill unregisters a routine and frees its frame unless it is
 * running, while the state itself is deleted later by Finish, Walk or Clear. Invocations are plain
 * callbacks, checked after the frame waits.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

RoutineScheduler& Scheduler() {
    static RoutineScheduler s;
    return s;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to read its type; swallowing it here lets the coroutine reach its final
        // suspend, where Resume sees done and frees it.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineState* ps = parent.promise().state;
    // The child runs up to its first wait inside this call. The predicate holds its id, not its
    // state, which may be deleted by then; even a child that ends at once holds the parent until a
    // later frame.
    RoutineHandle child = Scheduler().Start(ps->owner, std::move(*this));
    const uint64_t id = child.id;
    RoutineWait wait{WaitKind::Until, 0, [id] { return !Scheduler().IsRunning(id); }};
    Scheduler().Park(ps, wait);
}

void RoutineWait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Scheduler().Park(h.promise().state, *this);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto* s = new RoutineState;
    s->handle = h;
    s->owner = owner;
    s->id = ++nextId_;
    h.promise().state = s;
    byId_[s->id] = s;
    owner->routines_.push_back(s);
    // Copied first because Resume deletes s if the routine ends before any wait.
    const uint64_t id = s->id;
    Resume(s);
    return {id};
}

void RoutineScheduler::Park(RoutineState* s, const RoutineWait& wait) {
    if (s->dead) return;  // killed while running: Resume frees it
    s->kind = wait.kind;
    s->startFrame = Time::frameCount;
    s->seconds = wait.seconds;
    s->predicate = wait.predicate;
    switch (wait.kind) {
        case WaitKind::NextFrame: nextFrame_.push_back(s); break;
        case WaitKind::Until: until_.push_back(s); break;
        case WaitKind::Seconds:
            s->start = Time::time;
            seconds_.push_back(s);
            break;
        case WaitKind::RealSeconds:
            s->start = Time::realtimeSinceStartup;
            realSeconds_.push_back(s);
            break;
        case WaitKind::EndOfFrame: endOfFrame_.push_back(s); break;
        case WaitKind::FixedStep: fixed_.push_back(s); break;
        case WaitKind::None: break;
    }
}

void RoutineScheduler::Resume(RoutineState* s) {
    s->running = true;
    s->kind = WaitKind::None;
    // The running flag is set around this call so that a routine stopping itself is only marked
    // dead; its frame cannot be destroyed until it has suspended.
    s->handle.resume();
    s->running = false;
    if (s->dead || s->handle.done()) Finish(s);
}

// Ends a routine that is in no wait list: it just finished, or was killed while it ran.
void RoutineScheduler::Finish(RoutineState* s) {
    Kill(s);
    // After a normal end Kill has already destroyed the frame and cleared the handle; this catches
    // a routine killed while running, for which Kill returned early.
    if (s->handle) s->handle.destroy();
    delete s;
}

// Marks a routine dead. Its frame is freed at once unless it is running; a wait list still
// holding it drops it on its next walk.
void RoutineScheduler::Kill(RoutineState* s) {
    if (s->dead) return;
    s->dead = true;
    byId_.erase(s->id);
    if (s->owner) std::erase(s->owner->routines_, s);
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it != byId_.end()) Kill(it->second);
}

void RoutineScheduler::StopAllOf(Component* owner) {
    if (owner->routines_.empty()) return;  // most components, at every teardown
    // Only the routines alive now: any started while these die survive.
    std::vector<RoutineState*> list = owner->routines_;
    // Kill erases from owner->routines_, so the loop goes over a copy.
    for (RoutineState* s : list) Kill(s);
}

// Walks a wait list: ready routines resume, the others stay in order. A resumed routine may park
// again in the same list; it then waits for the next walk.
template <class Ready>
void RoutineScheduler::Walk(std::vector<RoutineState*>& list, Ready ready) {
    std::vector<RoutineState*> local = std::move(spare_);
    local.clear();
    // The list is emptied before anything resumes, so routines parking again append to it without
    // disturbing this loop.
    local.swap(list);
    for (RoutineState* s : local) {
        if (s->dead) {
            delete s;
        } else if (ready(s)) {
            Resume(s);
        } else {
            list.push_back(s);
        }
    }
    local.clear();
    spare_ = std::move(local);  // keeps its capacity for the next walk
}

void RoutineScheduler::ResumeFixedStep() {
    Walk(fixed_, [](RoutineState*) { return true; });
}

void RoutineScheduler::ResumeEndOfFrame() {
    Walk(endOfFrame_, [](RoutineState*) { return true; });
}

void RoutineScheduler::ResumeFrameWaits() {
    const int64_t frame = Time::frameCount;
    Walk(nextFrame_, [frame](RoutineState* s) { return s->startFrame < frame; });
    Walk(until_, [frame](RoutineState* s) { return s->startFrame < frame && s->predicate(); });
    // A 0.5 second wait parked at time 2.0 resumes in the first later frame where the time is at
    // least 2.5.
    Walk(seconds_,
         [frame](RoutineState* s) { return s->startFrame < frame && Time::time - s->start >= s->seconds; });
    Walk(realSeconds_, [frame](RoutineState* s) {
        return s->startFrame < frame && Time::realtimeSinceStartup - s->start >= s->seconds;
    });
    RunInvokes();
}

void RoutineScheduler::Invoke(Component* owner, std::string name, double delay, double period,
                              std::function<void()> fn) {
    invokes_.push_back({owner, std::move(name), std::move(fn), Time::time + std::max(0.0, delay), period,
                        Time::frameCount, false});
    owner->hasInvokes_ = true;
}

void RoutineScheduler::CancelInvoke(Component* owner, const std::string* name) {
    // Only marked, since this may be called from inside RunInvokes, which erases dead entries
    // after its loop.
    for (Invocation& inv : invokes_)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.dead = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string* name) const {
    for (const Invocation& inv : invokes_)
        if (!inv.dead && inv.owner == owner && (!name || inv.name == *name)) return true;
    return false;
}

void RoutineScheduler::RunInvokes() {
    const size_t n = invokes_.size();  // invokes added while running wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead || invokes_[i].frame >= Time::frameCount || Time::time < invokes_[i].due) continue;
        // Copied, and entries reached by index, because fn may call Invoke and make the vector
        // reallocate.
        std::function<void()> fn = invokes_[i].fn;
        if (invokes_[i].period < 0) {
            invokes_[i].dead = true;
        } else {
            // Steps from the due time, not from now: due 1.0 with period 0.5, run at 1.7, is next
            // due at 1.5, so missed calls catch up one per frame. The minimum keeps a zero period
            // moving.
            invokes_[i].due += std::max(invokes_[i].period, 1e-6);
        }
        fn();
    }
    std::erase_if(invokes_, [](const Invocation& inv) { return inv.dead; });
}

void RoutineScheduler::Clear() {
    for (auto* list : {&nextFrame_, &until_, &seconds_, &realSeconds_, &endOfFrame_, &fixed_}) {
        for (RoutineState* s : *list) {
            // Kill has already destroyed the frames of dead routines; their states still need
            // deleting.
            if (!s->dead && s->handle) s->handle.destroy();
            delete s;
        }
        list->clear();
    }
    byId_.clear();
    invokes_.clear();
}
