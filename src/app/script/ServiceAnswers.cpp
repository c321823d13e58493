/*
 * Turns each answer into calls on the simulated services and reports whether one of them took it.
 */
#include "app/script/ServiceAnswers.h"

#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"

namespace answers {

bool CloseAd() {
    SimAdMediation& ads = Services::sim().ads;
    // The || stops at the first success, so one call closes at most one ad, the interstitial
    // first.
    return ads.CloseInterstitial() || ads.CloseRewardedVideo();
}

bool RewardAd() {
    SimAdMediation& ads = Services::sim().ads;
    if (!ads.rewardedShowing()) return false;
    ads.GrantReward();
    return ads.CloseRewardedVideo();
}

bool Purchase(bool confirm) {
    ServiceSim& sim = Services::sim();
    // The store is asked only when the SDK had no purchase to answer.
    if (confirm) return sim.sdk.AnswerPurchase(true) || sim.store.AnswerPurchase(true);
    return sim.sdk.AnswerPurchase(false, "User cancelled") || sim.store.AnswerPurchase(false);
}

bool Restore(bool success) { return Services::sim().sdk.AnswerRestore(success); }

}  // namespace answers
