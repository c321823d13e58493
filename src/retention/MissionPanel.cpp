/*
 * Fills one mission row from a Mission and draws its progress. SetPanel writes the text, reward
 * and icons, and for a completed mission also fills the bar and picks the buttons. The count of an
 * unfinished mission reaches the row only through SetSliderPanel, which the caller runs
 * separately. Each linked object and icon function is tested before use, so an unbound one is
 * skipped.
 */
#include "retention/MissionPanel.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "retention/Mission.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void MissionPanel::SetPanel(const Mission& mission) {
    if (missionText) missionText->text = mission.Text(chinese);
    if (missionRewardText) missionRewardText->text = std::to_string(mission.rewardAmount);
    if (rewardIcon && rewardIconOf) rewardIcon->sprite = rewardIconOf(mission.rewardType);
    if (missionTargetImage && targetIconOf) missionTargetImage->sprite = targetIconOf(mission.missionType);
    if (!mission.isCompleted) return;  // an unfinished mission keeps its buttons as they are
    // The bar is filled from the target and not from the counter, so a mission counted past its
    // target still shows exactly full.
    SetSliderComplete(mission.numberMax);
    if (mission.alreadyClaimed) {
        Show(claimButton, false);
        Show(RVSkipButton, false);
        Show(claimedIcon, true);
    } else {
        Show(claimButton, true);
        Show(RVSkipButton, false);
        Show(claimedIcon, false);
    }
}

// With current 3 and a target of 5 the bar runs from 0 to 5, stands at 3 and the text reads "3/5".
// A target of 0 returns early, leaving the text as it was.
void MissionPanel::SetSliderPanel(int32_t current, int32_t numberToCollect) {
    if (numberToCollect == 0) {
        if (sliderProgression) sliderProgression->gameObject()->SetActive(false);
        return;
    }
    if (sliderProgression) {
        sliderProgression->SetMaxValue(static_cast<float>(numberToCollect));
        sliderProgression->SetMinValue(0);
        sliderProgression->SetValue(static_cast<float>(current));
    }
    if (textProgression)
        textProgression->text = std::to_string(current) + "/" + std::to_string(numberToCollect);
}

void MissionPanel::SetSliderComplete(int32_t numberToCollect) {
    if (sliderProgression) {
        sliderProgression->SetMaxValue(static_cast<float>(numberToCollect));
        sliderProgression->SetValue(static_cast<float>(numberToCollect));
    }
    if (textProgression) textProgression->text = chinese ? "已完成" : "Complete";
}
