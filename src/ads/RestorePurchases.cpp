#include "ads/RestorePurchases.h"

#include "ads/ProductIds.h"
#include "ads/PurchaseGrants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

void RestorePurchases::ClickRestorePurchaseButton() {
    PublisherSdk& sdk = Services::sdk();
    sdk.RestorePurchases();
    // What the SDK knows already is granted at once; what the restore brings back, once it succeeds.
    GrantOwnedProducts();
    if (listening_) return;  // one listener per button, however often it is pressed
    listening_ = true;
    sdk.AddRestoreListener(
        [](bool success) {
            if (!success) return;
            Log::Info("Restore Purchase Success");
            GrantOwnedProducts();
        },
        gameObject());
}

void RestorePurchases::GrantOwnedProducts() {
    const PublisherSdk& sdk = Services::sdk();
    if (sdk.IsProductOwned(ProductIds::pack01)) PurchaseGrants::GrantNoAds();
    if (sdk.IsProductOwned(ProductIds::christmasPack)) {
        PurchaseGrants::GrantNoAds();
        PurchaseGrants::UnlockChristmasPackItems();
    }
    if (sdk.IsProductOwned(ProductIds::pack02)) PurchaseGrants::GrantNoAds();
}

void RestorePurchases::OpennPanelConnectingToStore() {
    StartRoutine(ShowConnectingPanel());
}

Routine RestorePurchases::ShowConnectingPanel() {
    if (connectingPanel) connectingPanel->SetActive(true);
    co_await WaitForSeconds(3.0);
    if (connectingPanel) connectingPanel->SetActive(false);
}
