#pragma once
// Void cell: the character falls through it.
#include "platform/core/Component.h"

class CubeVoid : public Component {};
