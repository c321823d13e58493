/*
 * Counts the holes filled so far, turns the count into a whole percentage and grades it when the
 * filling ends. Each puck event stores a fresh percentage, and the finish event grades that stored
 * value without computing it again, so maxHoleInPattern must be set before the first puck drops.
 * With no puck in a hole the stored value is still 0, which gives the lowest grade.
 */
#include "screens/PercentageSuccess.h"

#include "flow/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"
#include "platform/system/Random.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "runner/BigTreasure.h"
#include "runner/Player.h"

void PercentageSuccess::OnEnable() {
    Player::OnPuckInHole.Add([this] { OnPuckInHole(); }, this);
    Player::OnFinishfillHoles.Add([this] { OnFinishingFillTheHoles(); }, this);
}

void PercentageSuccess::OnDisable() {
    // The handlers capture this and were added with this as owner, which is how they are found
    // again here. Left in place, they would run on a disabled component and run twice after the
    // next OnEnable.
    Player::OnPuckInHole.RemoveOwner(this);
    Player::OnFinishfillHoles.RemoveOwner(this);
}

void PercentageSuccess::Start() {
    levelManager = FindObjectOfType<LevelManager>();
    bigTreasure = FindObjectOfType<BigTreasure>();
}

int PercentageSuccess::PercentOf(int filled, int max) {
    // The division drops the fraction: 2 of 3 gives 200 / 3 = 66, and 199 of 200 gives 99. A
    // nearly full pattern is therefore not rounded up to 100.
    if (max == 0) return 0;
    // In 64 bits, so that no quotient overflows; the result wraps to int32 as the product does.
    return static_cast<int32_t>(static_cast<int64_t>(Int32::Mul(filled, 100)) / max);
}

PercentageSuccess::Grade PercentageSuccess::GradeOf(float percent) {
    // The tests run from low to high, so 50 is already Good and 80 is already Excellent. Comparing
    // a float with 100 exactly works because the percentage was an integer before its conversion.
    if (percent < 50) return Grade::CouldBeBetter;
    if (percent < 80) return Grade::Good;
    if (percent == 100) return Grade::Perfect;
    return Grade::Excellent;
}

const std::vector<std::string>& PercentageSuccess::TextsOf(Grade g) const {
    switch (g) {
        case Grade::CouldBeBetter:
            return congratulationTextsCouldBeBetter;
        case Grade::Good:
            return congratulationTextsGood;
        case Grade::Perfect:
            return congratulationTextsPerfect;
        case Grade::Excellent:
            break;
    }
    return congratulationTextsExcellent;
}

void PercentageSuccess::OnPuckInHole() {
    if (percentage && !percentage->gameObject()->activeSelf()) percentage->gameObject()->SetActive(true);
    holeAlreadyFill = Int32::Add(holeAlreadyFill, 1);
    percentageCalcul = static_cast<float>(PercentOf(holeAlreadyFill, maxHoleInPattern));
    if (percentage) percentage->text = text::Concat(static_cast<int>(percentageCalcul), " %");
    Log::Info("holeAlreadyFill -->", holeAlreadyFill);
    Log::Info("maxHoleInPattern -->", maxHoleInPattern);
    Log::Info("percentageCalcul -->", percentageCalcul);
}

void PercentageSuccess::OnFinishingFillTheHoles() {
    const Grade grade = GradeOf(percentageCalcul);
    if (grade == Grade::Perfect) {
        if (percentage) Tween::Scale(percentage->transform(), glm::vec3(0.3f), 0.5f).SetRelative();
        if (levelManager) levelManager->AddPointToScore(kPerfectPoints);
        // The level (and its treasure) is usually built after this component's first frame.
        if (!bigTreasure) bigTreasure = FindObjectOfType<BigTreasure>();
        if (bigTreasure) bigTreasure->AnimationEnd();
    }
    // An empty list leaves the congratulation as it is.
    const std::vector<std::string>& texts = TextsOf(grade);
    if (texts.empty() || !congratulationText) return;
    // The index must stay below the size, so this relies on Range leaving out its upper bound.
    congratulationText->text = texts[Random::Range(0, static_cast<int>(texts.size()))];
    congratulationText->gameObject()->SetActive(true);
}
