#pragma once
// A UI image: a sprite by name (empty = none), a tint and, for filled images, the fill amount.
// A sprite "model:NAME:RRGGBB" is a picture of the named model in that colour: a renderer that
// can draw models shows it in place of the image's children; one that cannot shows the children.
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool fillClockwise = true;

    bool hasSprite() const { return !sprite.empty(); }
    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void SetFillAmount(float v);

    static constexpr std::string_view kModelPrefix = "model:";
    // Degrees a model picture is turned about the model's upright axis. A picture that turns is
    // drawn again as it changes; one at 0 is drawn once and kept.
    float modelTurn = 0;

private:
    float fillAmount_ = 1;
};
