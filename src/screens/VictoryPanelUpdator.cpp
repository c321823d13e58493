/*
 * Start looks up the level's objects and runs one of two timed routines, chosen by the level
 * builder's type. Each routine reveals its panels step by step, with the no-thanks button last.
 * The normal one also changes the level's coins, while the bonus one only shows what is there.
 */
#include "screens/VictoryPanelUpdator.h"
#include "screens/ScoreCountUp.h"

#include "flow/IntCast.h"
#include "flow/LevelManager.h"
#include "flow/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace {
void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void VictoryPanelUpdator::Start() {
    levelBuilder = FindObjectOfType<LevelBuilder>();
    player = FindObjectOfType<Player>();
    moneyManager = FindObjectOfType<Money>();
    levelManager = FindObjectOfType<LevelManager>();
    // Without a level builder the level counts as a normal one.
    if (levelBuilder && levelBuilder->lvType == LevelBuilder::LevelType::Bonus)
        StartRoutine(BonusLevel());
    else
        StartRoutine(NormalLevel());
}

Routine VictoryPanelUpdator::NormalLevel() {
    const float multiplier = player ? player->multiplicatorVictory : 1.0f;
    Show(victoryText, true);
    Show(score, true);
    if (multiplicatorText) {
        multiplicatorText->gameObject()->SetActive(true);
        multiplicatorText->text = text::FloatText(multiplier) + "x";
    }
    if (doubleButton) doubleButton->text = "X2";
    co_await WaitForSeconds(0.3);
    const int scoreFinal = TruncToInt32(static_cast<float>(variableScore->value) * multiplier);
    co_await CountScoreUp(levelManager, variableScore, scoreFinal);
    // This has to follow the awaited count, because it reads the shared score again instead of
    // scoreFinal. Integer division drops the remainder: a score that ends at 375 adds 37 coins.
    if (moneyManager) moneyManager->AddMoneyToLevelMoney(variableScore->value / 10);
    Show(panelTapForDoubleRV, true);
    co_await WaitForSeconds(1.5);
    Show(noThanksButton, true);
}

Routine VictoryPanelUpdator::BonusLevel() {
    Show(moneyForBossLevel, true);
    co_await WaitForSeconds(0.5);
    if (doubleButton) doubleButton->text = "X5";
    Show(panelTapForDoubleRV, true);
    co_await WaitForSeconds(0.8);
    Show(noThanksButton, true);
}
