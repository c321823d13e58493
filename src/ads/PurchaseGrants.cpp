/*
 * Turns a purchase into its effects: stored settings first, then the SDK, the ads and the objects
 * of the current scene. The pack includes the no-ads grant and adds unlocks, which go through
 * hooks that may be empty.
 */
#include "ads/PurchaseGrants.h"

#include "ads/CrossPromoDesactivator.h"
#include "ads/TimerLastTouch.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Settings.h"

namespace {
constexpr const char* kRemoveAds = "remove_Ads";
constexpr const char* kChristmasPack = "christmas_Pack";

void UnlockAll(const PurchaseGrants::Unlock& unlock, const char* what, std::initializer_list<int> ids) {
    for (int id : ids) {
        // An empty hook is logged for each id and skipped, so the other unlocks still go ahead.
        if (unlock) {
            unlock(id);
        } else {
            Log::Info("(***)Christmas pack: no ", what, " shop in this scene, ", what, " ", id,
                      " stays locked");
        }
    }
}
}  // namespace

void PurchaseGrants::GrantNoAds() {
    Settings::SetInt(kRemoveAds, 1);
    // The legacy flag reaches the SDK at the next scene load anyway; telling it now stops the
    // interstitials and a banner still loading in this scene.
    Services::sdk().Initialize({{"CvIsLegacyNoAds", true}});
    // The timer and the cross promotion are optional in a scene, so each is looked up and skipped
    // when absent.
    if (TimerLastTouch::instance) TimerLastTouch::instance->SetIsNoAds();
    if (auto* promo = FindObjectOfType<CrossPromoDesactivator>()) promo->gameObject()->SetActive(false);
    Services::ads().DestroyBanner();
}

void PurchaseGrants::UnlockChristmasPackItems() {
    UnlockAll(unlockSkinDirectly.value, "skin", {kPackSkins[0], kPackSkins[1], kPackSkins[2]});
    UnlockAll(unlockPuckDirectly.value, "puck", {kPackPucks[0], kPackPucks[1], kPackPucks[2]});
    UnlockAll(unlockDecorDirectly.value, "decor", {kPackDecor});
}

void PurchaseGrants::GrantChristmasPack() {
    // Must run before the key is written: the first grant finds no key and reports the sale, a
    // repeated one does not.
    if (!Settings::HasKey(kChristmasPack)) Services::analytics().DesignEvent("IAP_Bundle_Bought");
    Settings::SetInt(kChristmasPack, 1);
    GrantNoAds();
    UnlockChristmasPackItems();
}
