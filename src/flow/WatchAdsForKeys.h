#pragma once
// A marker component of the scene, with no fields and no behaviour.
#include "platform/core/Component.h"

class WatchAdsForKeys : public Component {};
