#pragma once
// Writes the text of its own object (a world or screen text).
#include <string>

#include "platform/core/Component.h"

class TextAddPoint : public Component {
public:
    void SetText(const std::string& text);
};
