/*
 * Keeps toggles and their group in step: the group lists its members, and each toggle's Set
 * enforces the group's rules before it notifies.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/ToggleGroup.h"

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Also drops members that no longer exist. Leaving first means that rejoining the same group
    // adds no second entry.
    if (ToggleGroup* old = group_.get()) std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return t == this || !t; });
    group_.Reset(g);
    if (!g) return;
    g->toggles_.emplace_back(this);
    // Joining a group that already has one on turns this one off.
    if (isOn_)
        for (auto& t : g->toggles_)
            if (t && t.get() != this && t->isOn()) {
                // Written directly, so joining a group calls no listeners.
                isOn_ = false;
                break;
            }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (!on && g && !g->allowSwitchOff && isOn_) {
        // The last one on in a strict group stays on.
        bool other = false;
        for (auto& t : g->toggles_) other |= t && t.get() != this && t->isOn();
        if (!other) return;
    }
    if (on == isOn_) return;
    // Must come before the others are switched off: in a strict group their Set refuses unless it
    // finds another toggle on, and that is this one.
    isOn_ = on;
    // Walks a copy, since listeners called on the way may change the group's members.
    if (on && g)
        for (auto& t : std::vector<Ref<Toggle>>(g->toggles_))
            if (t && t.get() != this && t->isOn()) t->Set(false, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPress() { SetIsOn(!isOn_); }
