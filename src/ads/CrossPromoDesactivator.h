#pragma once
// On the cross-promotion widget: hides it when ads were removed or when the zoo map is shown.
#include <functional>

#include "platform/core/Component.h"

class CrossPromoDesactivator : public Component {
public:
    // Whether this scene is the zoo map (`Data.instance.isZooMap`), bound by the scene.
    std::function<bool()> isZooMap;

    void Awake() override;
    void OnEnable() override;

    void CrossPromoToggleOnOff();
};
