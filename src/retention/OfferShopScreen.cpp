/*
 * Fades the offer shop in and out, fills in its prices and carries each pack from tap to reward. A
 * cell's tap goes through Buy to the SDK, whose answer comes back to a callback: with the screen
 * alive it runs OnPurchase, Grant and GiveReward, and with the screen gone it pays from copies
 * taken at the tap. The static helpers hold the part both routes share, so they touch no member of
 * the screen. pending_ keeps one flag per pack, set in Buy and cleared in OnPurchase.
 */
#include "retention/OfferShopScreen.h"

#include <memory>

#include "ads/ProductIds.h"
#include "ads/PurchaseGrants.h"
#include "flow/DiamondsData.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "retention/OfferCell.h"
#include "runner/RotateAnimator.h"
#include "screens/GameIcons.h"
#include "screens/RewardFeedBackPanel.h"
#include "zoo/ZooCentralIslandData.h"

namespace {

void SetShown(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The text is the store's localized price; an id that is not in the list gives an empty price
// instead of an error.
std::string PriceOf(const std::vector<PublisherSdk::Product>& products, const char* id) {
    for (const auto& p : products)
        if (p.id == id) return p.localizedPrice;
    return "";
}

}  // namespace

void OfferShopScreen::Awake() {
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnTapCloseButton(); });
    // The ids returned by Add are kept because OnDestroy needs them to take these listeners off
    // again.
    if (_firstOfferCell) first_ = _firstOfferCell->OnTapButton.Add([this] { OnTapFirstOfferButton(); }, this);
    if (_secondOfferCell) second_ = _secondOfferCell->OnTapButton.Add([this] { OnTapSecondOfferButton(); }, this);
    if (_thirdOfferCell) third_ = _thirdOfferCell->OnTapButton.Add([this] { OnTapThirdOfferButton(); }, this);
}

// The cells' events hold lambdas that capture this screen, so they must be removed before it goes
// away.
void OfferShopScreen::OnDestroy() {
    if (_firstOfferCell) _firstOfferCell->OnTapButton.Remove(first_);
    if (_secondOfferCell) _secondOfferCell->OnTapButton.Remove(second_);
    if (_thirdOfferCell) _thirdOfferCell->OnTapButton.Remove(third_);
}

void OfferShopScreen::Show() {
    if (!_canvasGroup) return;
    // Input is taken at the start of the fade, not at its end, so the half-visible shop already
    // blocks what lies behind it.
    _canvasGroup->blocksRaycasts = true;
    // The callback holds a Ref and tests it, since the screen may be destroyed before the fade
    // ends. OnShowScreen is raised only once the shop is fully visible.
    Tween::Fade(_canvasGroup.get(), 1, _hideDuration).OnComplete([r = Ref<OfferShopScreen>(this)] {
        if (!r) return;
        if (r->_rotateAnimator) r->_rotateAnimator->StartAnimate();
        r->OnShowScreen.Raise();
    });
}

void OfferShopScreen::Hide() {
    if (!_canvasGroup) return;
    // Taps pass through as soon as hiding starts, so a fading shop cannot be pressed and does not
    // hold up the screen behind it.
    _canvasGroup->blocksRaycasts = false;
    Tween::Fade(_canvasGroup.get(), 0, _hideDuration).OnComplete([r = Ref<OfferShopScreen>(this)] {
        if (r) r->OnHideScreen.Raise();
    });
    if (_rotateAnimator) _rotateAnimator->StopAnimate();
}

void OfferShopScreen::OnTapFirstOfferButton() {
    Buy(Pack::First);
}
void OfferShopScreen::OnTapSecondOfferButton() {
    Buy(Pack::Second);
}
void OfferShopScreen::OnTapThirdOfferButton() {
    Buy(Pack::Third);
}

// Starts the purchase of one pack and grants nothing itself. Each pack has its own flag, so a
// pending First does not stop a tap on Second.
void OfferShopScreen::Buy(Pack pack) {
    bool& pending = pending_[static_cast<int>(pack)];
    if (pending) return;  // one answer per purchase: a second tap waits for the first
    pending = true;
    // The answer is not tied to this screen: one that comes after the scene was loaded again still
    // grants what was paid for, from the amounts of the moment of purchase, without the feedback.
    auto done = [r = Ref<OfferShopScreen>(this), pack, rewards = RewardsOf(pack),
                 animals = pack == Pack::First ? animalsForBundle1 : std::vector<AnimalVariationSerializable>{}](
                    const std::string& id, bool purchased, const std::string&) {
        // With the screen alive, OnPurchase makes the same product check and adds the panel,
        // confetti and sound. The other branch must repeat the check itself, because no member can
        // be used there.
        if (r) {
            r->OnPurchase(pack, id, purchased);
        } else if (purchased && AnswerIsFor(pack, id)) {
            GrantAnimalsAndNoAds(animals);
            PayRewards(rewards);
        }
    };
    // The no-ads pack has its own SDK call without a product id, which is why AnswerIsFor has no
    // id to compare for it.
    switch (pack) {
        case Pack::First: Services::sdk().BuyProduct(ProductIds::pack01, done); break;
        case Pack::Second: Services::sdk().BuyProduct(ProductIds::pack02, done); break;
        case Pack::Third: Services::sdk().BuyNoAds(done); break;
    }
}

// An answer about another product proves nothing about this pack.
bool OfferShopScreen::AnswerIsFor(Pack pack, const std::string& productId) {
    // Third gives nullptr, so any id is accepted for it. For First, an answer naming pack02 is
    // logged and refused.
    const char* asked = pack == Pack::First ? ProductIds::pack01 : pack == Pack::Second ? ProductIds::pack02 : nullptr;
    if (asked && productId != asked) {
        Log::Warning("OfferShopScreen: purchase answer for another product ignored: ", productId);
        return false;
    }
    return true;
}

// Returns a reference to the member list; Buy's capture turns it into a copy that outlives the
// screen.
const std::vector<RewardContainerData>& OfferShopScreen::RewardsOf(Pack pack) const {
    switch (pack) {
        case Pack::First: return _rewardsDataOfferCoinsGems;
        case Pack::Second: return _rewardsDataOfferCoins;
        default: return _rewardsDataOfferOnlyNoAds;
    }
}

void OfferShopScreen::OnPurchase(Pack pack, const std::string& productId, bool purchased) {
    bool& pending = pending_[static_cast<int>(pack)];
    // An answer with no purchase waiting is dropped, so a repeated callback cannot grant the pack
    // twice.
    if (!pending) return;
    // Cleared before the result is looked at, so that a cancelled or failed purchase can be tried
    // again.
    pending = false;
    if (!purchased || !AnswerIsFor(pack, productId)) return;
    Grant(pack);
}

// Every pack includes no ads, so that grant is unconditional, while an empty list leaves the
// island alone. Being static, it works from the list it is handed, whether the screen still exists
// or not.
void OfferShopScreen::GrantAnimalsAndNoAds(const std::vector<AnimalVariationSerializable>& animalsBought) {
    if (!animalsBought.empty() && ZooCentralIslandData::instance) {
        std::vector<AnimalRecord> animals;
        // Each animal is copied into its own shared record, so the island does not share objects
        // with the screen's bundle list.
        for (const AnimalVariationSerializable& a : animalsBought)
            animals.push_back(std::make_shared<AnimalVariationSerializable>(a));
        ZooCentralIslandData::instance->SetANewAnimalToTheCentralIsland(animals);
        ZooCentralIslandData::instance->thereIsANewAnimal = true;
    }
    PurchaseGrants::GrantNoAds();
}

// The currencies of a pack, paid into the wallets.
void OfferShopScreen::PayRewards(const std::vector<RewardContainerData>& rewards) {
    // A wallet whose instance is missing is skipped without stopping the rest. No-ads and animal
    // entries fall to the default, since GrantAnimalsAndNoAds handles them.
    for (const RewardContainerData& r : rewards) {
        switch (r.rewardType) {
            case RewardType::diamonds:
                if (DiamondsData::instance) DiamondsData::instance->AddDiamonds(r.amount);
                break;
            case RewardType::coins:
                if (Money::instance) Money::instance->AddMoneyToGeneral(r.amount);
                break;
            case RewardType::keys:
                if (KeysData::instance) KeysData::instance->AddKeys(r.amount);
                break;
            default:
                break;
        }
    }
}

// Grants the goods first and then pays and shows the currencies. It must run once per confirmed
// purchase, which OnPurchase ensures, because nothing here checks for an earlier grant.
void OfferShopScreen::Grant(Pack pack) {
    GrantAnimalsAndNoAds(pack == Pack::First ? animalsForBundle1 : std::vector<AnimalVariationSerializable>{});
    switch (pack) {
        case Pack::First:
            GiveReward(_rewardsDataOfferCoinsGems);
            Log::Info("No ads + 25000 gems bought + 2 animals + 3000 diamonds");
            break;
        case Pack::Second:
            GiveReward(_rewardsDataOfferCoins);
            Log::Info("No ads + 15000 gems bought");
            break;
        case Pack::Third:
            GiveReward(_rewardsDataOfferOnlyNoAds);
            Log::Info("Classic No ads bought");
            break;
    }
    // Any of the three packs removes ads, so the separate no-ads button has nothing left to sell.
    SetShown(buttonNoads, false);
}

// Pays the list and then presents it, so a caller must not pay the same list beforehand. Payment
// comes first and does not depend on any panel, icon or sound being present.
void OfferShopScreen::GiveReward(const std::vector<RewardContainerData>& rewards) {
    PayRewards(rewards);
    SetShown(confettis, true);
    SoundManager* sound = SoundManager::instance.get();
    // The reward's position is also its image slot on the panel. With diamonds, an unhandled type
    // and coins, slots 0 and 2 are filled and slot 1 is left untouched.
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardContainerData& r = rewards[i];
        // An amount of 3000 reads "+3000"; the no-ads case below empties the text, as it has no
        // quantity.
        std::string amount = "+" + std::to_string(r.amount);
        switch (r.rewardType) {
            case RewardType::diamonds:
                if (sound) sound->PlaySound_GetDiamond();
                break;
            case RewardType::coins:
                if (sound) sound->OnGetCoin();
                break;
            case RewardType::keys:
                if (sound) sound->PlaySound_GetKey();
                break;
            case RewardType::noAds:  // granted by the purchase; only shown
                amount.clear();
                if (sound) sound->OnGetCoin();
                break;
            case RewardType::animals:  // added to the island by the purchase; only shown
                if (sound) sound->OnGetCoin();
                break;
            default:
                continue;
        }
        SetShown(rewardPanel, true);
        // A reward beyond the last slot is still paid and heard, only not pictured.
        if (!rewardFeedBackPanel || i >= rewardFeedBackPanel->allImagesOnPanel.size()) continue;
        Image* image = rewardFeedBackPanel->allImagesOnPanel[i].get();
        if (!image) continue;
        image->gameObject()->SetActive(true);
        if (GameIcons::instance) image->sprite = GameIcons::instance->GetRewardIcon(r.rewardType);
        // The true argument includes inactive children, so a label that is switched off is still
        // filled in.
        if (Text* t = image->gameObject()->GetComponentInChildren<Text>(true)) t->text = amount;
    }
    Services::haptics().Pulse(HapticPulse::Medium);
}

// Reads the SDK's product list as it is at this moment, so it has to be called again if prices
// arrive later.
void OfferShopScreen::SetupOfferCells() {
    const auto products = Services::sdk().Products();
    const std::string noAds = PriceOf(products, ProductIds::removeAds);
    Log::Info("GetProductCollection3 ", noAds);
    if (_thirdOfferCell) _thirdOfferCell->Setup(noAds);
    if (_firstOfferCell) _firstOfferCell->Setup(PriceOf(products, ProductIds::pack01));
    if (_secondOfferCell) _secondOfferCell->Setup(PriceOf(products, ProductIds::pack02));
}
