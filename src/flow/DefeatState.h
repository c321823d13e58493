#pragma once
// The defeat screen "Defeat": offers a revive by rewarded video, with texts chosen by mode and
// edition, and performs the three revives (normal level, time attack after a fall, time attack
// after the time ran out), each going back to "Game" in the same scene.
#include "platform/core/Links.h"
#include <functional>
#include <string>

#include "flow/AState.h"
#include "platform/core/Ref.h"

class SceneObject;
class Text;

class DefeatState : public AState {
public:
    Ref<SceneObject> defeatCanvas, saveMeButton, rewardGO;
    Ref<Text> rewardTextWW, rewardTextCN;
    Ref<SceneObject> tryAgainTextWW, tryAgainTextCN;
    Ref<SceneObject> timerText, levelText, scoreText, directionSwipe, trail, player;
    bool isTimeAttackLevel = false;

    std::string reward_fall_English, reward_fall_Chinese, tryAgain_English, tryAgain_Chinese;
    std::string reward_fall_TA_English, reward_fall_TA_Chinese, tryAgain_Fall_TA_English,
        tryAgain_Fall_TA_Chinese;
    std::string reward_time_TA_English, reward_time_TA_Chinese, tryAgain_Time_TA_English,
        tryAgain_Time_TA_Chinese;

    // Call sites of the idle and interstitial timers, the time-attack countdown, the rewarded
    // videos, the revive of the character and the no-thanks button, bound by the scene.
    std::function<void()> disableLastTouchTimer;
    std::function<void()> resetInterstitialCountdown;
    std::function<void(const std::string& placement)> showRV;
    std::function<void()> raiseMeUp;
    std::function<void()> makeNoThanksButtonDisappear;
    struct TimeAttack {
        std::function<void()> stopTimer, startTimer, addSecondsWhenFall, addSecondsWhenTimeUp;
        std::function<bool()> timeIsUp;
        std::function<float()> timeLeft;
    } timeAttack;

    void DeclareLinks(LinkList& l) const override {
        l.Required("defeatCanvas", defeatCanvas);
        l.Required("saveMeButton", saveMeButton);
        l.Required("rewardGO", rewardGO);
        l.Required("rewardTextWW", rewardTextWW);
        l.Required("rewardTextCN", rewardTextCN);
        l.Required("tryAgainTextWW", tryAgainTextWW);
        l.Required("tryAgainTextCN", tryAgainTextCN);
        l.Required("timerText", timerText);
        l.Required("levelText", levelText);
        l.Required("scoreText", scoreText);
        l.Required("directionSwipe", directionSwipe);
        l.Required("trail", trail);
        l.Required("player", player);
        l.Required("disableLastTouchTimer", disableLastTouchTimer);
        l.Required("resetInterstitialCountdown", resetInterstitialCountdown);
        l.Required("showRV", showRV);
        l.Required("raiseMeUp", raiseMeUp);
        l.Required("makeNoThanksButtonDisappear", makeNoThanksButtonDisappear);
        l.Required("timeAttack.stopTimer", timeAttack.stopTimer);
        l.Required("timeAttack.startTimer", timeAttack.startTimer);
        l.Required("timeAttack.addSecondsWhenFall", timeAttack.addSecondsWhenFall);
        l.Required("timeAttack.addSecondsWhenTimeUp", timeAttack.addSecondsWhenTimeUp);
        l.Required("timeAttack.timeIsUp", timeAttack.timeIsUp);
        l.Required("timeAttack.timeLeft", timeAttack.timeLeft);
    }

    void Enter(AState* from) override;
    void Exit(AState* to) override;
    void Tick() override {}
    std::string GetName() const override { return "Defeat"; }

    void PlayAdsReviveDependingOfMode();
    void ReviveNormalMode();
    void ReviveTimeAttackFall();
    void ReviveTimeAttackTime();
    void PressReviveButton() {}

private:
    bool TimeIsUp() const { return timeAttack.timeIsUp && timeAttack.timeIsUp(); }
    void ToggleTextContentWWCN();
    void ReviveCommon();
};
