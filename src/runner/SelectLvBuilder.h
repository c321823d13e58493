#pragma once
// SelectLvBuilder: activates the one builder object of the player's cohort.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class SelectLvBuilder : public Component {
public:
    Ref<SceneObject> LvBuild_Default, LvBuild_DeathEarly, LvBuild_VarietyEarly;
    void Start() override;
};
