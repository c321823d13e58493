#pragma once
// The success mark shown once the multiplied coins were granted. It hides itself at its first
// frame and shows again on EnableImageRewardOk.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Image;

class RewardSuccess : public Component {
public:
    Ref<Image> imageRewardOk;

    void Start() override;
    void EnableImageRewardOk();

private:
    bool shown_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("imageRewardOk", imageRewardOk);
    }
};
