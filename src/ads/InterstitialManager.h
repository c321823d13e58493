#pragma once
// The interstitial requests, keyed by a label: before a scene reload (behind the cooldown), when the
// player has been idle, on the zoo map, and in the middle of a level. What follows the ad's close or
// its failure to show depends on the label of the request that showed it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class TimerInterstitial;
class TimerLastTouch;

class InterstitialManager : public Component {
public:
    static inline Event<const std::string&> OnPlayingAdsNoTouch;
    static inline Event<> OnFinishingInterstitial;
    static inline Event<> OnFinishingInterstitialInZooMap;
    static inline Event<> OnNoInterstitialAvailable;

    Ref<TimerInterstitial> timer;
    Ref<TimerLastTouch> timerLastTouch;
    std::string actualInterstitialName;
    int numberOfMidLevelInterstitialShown = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Level end, replay: shows when one is ready and the cooldown is over, else reloads at once.
    void ShowInterstitialIfReady(const std::string& interstitialName);
    // Idle: no cooldown; when none is ready a new idle period starts.
    void ShowInterstitialDuringGameIfTimerSwipeReady(const std::string& interstitialName);
    // Zoo map.
    void ShowInterstitial(const std::string& interstitialName);
    // Mid-level ("beforeEnd", "beforeEndPerfect"): the character's end goes on whether or not one shows.
    void ShowInterstitialDuringGameIfReady(const std::string& interstitialName);

    void InterstitialAdClosedEvent();
    void InterstitialAdShowFailedEvent(const std::string& error);

private:
    void Show();
    void PauseIdleTimer();
    void RestartIdleTimer();
    void ContinueCharacterEnd(const std::string& label);
    bool adShown_ = false;  // this manager has an ad on screen (or asked for one)
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("timer", timer);
        l.Required("timerLastTouch", timerLastTouch);
    }
};
