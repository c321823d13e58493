#pragma once
// Teleport pad, linked to its partner pad.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Teleport : public Component {
public:
    Ref<Teleport> linkedTeleport;
};
