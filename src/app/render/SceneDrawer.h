#pragma once
// Collects what the world shows this frame: the main camera's view, the directional light, the mesh
// renderers' primitives with their material colours, particles as camera-facing quads and trails as
// strings of quads. Every list is kept and refilled, so a steady scene allocates nothing per frame.
#include <vector>

#include "app/render/GlRenderer.h"
#include "platform/core/Ref.h"

class Camera;
class ParticleSystem;
class SceneObject;
class TextMesh;
class TrailRenderer;

class SceneDrawer {
public:
    // Walks the active objects; `aspect` is the framebuffer's width over height.
    void Collect(float aspect);

    bool hasCamera = false;
    CameraView camera;
    LightSetup light;
    MeshBatches opaque, transparent;
    MeshBatches uncast;  // opaque meshes that cast no shadow (floors, pits, plates)
    MeshBatches stacked;  // opaque models with another of theirs standing on them (see MeshRenderer)
    // World texts, drawn over the scene facing the screen.
    struct WorldText {
        const TextMesh* text;
        glm::vec3 position;
    };
    std::vector<WorldText> texts;

    size_t instanceCount() const;

private:
    struct TrailPoint {
        glm::vec3 position;
        double time;
    };
    struct TrailState {
        Ref<TrailRenderer> trail;
        std::vector<TrailPoint> points;
        int clearCount = 0;
        bool seen = false;
    };
    void Visit(const SceneObject* obj);
    void SetAtmosphere(const glm::vec3& background);
    void AddParticles(const ParticleSystem& ps);
    void AddTrail(TrailRenderer& t);
    void AddBillboard(const glm::vec3& center, const glm::vec3& xAxis, const glm::vec3& yAxis, const glm::vec4& color);

    Camera* main_ = nullptr;
    Camera* anyCamera_ = nullptr;
    bool lightFound_ = false;
    std::vector<const ParticleSystem*> particles_;
    std::vector<TrailRenderer*> trails_;
    std::vector<TrailState> trailStates_;
    glm::vec3 eye_{0}, camRight_{1, 0, 0}, camUp_{0, 1, 0};
};
