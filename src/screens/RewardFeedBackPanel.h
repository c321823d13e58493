#pragma once
// The images of a reward feedback panel, read by the offer shop.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;

class RewardFeedBackPanel : public Component {
public:
    std::vector<Ref<Image>> allImagesOnPanel;
};
