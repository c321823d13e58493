#pragma once
// The engine's in-app purchase module: configured with products, initialised with a listener,
// then purchases go through the listener's processPurchase. Callbacks arrive at step 2 of a frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SimConfig.h"

class Object;

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class ProcessingResult { Complete, Pending };
enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailure { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                             SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown };

struct StoreProduct {
    std::string id;          // definition id
    std::string storeSpecificId;
    ProductType type = ProductType::NonConsumable;
    bool hasReceipt = false;
    bool availableToPurchase = true;
};

struct StoreListener {
    std::function<void()> initialized;
    std::function<void(StoreInitFailure, const std::string& message)> initializeFailed;
    std::function<ProcessingResult(const StoreProduct&)> processPurchase;
    std::function<void(const StoreProduct&, PurchaseFailure)> purchaseFailed;
};

class StoreModule {
public:
    struct ProductDefinition {
        std::string id;
        ProductType type;
    };

    virtual ~StoreModule() = default;

    // The listener lives as long as its owner (none: for the whole app run).
    virtual void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener,
                            const Object* owner = nullptr) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // The Apple extension: re-delivers owned products through processPurchase, then the result.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
    virtual DevicePlatform platform() const = 0;
};

const char* PlatformName(DevicePlatform p);
