/*
 * Drives a level from the first swipe to the scene reload that follows it. Start and end are
 * reported to the SDK, and the end event and screen wait for its callback. The paths to a next
 * level take a one-time ask first, then raise the level and reload, while replays and mode changes
 * reload without raising it. The reload goes either directly or through the bound interstitial
 * call, depending on the no-ads state, the ad settings and the level. Flags in Data tell the next
 * scene which mode it is in.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <climits>

#include "ads/AdsManager.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/StateNames.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Int32.h"
#include "platform/services/Services.h"

namespace {
constexpr const char* kReloadAd = "beforeToReloadScene";

// Reads a flag of Data through a member pointer; with no Data instance every flag reads as false,
// which means the normal mode.
bool Flag(bool Data::*f) {
    return Data::instance && (*Data::instance).*f;
}
void SetFlag(bool Data::*f, bool on) {
    if (Data::instance) (*Data::instance).*f = on;
}
void SaveData() {
    if (Data::instance) Data::instance->SaveData();
}
void Switch(const char* state) {
    if (auto* c = GameStateController::instance()) c->SwitchState(state);
}
}  // namespace

// The first instance keeps the static reference; a later one destroys its own component and leaves
// the first untouched.
void GameManager::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        Destroy(this);
    }
}

void GameManager::Start() {
    gameState = GameStateEnum::menu;
    if (resetMidLevelInterstitials) resetMidLevelInterstitials();
}

bool GameManager::AdsRemoved() {
    return Services::sdk().IsNoAds();
}

void GameManager::ReloadScene() {
    World::Get().LoadScene(World::Get().activeSceneIndex());
}

void GameManager::StartGameWithSwipe() {
    // Later swipes of the same run stop here, so the start event and the SDK report go out once,
    // until Start puts the state back to menu.
    if (gameState == GameStateEnum::playing) return;
    gameState = GameStateEnum::playing;
    // On the zoo map the screen stays as it is, but the start event, the SDK report and the timer
    // below still run.
    if (!Flag(&Data::isZooMap)) Switch(StateNames::Game);
    OnStartingGameWithSwipe.Raise();
    Services::sdk().LevelStarted(
        variableLevel->value, [this] { Log::Info("Finished onLevelStarted: ", variableLevel->value); }, this);
    if (startInterstitialTimer) startInterstitialTimer();
}

void GameManager::Victory() {
    Services::sdk().LevelCompleted(
        variableLevel->value,
        [] {
            // Listeners of the event run before the screen changes, so they still find the playing
            // screen as the current one.
            OnVictory.Raise();
            Switch(StateNames::Victory);
        },
        this);
}

void GameManager::Defeat() {
    Services::sdk().LevelFailed(
        variableLevel->value,
        [] {
            OnDefeat.Raise();
            Switch(StateNames::Defeat);
        },
        this);
}

Routine GameManager::LevelUp() {
    co_await WaitForEndOfFrame();
    Log::Info("Level ++");
    // The milestone is sent with the level just finished, before the increment: finishing level 5
    // sends level_achieved_5 and then stores 6. It is sent even when dontPassLevels holds the
    // level back.
    SendLevelMilestoneEvent(variableLevel->value);
    if (dontPassLevels) co_return;
    variableLevel->value = Int32::Add(variableLevel->value, 1);
    SaveData();
}

Routine GameManager::LevelTimeAttackUp() {
    co_await WaitForEndOfFrame();
    if (dontPassLevels) co_return;
    variableTimeAttackLevel->value = Int32::Add(variableTimeAttackLevel->value, 1);
    if (saveTimeAttackData) saveTimeAttackData();
}

Routine GameManager::LevelUpAndStartNewLevel() {
    // The ask is taken before the wait, so a second call in the same frame already finds the flag
    // set and ends without raising the level.
    if (!FirstNextLevelAsk()) co_return;
    co_await WaitForEndOfFrame();
    Log::Info("Level ++");
    SendLevelMilestoneEvent(variableLevel->value);
    if (!dontPassLevels) {
        variableLevel->value = Int32::Add(variableLevel->value, 1);
        SaveData();
    }
    RestartGameWithoutShowingInterstitial();
}

void GameManager::SendLevelMilestoneEvent(int level) {
    switch (level) {
        case 5:
        case 10:
        case 15:
        case 20:
        case 30:
        case 40:
        case 50:
            Services::analytics().AttributionEvent("level_achieved_" + std::to_string(level), {});
            break;
        default:
            break;
    }
}

bool GameManager::FirstNextLevelAsk() {
    if (nextLevelAsked_) {
        Log::Info("Next level already on its way: the second ask is ignored");
        return false;
    }
    // Nothing in this class clears the flag again; the next scene gets a fresh one with its own
    // GameManager.
    nextLevelAsked_ = true;
    return true;
}

void GameManager::AskInterstitialBeforeReload(const char* branch) {
    Log::Info(branch);
    // With a bound call the reload is left to it; reloading here as well would cut the
    // interstitial short.
    if (showInterstitialIfReady) {
        showInterstitialIfReady(kReloadAd);
    } else {
        ReloadScene();
    }
}

void GameManager::InterstitialAndGoNextLevel() {
    if (!FirstNextLevelAsk()) return;
    OnRestartScene.Raise();
    StartRoutine(NextLevel(false));
}

void GameManager::InterstitialAndGoNextTimeAttackLevel() {
    if (!FirstNextLevelAsk()) return;
    OnRestartScene.Raise();
    StartRoutine(NextLevel(true));
}

Routine GameManager::NextLevel(bool timeAttack) {
    co_await WaitForSeconds(0.5);
    // A won challenge leaves the road's level as it was and sends the next scene back to the road.
    const bool challenge = Data::instance && Data::instance->challengeLevel >= 0;
    // Any value from 0 up is a running challenge and -1 means none. It is cleared before the
    // reload so that the next scene does not start the challenge again.
    if (challenge) Data::instance->challengeLevel = -1;
    // The level-up suspends until the end of the frame, so the comparison below still sees the
    // level just finished: leaving level 4 with a threshold of 5 reloads without an interstitial.
    if (!Flag(&Data::isBonusLevel) && !challenge) StartRoutine(timeAttack ? LevelTimeAttackUp() : LevelUp());
    AdsManager* ads = AdsManager::instance.get();
    if (AdsRemoved()) {
        Log::Info("IAP Purchase bought, No ads");
        ReloadScene();
    } else if (ads && !ads->ABTestInterstitialBefore &&
               variableLevel->value >= ads->AbTestInterstitialLevel) {
        AskInterstitialBeforeReload("Next level: interstitial before the reload");
    } else {
        Log::Info("Next level: reload without interstitial");
        ReloadScene();
    }
}

void GameManager::InterstitialAndGoNextLevelWithoutIncrementingLevel() {
    OnRestartScene.Raise();
    StartRoutine(ReloadWithoutIncrement());
}

// Counterpart of NextLevel for the same level: here the interstitial needs
// ABTestInterstitialBefore on, there it needs it off, and no minimum level applies here.
Routine GameManager::ReloadWithoutIncrement() {
    co_await WaitForSeconds(0.5);
    AdsManager* ads = AdsManager::instance.get();
    if (AdsRemoved()) {
        Log::Info("IAP Purchase bought, No ads");
        ReloadScene();
    } else if (ads && ads->ABTestInterstitialBefore) {
        AskInterstitialBeforeReload("Same level: interstitial before the reload");
    } else {
        Log::Info("Same level: reload without interstitial");
        ReloadScene();
    }
}

void GameManager::InterstitialAndReplay() {
    OnRestartScene.Raise();
    AdsManager* ads = AdsManager::instance.get();
    if (AdsRemoved()) {
        Log::Info("IAP Purchase bought, No ads");
        // The replay interstitial needs both the minimum level and ABTestRestartButtonNoAds at 0;
        // any other value of that setting makes the restart button reload at once.
        ReloadScene();
    } else if (ads && variableLevel->value >= ads->AbTestInterstitialLevel &&
               ads->ABTestRestartButtonNoAds == 0) {
        AskInterstitialBeforeReload("Replay: interstitial before the reload");
    } else {
        Log::Info("Replay: reload without interstitial");
        ReloadScene();
    }
}

void GameManager::ShowInterstitial() {
    AdsManager* ads = AdsManager::instance.get();
    if (AdsRemoved()) {
        Log::Info("IAP Purchase bought, No ads");
        ReloadScene();
    } else if (ads && variableLevel->value >= ads->AbTestInterstitialLevel) {
        AskInterstitialBeforeReload("Interstitial before the reload");
    } else {
        Log::Info("Reload without interstitial");
        ReloadScene();
    }
}

// Unlike the other interstitial paths this one never reloads the scene, so the run goes on after
// it.
void GameManager::ShowOneInterstitialOnly() {
    if (AdsRemoved()) {
        Log::Info("IAP Purchase bought, No ads");
        return;
    }
    if (showInterstitialDuringGame) showInterstitialDuringGame("NoTouchInterstitial");
}

void GameManager::ShowRV(const std::string& adType) {
    Log::Info("Show RV = + ", adType);
    if (showRV) showRV(adType);
}

void GameManager::RestartGame() {
    Log::Info("RESTART GAME");
    ReloadScene();
}

void GameManager::RestartGameWithoutShowingInterstitial() {
    OnRestartScene.Raise();
    ReloadScene();
}

void GameManager::GoToZooMap() {
    // The flag has to be set before the reload, because the next scene's first swipe reads it to
    // decide whether to open the playing screen.
    SetFlag(&Data::isZooMap, true);
    RestartGameWithoutShowingInterstitial();
}

void GameManager::GoToMenuAfterZooMap() {
    SetFlag(&Data::isZooMap, false);
    if (resetZooTime) resetZooTime();
    RestartGameWithoutShowingInterstitial();
}

// From the normal mode this only opens the popup and leaves the flag alone; from time attack it
// clears the flag and reloads into the normal mode.
void GameManager::TimeAttackOrNormalMode() {
    if (!Flag(&Data::isTimeAttackMode)) {
        Switch(StateNames::TimeAttackPopUp);
        return;
    }
    SetFlag(&Data::isTimeAttackMode, false);
    ReloadScene();
}

void GameManager::ChangeLevel(int levelToAdd) {
    // The sum is made in 64 bits so it cannot overflow, then kept between 1 and INT32_MAX: level 3
    // with -5 gives -2 and becomes 1.
    const long long next = static_cast<long long>(variableLevel->value) + levelToAdd;
    variableLevel->value = next <= 0 ? 1 : static_cast<int>(std::min<long long>(next, INT32_MAX));
    SaveData();
    OnChangingLevel.Raise();
}

void GameManager::ResetLevel() {
    variableLevel->value = 1;
    SaveData();
    OnChangingLevel.Raise();
}

void GameManager::PopUpClosedMethod() {
    Log::Info("ClosePop");
}
