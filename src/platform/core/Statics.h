#pragma once
// Every static the game keeps across scene loads (events, session flags, counters) registers a
// reset here, so one call starts a fresh app run. Tests call Statics::ResetAll() through the harness.
// An object that registers and may die first (an event that is a member) unregisters in its destructor.
#include <functional>
#include <utility>

class Statics {
public:
    static int Register(std::function<void()> reset);
    static void Unregister(int token);
    static void ResetAll();
};

// A static value with its start value; ResetAll puts the start value back.
template <class T>
class Static {
public:
    explicit Static(T initial = T{}) : value(initial), initial_(std::move(initial)) {
        token_ = Statics::Register([this] { value = initial_; });
    }
    ~Static() { Statics::Unregister(token_); }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    operator const T&() const { return value; }
    Static& operator=(const T& v) {
        value = v;
        return *this;
    }
    T value;

private:
    T initial_;
    int token_;
};
