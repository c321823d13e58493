#pragma once
// The camera's follow target: the character's base raised by a share of the stack height.
#include "platform/core/Links.h"
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FollowStackMiddle : public Component {
public:
    Ref<SceneObject> playerBase;  // editor

    void DeclareLinks(LinkList& l) const override { l.Required("playerBase", playerBase); }
    float addedHeight = 0;
    float puckHeight = 0;
    glm::vec3 targetPos{0};
    float lockedYvalue = 0;
    bool lockedY = false;
    float heightValue = 0;  // editor

    void RefreshHeight(int numOfPucks);
    void LockYAxis(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;
};
