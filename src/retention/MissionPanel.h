#pragma once
// One row of the daily missions screen: the mission's text, reward and icons, its progress bar and
// the claim, claimed and skip-by-video controls.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "retention/MissionType.h"
#include "retention/RewardType.h"
#include "platform/core/Links.h"

class Image;
class Mission;
class SceneObject;
class Slider;
class Text;

class MissionPanel : public Component {
public:
    Ref<Text> missionText, missionRewardText;
    Ref<Image> missionTargetImage, rewardIcon;
    Ref<SceneObject> claimedIcon, claimButton, RVSkipButton;
    Ref<Slider> sliderProgression;
    Ref<Text> textProgression;
    bool chinese = false;  // the edition's words

    // Sprite names of the reward kinds and mission kinds, bound by the scene.
    std::function<std::string(RewardType)> rewardIconOf;
    std::function<std::string(MissionType)> targetIconOf;

    void SetPanel(const Mission& mission);
    // A target of 0 hides the bar.
    void SetSliderPanel(int32_t current, int32_t numberToCollect);
    void SetSliderComplete(int32_t numberToCollect);
    void DeclareLinks(LinkList& l) const override {
        l.Required("missionText", missionText);
        l.Required("missionRewardText", missionRewardText);
        l.Required("missionTargetImage", missionTargetImage);
        l.Required("rewardIcon", rewardIcon);
        l.Required("claimedIcon", claimedIcon);
        l.Required("claimButton", claimButton);
        l.Required("RVSkipButton", RVSkipButton);
        l.Required("sliderProgression", sliderProgression);
        l.Required("textProgression", textProgression);
    }
};
