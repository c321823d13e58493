/*
 * Shows the defeat screen in the words that fit the mode, the cause and the edition, and brings
 * the player back after a revive. Enter stops the timer, records the mode in isTimeAttackLevel and
 * then fills the texts from it. PlayAdsReviveDependingOfMode requests the ad under a placement for
 * the same cases, and the three revive methods restore play and switch to the Game state. Other
 * systems are reached through function members, and an unbound one is skipped.
 */
#include "flow/DefeatState.h"

#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/SoundManager.h"
#include "flow/StateNames.h"
#include "flow/VersionConstants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Text.h"
#include "platform/ui/Text.h"

namespace {
void Show(const Ref<SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
void SetText(const Ref<SceneObject>& obj, const std::string& s) {
    if (obj)
        if (auto* t = obj->GetComponent<Text>()) t->text = s;
}
void Call(const std::function<void()>& f) {
    if (f) f();
}
// Without a VersionConstants instance the worldwide texts are used.
bool Chinese() {
    return VersionConstants::instance && VersionConstants::instance->chineseVersion;
}
}  // namespace

void DefeatState::Enter(AState*) {
    Log::Info("Enter Defeat Mode");
    Show(defeatCanvas, true);
    if (SoundManager::instance) SoundManager::instance->OnDefeat();
    Call(disableLastTouchTimer);
    // Stopped before the time left is read below, so the text shows the time at the moment of
    // defeat.
    Call(timeAttack.stopTimer);
    Show(saveMeButton, true);
    Show(rewardGO, true);
    // The try-again line of the edition played: the Chinese edition writes its words into the
    // Chinese variant only, so the worldwide one would show empty over it.
    const Ref<SceneObject>& tryAgainText = Chinese() ? tryAgainTextCN : tryAgainTextWW;
    Show(tryAgainText, true);
    // Has to be set before ToggleTextContentWWCN, which chooses its words by it.
    isTimeAttackLevel = Data::instance && Data::instance->isTimeAttackMode;
    Show(directionSwipe, false);
    if (isTimeAttackLevel) {
        Show(scoreText, false);
        Show(levelText, false);
        if (TimeIsUp()) {
            Show(timerText, false);
            Show(tryAgainText, true);
        } else {
            Show(timerText, true);
            // Shows zero when no timeLeft function is bound.
            SetText(timerText, text::FixedText(timeAttack.timeLeft ? timeAttack.timeLeft() : 0.0f, 2));
        }
    } else {
        Show(timerText, false);
    }
    ToggleTextContentWWCN();
    Show(directionSwipe, false);
}

void DefeatState::Exit(AState*) {
    Show(defeatCanvas, false);
}

void DefeatState::ToggleTextContentWWCN() {
    // The pointers start on the words for a fall in normal play and are moved only for time
    // attack. A time-attack defeat with time left ends on the reward_fall_TA and tryAgain_Fall_TA
    // pairs. Both languages are chosen together, and the edition then decides which is written.
    const std::string *reward = &reward_fall_English, *tryAgain = &tryAgain_English;
    const std::string *rewardCN = &reward_fall_Chinese, *tryAgainCN = &tryAgain_Chinese;
    // The mode is tested along with the time, so a time-up state cannot affect the words of a
    // normal level.
    if (isTimeAttackLevel && TimeIsUp()) {
        reward = &reward_time_TA_English, tryAgain = &tryAgain_Time_TA_English;
        rewardCN = &reward_time_TA_Chinese, tryAgainCN = &tryAgain_Time_TA_Chinese;
    } else if (isTimeAttackLevel) {
        reward = &reward_fall_TA_English, tryAgain = &tryAgain_Fall_TA_English;
        rewardCN = &reward_fall_TA_Chinese, tryAgainCN = &tryAgain_Fall_TA_Chinese;
    }
    if (Chinese()) {
        if (rewardTextCN) rewardTextCN->text = *rewardCN;
        SetText(tryAgainTextCN, *tryAgainCN);
    } else {
        if (rewardTextWW) rewardTextWW->text = *reward;
        SetText(tryAgainTextWW, *tryAgain);
    }
}

void DefeatState::PlayAdsReviveDependingOfMode() {
    std::string placement = "Revive_RV";
    if (Data::instance && Data::instance->isTimeAttackMode) {
        // Hidden until a time-attack revive puts the trail back at the player.
        Show(trail, false);
        placement = TimeIsUp() ? "ReviveTimeTA_RV" : "ReviveFallTA_RV";
    }
    if (showRV) showRV(placement);
}

void DefeatState::ReviveCommon() {
    Call(raiseMeUp);
    Call(resetInterstitialCountdown);
    Call(makeNoThanksButtonDisappear);
}

void DefeatState::ReviveNormalMode() {
    ReviveCommon();
    if (manager) manager->SwitchState(StateNames::Game);
}

// The seconds are added before the timer starts, so the countdown resumes from the raised value.
// The trail is moved before it is switched on, so it reappears at the player and not where it was
// hidden.
void DefeatState::ReviveTimeAttackFall() {
    ReviveCommon();
    Call(timeAttack.addSecondsWhenFall);
    if (trail) {
        if (player) trail->transform.SetPosition(player->transform.position());
        trail->SetActive(true);
    }
    Call(timeAttack.startTimer);
    if (manager) manager->SwitchState(StateNames::Game);
}

// Same order as after a fall, but the extra seconds come from the function for a run that ended on
// time.
void DefeatState::ReviveTimeAttackTime() {
    ReviveCommon();
    Call(timeAttack.addSecondsWhenTimeUp);
    if (trail) {
        if (player) trail->transform.SetPosition(player->transform.position());
        trail->SetActive(true);
    }
    Call(timeAttack.startTimer);
    if (manager) manager->SwitchState(StateNames::Game);
}
