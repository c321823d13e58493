#pragma once
// The simulated in-app purchase module. Non-consumables bought here are owned for good (see
// OwnedProducts) and show a receipt; initialisation and purchases answer as configured or by hand.
#include <deque>

#include "platform/services/OwnedProducts.h"
#include "platform/services/ServiceOwner.h"
#include "platform/services/StoreModule.h"

class SimStoreModule : public StoreModule {
public:
    SimStoreModule(SimConfig& config, OwnedProducts& owned) : config_(config), owned_(owned) {}

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener listener,
                    const Object* owner = nullptr) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(std::function<void(bool)> done) override;
    DevicePlatform platform() const override { return config_.platform; }

    // Answers by hand, delivered at the next step 2.
    bool AnswerInit(bool ok);
    bool AnswerPurchase(bool purchased);
    size_t purchasesWaiting() const { return waiting_.size(); }

    // What the game asked for.
    int initRequests = 0;
    std::vector<std::string> purchaseRequests;
    std::vector<std::string> completed;  // transactions the game reported complete
    int restoreRequests = 0;

private:
    void FinishInit(bool ok);
    void FinishPurchase(const std::string& id, bool purchased, PurchaseFailure why);

    SimConfig& config_;
    OwnedProducts& owned_;
    std::vector<ProductDefinition> products_;
    StoreListener listener_;
    ServiceOwner owner_;
    bool initialized_ = false;
    bool initWaiting_ = false;
    std::deque<std::string> waiting_;
};
