#include "screens/VictoryState.h"

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/IntCast.h"
#include "flow/LevelManager.h"
#include "flow/Money.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace {
void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
void Call(const std::function<void()>& f) {
    if (f) f();
}
GameManager* Gm() {
    return GameManager::instance.get();
}
}  // namespace

void VictoryState::Enter(AState*) {
    continued_ = false;
    Show(victoryCanvas, true);
    Show(buttonChest, false);
    Show(panelKeysUI, true);
    levelBuilder = FindObjectOfType<LevelBuilder>();
    player = FindObjectOfType<Player>();
    levelManager = FindObjectOfType<LevelManager>();
    isBonusLevel = Data::instance && Data::instance->isBonusLevel;
    isTimeAttackLevel = Data::instance && Data::instance->isTimeAttackMode;
    timeLeftTimeAttack = timeAttackTimeLeft ? timeAttackTimeLeft() : 0.0f;
    Call(disableLastTouchTimer);
    Call(stopTimeAttackTimer);
    if (panelGeneral) panelGeneral->color = colorPanelGeneralNormal;

    const bool perfect = player && player->perfectEnd;
    const bool animal = levelBuilder && levelBuilder->isAnimalLevel;
    const bool bonusType = levelBuilder && levelBuilder->lvType == LevelBuilder::LevelType::Bonus;
    if (perfect && !animal && !bonusType) OnGettingTreasureChestCompleted.Raise();
    if (bonusType) {
        StartRoutine(VictoryUiBonusLevel());
        OnBonusLevelCompleted.Raise();
    } else if (animal) {
        OnLevelCompleted.Raise();
        if (perfect && animalRescueSequence) {
            animalRescueSequence();
        } else {
            if (perfect)
                Log::Info("No animal rescue sequence in the scene: the normal victory sequence runs");
            StartRoutine(VictoryUi());
        }
    } else {
        OnLevelCompleted.Raise();
        if (isTimeAttackLevel) {
            OnTimeAttackLevelCompleted.Raise();
            StartRoutine(VictoryTimeAttack());
        } else {
            StartRoutine(VictoryUi());
        }
    }
}

void VictoryState::Exit(AState*) {
    Show(victoryCanvas, false);
}

Routine VictoryState::VictoryUi() {
    const float multiplier = player ? player->multiplicatorVictory : 1.0f;
    Show(levelCompletedText, true);
    Show(score, true);
    if (multiplicatorText) {
        multiplicatorText->gameObject()->SetActive(true);
        multiplicatorText->text = text::FloatText(multiplier) + "x";
    }
    if (doubleButton) doubleButton->text = "X2";
    co_await WaitForSeconds(0.3);
    const int scoreFinal = TruncToInt32(static_cast<float>(variableScore->value) * multiplier);
    const int step = scoreFinal <= 300 ? 10 : 20;
    while (variableScore->value < scoreFinal && levelManager) {
        const int before = variableScore->value;
        levelManager->AddPointToScore(static_cast<float>(step));
        // A score that cannot grow (points refused) must not hold the screen forever.
        if (variableScore->value <= before) break;
        co_await WaitForSeconds(0.01);
    }
    if (levelManager) {
        levelManager->SetScore(scoreFinal);
        levelManager->SaveScore();
    }
    if (Money::instance) Money::instance->AddMoneyToLevelMoney(variableScore->value / 10);
    Show(panelMiniGame, true);
    co_await WaitForSeconds(1.5);
    Show(tapToContinue_Default, true);
}

Routine VictoryState::VictoryTimeAttack() {
    Show(levelCompletedText, true);
    co_await WaitForSeconds(0.3);
    if (Money::instance) Money::instance->AddMoneyToLevelMoney(100);
    Show(panelMiniGame, true);
    co_await WaitForSeconds(1.5);
    Show(tapToContinue_Default, true);
}

Routine VictoryState::VictoryUiBonusLevel() {
    Show(moneyLevelText, true);
    Show(moneyForBossLevel, true);
    co_await WaitForSeconds(0.5);
    if (doubleButton) doubleButton->text = "X5";
    Show(panelMiniGame, true);
    co_await WaitForSeconds(0.8);
    Show(tapToContinue_Default, true);
}

// A second tap would pay the level's coins twice and ask for the next level twice.
void VictoryState::AddMoneyAndGoToPopUpPage() {
    if (continued_) return;
    continued_ = true;
    StartRoutine(AddMoneyBeforeGoingToPopUpPage());
}

Routine VictoryState::AddMoneyBeforeGoingToPopUpPage() {
    co_await WaitForSeconds(1.3);
    if (Money::instance) Money::instance->AddMoneyLevelToGeneral();
    co_await WaitForSeconds(0.5);
    OpenAdequateEndPopUp();
}

// A popup that is not in the scene is passed over as its close would: on to the next level.
void VictoryState::SwitchOrGoOn(const char* state) {
    if (manager && manager->FindState(state)) {
        manager->SwitchState(state);
        return;
    }
    Log::Warning("No state ", state, " in the scene: going on to the next level");
    if (GameManager* gm = Gm()) gm->InterstitialAndGoNextLevel();
}

void VictoryState::OpenAdequateEndPopUp() {
    const int level = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    const int digit = ((level % 10) + 10) % 10;
    Log::Info("Deciding ADEQUATE END POPUP == current level ends with ", digit);
    GameManager* gm = Gm();
    if (isTimeAttackLevel) {
        if (gm) gm->InterstitialAndGoNextTimeAttackLevel();
    } else if (Data::instance && Data::instance->isBonusLevel) {
        Data::instance->isBonusLevel = false;
        if (gm) gm->RestartGameWithoutShowingInterstitial();
    } else if (justFreeOneanimal) {
        if (AdsManager::instance && level >= AdsManager::instance->zooAccessibleFromLevel && Data::instance)
            Data::instance->isZooMap = true;
        if (gm) gm->InterstitialAndGoNextLevel();
    } else if (digit == 0 || digit == 5) {
        SwitchOrGoOn(StateNames::NewLevelBonusOffer);
    } else if (digit == 1 || digit == 3 || digit == 9) {
        SwitchOrGoOn(StateNames::NewSkinOffer);
    } else if (digit == 2 || digit == 4 || digit == 7) {
        if (level >= 7) {
            SwitchOrGoOn(StateNames::DailyMissions);
        } else if (gm) {
            gm->InterstitialAndGoNextLevel();
        }
    } else if (digit == 6) {
        if (gm) gm->InterstitialAndGoNextLevel();
    } else {
        SwitchOrGoOn(StateNames::NewPuckPopup);
    }
}
