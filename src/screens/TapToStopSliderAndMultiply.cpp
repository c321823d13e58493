/*
 * A routine moves the slider each frame along a curve driven by the clock, and the caption follows
 * it. The tap ends that loop, stores the multiplier in the wallet object and then asks for the
 * rewarded video. Caption and reward both read the multiplier back from the slider, so they agree.
 */
#include "screens/TapToStopSliderAndMultiply.h"

#include <cmath>
#include <string>

#include "flow/GameManager.h"
#include "flow/Money.h"
#include "platform/core/Time.h"
#include "platform/math/Int32.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

int TapToStopSliderAndMultiply::MultiplierAt(float v) {
    // A value on an edge takes the higher band: 0.14 and 0.86 give 3, 0.38 and 0.62 give 5.
    if (v < 0.14f || v > 0.86f) return 2;
    if (v < 0.38f || v > 0.62f) return 3;
    return 5;
}

float TapToStopSliderAndMultiply::GaugeAt(double seconds) {
    // At 1.25 s p is 0.75 and the gauge about 0.84, which pays 3 times.
    const double p = 1.0 - std::fabs(std::fmod(seconds, 2.0) - 1.0);
    return static_cast<float>(p * p * (3.0 - 2.0 * p));
}

int TapToStopSliderAndMultiply::ReturnGoodMultiplier() const {
    return MultiplierAt(slider ? slider->value() : 0.0f);
}

void TapToStopSliderAndMultiply::Start() {
    StartRoutine(Swing());
}

Routine TapToStopSliderAndMultiply::Swing() {
    sliderOn = true;
    while (sliderOn) {
        if (slider) slider->SetValue(GaugeAt(Time::time));
        WriteCaption();
        co_await NextFrame();
    }
}

void TapToStopSliderAndMultiply::WriteCaption() {
    if (!numberOfCoinsIfIPress) return;
    numberOfCoinsIfIPress->text =
        "+" + std::to_string(Int32::Mul(variableMoney->value, ReturnGoodMultiplier()));
}

void TapToStopSliderAndMultiply::StopSliderMultiplier() {
    sliderOn = false;
    WriteCaption();
    Money* money = moneyManager ? moneyManager.get() : Money::instance.get();
    if (money) money->multiplierForRewardMiniGameToApply = ReturnGoodMultiplier();
    GameManager* gm = gameManager ? gameManager.get() : GameManager::instance.get();
    if (gm) gm->ShowRV("Level_Completed_Xreward");
}
