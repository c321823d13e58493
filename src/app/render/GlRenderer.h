#pragma once
// Draws lit, coloured primitive meshes with OpenGL 3.3 core, and flat 2D quads for the UI.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "app/render/PrimitiveMesh.h"

struct DrawItem {
    PrimitiveShape shape;
    glm::mat4 model;
    glm::vec4 color;
};

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColor{0.55f, 0.78f, 0.95f, 1.0f};
};

struct LightSetup {
    glm::vec3 direction{-0.3f, -1.0f, 0.4f};  // towards which the light shines
    glm::vec3 color{1.0f};
    float ambient = 0.45f;
};

// A UI rectangle in pixels from the top-left corner of the framebuffer.
struct UiQuad {
    glm::vec2 min, max;
    glm::vec4 color;
    unsigned texture = 0;  // 0: flat colour
};

class GlRenderer {
public:
    ~GlRenderer();
    bool Init();
    void BeginFrame(int width, int height, const CameraView& camera);
    void DrawMeshes(const std::vector<DrawItem>& items, const CameraView& camera, const LightSetup& light);
    void DrawUi(const std::vector<UiQuad>& quads);

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    unsigned meshProgram_ = 0, uiProgram_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    std::array<Mesh, static_cast<size_t>(PrimitiveShape::Count)> meshes_{};
    int width_ = 0, height_ = 0;
};
