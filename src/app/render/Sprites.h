#pragma once
// Sprites without art: a sprite name picks a generated shape (a disc for round things, a rounded
// panel for the rest) and a light tint of its own, so different sprites look different.
#include <string_view>

#include <glm/glm.hpp>

enum class SpriteShape { Flat, Disc, Panel };

struct SpriteLook {
    SpriteShape shape = SpriteShape::Flat;
    glm::vec4 tint{1};
};

SpriteLook LookOfSprite(std::string_view name);

// The generated textures (made on first use; need a current OpenGL context).
class SpriteTextures {
public:
    ~SpriteTextures();
    unsigned Get(SpriteShape shape);
    static constexpr int kPanelSize = 64;    // texels
    static constexpr int kPanelCorner = 20;  // texels of rounded corner

private:
    unsigned disc_ = 0, panel_ = 0;
};
