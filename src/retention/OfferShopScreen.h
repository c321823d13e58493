/*
 * Declares the shop overlay, its scene links and the reward lists that define what each pack pays.
 * Show and Hide fade it, SetupOfferCells fills in the prices, and the tap handlers lead into the
 * private purchase steps. Those steps run Buy, OnPurchase, Grant in order, and the static ones can
 * also finish a purchase without the screen.
 */
#pragma once
// The offer shop overlay of the home screen: three packs bought through the publisher SDK (coins,
// diamonds, animals and no ads; coins, diamonds and no ads; no ads alone). A pack is granted only
// on the SDK's answer that it was bought, once per tap.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "retention/RewardContainerData.h"
#include "zoo/AnimalVariationSerializable.h"
#include "platform/core/Links.h"

class Button;
class CanvasGroup;
class OfferCell;
class RewardFeedBackPanel;
class RotateAnimator;
class Transform;

class OfferShopScreen : public Component {
public:
    Ref<CanvasGroup> _canvasGroup;
    // One duration serves both fades, in and out.
    float _hideDuration = 0.25f;
    Ref<RotateAnimator> _rotateAnimator;
    Ref<Button> _closeButton;
    Ref<SceneObject> _highlightsRays;
    Ref<OfferCell> _firstOfferCell, _secondOfferCell, _thirdOfferCell;
    // One list per pack, in the order First, Second, Third. The order inside a list matters too,
    // as it decides which panel image shows which reward.
    std::vector<RewardContainerData> _rewardsDataOfferCoinsGems, _rewardsDataOfferCoins, _rewardsDataOfferOnlyNoAds;
    // Added to the island with the First pack only.
    std::vector<AnimalVariationSerializable> animalsForBundle1;
    Ref<SceneObject> rewardPanel;
    Ref<RewardFeedBackPanel> rewardFeedBackPanel;
    Ref<SceneObject> confettis, buttonNoads;
    // Raised when the fade has finished, not when Show or Hide is called.
    Event<> OnShowScreen, OnHideScreen;

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void OnTapCloseButton() { Hide(); }
    void OnTapFirstOfferButton();
    void OnTapSecondOfferButton();
    void OnTapThirdOfferButton();
    // Pays the wallets as well as showing the rewards.
    void GiveReward(const std::vector<RewardContainerData>& rewards);
    void SetupOfferCells();

private:
    // The values 0 to 2 index pending_, so a new pack needs a larger array too.
    enum class Pack { First, Second, Third };
    void Buy(Pack pack);
    void OnPurchase(Pack pack, const std::string& productId, bool purchased);
    void Grant(Pack pack);
    const std::vector<RewardContainerData>& RewardsOf(Pack pack) const;
    static bool AnswerIsFor(Pack pack, const std::string& productId);
    static void GrantAnimalsAndNoAds(const std::vector<AnimalVariationSerializable>& animalsBought);
    static void PayRewards(const std::vector<RewardContainerData>& rewards);
    // Listener ids from the cells' events, needed to remove them in OnDestroy.
    int first_ = 0, second_ = 0, third_ = 0;
    // True from the tap until the SDK's answer for that pack.
    bool pending_[3] = {false, false, false};
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("_canvasGroup", _canvasGroup);
        l.Required("_rotateAnimator", _rotateAnimator);
        l.Required("_closeButton", _closeButton);
        l.Required("_highlightsRays", _highlightsRays);
        l.Required("_firstOfferCell", _firstOfferCell);
        l.Required("_secondOfferCell", _secondOfferCell);
        l.Required("_thirdOfferCell", _thirdOfferCell);
        l.Required("rewardPanel", rewardPanel);
        l.Required("rewardFeedBackPanel", rewardFeedBackPanel);
        l.Required("confettis", confettis);
        l.Required("buttonNoads", buttonNoads);
    }
};
