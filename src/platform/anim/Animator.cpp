/*
 * Holds a current state, the time spent in it and the parameter tables, and fires timed events as
 * that time passes them. Play enters a state through SetState and then places the time; Update
 * moves the time on and runs the events. Setting a parameter doesn't change the state by itself.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace {
template <class M, class T>
T Lookup(const M& m, const std::string& key, T fallback) {
    // Uses find because operator[] would insert a missing key and can't be called on a const map.
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

void Animator::Awake() {
    // A state played before Awake is kept. SetState is used instead of Play so that the default
    // isn't recorded as a play.
    if (state_.empty() && !defaultState.empty()) SetState(defaultState);
}

void Animator::SetState(const std::string& state) {
    // Playing the current state again is no change, so it doesn't end an event pass in Update.
    if (state != state_) {
        state_ = state;
        ++stateChanges_;
    }
    length_ = Lookup(lengths_, state_, 0.0f);
}

void Animator::SetStateLength(const std::string& state, float seconds) {
    lengths_[state] = seconds;
    if (state == state_) length_ = seconds;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    ++playCount;
    played.push_back(state);
    SetState(state);
    // Comes after SetState because it needs the new state's length: 0.5 in a 4 s state starts at 2
    // s. Without a length the time starts at 0.
    stateTime_ = std::max(0.0f, normalizedTime) * length_;
}

float Animator::normalizedTime() const { return length_ > 0 ? stateTime_ / length_ : 0; }

bool Animator::GetBool(const std::string& name) const { return Lookup(bools_, name, false); }
int Animator::GetInteger(const std::string& name) const { return Lookup(ints_, name, 0); }
float Animator::GetFloat(const std::string& name) const { return Lookup(floats_, name, 0.0f); }
bool Animator::IsTriggerSet(const std::string& name) const { return Lookup(triggers_, name, false); }

bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::AddEvent(const std::string& state, float time, std::function<void()> fn) {
    events_.push_back({state, time, std::move(fn)});
}

void Animator::Update() {
    const float before = stateTime_;
    const unsigned changes = stateChanges_;
    stateTime_ += Time::deltaTime * speed;
    // The time stops at the length, so an event set beyond it does not fire.
    if (length_ > 0) stateTime_ = std::min(stateTime_, length_);
    if (events_.empty()) return;
    // Shows after an event whether this object still exists; it is tested before any member is
    // read again.
    Ref<Animator> self(this);
    // An index stays usable when an event adds to events_ and the vector moves its storage; the
    // added events are looked at in this same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        const StateEvent& e = events_[i];
        // The start is excluded and the end included, so neighbouring frames don't both fire an
        // event: at 0.5 it fires going from 0.48 to 0.52, not from 0.52 on.
        if (e.state != state_ || !(before < e.time && e.time <= stateTime_)) continue;
        auto fn = e.fn;  // the event may add events or destroy this object
        fn();
        if (!self || stateChanges_ != changes) return;  // an event that changed the state ends the pass
    }
}
