/*
 * Picks the logo sprites by region, tints the inner one at random and runs the timed fill beside
 * it. An unset chineseVersion counts as false and selects the WW sprites.
 */
#include "screens/CanvasProtectionFirstTime.h"

#include "platform/system/Random.h"
#include "platform/ui/Image.h"

void CanvasProtectionFirstTime::Start() {
    StartRoutine(Fill());
    const bool cn = chineseVersion && chineseVersion();
    const std::string& outer = cn ? CN_Logo_Out : WW_Logo_Out;
    const std::string& inner = cn ? CN_Logo_In : WW_Logo_In;
    if (imageProgression) imageProgression->sprite = outer;
    if (imageProgression1) imageProgression1->sprite = outer;
    if (imageProgression2) {
        imageProgression2->sprite = inner;
        const auto draw = [this](float lo, float hi) { return tintRange ? tintRange(lo, hi) : Random::Range(lo, hi); };
        // Drawn in separate statements to fix the order red, green, blue; as call arguments their
        // order would be unspecified, and a seeded stream could give another tint.
        const float r = draw(0.3f, 1.0f);
        const float g = draw(0.3f, 1.0f);
        const float b = draw(0.3f, 1.0f);
        imageProgression2->color = Color(r, g, b, 1);
    }
}

// Accumulates in float on purpose: that makes 61 steps before `time` reaches 3.
Routine CanvasProtectionFirstTime::Fill() {
    time = 0;
    do {
        time += 0.05f;
        // imageProgression1 gets the outer sprite but no fill updates.
        if (imageProgression) imageProgression->SetFillAmount(time);
        if (imageProgression2) imageProgression2->SetFillAmount(time);
        co_await WaitForSeconds(0.05);
    } while (time < 3);
}
