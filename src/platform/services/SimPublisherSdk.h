#pragma once
// The simulated publisher SDK. Ready comes `readyDelay` seconds after the first init of the app
// run (or by hand); purchases and restores answer as configured, or wait for an answer by hand.
#include <deque>

#include "platform/services/OwnedProducts.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/ServiceOwner.h"
#include "platform/services/SimConfig.h"

// Holds the SDK's state for one app run beside a record of what the game requested. Game code uses
// the overridden methods, while a harness reads the public records and gives answers by hand.
// Settings and ownership live outside the class and are shared with the other back ends, so a
// change made there shows up here at once.
class SimPublisherSdk : public PublisherSdk {
public:
    // One entry per Initialize call, including repeats that no longer start anything. withParams
    // tells an empty parameter map from the overload without parameters.
    struct InitCall {
        bool withParams;
        Params params;
    };
    enum class LevelKind { Started, Completed, Failed };
    struct LevelCall {
        LevelKind kind;
        int64_t level;
    };

    // Keeps references only, so both objects must outlive this one; ServiceSim ensures that by
    // declaring them first.
    SimPublisherSdk(SimConfig& config, OwnedProducts& owned) : config_(config), owned_(owned) {}

    void Initialize(const Params& params) override;
    void Initialize() override;
    void AddLoadedListener(LoadedFn fn, const Object* owner = nullptr) override;
    void AddReadyListener(std::function<void()> fn, const Object* owner = nullptr) override;
    // Turns true when the ready delivery runs, not when BecomeReadyNow is called.
    bool IsReady() const override { return ready_; }
    int GetRemoteInt(const std::string& key, int fallback) const override;
    bool IsNoAds() const override;

    void LevelStarted(int64_t level, std::function<void()> done, const Object* owner = nullptr) override;
    void LevelCompleted(int64_t level, std::function<void()> done, const Object* owner = nullptr) override;
    void LevelFailed(int64_t level, std::function<void()> done, const Object* owner = nullptr) override;

    void BuyNoAds(PurchaseFn done, const Object* owner = nullptr) override;
    void BuyProduct(const std::string& productId, PurchaseFn done, const Object* owner = nullptr) override;
    void RestorePurchases() override;
    // A purchase counts as owned only after its answer has been delivered.
    bool IsProductOwned(const std::string& productId) const override { return owned_.Has(productId); }
    void AddRestoreListener(std::function<void(bool)> fn, const Object* owner = nullptr) override;
    std::vector<Product> Products() const override;

    bool IsTrackingAuthorizationRequired() const override { return config_.trackingRequired; }
    void RequestTrackingAuthorization() override { ++trackingRequests; }
    void ShowPrivacyScreen() override { ++privacyScreens; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    // Answers by hand, delivered at the next step 2.
    void BecomeReadyNow();
    // From now on ready comes only by BecomeReadyNow, also when the countdown already runs.
    void HoldReady();
    // Resolves the oldest purchase waiting for an answer; false when none waits.
    bool AnswerPurchase(bool purchased, const std::string& failureReason = {});
    // Resolves one waiting restore; false when none waits.
    bool AnswerRestore(bool success);
    size_t purchasesWaiting() const { return waitingPurchases_.size(); }
    size_t restoresWaiting() const { return waitingRestores_; }

    // What the game asked for.
    std::vector<InitCall> inits;
    // Level calls in the order made, whether or not they came with a callback.
    std::vector<LevelCall> levelCalls;
    // Product ids in request order. BuyNoAds adds the configured no-ads product, so both ways of
    // buying appear here.
    std::vector<std::string> purchaseRequests;
    int restoreRequests = 0;
    int trackingRequests = 0;
    int privacyScreens = 0;
    std::vector<std::string> openedUrls;

private:
    // A purchase on its way to an answer. The owner is kept beside the callback so that Finish can
    // check it at delivery, which may come much later.
    struct Waiting {
        std::string productId;
        PurchaseFn done;
        ServiceOwner owner;
    };
    // Pairs a callback with its owner; the three listener lists differ only in the callback's
    // signature.
    template <class F>
    struct Listener {
        F fn;
        ServiceOwner owner;
    };

    void StartIfFirst();
    // Does nothing after the first time, so each waiting listener is called at most once.
    void BecomeReady();
    void Level(LevelKind kind, int64_t level, std::function<void()> done, const Object* owner);
    void Buy(const std::string& productId, PurchaseFn done, const Object* owner);
    // Takes the purchase by value because it moves into the posted delivery.
    void Finish(Waiting w, bool purchased, const std::string& reason);
    void FinishRestore(bool success);

    // Not const: HoldReady writes the delay through it.
    SimConfig& config_;
    OwnedProducts& owned_;
    // Separate from ready_: it marks the first init, while ready_ marks the end of the countdown.
    // Ready by hand can come without any init.
    bool started_ = false;
    bool ready_ = false;
    // Taken from the init parameters; when true, IsNoAds holds whatever products are owned.
    bool legacyNoAds_ = false;
    // This list and the next are filled only before ready and emptied when it comes.
    std::vector<Listener<LoadedFn>> loaded_;
    std::vector<Listener<std::function<void()>>> readyListeners_;
    std::vector<Listener<std::function<void(bool)>>> restoreListeners_;
    // Answered oldest first: new purchases join at the back and AnswerPurchase takes from the
    // front.
    std::deque<Waiting> waitingPurchases_;
    // Never drops below zero, as AnswerRestore refuses when nothing waits.
    int waitingRestores_ = 0;
};
