#pragma once
// The look of one shop button (skins and pucks): padlock, check mark, video icon, price group and
// the badge behind the price or the video icon.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/core/Links.h"

class Image;
class Text;

class SkinButton : public Component {
public:
    Ref<SceneObject> skinLock, skinChecked, icon_AdReward, price_Game_Object;
    Ref<Text> price_Text;
    Ref<Image> priceOrAdd;
    Ref<SceneObject> coin;
    bool chinese = false;  // the edition's word on a bundle item's badge
    Color spritePriceOrAdsOrange{1.0f, 0.55f, 0.1f}, spritePriceOrAdsGreen{0.2f, 0.8f, 0.3f};

    void Check() { Show(skinChecked, true); }
    void UnCheck() { Show(skinChecked, false); }
    void Unlock() { Show(skinLock, false); }
    // A locked item shows no padlock; only bundle items do.
    void Lock() { Show(skinLock, false); }
    void AddLock() { Show(skinLock, true); }
    void RemovePriceOrAdd();
    void AddTextPrice() { Show(price_Game_Object, true); }
    void RemoveTextPrice() { Show(price_Game_Object, false); }
    void AddAdRewardIcon() { Show(icon_AdReward, true); }
    void RemoveAdRewardIcon() { Show(icon_AdReward, false); }
    void ChangePriceOrAdsGreen();
    void ChangePriceOrAdsOrange();
    void UpdatePriceText(int price);
    void NormalButtonSetUp();
    void AdsRewardsButtonSetUp();
    void ShadowButtonSetUp();
    void BundleButtonSetUp();

private:
    static void Show(const Ref<SceneObject>& o, bool on) {
        if (o) o->SetActive(on);
    }
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("skinLock", skinLock);
        l.Required("skinChecked", skinChecked);
        l.Required("icon_AdReward", icon_AdReward);
        l.Required("price_Game_Object", price_Game_Object);
        l.Required("price_Text", price_Text);
        l.Required("priceOrAdd", priceOrAdd);
        l.Required("coin", coin);
    }
};
