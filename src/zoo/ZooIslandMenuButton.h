#pragma once
// A marker of the zoo map scene; it has no behaviour of its own.
#include "platform/core/Component.h"

class ZooIslandMenuButton : public Component {};
