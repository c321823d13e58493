#pragma once
// The point the shooters aim at on an object (a boss's body, the character's chest), and the
// target search both shooters share.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class TargetPoint : public Component {
public:
    Ref<SceneObject> targetTransform;

    // Where a shooter aims on `o`: its TargetPoint's target when it has one, else `o` itself.
    static SceneObject* AimOf(SceneObject* o);
    void DeclareLinks(LinkList& l) const override {
        l.Optional("targetTransform", targetTransform, "state of the play, set while it runs");
    }
};

// The active object tagged `tag` nearest to `from`, when it lies within `range`; else null.
SceneObject* FindNearestTagged(std::string_view tag, const glm::vec3& from, float range);
