#pragma once
// On one decoration object of a habitat, named as in the habitat decorations save.
#include <string>

#include "platform/core/Component.h"

class Decoration : public Component {
public:
    std::string nameDecoration;
};
