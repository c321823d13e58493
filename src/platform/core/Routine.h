#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the world at fixed points of the frame.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await NextFrame();
//   }
//   StartRoutine(Blink());
//
// Starting a routine runs it at once up to its first wait. A routine dies with its owner's object
// (deactivated or destroyed), by StopRoutine on its handle, or by StopAllRoutines. Write routines as
// member functions or free functions taking their arguments by value: a lambda's captures do not
// live in the coroutine frame.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

    // `co_await Sub()` inside a routine starts Sub under the same owner and waits for it to end.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Identifies a started routine; stays valid (and inert) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };

// The awaitables. Each parks the routine in one of the world's wait lists.
struct RoutineWait {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

inline RoutineWait WaitForSeconds(double s) { return {WaitKind::Seconds, s, {}}; }
inline RoutineWait WaitForSecondsRealtime(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline RoutineWait NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline RoutineWait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline RoutineWait WaitForFixedUpdate() { return {WaitKind::FixedStep, 0, {}}; }
inline RoutineWait WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline RoutineWait WaitWhile(std::function<bool()> p) {
    return {WaitKind::Until, 0, [p = std::move(p)] { return !p(); }};
}
