#pragma once
// The no-thanks button of an offer popup: it ignores taps and its caption is hidden until 1.8 s
// after the popup opens.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Button;
class SceneObject;

class LevelPopUp : public Component {
public:
    static constexpr double kNoThanksDelay = 1.8;

    Ref<SceneObject> noThanksButtonText;
    Ref<Button> noThanksButton;

    void Start() override;
    // Gates the no-thanks button, then opens it after the delay. The routine may be run by the
    // popup's state, whose object stays active while the popup's canvas comes and goes.
    Routine ShowNoThanks();

private:
    void SetNoThanksOpen(bool open);
    bool opened_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("noThanksButtonText", noThanksButtonText);
        l.Required("noThanksButton", noThanksButton);
    }
};
