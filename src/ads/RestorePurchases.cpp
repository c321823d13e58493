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
    // Each of the three packs removes the ads; the Christmas pack also brings its items back.
    const bool christmasPack = sdk.IsProductOwned(ProductIds::christmasPack);
    if (christmasPack || sdk.IsProductOwned(ProductIds::pack01) || sdk.IsProductOwned(ProductIds::pack02))
        PurchaseGrants::GrantNoAds();
    if (christmasPack) PurchaseGrants::UnlockChristmasPackItems();
}

void RestorePurchases::OpennPanelConnectingToStore() {
    StartRoutine(ShowConnectingPanel());
}

Routine RestorePurchases::ShowConnectingPanel() {
    if (connectingPanel) connectingPanel->SetActive(true);
    co_await WaitForSeconds(3.0);
    if (connectingPanel) connectingPanel->SetActive(false);
}
