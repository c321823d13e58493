#pragma once
// Ignores taps on a button for a few seconds, so a tap meant for the screen before does not land
// on it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;

class TapToContinueDesactivator : public Component {
public:
    Ref<Button> button;
    float seconds = 1;

    void DesactivateForXSecond();

private:
    Routine ReactivateLater();
};
