#pragma once
// Teleport pad: the character sinks into it and rises out of the linked pad.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Teleport : public Component {
public:
    Ref<Teleport> linkedTeleport;

    // Switches off its box collider.
    void DesactivateCollider();
    void DeclareLinks(LinkList& l) const override {
        l.Required("linkedTeleport", linkedTeleport);
    }
};
