/*
 * Polls the simulated ad, SDK and store services in Update, settles on one kind of overlay, then
 * draws it and turns taps on its buttons into answers. Update keeps its findings in kind_,
 * product_ and countdown_, and Tap and Draw work from those, so they follow the services as the
 * last Update saw them. An answer given by Tap leaves kind_ as it is: the overlay goes at the next
 * Update that finds nothing waiting.
 */
#include "app/overlay/ServiceOverlay.h"

#include <cmath>
#include <cstdio>

#include "app/render/UiDrawer.h"
#include "app/script/ServiceAnswers.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"

namespace {

// The order of the tests is the priority: an ad goes before a waiting purchase, and a purchase
// before a waiting restore. product is written for a purchase alone, and Draw reads it for that
// kind alone.
ServiceOverlay::Kind Wanted(std::string& product) {
    ServiceSim& sim = Services::sim();
    if (sim.ads.interstitialShowing()) return ServiceOverlay::Kind::Interstitial;
    if (sim.ads.rewardedShowing()) return ServiceOverlay::Kind::Rewarded;
    if (sim.sdk.purchasesWaiting() > 0 || sim.store.purchasesWaiting() > 0) {
        // The SDK's queue goes before the store's when both wait. The newest request names the
        // product; an empty list gives an empty name, which Draw leaves out.
        const auto& asked = sim.sdk.purchasesWaiting() > 0 ? sim.sdk.purchaseRequests : sim.store.purchaseRequests;
        product = asked.empty() ? std::string() : asked.back();
        return ServiceOverlay::Kind::Purchase;
    }
    if (sim.sdk.restoresWaiting() > 0) return ServiceOverlay::Kind::Restore;
    return ServiceOverlay::Kind::None;
}

constexpr glm::vec4 kShade{0.06f, 0.07f, 0.1f, 0.94f};
constexpr glm::vec4 kPanel{0.96f, 0.96f, 0.98f, 1};
constexpr glm::vec4 kConfirm{0.2f, 0.7f, 0.35f, 1};
constexpr glm::vec4 kCancel{0.75f, 0.3f, 0.3f, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kInk{0.1f, 0.1f, 0.15f, 1};
constexpr glm::vec4 kBanner{0.25f, 0.27f, 0.32f, 1};

}  // namespace

void ServiceOverlay::Update(float realDelta) {
    const Kind k = Wanted(product_);
    if (k != kind_) countdown_ = kAdCountdown;
    kind_ = k;
    if (kind_ != Kind::Interstitial && kind_ != Kind::Rewarded) return;
    // wasRunning makes the grant happen once, in the Update that brings the countdown to zero:
    // 0.01 left and a delta of 0.016 clamp to 0 and grant, while the next Update starts from 0 and
    // does not. The clamp lets the test compare with exactly 0.
    const bool wasRunning = countdown_ > 0;
    countdown_ = std::max(0.0f, countdown_ - realDelta);
    if (wasRunning && countdown_ == 0 && kind_ == Kind::Rewarded) Services::sim().ads.GrantReward();
}

bool ServiceOverlay::Tap(const glm::vec2& p) {
    switch (kind_) {
        case Kind::None: return false;
        case Kind::Interstitial:
        case Kind::Rewarded:
            // Until the countdown ends, a tap on the close button is swallowed like one beside it.
            if (countdown_ <= 0 && CloseButton().Contains(p)) answers::CloseAd();
            break;
        case Kind::Purchase:
            if (ConfirmButton().Contains(p)) answers::Purchase(true);
            if (CancelButton().Contains(p)) answers::Purchase(false);
            break;
        case Kind::Restore:
            if (ConfirmButton().Contains(p)) answers::Restore(true);
            if (CancelButton().Contains(p)) answers::Restore(false);
            break;
    }
    return true;
}

void ServiceOverlay::Draw(UiDrawer& ui) const {
    // The banner does not depend on kind_. It is drawn before the shade, so a full-screen overlay
    // covers it.
    if (Services::sim().ads.bannerVisible) {
        ui.AddRect(Banner(), kBanner, SpriteShape::Panel);
        ui.AddText(Banner(), "Banner ad", 44, kWhite, Text::Alignment::MiddleCenter);
    }
    if (kind_ == Kind::None) return;
    const Rect full{{0, 0}, {Canvas::kWidth, Canvas::kHeight}};
    ui.AddRect(full, kShade);
    if (kind_ == Kind::Interstitial || kind_ == Kind::Rewarded) {
        const bool rewarded = kind_ == Kind::Rewarded;
        ui.AddRect({{140, 760}, {940, 1160}}, rewarded ? glm::vec4(0.95f, 0.65f, 0.15f, 1) : glm::vec4(0.3f, 0.5f, 0.9f, 1),
                   SpriteShape::Panel);
        ui.AddText({{140, 760}, {940, 1160}}, rewarded ? "Rewarded video" : "Advertisement", 72, kWhite,
                   Text::Alignment::MiddleCenter);
        if (countdown_ > 0) {
            char line[48];
            // Rounding up shows 3 for 2.1 seconds left and 1 until the very end.
            std::snprintf(line, sizeof line, rewarded ? "Reward in %d" : "Close in %d",
                          static_cast<int>(std::ceil(countdown_)));
            ui.AddText({{140, 560}, {940, 720}}, line, 56, kWhite, Text::Alignment::MiddleCenter);
        } else {
            ui.AddRect(CloseButton(), kPanel, SpriteShape::Disc);
            ui.AddText(CloseButton(), "X", 72, kInk, Text::Alignment::MiddleCenter);
            if (rewarded) ui.AddText({{140, 560}, {940, 720}}, "Reward granted", 56, kWhite, Text::Alignment::MiddleCenter);
        }
        return;
    }
    const Rect panel{{120, 700}, {960, 1260}};
    ui.AddRect(panel, kPanel, SpriteShape::Panel);
    const bool buy = kind_ == Kind::Purchase;
    ui.AddText({{150, 1080}, {930, 1230}}, buy ? "Confirm purchase" : "Restore purchases", 64, kInk,
               Text::Alignment::MiddleCenter);
    if (buy && !product_.empty()) ui.AddText({{150, 920}, {930, 1070}}, product_, 48, kInk, Text::Alignment::MiddleCenter);
    ui.AddRect(ConfirmButton(), kConfirm, SpriteShape::Panel);
    ui.AddText(ConfirmButton(), buy ? "Buy" : "Restore", 56, kWhite, Text::Alignment::MiddleCenter);
    ui.AddRect(CancelButton(), kCancel, SpriteShape::Panel);
    ui.AddText(CancelButton(), buy ? "Cancel" : "Fail", 56, kWhite, Text::Alignment::MiddleCenter);
}
