/*
 * Simulates the SDK's start, purchases, restores and level reports. The first Initialize starts a
 * countdown on ServiceQueue that ends in BecomeReady, which calls the listeners collected so far;
 * those added later get a posted call of their own. Purchases and restores are answered from the
 * configuration or kept until AnswerPurchase or AnswerRestore, and both ways share the same
 * finishing method. Callbacks tied to an owner are dropped once that owner is gone.
 */
#include "platform/services/SimPublisherSdk.h"

#include "platform/core/Time.h"
#include "platform/services/ServiceQueue.h"

namespace {
constexpr int kReadyTag = 1;
const char* kLegacyNoAds = "CvIsLegacyNoAds";
}  // namespace

void SimPublisherSdk::Initialize(const Params& params) {
    inits.push_back({true, params});
    // An init without this key keeps the flag from an earlier one.
    if (auto it = params.find(kLegacyNoAds); it != params.end()) legacyNoAds_ = it->second;
    StartIfFirst();
}

void SimPublisherSdk::Initialize() {
    inits.push_back({false, {}});
    StartIfFirst();
}

void SimPublisherSdk::StartIfFirst() {
    if (started_) return;
    // Set even when the delay is "never", so repeated inits never start a second countdown.
    started_ = true;
    if (config_.readyDelay >= 0)
        ServiceQueue::PostTagged(kReadyTag, Time::unscaledTime + config_.readyDelay, [this] { BecomeReady(); });
}

void SimPublisherSdk::BecomeReadyNow() {
    // Replaces a running countdown, so that only one ready delivery is pending. This works without
    // a prior Initialize too.
    ServiceQueue::Cancel(kReadyTag);
    ServiceQueue::PostTagged(kReadyTag, 0, [this] { BecomeReady(); });
}

void SimPublisherSdk::HoldReady() {
    // Changing the delay covers an init still to come; the cancel below covers a countdown already
    // running.
    config_.readyDelay = SimConfig::kNever;
    ServiceQueue::Cancel(kReadyTag);
}

// Runs inside a delivery: the listeners waiting now are called at once, loaded ones first.
void SimPublisherSdk::BecomeReady() {
    if (ready_) return;
    // Set before any listener runs, so one that adds another listener posts it to the queue
    // instead of growing a list being walked.
    ready_ = true;
    auto loaded = std::move(loaded_);
    auto readies = std::move(readyListeners_);
    loaded_.clear();
    readyListeners_.clear();
    for (auto& l : loaded)
        if (l.owner.alive()) l.fn(true, std::string());
    for (auto& l : readies)
        if (l.owner.alive()) l.fn();
}

void SimPublisherSdk::AddLoadedListener(LoadedFn fn, const Object* owner) {
    if (ready_) {
        ServiceQueue::Post([fn = std::move(fn)] { fn(true, std::string()); }, owner);
    } else {
        loaded_.push_back({std::move(fn), ServiceOwner::Of(owner)});
    }
}

void SimPublisherSdk::AddReadyListener(std::function<void()> fn, const Object* owner) {
    if (ready_) {
        ServiceQueue::Post(std::move(fn), owner);
    } else {
        readyListeners_.push_back({std::move(fn), ServiceOwner::Of(owner)});
    }
}

int SimPublisherSdk::GetRemoteInt(const std::string& key, int fallback) const {
    auto it = config_.remoteInts.find(key);
    // Configured values stay hidden until ready. With "remote.AdsNoTouch = 3" and a fallback of 5,
    // the result is 5 before and 3 after.
    return ready_ && it != config_.remoteInts.end() ? it->second : fallback;
}

bool SimPublisherSdk::IsNoAds() const { return legacyNoAds_ || owned_.Has(config_.noAdsProduct); }

void SimPublisherSdk::Level(LevelKind kind, int64_t level, std::function<void()> done, const Object* owner) {
    levelCalls.push_back({kind, level});
    // The report is recorded at once; only the callback is deferred, and an empty one posts
    // nothing.
    if (done) ServiceQueue::Post(std::move(done), owner);
}

void SimPublisherSdk::LevelStarted(int64_t level, std::function<void()> done, const Object* owner) {
    Level(LevelKind::Started, level, std::move(done), owner);
}
void SimPublisherSdk::LevelCompleted(int64_t level, std::function<void()> done, const Object* owner) {
    Level(LevelKind::Completed, level, std::move(done), owner);
}
void SimPublisherSdk::LevelFailed(int64_t level, std::function<void()> done, const Object* owner) {
    Level(LevelKind::Failed, level, std::move(done), owner);
}

void SimPublisherSdk::BuyNoAds(PurchaseFn done, const Object* owner) { Buy(config_.noAdsProduct, std::move(done), owner); }

void SimPublisherSdk::BuyProduct(const std::string& productId, PurchaseFn done, const Object* owner) {
    Buy(productId, std::move(done), owner);
}

// Records the request whatever the answer will be. The configured answer is read now, so changing
// it later does not resolve a purchase already waiting.
void SimPublisherSdk::Buy(const std::string& productId, PurchaseFn done, const Object* owner) {
    purchaseRequests.push_back(productId);
    Waiting w{productId, std::move(done), ServiceOwner::Of(owner)};
    switch (config_.purchase) {
        case PurchaseAnswer::Purchased: Finish(std::move(w), true, {}); break;
        case PurchaseAnswer::Failed: Finish(std::move(w), false, "Payment declined"); break;
        case PurchaseAnswer::Cancelled: Finish(std::move(w), false, "User cancelled"); break;
        case PurchaseAnswer::Manual: waitingPurchases_.push_back(std::move(w)); break;
    }
}

bool SimPublisherSdk::AnswerPurchase(bool purchased, const std::string& failureReason) {
    if (waitingPurchases_.empty()) return false;
    Waiting w = std::move(waitingPurchases_.front());
    waitingPurchases_.pop_front();
    // A reason passed along with a success is discarded.
    Finish(std::move(w), purchased, purchased ? std::string() : failureReason);
    return true;
}

// Ownership changes when the answer is delivered, together with the callback.
void SimPublisherSdk::Finish(Waiting w, bool purchased, const std::string& reason) {
    ServiceQueue::Post([this, w = std::move(w), purchased, reason] {
        // Ownership is added even when the owner of the callback is gone.
        if (purchased) owned_.Add(w.productId);
        if (w.done && w.owner.alive()) w.done(w.productId, purchased, reason);
    });
}

void SimPublisherSdk::RestorePurchases() {
    ++restoreRequests;
    switch (config_.restore) {
        case RestoreAnswer::Success: FinishRestore(true); break;
        case RestoreAnswer::Fail: FinishRestore(false); break;
        // A count is enough, because a restore carries no data of its own and its answer goes to
        // the shared listeners.
        case RestoreAnswer::Manual: ++waitingRestores_; break;
    }
}

bool SimPublisherSdk::AnswerRestore(bool success) {
    if (waitingRestores_ == 0) return false;
    --waitingRestores_;
    FinishRestore(success);
    return true;
}

void SimPublisherSdk::FinishRestore(bool success) {
    ServiceQueue::Post([this, success] {
        // Restore listeners stay registered for later restores, so dead ones are removed here to
        // keep the list from growing.
        std::erase_if(restoreListeners_, [](const auto& l) { return !l.owner.alive(); });
        auto listeners = restoreListeners_;  // a listener may add another
        for (auto& l : listeners)
            if (l.owner.alive()) l.fn(success);
    });
}

void SimPublisherSdk::AddRestoreListener(std::function<void(bool)> fn, const Object* owner) {
    restoreListeners_.push_back({std::move(fn), ServiceOwner::Of(owner)});
}

std::vector<PublisherSdk::Product> SimPublisherSdk::Products() const {
    std::vector<Product> out;
    // Only products with a configured price are listed, in id order because prices is a std::map.
    for (const auto& [id, price] : config_.prices) out.push_back({id, price});
    return out;
}
