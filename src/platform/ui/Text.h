#pragma once
// A UI text. The string is kept as given (UTF-8, "\n", rich-text tags) and reads back unchanged.
#include <string>

#include "platform/ui/Graphic.h"

class Text : public Graphic {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

    std::string text;
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;

};
