/*
 * Holds the three candidate builders, which Start compares with its choice so that no more than
 * one stays active.
 */
#pragma once
// SelectLvBuilder: activates the one builder object of the player's cohort.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class SelectLvBuilder : public Component {
public:
    Ref<SceneObject> LvBuild_Default, LvBuild_DeathEarly, LvBuild_VarietyEarly;
    void Start() override;
    // All three are required, although only one ends up active, because the others have to be
    // switched off.
    void DeclareLinks(LinkList& l) const override {
        l.Required("LvBuild_Default", LvBuild_Default);
        l.Required("LvBuild_DeathEarly", LvBuild_DeathEarly);
        l.Required("LvBuild_VarietyEarly", LvBuild_VarietyEarly);
    }
};
