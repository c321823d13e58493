/*
 * Hides its own object once the SDK is ready, if a condition for hiding holds. It never shows the
 * object again.
 */
#include "ads/CrossPromoDesactivator.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

void CrossPromoDesactivator::Awake() {
    // Covers an SDK that was ready before this object woke.
    if (Services::sdk().IsReady()) CrossPromoToggleOnOff();
}

void CrossPromoDesactivator::OnEnable() {
    Services::sdk().AddReadyListener([this] { CrossPromoToggleOnOff(); }, this);
}

void CrossPromoDesactivator::CrossPromoToggleOnOff() {
    if (Services::sdk().IsNoAds()) {
        Log::Info("Desactivate Cross Promo because no Ads is bought");
        gameObject()->SetActive(false);
    } else {
        Log::Info("Don't desactivateCross Promo");
    }
    // An unbound check counts as not the zoo map.
    if (isZooMap && isZooMap()) gameObject()->SetActive(false);
}
