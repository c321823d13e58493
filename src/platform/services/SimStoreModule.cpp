/*
 * Plays the part of an in-app store: requests are recorded, then answered from the configuration
 * or by a later manual answer. Results for the listener are posted to ServiceQueue, and the posted
 * code looks up the listener, products and ownership only when it runs. Initialisation has to
 * succeed before a purchase goes anywhere, and the listener is not called once its owner is gone.
 * The posted code holds a pointer to the module, so the module must outlive it.
 */
#include "platform/services/SimStoreModule.h"

#include "platform/core/Log.h"
#include "platform/services/ServiceQueue.h"

const char* PlatformName(DevicePlatform p) {
    switch (p) {
        case DevicePlatform::Android: return "Android";
        case DevicePlatform::IPhone: return "IPhonePlayer";
        case DevicePlatform::OSX: return "OSXPlayer";
        case DevicePlatform::Linux: return "LinuxPlayer";
    }
    return "Unknown";
}

void SimStoreModule::Initialize(const std::vector<ProductDefinition>& products, StoreListener listener,
                                const Object* owner) {
    ++initRequests;
    products_ = products;
    listener_ = std::move(listener);
    owner_ = ServiceOwner::Of(owner);
    switch (config_.storeInit) {
        case StoreInitAnswer::Ok: FinishInit(true); break;
        case StoreInitAnswer::Fail: FinishInit(false); break;
        case StoreInitAnswer::Manual: initWaiting_ = true; break;
    }
}

bool SimStoreModule::AnswerInit(bool ok) {
    if (!initWaiting_) return false;
    initWaiting_ = false;
    FinishInit(ok);
    return true;
}

void SimStoreModule::FinishInit(bool ok) {
    // initialized_ is set before the callback so that the listener can start a purchase from
    // inside it. A dead owner leaves the flag as it was.
    ServiceQueue::Post([this, ok] {
        if (!owner_.alive()) return;
        if (ok) {
            initialized_ = true;
            if (listener_.initialized) listener_.initialized();
        } else if (listener_.initializeFailed) {
            listener_.initializeFailed(StoreInitFailure::PurchasingUnavailable, "Purchasing is unavailable");
        }
    });
}

std::optional<StoreProduct> SimStoreModule::FindProduct(const std::string& id) const {
    for (const auto& p : products_)
        if (p.id == id) {
            // A consumable never shows a receipt, even if its id is in the owned set.
            const bool receipt = p.type != ProductType::Consumable && owned_.Has(id);
            return StoreProduct{p.id, p.id, p.type, receipt, true};
        }
    return std::nullopt;
}

void SimStoreModule::InitiatePurchase(const std::string& id) {
    purchaseRequests.push_back(id);
    if (!initialized_) {
        // No callback follows: an early request leaves only its entry in purchaseRequests and this
        // warning.
        Log::Warning("store: purchase asked before initialisation");
        return;
    }
    if (!FindProduct(id)) {
        FinishPurchase(id, false, PurchaseFailure::ProductUnavailable);
        return;
    }
    switch (config_.purchase) {
        // The reason is ignored on success; Unknown only fills the argument.
        case PurchaseAnswer::Purchased: FinishPurchase(id, true, PurchaseFailure::Unknown); break;
        case PurchaseAnswer::Failed: FinishPurchase(id, false, PurchaseFailure::PaymentDeclined); break;
        case PurchaseAnswer::Cancelled: FinishPurchase(id, false, PurchaseFailure::UserCancelled); break;
        case PurchaseAnswer::Manual: waiting_.push_back(id); break;
    }
}

bool SimStoreModule::AnswerPurchase(bool purchased) {
    if (waiting_.empty()) return false;
    // Copied because pop_front destroys the string. Waiting purchases are answered oldest first.
    const std::string id = waiting_.front();
    waiting_.pop_front();
    FinishPurchase(id, purchased, PurchaseFailure::UserCancelled);
    return true;
}

void SimStoreModule::FinishPurchase(const std::string& id, bool purchased, PurchaseFailure why) {
    ServiceQueue::Post([this, id, purchased, why] {
        // An id missing from the list still gets a product, marked unavailable, so that
        // purchaseFailed can name what was asked for.
        auto product = FindProduct(id).value_or(StoreProduct{id, id, ProductType::NonConsumable, false, false});
        if (purchased && product.type != ProductType::Consumable) {
            // Ownership is recorded before the owner check, so a purchase counts even when nobody
            // is left to hear of it. The receipt flag is set here because product was looked up
            // before the id was added.
            owned_.Add(id);
            product.hasReceipt = true;
        }
        if (!owner_.alive()) return;
        if (!purchased) {
            if (listener_.purchaseFailed) listener_.purchaseFailed(product, why);
            return;
        }
        const ProcessingResult r =
            listener_.processPurchase ? listener_.processPurchase(product) : ProcessingResult::Pending;
        if (r == ProcessingResult::Complete) completed.push_back(id);
    });
}

void SimStoreModule::RestoreTransactions(std::function<void(bool)> done) {
    ++restoreRequests;
    const bool apple = config_.platform == DevicePlatform::IPhone || config_.platform == DevicePlatform::OSX;
    const bool ok = apple && config_.restore != RestoreAnswer::Fail;
    // done runs after the re-deliveries, and also when the owner is gone. Off the Apple platforms
    // it gets false and nothing is re-delivered.
    ServiceQueue::Post([this, ok, done = std::move(done)] {
        if (ok && owner_.alive() && listener_.processPurchase)
            for (const auto& p : products_)
                if (auto product = FindProduct(p.id); product && product->hasReceipt)
                    if (listener_.processPurchase(*product) == ProcessingResult::Complete) completed.push_back(p.id);
        if (done) done(ok);
    });
}
