/*
 * Carries a skin gauge from one showing to the next and animates each gain. InitGaugeSkin restores
 * the stored share and either reports a full gauge or adds the showing's share through AddToGauge,
 * which stores the new total and starts FillGauge. Two values are kept apart: gaugeAmount is the
 * target, while the image's fill is what the player sees and lags behind it until the animation
 * ends.
 */
#include "retention/GaugeNewSkin.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/system/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kGaugeReward = "gaugeReward";
constexpr const char* kUnlockShadowSkin = "unlockShadowSkin";
constexpr float kFull = 0.97f;

// Rounds down, so a share of 0.759 reads 75%.
std::string Percent(float share) {
    return std::to_string(static_cast<int>(std::floor(share * 100.0f))) + "%";
}

}  // namespace

float GaugeNewSkin::Fill() const {
    return gaugeImage ? gaugeImage->fillAmount() : 0.0f;
}

void GaugeNewSkin::SetFill(float v) {
    if (gaugeImage) gaugeImage->SetFillAmount(v);
}

void GaugeNewSkin::ShowPercent(float fill) {
    if (text_Percentage) text_Percentage->text = Percent(fill);
}

void GaugeNewSkin::InitGaugeSkin() {
    Log::Info("(&&&)Start init Gauge new Skin");
    if (!Settings::HasKey(kGaugeReward)) Settings::SetFloat(kGaugeReward, 0);
    // A missing or zero number starts at 5.
    if (Settings::GetInt(kUnlockShadowSkin, 0) == 0) Settings::SetInt(kUnlockShadowSkin, 5);
    gaugeAmount = Settings::GetFloat(kGaugeReward, 0);
    // A damaged value would freeze or overrun the fill animation: start the gauge again.
    if (!std::isfinite(gaugeAmount) || gaugeAmount < 0) gaugeAmount = 0;
    unlockShadowSkin = Settings::GetInt(kUnlockShadowSkin, 5);
    Log::Info("unlockShadowSkin == ", unlockShadowSkin);
    Log::Info("(&&&)Start init Gauge new Skin gaugeAmount == ", gaugeAmount);
    Log::Info("percentageToAdd = ", percentageToAdd);
    // The image must show the stored share before AddToGauge raises the target, because FillGauge
    // climbs from the current fill. With 0.5 stored and 0.25 to add, the text starts at 50% and
    // climbs towards 75%.
    SetFill(gaugeAmount);
    if (Fill() > kFull) {
        OnGaugeFull.Raise();
        gaugeFull = true;
    } else {
        gaugeFull = false;
        AddToGauge(false);
    }
    UpdatePercentageOnJauge();
    UpdatePercentageOnButtonPurcentage();
}

void GaugeNewSkin::AddToGauge(bool isRewardedBonus) {
    if (static_cast<double>(gaugeAmount) > 0.97) {
        OnGaugeFull.Raise();
        return;
    }
    gaugeAmount += isRewardedBonus ? percentageToAddSkinProgression : percentageToAdd;
    // Stored now, not when the animation ends: leaving the popup mid-animation keeps the share.
    Settings::SetFloat(kGaugeReward, gaugeAmount);
    StartRoutine(FillGauge());
    if (isRewardedBonus) OnRVGaugeRVWatched.Raise();
}

// Climbs in steps of 0.005, so a gain of 0.25 takes about 50 steps after the half-second wait. The
// loop also stops once past 0.97, since gaugeAmount may exceed 1.
Routine GaugeNewSkin::FillGauge() {
    co_await WaitForSeconds(0.5);
    Log::Info("(&&&) I am here 4");
    while (Fill() <= kFull && Fill() < gaugeAmount) {
        SetFill(Fill() + 0.005f);
        ShowPercent(Fill());
        co_await WaitForSeconds(0.01);
    }
    // The last step can overshoot, so the fill is set to the exact amount before the full test.
    SetFill(gaugeAmount);
    Settings::SetFloat(kGaugeReward, gaugeAmount);
    if (Fill() > kFull) {
        Log::Info("INVOKE!!!!");
        if (text_Percentage) text_Percentage->text = "100%";
        OnGaugeFull.Raise();
        gaugeFull = true;
    } else {
        OnGaugeNotFull.Raise();
    }
}

bool GaugeNewSkin::IsGaugeAlreadyFull() {
    gaugeFull = Fill() > kFull;
    return gaugeFull;
}

void GaugeNewSkin::ResetGauge() {
    gaugeAmount = 0;
    SetFill(0);
    Settings::SetFloat(kGaugeReward, 0);
}

// Relies on the flag from the last check or animation; ResetGauge itself leaves that flag as it
// is.
void GaugeNewSkin::ResetGaugeIfGaugeFull() {
    if (gaugeFull) ResetGauge();
}

void GaugeNewSkin::SaveUnlockShadowSkinsNumbers() {
    Settings::SetInt(kUnlockShadowSkin, unlockShadowSkin + 1);
}

void GaugeNewSkin::DesactivateGaugeObject() {
    if (gaugeObject) gaugeObject->SetActive(false);
}

void GaugeNewSkin::UpdatePercentageOnJauge() {
    ShowPercent(Fill());
}

void GaugeNewSkin::UpdatePercentageOnButtonPurcentage() {
    if (text_Add_Percentage) text_Add_Percentage->text = "+" + Percent(percentageToAddSkinProgression);
}
