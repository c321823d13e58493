#pragma once
// A material: colour, an optional texture by name and its offset. Renderers share one unless a
// renderer asks for its own copy. Named materials are shared assets for the whole app run.
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/Color.h"

class Material {
public:
    std::string name;
    std::string shader = "Standard";
    Color color = Color::white();
    std::string mainTexture;  // empty: none
    glm::vec2 mainTextureOffset{0};

    static std::shared_ptr<Material> Create(std::string name, Color color = Color::white());
    // The named shared asset, created white on first use; a fresh app run starts them anew.
    static std::shared_ptr<Material> Shared(std::string_view name);
    // Shared("Default-Material"), kept at hand: every new renderer starts with it.
    static const std::shared_ptr<Material>& Default();
};
