/*
 * Displays a loaded banner and reserves its height in the shared safe area. Load events trigger
 * the display, while the safe area is polled each frame, so it also follows a banner taken down
 * elsewhere.
 */
#include "ads/BannerManager.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/ui/SafeArea.h"

void BannerManager::Awake() {
    auto& ev = AdMediation::banner;
    ev.loaded.Add([this] { BannerOnAdLoadedEvent(); }, this);
    ev.loadFailed.Add([this](const std::string& e) { BannerOnAdLoadFailedEvent(e); }, this);
    // Clicked, presented, dismissed and left-application need no action.
}

void BannerManager::Update() {
    SafeArea::bottom = Services::ads().IsBannerShowing() ? kBannerHeight : 0.0f;
}

void BannerManager::OnDestroy() {
    // The safe area and the event lists outlive this component, so its strip and its callbacks
    // must go with it.
    SafeArea::bottom = 0.0f;
    auto& ev = AdMediation::banner;
    ev.loaded.RemoveOwner(this);
    ev.loadFailed.RemoveOwner(this);
}

void BannerManager::BannerOnAdLoadedEvent() {
    if (Services::sdk().IsNoAds()) {
        Log::Info("RemoveAds bought, no banner");
        return;
    }
    Services::ads().DisplayBanner();
    Log::Info("Display Banner");
}

void BannerManager::BannerOnAdLoadFailedEvent(const std::string&) { Log::Info("Fail Display Banner"); }
