#pragma once
// An on/off switch; a press flips it. In a group, turning one on turns the others off.
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class ToggleGroup;

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnDestroy() override { SetGroup(nullptr); }

protected:
    void OnPress() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};
