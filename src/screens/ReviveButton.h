#pragma once
// The revive button of the defeat popup: its ring empties over the countdown, and its no-thanks
// button shows after a delay. Both start again from full each time the button is shown.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Image;
class SceneObject;

class ReviveButton : public Component {
public:
    float countdownTime = 5;
    float timeBeforeNoThanks = 2;
    Ref<Image> imageButton;
    Ref<SceneObject> buttonNoThanks;

    void OnEnable() override;
    void MakeNoThanksButtonAppear();
    void MakeNoThanksButtonDisappear();

private:
    Routine Countdown();
    Routine NoThanksLater();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("imageButton", imageButton);
        l.Required("buttonNoThanks", buttonNoThanks);
    }
};
