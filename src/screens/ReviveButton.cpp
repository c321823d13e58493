/*
 * Each OnEnable starts two independent routines, one that drains the ring frame by frame and one
 * that waits before showing the no-thanks button. The end of the countdown only ends its own
 * routine.
 */
#include "screens/ReviveButton.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void ReviveButton::OnEnable() {
    StartRoutine(Countdown());
    StartRoutine(NoThanksLater());
}

Routine ReviveButton::Countdown() {
    float timeLeft = countdownTime;
    // The test comes last, so the ring is written at least once. With 5 s and a first frame of 0.1
    // s, the first fill is 4.9 / 5 = 0.98.
    do {
        timeLeft -= Time::deltaTime;
        // A countdown of zero length shows an empty ring at once.
        if (imageButton) imageButton->SetFillAmount(countdownTime > 0 ? timeLeft / countdownTime : 0.0f);
        co_await WaitForEndOfFrame();
    } while (timeLeft > 0);
}

Routine ReviveButton::NoThanksLater() {
    co_await WaitForSeconds(timeBeforeNoThanks);
    MakeNoThanksButtonAppear();
}

void ReviveButton::MakeNoThanksButtonAppear() {
    if (buttonNoThanks) buttonNoThanks->SetActive(true);
}

void ReviveButton::MakeNoThanksButtonDisappear() {
    if (buttonNoThanks) buttonNoThanks->SetActive(false);
}
