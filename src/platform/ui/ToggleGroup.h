#pragma once
// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    bool AnyTogglesOn() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};
