#pragma once
// The point the shooters aim at on an object (a boss's body, the character's chest).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class TargetPoint : public Component {
public:
    Ref<SceneObject> targetTransform;
};
