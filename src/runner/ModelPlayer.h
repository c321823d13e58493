#pragma once
// Marks the character model.
#include "platform/core/Component.h"

class ModelPlayer : public Component {};
