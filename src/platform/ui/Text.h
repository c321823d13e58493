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

    // The font size as drawn: scaled with its rectangle, so a text shrinks with a popup that
    // grows from nothing instead of wrapping at its full size in a narrow box.
    float DrawnFontSize() const;
};
