#pragma once
// A state machine player as data: named states (with optional lengths and timed events), and the
// bool, int, float and trigger parameters the game sets. Play(state) switches at once; the state
// time advances by speed while the component is active and enabled, and an event fires when the
// state time passes it. What was asked is recorded for tests (play count, the states played).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Animator : public Component {
public:
    float speed = 1;
    std::string defaultState;

    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentStateName() const { return state_; }
    bool IsInState(const std::string& state) const { return state_ == state; }
    // 0 at the start of the state, 1 at its end (states without a length stay at 0).
    float normalizedTime() const;

    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_[name] = false; }
    bool IsTriggerSet(const std::string& name) const;
    // A set trigger is used up by whoever reacts to it (the content's state rules).
    bool ConsumeTrigger(const std::string& name);

    // Content: a state's length in seconds, and calls at a time within it.
    void SetStateLength(const std::string& state, float seconds);
    void AddEvent(const std::string& state, float time, std::function<void()> fn);

    int playCount = 0;
    std::vector<std::string> played;

    void Awake() override;
    void Update() override;

private:
    struct StateEvent {
        std::string state;
        float time;
        std::function<void()> fn;
    };
    void SetState(const std::string& state);
    std::string state_;
    float stateTime_ = 0;
    float length_ = 0;           // the current state's length, kept from the lengths table
    unsigned stateChanges_ = 0;  // counts the changes of state_, so a frame need not copy the name
    std::map<std::string, bool, std::less<>> bools_, triggers_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, float, std::less<>> lengths_;
    std::vector<StateEvent> events_;
};
