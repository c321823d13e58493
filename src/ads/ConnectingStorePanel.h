#pragma once
// Marks the panel shown while the store is being reached.
#include "platform/core/Component.h"

class ConnectingStorePanel : public Component {};
