#pragma once
// Teleport pad: the character sinks into it and rises out of the linked pad.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Teleport : public Component {
public:
    Ref<Teleport> linkedTeleport;

    // Switches off its box collider.
    void DesactivateCollider();
};
