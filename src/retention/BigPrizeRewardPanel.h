#pragma once
// One tile of the daily big prize: the reward's icon and amount.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "retention/RewardType.h"
#include "platform/core/Links.h"

class Image;
class Text;

class BigPrizeRewardPanel : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> textAmount;
    std::function<std::string(RewardType)> rewardIconOf;  // bound by the scene

    void SetBigPrizeRewardPanel(RewardType rewardType, int32_t amount);
    void DeclareLinks(LinkList& l) const override {
        l.Required("iconImage", iconImage);
        l.Required("textAmount", textAmount);
    }
};
