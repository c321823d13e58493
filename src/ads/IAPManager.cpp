/*
 * Sells two non-consumable products through the store module. Start hands the module the product
 * list and four callbacks, and its initialised callback sets the two flags that buying and
 * restoring wait for. A buy request only opens a transaction: the grant comes when the store calls
 * ProcessPurchase, which passes it on to PurchaseGrants. CheckWhatIsBought takes the other way and
 * grants from the receipts the store already holds, with no transaction.
 */
#include "ads/IAPManager.h"

#include "ads/PurchaseGrants.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

const char* InitFailureName(StoreInitFailure reason) {
    switch (reason) {
        case StoreInitFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the listed cases, so the log line still gets a name.
    return "Unknown";
}

const char* PurchaseFailureName(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailure::UserCancelled:
            return "UserCancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailure::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

void IAPManager::Awake() {
    // A second copy destroys its whole object and leaves before it touches `instance`, so the
    // reference and the store callbacks stay with the first one.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    World::Get().DontDestroyOnLoad(gameObject());
}

void IAPManager::Start() {
    if (!m_StoreController) InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    // Once the module has initialised, a further call does nothing, so the products and callbacks
    // are not registered again.
    if (IsInitialized()) return;
    StoreListener listener;
    // The callbacks capture this component, which Awake keeps alive across scene loads; they must
    // not be handed over from a shorter-lived copy.
    listener.initialized = [this] { OnInitialized(); };
    listener.initializeFailed = [this](StoreInitFailure r, const std::string& m) {
        OnInitializeFailed(r, m);
    };
    listener.processPurchase = [this](const StoreProduct& p) { return ProcessPurchase(p); };
    listener.purchaseFailed = [this](const StoreProduct& p, PurchaseFailure r) { OnPurchaseFailed(p, r); };
    Services::store().Initialize(
        {{removeAds, ProductType::NonConsumable}, {removeAdsBundle, ProductType::NonConsumable}},
        std::move(listener), gameObject());
}

void IAPManager::OnInitialized() {
    Log::Info("(***)In-App Purchasing successfully initialized");
    // Both flags change together, so IsInitialized turns true in a single step.
    m_StoreController = true;
    m_StoreExtensionProvider = true;
}

// The flags stay false after a failure: purchases and restores keep being refused with a log line,
// and InitializePurchasing may be called again.
void IAPManager::OnInitializeFailed(StoreInitFailure reason, const std::string&) {
    Log::Info("(***)OnInitializeFailed InitializationFailureReason:", InitFailureName(reason));
}

void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Info("(***)BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto product = Services::store().FindProduct(productId);
    // An id the store does not know gives an empty result, so that is tested before the product is
    // read.
    if (!product || !product->availableToPurchase) {
        Log::Info(
            "(***)BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    Log::Info("(***)Purchasing product asychronously: '", product->id, "'");
    // Nothing is granted here. The outcome arrives later through ProcessPurchase or
    // OnPurchaseFailed.
    Services::store().InitiatePurchase(product->id);
}

// The returned value tells the store what to do with the transaction: Complete closes it, Pending
// leaves it open for another delivery.
ProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
    Log::Info("(***)...purchasing product : ", product.id);
    // An id that is neither of the two products grants nothing and raises no event.
    const bool known = product.id == removeAds || product.id == removeAdsBundle;
    if (!known) {
        Log::Info("(***)Purchase Failed");
        return ProcessingResult::Complete;
    }
    // A purchase the store holds no receipt for is not proven: nothing is granted, and the
    // transaction stays open so the store delivers it again once it is.
    if (!product.hasReceipt) {
        Log::Warning("(***)Purchase without a receipt, not granted: ", product.id);
        return ProcessingResult::Pending;
    }
    if (product.id == removeAds) {
        Log::Info("(***) removeAds ==[", Settings::GetInt("remove_Ads"), "]");
        // Must be asked before GrantNoAds, which passes the no-ads flag to the SDK. A player who
        // has no ads already, for example when a purchase is delivered twice, is not counted as a
        // new buyer.
        if (!Services::sdk().IsNoAds()) Services::analytics().DesignEvent("IAP_New_Bought");
        Log::Info("(***)You bought the removeAds");
        PurchaseGrants::GrantNoAds();
    } else {
        Log::Info("(***)You bought the removeAdsBundle_ChristmasPack");
        PurchaseGrants::GrantChristmasPack();
    }
    // Raised after the grant, so listeners find the settings already written.
    if (OnBundleBought.HasListeners()) OnBundleBought.Raise();
    return ProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    Log::Info("(***)OnPurchaseFailed: FAIL. Product: '", product.storeSpecificId,
              "', PurchaseFailureReason: ", PurchaseFailureName(reason));
}

void IAPManager::CheckWhatIsBought() {
    if (!m_StoreController) return;
    // A product the store cannot find counts as one without a receipt.
    const auto receipt = [](const std::string& id) {
        const auto p = Services::store().FindProduct(id);
        return p && p->hasReceipt;
    };
    if (receipt(removeAds)) {
        PurchaseGrants::GrantNoAds();
    } else if (receipt(removeAdsBundle)) {
        // These are the steps of GrantChristmasPack without its analytics event. Writing the key
        // here also keeps a later GrantChristmasPack from reporting the pack as newly bought.
        Settings::SetInt("christmas_Pack", 1);
        PurchaseGrants::GrantNoAds();
        PurchaseGrants::UnlockChristmasPackItems();
    }
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Info("(***)RestorePurchases FAIL. Not initialized.");
        return;
    }
    Log::Info("(***)in restore Purchase started ...");
    const DevicePlatform platform = Services::store().platform();
    // Only iPhone and OSX go on to the store's restore call; other platforms leave with a log
    // line.
    if (platform != DevicePlatform::IPhone && platform != DevicePlatform::OSX) {
        Log::Info("(***)RestorePurchases FAIL. Not supported on this platform. Current = ",
                  PlatformName(platform));
        return;
    }
    Log::Info("(***)RestorePurchases started ...");
    // The callback only logs the result and grants nothing itself.
    Services::store().RestoreTransactions([](bool result) {
        Log::Info("(***)RestorePurchases continuing: ", result ? "True" : "False",
                  ". If no further messages, no purchases available to restore.");
    });
}
