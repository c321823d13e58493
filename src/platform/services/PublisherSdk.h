#pragma once
// The publisher SDK: start-up and ready gate, remote configuration, the no-ads state, level
// notifications, purchases and restore, privacy. Every callback arrives later, at step 2 of a frame
// (see ServiceQueue); one given an owner is dropped once the owner has died.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Object;

class PublisherSdk {
public:
    using Params = std::map<std::string, bool>;
    using LoadedFn = std::function<void(bool success, const std::string& remoteConfigError)>;
    using PurchaseFn = std::function<void(const std::string& productId, bool purchased, const std::string& failureReason)>;

    struct Product {
        std::string id;
        std::string localizedPrice;
    };

    virtual ~PublisherSdk() = default;

    // Repeated initialisation is harmless; only the first of an app run starts the ready countdown.
    // "CvIsLegacyNoAds" seeds the no-ads state; an init without it keeps the last value given.
    virtual void Initialize(const Params& params) = 0;
    virtual void Initialize() = 0;
    // Each listener is called once: when the SDK becomes ready, or, added after that, at the next
    // delivery. Loaded listeners alike, just before the ready ones.
    virtual void AddLoadedListener(LoadedFn fn, const Object* owner = nullptr) = 0;
    virtual void AddReadyListener(std::function<void()> fn, const Object* owner = nullptr) = 0;
    virtual bool IsReady() const = 0;
    // Remote values are known once the SDK is ready; until then, and for unknown keys, `fallback`.
    virtual int GetRemoteInt(const std::string& key, int fallback) const = 0;
    // True once the no-ads product is owned, or when the last init said legacy no-ads.
    virtual bool IsNoAds() const = 0;

    // Level notifications; the callback comes once, later.
    virtual void LevelStarted(int64_t level, std::function<void()> done, const Object* owner = nullptr) = 0;
    virtual void LevelCompleted(int64_t level, std::function<void()> done, const Object* owner = nullptr) = 0;
    virtual void LevelFailed(int64_t level, std::function<void()> done, const Object* owner = nullptr) = 0;

    // Purchases. The callback comes once, later, with the purchased flag.
    virtual void BuyNoAds(PurchaseFn done, const Object* owner = nullptr) = 0;
    virtual void BuyProduct(const std::string& productId, PurchaseFn done, const Object* owner = nullptr) = 0;
    virtual void RestorePurchases() = 0;
    virtual bool IsProductOwned(const std::string& productId) const = 0;
    // Called with the result of every later restore, for as long as the owner lives.
    virtual void AddRestoreListener(std::function<void(bool success)> fn, const Object* owner = nullptr) = 0;
    virtual std::vector<Product> Products() const = 0;

    // Privacy.
    virtual bool IsTrackingAuthorizationRequired() const = 0;
    virtual void RequestTrackingAuthorization() = 0;
    virtual void ShowPrivacyScreen() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};
