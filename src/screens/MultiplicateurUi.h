#pragma once
// Marks the multiplier captions of the victory panel.
#include "platform/core/Component.h"

class MultiplicateurUi : public Component {};
