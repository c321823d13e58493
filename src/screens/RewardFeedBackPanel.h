#pragma once
// The images that show the rewards just granted, one reward each; every image has a text among its
// children for the amount. No behaviour of its own: the screens that pay rewards fill it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/core/Links.h"

class RewardFeedBackPanel : public Component {
public:
    std::vector<Ref<Image>> allImagesOnPanel;
    void DeclareLinks(LinkList& l) const override {
        l.Required("allImagesOnPanel", allImagesOnPanel);
    }
};
