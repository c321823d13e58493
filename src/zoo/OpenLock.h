#pragma once
// A marker component of the zoo's scene content; no behaviour of its own.
#include "platform/core/Component.h"

class OpenLock : public Component {};
