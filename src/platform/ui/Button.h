#pragma once
// A push button: a press calls the onClick listeners.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

class Button : public Selectable {
public:
    UiEvent<> onClick;

protected:
    void OnPress() override { onClick.Invoke(); }
};
