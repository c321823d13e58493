/*
 * Runs the win screen as timed routines. Enter looks up the level's objects, raises the win events
 * and starts one sequence; the tap to continue then pays the level's coins and
 * OpenAdequateEndPopUp picks the next step. In the rescue, the lock and cage events drive the flow
 * instead, and the money routine reaches the same choice without a tap. The routines overlap in
 * time and coordinate through member flags: Enter rearms the tap guard, while the rescue flags,
 * once set, stay set.
 */
#include "screens/VictoryState.h"
#include "screens/ScoreCountUp.h"

#include "ads/AdsManager.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/IntCast.h"
#include "flow/KeysData.h"
#include "flow/LevelManager.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "flow/StateNames.h"
#include "flow/VersionConstants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/CamLocalZMover.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "zoo/AnimalNames.h"
#include "zoo/AnimalsCage.h"
#include "zoo/ButtonUnlockAnimal.h"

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
int Keys() {
    // Without key data the player counts as holding no keys, so the rescue offers the video
    // button.
    return KeysData::instance ? KeysData::instance->numberOfKeys : 0;
}
}  // namespace

void VictoryState::Start() {
    Show(animalUI, false);
    if (animalNameText) animalNameText->text.clear();
}

void VictoryState::OnEnable() {
    // The returned ids are kept because OnDisable removes the listeners by id, not by owner.
    unlockListener_ = ButtonUnlockAnimal::OnUnlockOneLock.Add([this] { UnlockLocks(); }, this);
    cageListener_ = AnimalsCage::OnCageOpen.Add([this] { OnCageOpen(); }, this);
}

void VictoryState::OnDisable() {
    ButtonUnlockAnimal::OnUnlockOneLock.Remove(unlockListener_);
    AnimalsCage::OnCageOpen.Remove(cageListener_);
}

void VictoryState::Enter(AState*) {
    continued_ = false;
    Show(victoryCanvas, true);
    if (SoundManager::instance) SoundManager::instance->OnVictory();
    Show(buttonChest, false);
    Show(panelKeysUI, true);
    levelBuilder = FindObjectOfType<LevelBuilder>();
    player = FindObjectOfType<Player>();
    levelManager = FindObjectOfType<LevelManager>();
    animalCage = FindObjectOfType<AnimalsCage>();
    isBonusLevel = Data::instance && Data::instance->isBonusLevel;
    isTimeAttackLevel = Data::instance && Data::instance->isTimeAttackMode;
    // Read before the countdown is stopped below, so the value does not depend on what stopping
    // does to the clock.
    timeLeftTimeAttack = timeAttackTimeLeft ? timeAttackTimeLeft() : 0.0f;
    Call(disableLastTouchTimer);
    Call(stopTimeAttackTimer);
    if (panelGeneral) panelGeneral->color = colorPanelGeneralNormal;

    const bool perfect = player && player->perfectEnd;
    const bool animal = levelBuilder && levelBuilder->isAnimalLevel;
    const bool bonusType = levelBuilder && levelBuilder->lvType == LevelBuilder::LevelType::Bonus;
    // A missing player means not perfect, and a missing level builder means neither animal nor
    // bonus. The chest event comes before the completion event, and a perfect time-attack level
    // raises it too.
    if (perfect && !animal && !bonusType) OnGettingTreasureChestCompleted.Raise();
    // The order of the tests decides mixed cases: bonus wins over animal, and animal over time
    // attack. An animal level played in time attack therefore gets the rescue or the normal
    // sequence, not the flat time-attack reward.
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
    co_await CountScoreUp(levelManager, variableScore, scoreFinal);
    // Must come after the awaited count, since it reads the shared score afresh: a score that ends
    // at 375 adds 37 coins, the remainder being dropped.
    if (Money::instance) Money::instance->AddMoneyToLevelMoney(variableScore->value / 10);
    Show(panelMiniGame, true);
    co_await WaitForSeconds(1.5);
    Show(tapToContinue_Default, true);
    if (tapToContinueShown) tapToContinueShown();
}

// Score and multiplier play no part here; the sequence adds a flat 100 to the level's coins.
Routine VictoryState::VictoryTimeAttack() {
    Show(levelCompletedText, true);
    co_await WaitForSeconds(0.3);
    if (Money::instance) Money::instance->AddMoneyToLevelMoney(100);
    Show(panelMiniGame, true);
    co_await WaitForSeconds(1.5);
    Show(tapToContinue_Default, true);
    if (tapToContinueShown) tapToContinueShown();
}

// Adds no coins of its own: the later payment moves whatever level money was there already.
Routine VictoryState::VictoryUiBonusLevel() {
    Show(moneyLevelText, true);
    Show(moneyForBossLevel, true);
    co_await WaitForSeconds(0.5);
    if (doubleButton) doubleButton->text = "X5";
    Show(panelMiniGame, true);
    co_await WaitForSeconds(0.8);
    Show(tapToContinue_Default, true);
    if (tapToContinueShown) tapToContinueShown();
}

// A second tap would pay the level's coins twice and ask for the next level twice.
void VictoryState::AddMoneyAndGoToPopUpPage() {
    if (continued_) return;
    continued_ = true;
    StartRoutine(AddMoneyBeforeGoingToPopUpPage());
}

Routine VictoryState::AddMoneyBeforeGoingToPopUpPage() {
    co_await WaitForSeconds(1.3);
    // The coins are moved before the next step is chosen, because that step may leave the level.
    if (Money::instance) Money::instance->AddMoneyLevelToGeneral();
    co_await WaitForSeconds(0.5);
    OpenAdequateEndPopUp();
}

// A popup that is not in the scene is passed over as its close would: on to the next level.
void VictoryState::SwitchOrGoOn(const char* state) {
    // A missing state manager is handled like a missing state, so the player is not left on this
    // screen.
    if (manager && manager->FindState(state)) {
        manager->SwitchState(state);
        return;
    }
    Log::Warning("No state ", state, " in the scene: going on to the next level");
    if (GameManager* gm = Gm()) gm->InterstitialAndGoNextLevel();
}

void VictoryState::OpenAdequateEndPopUp() {
    const int level = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    // The remainder of a negative number is negative in C++, so the second step brings it into 0
    // to 9: 25 gives 5, and -3 gives -3, then 7.
    const int digit = ((level % 10) + 10) % 10;
    Log::Info("Deciding ADEQUATE END POPUP == current level ends with ", digit);
    GameManager* gm = Gm();
    // Time attack, bonus and a freed animal are tested before the digit, so none of them leads to
    // one of the popups below.
    if (isTimeAttackLevel) {
        if (gm) gm->InterstitialAndGoNextTimeAttackLevel();
    } else if (Data::instance && Data::instance->isBonusLevel) {
        // Cleared before the restart, so that the restarted game does not read it as another bonus
        // level.
        Data::instance->isBonusLevel = false;
        if (gm) gm->RestartGameWithoutShowingInterstitial();
    } else if (justFreeOneanimal) {
        // The next scene opens on the zoo map only where the scene has one, with its way back home;
        // elsewhere the freed animal simply waits on the central island.
        if (AdsManager::instance && level >= AdsManager::instance->zooAccessibleFromLevel && Data::instance) {
            if (manager && manager->FindState(StateNames::ZooMap))
                Data::instance->isZooMap = true;
            else
                Log::Warning("No state ", StateNames::ZooMap,
                             " in the scene: the freed animal waits on the island");
        }
        if (gm) gm->InterstitialAndGoNextLevel();
    } else if (digit == 0 || digit == 5) {
        SwitchOrGoOn(StateNames::NewLevelBonusOffer);
    } else if (digit == 1 || digit == 3 || digit == 9) {
        SwitchOrGoOn(StateNames::NewSkinOffer);
    } else if (digit == 2 || digit == 4 || digit == 7) {
        // Level 4 goes straight on, while 7 and 12 open the daily missions.
        if (level >= 7) {
            SwitchOrGoOn(StateNames::DailyMissions);
        } else if (gm) {
            gm->InterstitialAndGoNextLevel();
        }
    } else if (digit == 6) {
        if (gm) gm->InterstitialAndGoNextLevel();
    } else {
        // Just the digit 8 is left here; the branches above take the other nine.
        SwitchOrGoOn(StateNames::NewPuckPopup);
    }
}

// ---- the animal rescue ------------------------------------------------------------------------

void VictoryState::GoToVictoryAnimal() {
    StartRoutine(VictoryAnimal());
}

Routine VictoryState::VictoryAnimal() {
    // This returns before rescueShown_ is set, so the lock and cage events stay ignored and the
    // normal sequence, with its tap to continue, handles the payment.
    if (!animalCage) {
        Log::Warning("No cage in this animal level: the normal victory sequence runs");
        StartRoutine(VictoryUi());
        co_return;
    }
    // From here on UnlockLocks and OnCageOpen act on their events; before this they return at
    // once.
    rescueShown_ = true;
    const bool noKey = Keys() <= 0;
    Show(buttonAdsOpenCage, noKey);
    Show(buttonOpenLock, !noKey);
    // The level title, the score, the earnings panel and the multiplier below come back in
    // MoneyAfterVictoryAnimal.
    for (auto* hidden : {&tapToContinue_AfterAnimal_ToMoneyAnim, &tapToContinue_AfterAnimal_AfterMoney,
                         &levelCompletedText, &youEarnPanel, &score})
        Show(*hidden, false);
    if (multiplicatorText) multiplicatorText->gameObject()->SetActive(false);
    if (camLocalZMover) camLocalZMover->SetPatternOffsetZ(8);
    if (panelGeneral) panelGeneral->color = colorPanelGeneralAnimal;
    co_await WaitForSeconds(0.5);

    Show(animalUI, true);
    animalNameString = animalCage ? animalCage->animalName : std::string();
    // The player reads the look's title in the edition's words, not the look's own name.
    if (animalNameText)
        animalNameText->text = animalCage ? animal_names::LookTitle(animalCage->animalTypeChoosen, animalNameString,
                                                                    VersionConstants::instance &&
                                                                        VersionConstants::instance->chineseVersion)
                                          : std::string();
    if (animalNumberOfLock)
        animalNumberOfLock->text = std::to_string(animalCage ? animalCage->numberOfLockToUnlock : 0);
    // The rarity's number is the index of its label. Without a cage, -1 matches no index and every
    // label is hidden.
    const int rarity = animalCage ? static_cast<int>(animalCage->animalRarity) : -1;
    for (size_t i = 0; i < raritytextPanels.size(); ++i)
        Show(raritytextPanels[i], static_cast<int>(i) == rarity);
    Show(unlockAnimalPanel, true);
    co_await WaitForSeconds(2.0);

    // On the first animal level the animal is not offered to be left behind.
    const int level = Data::instance ? Data::instance->GetCurrentLevel() : 1;
    if (AdsManager::instance && level == AdsManager::instance->showAnimalsFromLevel) co_return;
    Log::Info("-----justPressTheButtonOpenLocks == ", justPressTheButtonOpenLocks ? "True" : "False");
    // The player may have pressed the lock button or opened the cage during the 2 s wait, and the
    // leave button must not appear after that.
    if (!justPressTheButtonOpenLocks && !justFreeOneanimal) {
        Show(button_LeaveItHere, true);
        Log::Info("-----button_LeaveItHere.SetActive(true)");
    }
}

void VictoryState::UnlockLocks() {
    if (!rescueShown_) return;
    // Set at the press, so that VictoryAnimal, which may still be waiting, does not show the leave
    // button afterwards.
    justPressTheButtonOpenLocks = true;
    Log::Info("-----justPressTheButtonOpenLocks1 ==", "True");
    StartRoutine(OpenAllLocksICanWithMyKeys());
    Show(button_LeaveItHere, false);
}

// One key per lock, 0.35 s apart, never spending a key the player does not hold; once per scene.
Routine VictoryState::OpenAllLocksICanWithMyKeys() {
    if (isOpeningLock || !animalCage) co_return;
    isOpeningLock = true;
    // The count is copied once, so the number of passes does not depend on what unlocking does to
    // the cage.
    const int locks = animalCage->numberOfLockToUnlock;
    // Decided before the first key is spent, because the key count alone cannot tell
    // UpdateKeyNumbers later whether the keys covered all the locks. With 3 keys for 3 locks it is
    // true; with 2 keys it is false, and the video is offered once they are gone.
    enoughKeysToOpenCage = Keys() >= locks;
    for (int i = 0; i < locks; ++i) {
        if (Keys() > 0 && animalCage) {
            animalCage->UnlockOneLock();
            if (animalNumberOfLock) animalNumberOfLock->text = std::to_string(animalCage->activeLocks.size());
            UpdateKeyNumbers();
        }
        co_await WaitForSeconds(0.35);
    }
}

void VictoryState::UpdateKeyNumbers() {
    if (Keys() > 0) {
        Show(buttonAdsOpenCage, false);
        return;
    }
    // The last key went into the last lock, so the cage needs neither the video nor the leave
    // button.
    if (enoughKeysToOpenCage) return;
    Show(buttonAdsOpenCage, true);
    Show(buttonOpenLock, false);
    StartRoutine(ShowLeaveItHereLater());
}

Routine VictoryState::ShowLeaveItHereLater() {
    co_await WaitForSeconds(1.5);
    // Both flags are tested after the wait, because the cage may have been opened by the video, or
    // the money sequence started, in the meantime.
    if (!justFreeOneanimal && !moneyStarted_) Show(button_LeaveItHere, true);
}

// Heard only while this screen shows the rescue: a cage opened elsewhere pays nothing here.
void VictoryState::OnCageOpen() {
    if (!rescueShown_) return;
    Show(buttonOpenLock, false);
    // Has to be set before the money routine starts, which reads it to leave time for the cage to
    // open. OpenAdequateEndPopUp reads it again to choose the way on.
    justFreeOneanimal = true;
    for (auto* hidden : {&buttonAdsOpenCage, &button_LeaveItHere, &unlockAnimalPanel}) Show(*hidden, false);
    StartRoutine(MoneyAfterVictoryAnimal());
}

void VictoryState::GoToVictoryMoneyPanel() {
    // With no animal freed, the routine skips the cage wait and the level's last digit normally
    // decides what follows.
    StartRoutine(MoneyAfterVictoryAnimal());
}

Routine VictoryState::MoneyAfterVictoryAnimal() {
    if (moneyStarted_) co_return;  // leaving the animal and opening the cage must not pay twice
    // Set before the first wait, so a second call arriving during that wait already stops at the
    // guard.
    moneyStarted_ = true;
    if (justFreeOneanimal) {
        Show(button_LeaveItHere, false);
        co_await WaitForSeconds(2.5);  // the cage opens
    }
    if (panelGeneral) panelGeneral->color = colorPanelGeneralNormal;
    Show(button_LeaveItHere, false);
    Show(unlockAnimalPanel, false);
    Show(levelCompletedText, true);
    Show(score, true);
    const float multiplier = player ? player->multiplicatorVictory : 1.0f;
    if (multiplicatorText) {
        multiplicatorText->gameObject()->SetActive(true);
        multiplicatorText->text = text::FloatText(multiplier) + "x";
    }
    // Taken before the count-up, unlike in VictoryUi: a score of 250 adds 25 coins here whatever
    // the multiplier.
    if (Money::instance) Money::instance->AddMoneyToLevelMoney(variableScore->value / 10);
    Show(youEarnPanel, true);
    co_await WaitForSeconds(0.1);

    const int scoreFinal = TruncToInt32(static_cast<float>(variableScore->value) * multiplier);
    co_await CountScoreUp(levelManager, variableScore, scoreFinal);
    if (canvasCoinAnimation) canvasCoinAnimation->SpawnCoins(0.05f);
    co_await WaitForSeconds(1.3);
    // The rescue pays the wallet here itself and does not go through the tap to continue, so
    // moneyStarted_ takes the place of continued_ as the guard against paying twice.
    if (Money::instance) Money::instance->AddMoneyLevelToGeneral();
    co_await WaitForSeconds(0.5);
    OpenAdequateEndPopUp();
}
