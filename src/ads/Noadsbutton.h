#pragma once
// Marks the no-ads button of a screen.
#include "platform/core/Component.h"

class Noadsbutton : public Component {};
