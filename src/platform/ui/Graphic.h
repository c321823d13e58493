#pragma once
// Base of the drawn UI elements (images and texts): a colour and whether it takes touches.
#include "platform/core/Component.h"
#include "platform/render/Color.h"

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};
