#pragma once
// Answers the simulated services by hand and reads what the game asked of them. Answers are
// delivered at step 2 of the next frame, as the real back ends would.
#include <string>

#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"

class ServiceDriver {
public:
    ServiceSim& sim() const { return Services::sim(); }
    SimConfig& config() const { return sim().config; }
    SimPublisherSdk& sdk() const { return sim().sdk; }
    SimAdMediation& ads() const { return sim().ads; }
    SimStoreModule& store() const { return sim().store; }
    SimAnalytics& analytics() const { return sim().analytics; }

    // The SDK waits for DeliverReady.
    void HoldReady() const { sdk().HoldReady(); }
    void DeliverReady() const { sdk().BecomeReadyNow(); }
    void SetRemoteInt(const std::string& key, int value) const { config().remoteInts[key] = value; }
    void SetLegacyOwned(const std::string& productId) const { sim().owned.Add(productId); }

    // Ads.
    void MakeInterstitialAvailable(bool on = true) const {
        config().interstitialFills = on;
        ads().SetInterstitialReady(on);
    }
    void MakeRewardedAvailable(bool on = true) const { ads().SetRewardedAvailable(on); }
    void HoldAds() const { config().adSeconds = SimConfig::kNever; }  // ads stay up until closed here

    // Purchases wait for CompletePurchase / FailPurchase; restores for CompleteRestore / FailRestore.
    void HoldPurchases() const { config().purchase = PurchaseAnswer::Manual; }
    void HoldRestores() const { config().restore = RestoreAnswer::Manual; }
    bool CompletePurchase() const { return sdk().AnswerPurchase(true) || store().AnswerPurchase(true); }
    bool FailPurchase(const std::string& reason = "User cancelled") const {
        return sdk().AnswerPurchase(false, reason) || store().AnswerPurchase(false);
    }
    bool CompleteRestore() const { return sdk().AnswerRestore(true); }
    bool FailRestore() const { return sdk().AnswerRestore(false); }

    void SetNetwork(Reachability r) const { sim().network.Set(r); }
};
