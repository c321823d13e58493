#pragma once
// What changed on the screen since the frame drawn last, so that a rasterizer running on the CPU
// redraws only that: the instances that moved, came or went and the UI runs that changed, as one
// rectangle. A view that moved, another light or another framebuffer size changes everything.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "app/render/GlRenderer.h"

class FrameDamage {
public:
    // Pixels from the framebuffer's bottom-left corner, as glScissor takes them.
    struct Region {
        bool whole = true;
        glm::ivec4 rect{0};  // x, y, width, height, when not whole
        bool none() const { return !whole && (rect.z <= 0 || rect.w <= 0); }
    };

    // What a frame draws.
    struct Frame {
        int width = 0, height = 0;
        const CameraView* camera = nullptr;
        const LightSetup* light = nullptr;
        std::array<const MeshBatches*, 4> batches{};  // opaque, cast no shadow, stacked, transparent
        const std::vector<UiVertex>* vertices = nullptr;
        const std::vector<UiDraw>* draws = nullptr;
        // Textures drawn into since the last frame (the turning pictures): their runs count as changed.
        const std::vector<unsigned>* changedTextures = nullptr;
    };

    // The camera to draw with: the one drawn last while `camera` lies within a hair of it. An eased
    // camera creeps towards its goal for seconds after it has visibly stopped; held still, the
    // frames of a resting view stay the same.
    CameraView Steady(const CameraView& camera) const;

    // Compares the frame with the one drawn last (what `gl` has for its meshes' bounds) and keeps it.
    Region Take(const Frame& frame, const GlRenderer& gl);
    // The next frame is drawn whole, with nothing held from this one.
    void Forget() { kept_ = false; }
    // The next frame is drawn whole (when what the framebuffer held is lost); its camera is still held.
    void Invalidate() { invalid_ = true; }

private:
    void AddWorld(const MeshInstance& it, const glm::vec4& sphere);
    void AddUi(const std::vector<UiVertex>& vertices, const UiDraw& d);
    void Add(glm::vec2 lo, glm::vec2 hi);  // a rectangle in pixels, bottom-left origin

    bool kept_ = false, invalid_ = false;
    int width_ = 0, height_ = 0;
    CameraView camera_;
    LightSetup light_;
    std::array<MeshBatches, 4> batches_;
    std::vector<UiVertex> vertices_;
    std::vector<UiDraw> draws_;
    // The rectangle grown while comparing, and the view it is measured in.
    glm::mat4 viewProj_{1.0f};
    glm::vec2 lo_{0}, hi_{0};
    bool whole_ = false;
};
