#pragma once
// A purchase button that buys through the publisher SDK: the removal of ads, or the Christmas pack.
#include <string>

#include "platform/core/Component.h"

class IapButton : public Component {
public:
    enum class PurchaseType { removeAds = 0, removeAdsBundle = 1 };

    PurchaseType purchaseType = PurchaseType::removeAds;

    void ClickPurchaseButton();

    // The SDK's answers. They need nothing of the button, so an answer that comes after the scene
    // was left is still granted.
    static void OnNoAdsPurchase(const std::string& productId, bool purchased,
                                const std::string& failureReason);
    static void OnBundlePurchase(const std::string& productId, bool purchased,
                                 const std::string& failureReason);
};
