#include "ads/IapButton.h"

#include "ads/ProductIds.h"
#include "ads/PurchaseGrants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

void IapButton::ClickPurchaseButton() {
    switch (purchaseType) {
        case PurchaseType::removeAds:
            Services::sdk().BuyNoAds(&IapButton::OnNoAdsPurchase);
            break;
        case PurchaseType::removeAdsBundle:
            Services::sdk().BuyProduct(ProductIds::christmasPack, &IapButton::OnBundlePurchase);
            break;
    }
}

// The SDK's own no-ads state carries the removal.
void IapButton::OnNoAdsPurchase(const std::string&, bool purchased, const std::string&) {
    if (purchased) Log::Info("Marek == BuyNoAds Purchase Success On IapButton");
}

void IapButton::OnBundlePurchase(const std::string& productId, bool purchased, const std::string&) {
    if (!purchased) return;
    // Only the product asked for is granted: an answer about another product proves nothing here.
    if (productId != ProductIds::christmasPack) {
        Log::Warning("IapButton: purchase answer for another product ignored: ", productId);
        return;
    }
    Log::Info("Marek == christmaspack Purchase Success On IapButton");
    PurchaseGrants::GrantChristmasPack();
}
