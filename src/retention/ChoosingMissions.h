#pragma once
// A marker component of the missions' scene objects; it has no behaviour.
#include "platform/core/Component.h"

class ChoosingMissions : public Component {};
