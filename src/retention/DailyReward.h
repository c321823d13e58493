#pragma once
// One day tile of the login calendar: locked, claimable or claimed, with its rewards and the three
// looks that show which. Its button raises OnClickingReward with the tile's index.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "retention/RewardContainerData.h"
#include "platform/core/Links.h"

class Button;
class Image;
class SceneObject;
class Text;

class DailyReward : public Component {
public:
    bool chinese = false;  // the edition's words for the day
    static constexpr int32_t kLocked = 0, kClaimable = 1, kClaimed = 2;

    static inline Event<int> OnClickingReward;

    int32_t state = kLocked;
    int32_t indexDay = 0;
    Ref<SceneObject> OFF_1, ACTIVE_1, CHECK_1;
    Ref<Button> buttonGetReward;
    Ref<Text> dayText;
    std::vector<RewardContainerData> rewards;
    std::vector<Ref<Text>> amountRewardText;
    std::vector<Ref<Image>> rewardIconImages;  // one per reward, showing its rewardIcon

    void SetUpButton(int index);
    void ClickButton();
    // The looks and the button's interactable flag for the current state.
    void ShowState();
    void DeclareLinks(LinkList& l) const override {
        l.Required("OFF_1", OFF_1);
        l.Optional("ACTIVE_1", ACTIVE_1, "state of the play, set while it runs");
        l.Required("CHECK_1", CHECK_1);
        l.Required("buttonGetReward", buttonGetReward);
        l.Required("dayText", dayText);
        l.Required("amountRewardText", amountRewardText);
        l.Required("rewardIconImages", rewardIconImages);
    }
};
