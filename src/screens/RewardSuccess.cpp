#include "screens/RewardSuccess.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void RewardSuccess::Start() {
    imageRewardOk = GetComponent<Image>();
    // A mark shown before its first frame (its object hidden until the reward) stays shown.
    if (!shown_) gameObject()->SetActive(false);
}

void RewardSuccess::EnableImageRewardOk() {
    shown_ = true;
    gameObject()->SetActive(true);
    if (!imageRewardOk) imageRewardOk = GetComponent<Image>();
    if (imageRewardOk) imageRewardOk->SetEnabled(true);
}
