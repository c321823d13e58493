#pragma once
// Draws lit, coloured primitive meshes with OpenGL 3.3 core (one instanced draw per shape), and the
// UI as batches of textured triangles.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "app/render/PrimitiveMesh.h"

// One primitive to draw: its model matrix, the matrix for its normals and its colour.
struct MeshInstance {
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 color;
};

// Instances grouped by mesh: the primitive shapes first (by PrimitiveShape), then the models of the
// model library (kPrimitiveMeshes + the model's index). The drawer fills and reuses them.
using MeshBatches = std::vector<std::vector<MeshInstance>>;
constexpr size_t kPrimitiveMeshes = static_cast<size_t>(PrimitiveShape::Count);

struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec4 clearColor{0.55f, 0.78f, 0.95f, 1.0f};
    bool clearColorBuffer = true;
    bool mirrored = true;  // the view flips X (see SceneDrawer), which turns triangle winding round
};

struct LightSetup {
    glm::vec3 direction{-0.3f, -1.0f, 0.4f};  // towards which the light shines
    glm::vec3 color{1.0f};
    float ambient = 0.45f;
};

// UI geometry in pixels from the top-left corner of the framebuffer.
struct UiVertex {
    glm::vec2 pos;
    glm::vec2 uv;
    glm::vec4 color;
};

// A run of triangles with one texture (0: the white texture) and an optional clip rectangle.
struct UiDraw {
    unsigned texture = 0;
    int first = 0, count = 0;
    bool clip = false;
    glm::ivec4 scissor{0};  // x, y from the top-left, width, height in pixels
};

class GlRenderer {
public:
    ~GlRenderer();
    bool Init();
    void BeginFrame(int width, int height, const CameraView& camera);
    // Opaque batches first, then transparent ones without depth writes.
    void DrawMeshes(const MeshBatches& opaque, const MeshBatches& transparent, const CameraView& camera,
                    const LightSetup& light);
    void DrawUi(const std::vector<UiVertex>& vertices, const std::vector<UiDraw>& draws);

    // RGBA8 textures for sprites and texts; `pixels` rows run top first.
    static unsigned CreateTexture(int width, int height, const void* pixels);
    static void DeleteTexture(unsigned texture);

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, instances = 0;
        int count = 0;
        size_t capacity = 0;  // instances the buffer holds
    };
    void DrawBatch(Mesh& m, const std::vector<MeshInstance>& items);

    unsigned meshProgram_ = 0, uiProgram_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0, white_ = 0;
    size_t uiCapacity_ = 0;
    void Upload(Mesh& m, const MeshData& data);
    std::vector<Mesh> meshes_;
    int width_ = 0, height_ = 0;
};
