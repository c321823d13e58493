#pragma once
// The simulated services shown to a person: an ad on screen is a full-screen overlay with a countdown
// and a close button (a rewarded video grants its reward when the countdown ends); a purchase or a
// restore waiting for an answer asks to confirm or cancel. Answers go through the back ends' answer
// methods, so the game gets them as queued callbacks at the next frame's service step.
#include <string>

#include <glm/glm.hpp>

#include "platform/services/AdMediation.h"
#include "platform/ui/RectTransform.h"

class UiDrawer;

class ServiceOverlay {
public:
    static constexpr float kAdCountdown = 3;  // real seconds before an ad can be closed

    enum class Kind { None, Interstitial, Rewarded, Purchase, Restore };

    // Follows the services' state; `realDelta` runs the ad countdown.
    void Update(float realDelta);
    Kind kind() const { return kind_; }
    bool active() const { return kind_ != Kind::None; }
    float countdown() const { return countdown_; }

    // A tap at a canvas point while the overlay is up; true when the overlay took it (it takes every
    // tap while up, so nothing below is pressed).
    bool Tap(const glm::vec2& canvasPoint);
    void Draw(UiDrawer& ui) const;

    // Button rectangles in canvas units.
    static Rect CloseButton() { return {{880, 1720}, {1040, 1880}}; }
    static Rect ConfirmButton() { return {{170, 760}, {520, 880}}; }
    static Rect CancelButton() { return {{560, 760}, {910, 880}}; }
    // The banner's strip along the bottom edge, while the ad network shows one.
    static Rect Banner() { return {{0, 0}, {1080, kBannerHeight}}; }

private:
    Kind kind_ = Kind::None;
    float countdown_ = 0;
    std::string product_;
};
