/*
 * Drives the store through a listener and checks what it reports and in which order. Init
 * registers callbacks that append short strings to one shared log, and Take hands that log over
 * and empties it, so a check sees just the events since the previous Take. Initialisation finishes
 * on a later frame, which is why the tests run a frame before they look.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/services/Services.h"

namespace {

class StoreTest : public AppRun {
protected:
    void Init() {
        StoreListener l;
        l.initialized = [this] { log.push_back("init"); };
        l.initializeFailed = [this](StoreInitFailure, const std::string&) { log.push_back("initFailed"); };
        l.processPurchase = [this](const StoreProduct& p) {
            log.push_back("process " + p.id + (p.hasReceipt ? " receipt" : ""));
            return ProcessingResult::Complete;
        };
        l.purchaseFailed = [this](const StoreProduct& p, PurchaseFailure) { log.push_back("failed " + p.id); };
        Services::store().Initialize({{"a", ProductType::NonConsumable}, {"b", ProductType::NonConsumable}}, l);
    }
    // std::exchange leaves a truly empty vector behind, where a plain move would leave its
    // contents unspecified.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    ServiceDriver d;
    std::vector<std::string> log;
};

TEST_F(StoreTest, PurchasesGoThroughProcessPurchaseAndLeaveAReceipt) {
    StoreModule& store = Services::store();
    store.InitiatePurchase("a");  // before initialisation: refused
    Init();
    EXPECT_FALSE(store.IsInitialized());
    RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"init"}));
    EXPECT_FALSE(store.FindProduct("a")->hasReceipt);
    EXPECT_FALSE(store.FindProduct("zzz"));
    store.InitiatePurchase("a");
    store.InitiatePurchase("zzz");
    RunFrames(1);
    // A single "process a": the request made before initialisation was dropped, not queued for
    // later. An unknown id is reported through purchaseFailed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"process a receipt", "failed zzz"}));
    EXPECT_TRUE(store.FindProduct("a")->hasReceipt);
    EXPECT_EQ(d.store().completed, (std::vector<std::string>{"a"}));
}

TEST_F(StoreTest, RestoreRedeliversOwnedProductsOnApplePlatformsOnly) {
    d.SetLegacyOwned("b");
    for (DevicePlatform p : {DevicePlatform::Android, DevicePlatform::IPhone}) {
        d.config().platform = p;
        Init();
        RunFrames(1);
        // Drops the events of initialisation, so the next Take shows what the restore alone
        // delivered.
        Take();
        bool result = false;
        Services::store().RestoreTransactions([&](bool ok) { result = ok; });
        RunFrames(1);
        if (p == DevicePlatform::IPhone) {
            EXPECT_TRUE(result);
            EXPECT_EQ(Take(), (std::vector<std::string>{"process b receipt"}));
        } else {
            EXPECT_FALSE(result);
            EXPECT_TRUE(Take().empty());
        }
    }
}


}  // namespace
