/*
 * Compares the wall clock with a stamp of the last swipe and requests an interstitial when the gap
 * exceeds the delay. Swipes, pauses and restarts all renew the stamp through TimeSwipeClick, which
 * also stores it. Update runs only while both switches are on: one for the screen, one for the
 * running period.
 */
#include "ads/TimerLastTouch.h"

#include <charconv>
#include <string>

#include "flow/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "runner/Player.h"

namespace {
constexpr const char* kLastSwipeClick = "lastSwipeClick";
constexpr uint64_t kTicksPerMs = 10000;

uint64_t Now() {
    return static_cast<uint64_t>(Clock::NowTicks());
}
}  // namespace

void TimerLastTouch::Awake() {
    // The first timer stays the shared instance; a later one removes itself and leaves the
    // instance untouched.
    if (instance && instance.get() != this) {
        Destroy(this);
        return;
    }
    instance = this;
    timerLastTouchIsEnable = true;
}

void TimerLastTouch::OnEnable() {
    Services::sdk().AddReadyListener([this] { SetIsNoAds(); }, this);
    Player::OnSwipeForTimer.Add([this] { TimeSwipeClick(); }, this);
    Application::OnFocus.Add([this](bool focus) { OnApplicationFocus(focus); }, this);
}

void TimerLastTouch::OnDisable() {
    Player::OnSwipeForTimer.RemoveOwner(this);
    Application::OnFocus.RemoveOwner(this);
}

void TimerLastTouch::Update() {
    if (!timerLastTouchIsEnable || !timerTouchIsOn) return;
    const uint64_t now = Now();
    if (now < lastSwipeClick) {
        // The clock was set back: the period starts again rather than counting a wrapped span.
        TimeSwipeClick();
        return;
    }
    // Ticks become whole milliseconds before the float conversion, which keeps the number small.
    // With a delay of 10000 and a stamp 12 seconds old, elapsedMs is 12000 and secondsLeft is -2,
    // so the ad is due; exactly 0 still waits.
    const float elapsedMs = static_cast<float>((now - lastSwipeClick) / kTicksPerMs);
    const float secondsLeft = (msToWait - elapsedMs) / 1000.0f;
    if (secondsLeft >= 0) {
        secondLeftDebug = secondsLeft;
        return;
    }
    // No-ads can be bought after the SDK's ready answer was taken: ask the SDK again before asking.
    if (!removeAdsBought && Services::sdk().IsNoAds()) removeAdsBought = true;
    if (removeAdsBought) return;
    if (GameManager::instance) GameManager::instance->ShowOneInterstitialOnly();
    Log::Info("Show Interstitial because the player waited to long without touching ");
}

// Sets both values, so the new delay applies to the running period and to every restart after it.
void TimerLastTouch::SetTimerNoTouchAds(float ms) {
    mstoWaitForReset = msToWait = ms;
}

void TimerLastTouch::TimeSwipeClick() {
    lastSwipeClick = Now();
    Settings::SetString(kLastSwipeClick, std::to_string(lastSwipeClick));
}

void TimerLastTouch::PauseTimerLastTouch() {
    TimeSwipeClick();
    timerTouchIsOn = false;
}

void TimerLastTouch::ResetAndRestartLastTouchTimer() {
    msToWait = mstoWaitForReset;
    TimeSwipeClick();
    // Read back as stored; a value that does not parse leaves the stamp just taken.
    const std::string stored = Settings::GetString(kLastSwipeClick);
    uint64_t ticks = 0;
    const auto r = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    if (r.ec == std::errc() && r.ptr == stored.data() + stored.size()) lastSwipeClick = ticks;
    timerTouchIsOn = true;
}

void TimerLastTouch::SetIsNoAds() {
    removeAdsBought = Services::sdk().IsNoAds();
    Log::Info(removeAdsBought ? "---IAP Purchase bought, No ads" : "---Show Interstitial");
}

void TimerLastTouch::OnApplicationFocus(bool focus) {
    if (focus) {
        // The period begins again from now, so time spent outside the app does not count as
        // idling.
        ResetAndRestartLastTouchTimer();
    } else {
        TimeSwipeClick();
        timerTouchIsOn = false;
    }
}
