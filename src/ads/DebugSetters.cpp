/*
 * Handlers for debug buttons that write straight into the live managers, timers and shared
 * variables. Handlers that need a scene singleton check it first and skip that step when it is
 * absent. Changes to a shared variable end in one common step that saves and then notifies.
 */
#include "ads/DebugSetters.h"

#include "ads/AdsManager.h"
#include "ads/PurchaseGrants.h"
#include "ads/TimerLastTouch.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"
#include "platform/services/Services.h"
#include "screens/VictoryState.h"

void ABTestSpeedPlayer::SetAbtestSpeedTestSpeed(int index) {
    if (AdsManager::instance) AdsManager::instance->ABtestSpeedPlayer = index;
}

void AbChestTest::SetAbTest(int numberABTest) {
    if (AdsManager* ads = AdsManager::instance.get()) {
        ads->ABTestTreasureChest = numberABTest;
        // The stored flag does not reach the timer by itself, so the variant is also handed over.
        ads->SetTimerTreasureChest(numberABTest);
    }
}

void ABTestInterstiialMidLevelsForCheat::SetAbTest(int abbTest) {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    ads->ABTestAdsMidGame = abbTest;
    // Traced for the two flags in order: 0 gives true and false, 1 gives false and false, 2 gives
    // true and true.
    ads->AdsInterruptGameplay = abbTest != 1;
    ads->interrupt_OnlyOnce = abbTest != 0 && abbTest != 1;
}

void TestNoTouch::NoTouchMode(int timeMode) {
    if (TimerLastTouch* t = TimerLastTouch::instance.get())
        t->msToWait = t->mstoWaitForReset = static_cast<float>(timeMode);
}

void TestAdsKey::AddKey(int numberOfKeys) {
    if (KeysData::instance) KeysData::instance->AddKeys(numberOfKeys);
    // Runs after the keys are added, so the screen's refresh comes after the new total.
    if (victoryState) victoryState->UpdateKeyNumbers();
}

void TestIapBundle::BuyIAPBundle() {
    Log::Info("******TEST666");
    // The real bundle's items by the same unlocks: skins 25-27, pucks 6-8 and decoration 10.
    PurchaseGrants::UnlockChristmasPackItems();
    if (auto* c = GameStateController::instance()) c->SwitchState("RewardPopUp");
}

void TestNoAds::TestNoAdsClick() {
    (void)Services::ads().IsRewardedVideoAvailable();
}

void ResetVariable::ResetVariableFonction() {
    // get_if returns null when the variant holds another type, and the second test rejects a held
    // null pointer. With no variable bound nothing is changed, yet the save and the event still
    // follow.
    if (SharedInt* const* i = std::get_if<SharedInt*>(&variable); i && *i) {
        (*i)->value = 0;
        Log::Info("I am here");
    } else if (SharedFloat* const* f = std::get_if<SharedFloat*>(&variable); f && *f) {
        (*f)->value = 0;
        Log::Info("I am here g");
    }
    SaveAndTell();
}

void ResetVariable::ChangeVariableCheat(int addValue) {
    if (SharedInt* const* i = std::get_if<SharedInt*>(&variable); i && *i) {
        // The sum is clamped at zero: 3 with -5 added gives -2, stored as 0.
        const int sum = Int32::Add((*i)->value, addValue);
        (*i)->value = sum < 0 ? 0 : sum;
        Log::Info("I am here");
    } else if (SharedFloat* const* f = std::get_if<SharedFloat*>(&variable); f && *f) {
        const float sum = (*f)->value + static_cast<float>(addValue);
        (*f)->value = sum <= 0 ? 0 : sum;
    }
    SaveAndTell();
}

void ResetVariable::SaveAndTell() {
    // Saving comes before the event, so listeners run after the save has been requested.
    if (Data::instance) Data::instance->SaveData();
    if (OnResetVariable.HasListeners()) OnResetVariable.Raise();
}
