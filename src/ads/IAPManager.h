#pragma once
// The second purchase path: the no-ads product and the Christmas pack through the engine's in-app
// purchase module. Kept across scene loads; the first copy wins.
#include <string>

#include "ads/ProductIds.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/services/StoreModule.h"

class IAPManager : public Component {
public:
    static inline Ref<IAPManager> instance;
    // Raised after either product was bought here.
    static inline Event<> OnBundleBought;

    std::string removeAds = ProductIds::removeAds;
    std::string removeAdsBundle = ProductIds::christmasPack;

    void Awake() override;
    void Start() override;

    void InitializePurchasing();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    void BuyRemoveAds() { BuyProductID(removeAds); }
    void BuyRemoveAdsBundle() { BuyProductID(removeAdsBundle); }
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    // Grants again what the store holds receipts for (no design event).
    void CheckWhatIsBought();

    // The store module's listener.
    void OnInitialized();
    void OnInitializeFailed(StoreInitFailure reason, const std::string& message);
    ProcessingResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason);

private:
    // Both set once the module has initialised: the module is then the controller and its
    // extensions (the Apple restore) the provider.
    bool m_StoreController = false;
    bool m_StoreExtensionProvider = false;
};

const char* InitFailureName(StoreInitFailure reason);
const char* PurchaseFailureName(PurchaseFailure reason);
