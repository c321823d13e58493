#pragma once
// Void cell: the character falls when a slide ends on it. Keeps itself open by removing the level
// border pieces that overlap it.
#include "platform/core/Component.h"

class CubeVoid : public Component {
public:
    void OnTriggerEnter(Collider* other) override;
};
