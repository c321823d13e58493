#pragma once
// Draws lit, coloured primitive meshes with OpenGL 3.3 core (one instanced draw per shape), and the
// UI as batches of textured triangles.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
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
    glm::vec3 eye{0.0f};
    // The background shades from `skyBottom` at the bottom of the screen to `skyTop` at its top
    // (the camera looks down and ahead: the far haze is at the top), and what is far fades toward
    // skyTop between the two distances (fogEnd 0: no sky, no fog).
    glm::vec3 skyTop{0.75f, 0.85f, 0.95f}, skyBottom{0.3f, 0.5f, 0.8f};
    float fogStart = 0, fogEnd = 0;
};

struct LightSetup {
    glm::vec3 direction{-0.3f, -1.0f, 0.4f};  // towards which the light shines
    glm::vec3 color{1.0f};
    float ambient = 0.45f;
    // The ambient light comes from the sky above and the ground below.
    glm::vec3 skyAmbient{1.0f}, groundAmbient{1.0f};
    bool shadows = false;
    float shadowStrength = 1;  // 0: no darkening, 1: shadowed parts get the ambient light only
};

// What the frame may spend: the shadow map's size (0: no shadows), and whether a frame without
// shadows lights its meshes once a vertex instead of once a pixel.
struct RenderQuality {
    int shadowMapSize = 1024;
    bool vertexLighting = false;
};

// The box of world space the shadow map covers, as the light's view and projection: the ground the
// camera sees (its frustum's corner rays meeting y = 0, no farther than `reach`), padded for what
// stands on it.
glm::mat4 ShadowFrame(const CameraView& camera, const glm::vec3& lightDirection, float reach = 45.0f);

// The six planes of a view-projection's clip volume, each normalised and facing inward.
struct Frustum {
    std::array<glm::vec4, 6> planes;
    explicit Frustum(const glm::mat4& viewProj);
    // False only when the sphere lies wholly outside one plane (so it shows nothing).
    bool Touches(const glm::vec3& center, float radius) const;
};


// UI geometry in pixels from the top-left corner of the framebuffer.
struct UiVertex {
    glm::vec2 pos;
    glm::vec2 uv;
    glm::vec4 color;
};

// A run of triangles with one texture (0: none, the vertex colours alone) and an optional clip
// rectangle. A run with a depth (a world text) is tested at that depth against the scene drawn
// before it. An opaque run (no texture, every colour's alpha 1) covers what is below it.
struct UiDraw {
    unsigned texture = 0;
    int first = 0, count = 0;
    bool opaque = false;
    bool clip = false;
    glm::ivec4 scissor{0};  // x, y from the top-left, width, height in pixels
    float depth = kNoDepth;  // window depth 0 (near) to 1 (far)
    static constexpr float kNoDepth = -1;
};

class GlRenderer {
public:
    // Whether a renderer name (GL_RENDERER) is a rasterizer running on the CPU.
    static bool IsSoftware(const std::string& renderer);

    ~GlRenderer();
    bool Init();
    // With a region (pixels from the bottom-left corner: x, y, width, height) the frame draws only
    // inside it, over what the framebuffer already holds, and hands the driver only what reaches it.
    void BeginFrame(int width, int height, const CameraView& camera, const glm::ivec4* region = nullptr);
    void EndFrame();
    // Opaque batches first (`uncast`, when given, are opaque ones that cast no shadow; `stacked`,
    // models drawn without what the one standing on them covers), then transparent ones without
    // depth writes. With light.shadows, the opaque batches are drawn into
    // the shadow map first, in their coarse shapes; with a sky (fogEnd > 0) the sky fills the
    // background the meshes left.
    void DrawMeshes(const MeshBatches& opaque, const MeshBatches& transparent, const CameraView& camera,
                    const LightSetup& light, const MeshBatches* uncast = nullptr,
                    const MeshBatches* stacked = nullptr);
    void SetQuality(const RenderQuality& q) { quality_ = q; }
    const RenderQuality& quality() const { return quality_; }
    void DrawUi(const std::vector<UiVertex>& vertices, const std::vector<UiDraw>& draws);
    // What the last DrawMeshes handed the driver for the picture (not the shadow map) after the view's
    // culling: what software OpenGL transforms and rasterizes.
    struct Drawn {
        size_t instances = 0, triangles = 0;
    };
    const Drawn& drawn() const { return drawn_; }
    // The sphere around a mesh's vertices (centre, radius), by its index in the batches.
    glm::vec4 MeshSphere(size_t mesh) const {
        return mesh < meshes_.size() ? glm::vec4(meshes_[mesh].center, meshes_[mesh].radius) : glm::vec4(0);
    }

    // RGBA8 textures for sprites and texts; `pixels` rows run top first.
    static unsigned CreateTexture(int width, int height, const void* pixels);
    static void DeleteTexture(unsigned texture);

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, indices = 0, instances = 0;
        int count = 0;  // indices
        size_t capacity = 0;  // instances the buffer holds
        glm::vec3 center{0};  // the sphere around the mesh's vertices
        float radius = 0;
        glm::vec3 half{0};  // its box's half sizes, about the same centre
    };
    // Draws the instances that reach into `view`; the others would be clipped away whole. With an
    // eye, the nearest first, so what they hide fails the depth test before it is shaded, and the
    // far ones in the `far` shape, the small ones on screen in the `middle` one, when given.
    void DrawBatch(Mesh& m, const std::vector<MeshInstance>& items, const Frustum& view,
                   const glm::vec3* eye = nullptr, Mesh* far = nullptr, Mesh* middle = nullptr);
    void Submit(Mesh& m, const MeshInstance* items, size_t count);
    // A model's coarse shape (nullptr for the primitives, which have none).
    Mesh* Coarse(size_t mesh);
    Mesh* Middle(size_t mesh);  // its middle level of detail, likewise
    void DrawSky(const CameraView& camera);
    // Renders the casters' depth from the light; false when shadows are off or cannot be drawn.
    bool DrawShadowMap(const MeshBatches& opaque, const MeshBatches* stacked, const CameraView& camera,
                       const LightSetup& light);
    // The stacked shapes of model `model` (full and middle), baked on first use: few models are
    // ever stacked.
    std::pair<Mesh*, Mesh*> Stacked(size_t model);

    unsigned meshProgram_ = 0, vertexLitProgram_ = 0, uiProgram_ = 0, uiPlainProgram_ = 0, depthProgram_ = 0,
             skyProgram_ = 0;
    unsigned shadowFbo_ = 0, shadowMap_ = 0, skyVao_ = 0;
    int shadowSize_ = 0;
    glm::mat4 lightViewProj_{1.0f};
    RenderQuality quality_;
    unsigned uiVao_ = 0, uiVbo_ = 0;
    size_t uiCapacity_ = 0;
    std::vector<MeshInstance> visible_;  // the instances of one batch inside the view, reused
    std::vector<std::pair<float, uint32_t>> order_;  // their distances to the eye, reused for sorting
    std::vector<MeshInstance> sorted_;
    void Upload(Mesh& m, const MeshData& data);
    std::vector<Mesh> meshes_;
    std::vector<Mesh> casters_;  // the models' coarse shapes: the shadow map's, and the far ones'
    std::vector<Mesh> middles_;  // the models' middle levels of detail
    std::vector<std::array<Mesh, 2>> stacked_;  // by model, once made (see Stacked)
    std::vector<MeshInstance> casting_;  // a model's opaque and stacked instances, for the shadow map
    bool perspective_ = true;
    float pixelsPerUnit_ = 1;  // the view's pixels a unit spans at distance 1 (see DrawMeshes)
    struct Uniforms {
        int viewProj, lightDir, lightColor, ambient, skyAmbient, groundAmbient, eye, fogColor, fogRange,
            lightViewProj, shadowMap, shadowOn, shadowStrength;
    };
    Uniforms uMesh_{}, uVertexLit_{};
    int width_ = 0, height_ = 0;
    // The frame's region, and the clip-space crop that narrows the view's culling to it.
    bool inRegion_ = false;
    glm::ivec4 region_{0};
    glm::mat4 regionCrop_{1.0f};
    Drawn drawn_;
};
