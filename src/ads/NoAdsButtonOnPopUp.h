#pragma once
// The buy button of the no-ads popup, with a countdown in whole seconds: buying no ads before it
// ends also gives coins, diamonds and keys. Buying pauses the countdown, so a long store dialogue
// does not cost the bonus.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Image;
class Text;

class NoAdsButtonOnPopUp : public Component {
public:
    static constexpr int kBonusCoins = 10000;
    static constexpr int kBonusDiamonds = 1000;
    static constexpr int kBonusKeys = 50;

    int timerBonusRewardTime = 0;  // seconds
    int currentTimer = 0;
    bool timerIsRunning = false;
    bool timerIsOver = false;
    Ref<Text> textTimer;
    Ref<Image> ImageTimer;

    void StartTimer();
    void PauseTimer() { timerIsRunning = false; }
    void RestartTimer() { timerIsRunning = true; }
    void TriggerNoAds();

    bool bonusGiven() const { return bonusGiven_; }

private:
    Routine Countdown();
    void ShowTimer();
    static void GiveBonus();

    RoutineHandle countdown_{};
    bool bonusGiven_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("textTimer", textTimer);
        l.Required("ImageTimer", ImageTimer);
    }
};
