#pragma once
// The no-thanks button of an offer popup: unusable and without its text when the popup opens, usable
// 1.8 s later, so the offer is seen before it can be declined.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class SceneObject;

class LevelPopUp : public Component {
public:
    static constexpr double kNoThanksDelay = 1.8;

    Ref<SceneObject> noThanksButtonText;
    Ref<Button> noThanksButton;

    void Start() override { HideNoThanks(); }
    // Started by the offer state, on the state. Hides the button again first, so each opening waits.
    Routine ShowNoThanks();

private:
    void HideNoThanks();
};
