/*
 * Fixture that loads the game scene in SetUp(), waits until its cover is gone and gives tests
 * helpers to read what a purchase changes: currencies, skins and the saved no-ads flag. Services
 * are configured before the load, and answered by the test.
 */
#pragma once
// The game scene on its home screen, with purchases and restores waiting for an answer by hand.
#include <string>

#include "ads/IAPManager.h"
#include "ads/ProductIds.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Settings.h"

class PurchaseScene : public AppRun {
public:
    void SetUp() override {
        AppRun::SetUp();
        services.HoldPurchases();
        services.HoldRestores();
        // Must come before the scene load: what a subclass sets here has to be in force when the
        // scene's objects start.
        Configure();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !world().Find("CanvasCover/PanelProtectionLag"); }, 600));
    }
    // Service answers to set before the first scene.
    virtual void Configure() {}
    std::string top() const {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    // The next scene, as a level end loads it.
    void Reload() {
        world().LoadScene(content::kGameScene);
        RunFrames(1);
    }

    struct Wallet {
        int coins, diamonds, keys;
        bool operator==(const Wallet&) const = default;
    };
    static Wallet wallet() {
        return {Data::instance->variableMoneyGeneral->value, DiamondsData::instance->numberOfDiamonds,
                KeysData::instance->numberOfKeys};
    }
    static bool skinUnlocked(int id) {
        // at() throws for an id outside the list instead of reading past it.
        return Data::instance->unlockedSkins->flags.at(static_cast<size_t>(id));
    }
    static bool packSkinsUnlocked() { return skinUnlocked(25) && skinUnlocked(26) && skinUnlocked(27); }
    // The game's own saved flag, separate from the SDK's IsNoAds(): a purchase can turn the latter
    // on and leave this key missing.
    static bool noAdsGranted() { return Settings::GetInt("remove_Ads") == 1; }

    ServiceDriver services;
};
