/*
 * Switches the parts of a shop button on and off and recolours its badge. The set-up methods
 * combine the small setters into one look per item type, and a part whose reference is empty is
 * skipped.
 */
#include "retention/SkinButton.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SkinButton::RemovePriceOrAdd() {
    if (priceOrAdd) priceOrAdd->gameObject()->SetActive(false);
}

void SkinButton::ChangePriceOrAdsGreen() {
    if (priceOrAdd) priceOrAdd->color = spritePriceOrAdsGreen;
}

void SkinButton::ChangePriceOrAdsOrange() {
    if (priceOrAdd) priceOrAdd->color = spritePriceOrAdsOrange;
}

void SkinButton::UpdatePriceText(int price) {
    if (price_Text) price_Text->text = std::to_string(price);
}

void SkinButton::NormalButtonSetUp() {
    RemoveAdRewardIcon();
    AddTextPrice();
}

void SkinButton::AdsRewardsButtonSetUp() {
    AddAdRewardIcon();
    RemoveTextPrice();
    ChangePriceOrAdsGreen();
}

void SkinButton::ShadowButtonSetUp() {
    AdsRewardsButtonSetUp();
}

// Reuses the price text for a word, so the coin is hidden while the price group stays visible.
void SkinButton::BundleButtonSetUp() {
    ChangePriceOrAdsOrange();
    AddLock();
    RemoveAdRewardIcon();
    Show(coin, false);
    Show(price_Game_Object, true);
    if (price_Text) price_Text->text = chinese ? "购买" : "BUY";
}
