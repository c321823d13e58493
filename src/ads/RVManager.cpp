/*
 * Carries one rewarded video from request to payout. ShowRV stores the placement name and starts
 * the video; the mediation's static events then call back into the handlers here, which note the
 * reward and the close in two flags. Whichever report comes second passes GrantIfBothReported,
 * which restarts the ad timers and runs RewardPlayer, where the stored name picks the receiver.
 * The name therefore has to stay unchanged from the request until the payout, and videoPending_
 * keeps reports outside that span from counting.
 */
#include "ads/RVManager.h"

#include "ads/TimerInterstitial.h"
#include "ads/TimerLastTouch.h"
#include "flow/Data.h"
#include "flow/DefeatState.h"
#include "flow/CanvasCoinAnimation.h"
#include "flow/GameManager.h"
#include "flow/Money.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "retention/GaugeNewSkin.h"
#include "retention/NewSkinOffer.h"
#include "retention/PuckManager.h"
#include "retention/SkinManager.h"
#include "retention/TreasurePopupState.h"
#include "screens/RewardSuccess.h"
#include "screens/SliderMultiplier.h"
#include "zoo/DecorsManager.h"

namespace {

// Rewards whose owner the game does not have yet: the grant is logged and nothing else happens.
void NotInGameYet(const std::string& placement, const char* owner) {
    Log::Info("RV VIDEO : ", placement, " rewarded, but there is no ", owner, " in the game yet");
}

// The reward is dropped after this line is logged; nothing is kept to pay it out in a later scene.
void NotInScene(const std::string& placement, const char* owner) {
    Log::Info("RV VIDEO : ", placement, " rewarded, but there is no ", owner, " in this scene");
}

// Raises the event even when nobody listens, in which case the log line is the only trace of the
// reward. The owner subscribes to the static event, so this class needs no pointer to it.
void RaiseReward(Event<>& e, const std::string& placement) {
    if (!e.HasListeners())
        Log::Info("RV VIDEO : ", placement, " rewarded, nothing listens to it in this scene");
    e.Raise();
}

// The true argument lets the search find a hidden object too. Null means no defeat state is in the
// scene, and the revive branches then do nothing.
DefeatState* Defeat() {
    return FindObjectOfType<DefeatState>(true);
}

}  // namespace

// Each handler is added with this component as its owner, the key OnDestroy uses to take it off
// again.
void RVManager::Start() {
    RewardedEvents& ev = AdMediation::rewarded;
    ev.opened.Add([this] { RewardedVideoAdOpenedEvent(); }, this);
    ev.closed.Add([this] { RewardedVideoAdClosedEvent(); }, this);
    ev.availabilityChanged.Add([this](bool on) { RewardedVideoAvailabilityChangedEvent(on); }, this);
    ev.started.Add([this] { RewardedVideoAdStartedEvent(); }, this);
    ev.ended.Add([this] { RewardedVideoAdEndedEvent(); }, this);
    ev.rewarded.Add([this](const AdPlacement& p) { RewardedVideoAdRewardedEvent(p); }, this);
    ev.showFailed.Add([this](const std::string& e) { RewardedVideoAdShowFailedEvent(e); }, this);
}

// AdMediation::rewarded is static and outlives this component, while its handlers capture this.
// Every event added in Start must be removed here, or a later report would call into a destroyed
// object.
void RVManager::OnDestroy() {
    RewardedEvents& ev = AdMediation::rewarded;
    ev.opened.RemoveOwner(this);
    ev.closed.RemoveOwner(this);
    ev.availabilityChanged.RemoveOwner(this);
    ev.started.RemoveOwner(this);
    ev.ended.RemoveOwner(this);
    ev.rewarded.RemoveOwner(this);
    ev.showFailed.RemoveOwner(this);
}

void RVManager::ShowRV(const std::string& placementAD) {
    placementActual = placementAD;
    AdMediation& ads = Services::ads();
    if (ads.IsRewardedVideoAvailable()) {
        // Each video starts with no reports: a close left over from a video that paid nothing
        // must not complete this one.
        adRewardEvent = closeAdsEvent = false;
        // Set before the show call because the report handlers return early while it is false; a
        // report raised from inside that call would otherwise be lost.
        videoPending_ = true;
        // Watching a video involves no swipes, so the idle timer would count it as an idle player
        // and ask for an interstitial.
        if (TimerLastTouch::instance) TimerLastTouch::instance->PauseTimerLastTouch();
        ads.ShowRewardedVideo(placementAD);
        Log::Info("RV VIDEO : RewardedVideoAdStartedEvent");
        OnRVIsGoingToBeWatch.Raise();
    } else {
        // Here no video starts, so the flags and the timers stay as they were and only the event
        // tells the screens about it.
        Log::Info("I am trying to show a RV but no available");
        OnTryingToShowRV.Raise();
    }
}

void RVManager::LogFlags() const {
    Log::Info("$$$ closeAdsEvent RewardedVideoAdRewardedEvent ", closeAdsEvent);
    Log::Info("$$$ adRewardEvent  RewardedVideoAdRewardedEvent", adRewardEvent);
}

// The two reports may come in either order. If the reward comes first, adRewardEvent is true and
// closeAdsEvent still false, so nothing is paid; the close then sets the second flag and pays. The
// placement passed in is only logged, as the payout goes by placementActual.
void RVManager::RewardedVideoAdRewardedEvent(const AdPlacement& placement) {
    if (!videoPending_) return;
    adRewardEvent = true;
    Log::Info("$$$ RewardedVideoAdRewardedEvent ", placement.name);
    LogFlags();
    GrantIfBothReported();
}

// A close without a reward leaves its flag set and pays nothing, but a reward report that follows
// still completes the pair.
void RVManager::RewardedVideoAdClosedEvent() {
    if (!videoPending_) return;
    closeAdsEvent = true;
    Log::Info("($$$) I am here : Level_Completed_Xreward closeAdsEvent Event");
    LogFlags();
    GrantIfBothReported();
}

// A video that failed to show reports nothing more; the idle timer its request paused runs again.
void RVManager::RewardedVideoAdShowFailedEvent(const std::string&) {
    if (!videoPending_) return;
    if (TimerLastTouch::instance) TimerLastTouch::instance->ResetAndRestartLastTouchTimer();
}

void RVManager::GrantIfBothReported() {
    if (!adRewardEvent || !closeAdsEvent) return;
    // A player who has just watched a video gets the full interstitial gap again: with a gap of 20
    // seconds and 3 left, the countdown returns to 20.
    if (timerInterstitial) {
        timerInterstitial->weCanShowAnInterstitial = false;
        timerInterstitial->timeLeft = timerInterstitial->timeBetweenInterstitial;
    }
    if (TimerLastTouch::instance) TimerLastTouch::instance->ResetAndRestartLastTouchTimer();
    // Cleared before the payout, so a repeated report for the same video is ignored and cannot pay
    // twice.
    adRewardEvent = closeAdsEvent = false;
    videoPending_ = false;
    // RewardPlayer reads placementActual through a reference, so the name can be cleared only
    // after it returns.
    RewardPlayer();
    placementActual.clear();
}

// Listeners of OnRVWatched run before any reward is given. A name that matches no branch, the
// empty one included, raises that event and grants nothing.
void RVManager::RewardPlayer() {
    Log::Info("($$$) I am here : Level_Completed_Xreward AdRewarded Event");
    OnRVWatched.Raise();
    const std::string& p = placementActual;
    if (p == "Level_Completed_Xreward") {
        LevelCompletedXReward();
    } else if (p == "Bonus_Stage") {
        // The flag is set before the routine starts, so the level start can already see it.
        if (Data::instance) Data::instance->isBonusLevel = true;
        if (GameManager::instance) StartRoutine(GameManager::instance->LevelUpAndStartNewLevel());
    } else if (p == "Double_Diamonds") {
        RaiseReward(OnRewardDoubleDiamonds, p);
    } else if (p == "Revive_RV") {
        if (DefeatState* d = Defeat()) d->ReviveNormalMode();
    } else if (p == "ReviveTimeTA_RV") {
        if (DefeatState* d = Defeat()) d->ReviveTimeAttackTime();
    } else if (p == "ReviveFallTA_RV") {
        if (DefeatState* d = Defeat()) d->ReviveTimeAttackFall();
    } else if (p == "test_Decor" || p == "test_Decor_PopUp") {
        if (DecorsManager* d = FindObjectOfType<DecorsManager>(true)) {
            if (p == "test_Decor") d->TestDecorNextLevel();
            else d->TestDecorNextLevelPopUp();
        } else {
            NotInScene(p, "DecorsManager");
        }
    } else if (p == "Skin_Progression") {
        auto* offer = FindObjectOfType<NewSkinOffer>();
        auto* gauge = FindObjectOfType<GaugeNewSkin>();
        // Both objects are needed: the gauge takes the boost and the offer remembers that it was
        // used. If either is absent, nothing is added.
        if (!offer || !gauge) {
            NotInScene(p, "GaugeNewSkin");
        } else if (!offer->addPercentAlreadyPressed) {  // the boost pays once per showing
            gauge->AddToGauge(true);
            offer->addPercentPressed();
        }
    } else if (p == "Claim_Skin") {
        if (auto* offer = FindObjectOfType<NewSkinOffer>()) {
            offer->RVWatchUnlockSkin();
        } else {
            NotInScene(p, "NewSkinOffer");
        }
    } else if (p == "Shop_Coins") {
        // The money is added first, so the shop refreshes below run with the new balance.
        if (Money::instance) Money::instance->AddMoneyToGeneral(Money::instance->ReturnPriceForBonusCoin());
        // The coins fly into the counter of whichever shop shows the pack.
        if (DecorsManager* d = FindObjectOfType<DecorsManager>(true)) {
            // The coin animation plays only on a canvas that is showing; the shop's texts are
            // refreshed either way. The skin shop below is handled independently, so both can
            // refresh for one reward.
            if (d->canvasCoinAnimation && d->canvasCoinAnimation->isActiveAndEnabled())
                d->canvasCoinAnimation->SpawnCoins(0.5f);
            d->RefreshDecorUI();
        }
        if (SkinManager* s = FindObjectOfType<SkinManager>(true)) {
            if (s->canvasCoinAnimation && s->canvasCoinAnimation->isActiveAndEnabled())
                s->canvasCoinAnimation->SpawnCoins(0.5f);
            s->RefreshSkinStore();
        }
    } else if (p == "Skin_Shop") {
        if (SkinManager* s = FindObjectOfType<SkinManager>()) {
            s->UnlockSelectionnedSkinAfterAd();
        } else {
            NotInScene(p, "SkinManager");
        }
    } else if (p == "Puck_Shop") {
        if (PuckManager* s = FindObjectOfType<PuckManager>()) {
            s->UnlockSelectionnedSkinAfterAd();
        } else {
            NotInScene(p, "PuckManager");
        }
    } else if (p == "TreasureTimer") {
        if (auto* chest = FindObjectOfType<TreasurePopupState>(true)) {
            chest->DoubleCoinsAndReward();
        } else {
            NotInGameYet(p, "TreasurePopupState");
        }
    } else if (p == "OpenCage") {
        RaiseReward(OnOpenCageDirectly, p);
    } else if (p == "AddPucksAtStart") {
        RaiseReward(AddTilesAtStart, p);
    } else if (p == "AddPucksAtEnd") {
        RaiseReward(AddTilesAtEnd, p);
    } else if (p == "FortuneWheel") {
        RaiseReward(OnFortuneWheelReward, p);
    } else if (p == "SkipMission") {
        RaiseReward(OnSkipMissionRvWatched, p);
    } else if (p == "UnlockZooMapExtension") {
        RaiseReward(OnUnlockExtensionsRewarded, p);
    }
}

// The multiplier is read from Money at payout time, so it has to be set before the video's second
// report arrives. Each of the three steps is skipped on its own if its object is absent.
void RVManager::LevelCompletedXReward() {
    if (Money::instance) Money::instance->MultiplyMoney(Money::instance->multiplierForRewardMiniGameToApply);
    // The gauge goes and the success mark comes, both found although the mark is hidden.
    if (SliderMultiplier* gauge = FindObjectOfType<SliderMultiplier>(true))
        gauge->gameObject()->SetActive(false);
    if (RewardSuccess* mark = FindObjectOfType<RewardSuccess>(true)) mark->EnableImageRewardOk();
}

void RVManager::GetDetailRewardedVideo(const std::string& placementAdsName) {
    (void)Services::ads().GetPlacementInfo(placementAdsName);
}
