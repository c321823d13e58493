#pragma once
// Sprites without art: a sprite name picks a generated shape (a disc for round things, a rounded
// panel for the rest) and a light tint of its own, so different sprites look different. The
// game's icons (screens/IconNames.h) each have a drawn shape and a colour of their own.
#include <array>
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

enum class SpriteShape {
    Flat,
    Disc,
    Panel,
    // Icons.
    Coin,
    Diamond,
    Key,
    Puck,
    Video,
    Paw,
    Star,
    Figure,
    Chest,
    NoAds,
    Lock,
    Check,
    Count
};

struct SpriteLook {
    SpriteShape shape = SpriteShape::Flat;
    glm::vec4 tint{1};
};

SpriteLook LookOfSprite(std::string_view name);

// The generated textures (made on first use, by default through OpenGL: a current context is then
// needed). Icon textures carry shading in their colour channels, the shape in their alpha.
class SpriteTextures {
public:
    using CreateFn = std::function<unsigned(int width, int height, const void* rgba)>;
    using DeleteFn = std::function<void(unsigned)>;
    SpriteTextures();
    SpriteTextures(CreateFn create, DeleteFn destroy);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;
    unsigned Get(SpriteShape shape);
    static constexpr int kPanelSize = 64;    // texels
    static constexpr int kPanelCorner = 20;  // texels of rounded corner
    static constexpr int kPanelSoftEdge = 1;  // texels along a panel's straight edges not wholly opaque
    static constexpr int kIconSize = 96;     // texels

private:
    CreateFn create_;
    DeleteFn delete_;
    std::array<unsigned, static_cast<size_t>(SpriteShape::Count)> textures_{};
};
