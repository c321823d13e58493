#pragma once
// Put on a canvas object so that its graphics take touches; disabling it makes the canvas ignore them.
#include "platform/core/Component.h"

class GraphicRaycaster : public Component {};
