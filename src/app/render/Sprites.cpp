#include "app/render/Sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/render/GlRenderer.h"

SpriteLook LookOfSprite(std::string_view name) {
    if (name.empty()) return {};
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    SpriteLook look;
    look.shape = SpriteShape::Panel;
    for (std::string_view word : {"circle", "round", "coin", "dot", "ball", "disc"})
        if (lower.find(word) != std::string::npos) look.shape = SpriteShape::Disc;
    // FNV-1a of the name gives a pastel tint.
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    look.tint = {0.8f + 0.2f * static_cast<float>(h & 0xff) / 255.0f,
                 0.8f + 0.2f * static_cast<float>((h >> 8) & 0xff) / 255.0f,
                 0.8f + 0.2f * static_cast<float>((h >> 16) & 0xff) / 255.0f, 1};
    return look;
}

namespace {

// White texels whose alpha covers the shape, with a one-texel soft edge.
unsigned MakeShape(int size, float corner) {
    std::vector<uint8_t> px(static_cast<size_t>(size * size) * 4, 255);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside a rounded box (corner radius `corner`) centred in the texture.
            const float qx = std::abs(static_cast<float>(x) + 0.5f - half) - (half - corner);
            const float qy = std::abs(static_cast<float>(y) + 0.5f - half) - (half - corner);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
            const float a = std::clamp(corner - outside, 0.0f, 1.0f);
            px[static_cast<size_t>(y * size + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    return GlRenderer::CreateTexture(size, size, px.data());
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    if (disc_) GlRenderer::DeleteTexture(disc_);
    if (panel_) GlRenderer::DeleteTexture(panel_);
}

unsigned SpriteTextures::Get(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Disc:
            if (!disc_) disc_ = MakeShape(128, 64);
            return disc_;
        case SpriteShape::Panel:
            if (!panel_) panel_ = MakeShape(kPanelSize, kPanelCorner);
            return panel_;
        case SpriteShape::Flat: break;
    }
    return 0;
}
