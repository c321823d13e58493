#pragma once
// A text drawn in the world (a label over a tile); the string reads back as given.
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Color.h"

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::white();
    float fontSize = 0;  // 0: the font's own size
    float characterSize = 1;
};
