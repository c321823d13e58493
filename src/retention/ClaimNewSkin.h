#pragma once
// Marks the new-skin offer's claim control; it has no behaviour of its own.
#include "platform/core/Component.h"

class ClaimNewSkin : public Component {};
