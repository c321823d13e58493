/*
 * Turns the world's objects into the lists one frame is drawn from. Collect empties last frame's
 * lists, then Visit walks the object tree, filing meshes into batches by look and mesh index and
 * noting cameras, the light, texts, emitters and trails. Particles and trails wait until the walk
 * is over, because their quads are turned towards a camera that may be met last. Both end up as
 * billboards in the transparent batches. Only the trails' past points outlive a frame; the raw
 * pointers gathered on the walk are renewed each time.
 */
#include "app/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/Models.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "runner/ThemeManager.h"

namespace {

// The batch a renderer's mesh goes to: its model when it names one, else its primitive.
size_t MeshIndexOf(const MeshRenderer& mr) {
    if (mr.primitive == PrimitiveType::None) {
        // The name is looked up only while the index is still unknown, and the answer is kept in
        // the renderer. -1 records that there is no mesh name, so the search is not repeated every
        // frame.
        if (mr.modelIndex == MeshRenderer::kModelUnknown)
            mr.modelIndex = mr.mesh().empty() ? -1 : ModelLibrary::Get().Find(mr.mesh());
        // Models follow the primitives in one numbering: model 0 has index kPrimitiveMeshes.
        // Collect sizes the batches by the same rule.
        if (mr.modelIndex >= 0) return kPrimitiveMeshes + static_cast<size_t>(mr.modelIndex);
    }
    switch (mr.primitive) {
        case PrimitiveType::Sphere: return static_cast<size_t>(PrimitiveShape::Sphere);
        case PrimitiveType::Cylinder: return static_cast<size_t>(PrimitiveShape::Cylinder);
        case PrimitiveType::Capsule: return static_cast<size_t>(PrimitiveShape::Capsule);
        case PrimitiveType::Plane: return static_cast<size_t>(PrimitiveShape::Plane);
        case PrimitiveType::Quad: return static_cast<size_t>(PrimitiveShape::Quad);
        case PrimitiveType::Cube:
        case PrimitiveType::None: break;  // a name without a model shows as a box
    }
    return static_cast<size_t>(PrimitiveShape::Cube);
}

// A fixed spread of directions for the particles of one emitter, from the particle's index: `spread`
// 1 fills the half sphere above the horizon, 2 the whole sphere, less a narrower cone upward.
glm::vec3 Spread(int i, float spread) {
    const float a = static_cast<float>(i) * 2.39996f;  // golden angle
    // The fractional part spreads heights evenly between 1 - spread and 1. For i = 0 and spread 1
    // it is 0.1, giving y = 0.9; for i = 1 it is about 0.718, giving y = 0.282.
    const float y = std::max(-1.0f, 1 - spread * std::fmod(static_cast<float>(i) * 0.618034f + 0.1f, 1.0f));
    // The radius that makes the direction unit long at this height; the max keeps the root from a
    // negative number.
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    return {r * std::cos(a), y, r * std::sin(a)};
}

// A bright hue per index, for confetti.
glm::vec3 Hue(int i) {
    // h is the place on a colour wheel of six sectors, and x the channel rising or falling within
    // one. For i = 1, h is about 3.71 and x 0.29, so sector 3 gives (0, 0.29, 1), then lightened
    // by 15% white.
    const float h = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f) * 6;
    const float x = 1 - std::abs(std::fmod(h, 2.0f) - 1);
    const glm::vec3 table[] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return glm::mix(table[static_cast<int>(h) % 6], glm::vec3(1), 0.15f);
}

constexpr int kMaxParticlesPerSystem = 64;  // whatever an emitter asks, so a burst stays cheap
constexpr float kDrag = 1.8f;               // particles slow as they fly

}  // namespace

// Billboards are counted too, as particles and trails lie in the transparent batches.
size_t SceneDrawer::instanceCount() const {
    size_t n = 0;
    for (const MeshBatches* batches : {&opaque, &uncast, &stacked, &transparent})
        for (const auto& b : *batches) n += b.size();
    return n;
}

void SceneDrawer::Collect(float aspect) {
    // Sized anew each frame, so models added to the library since the last one get a batch. All
    // four lists share this size, and a mesh index is valid in each of them.
    const size_t meshes = kPrimitiveMeshes + ModelLibrary::Get().size();
    for (MeshBatches* batches : {&opaque, &uncast, &stacked, &transparent}) {
        batches->resize(meshes);
        for (auto& b : *batches) b.clear();
    }
    particles_.clear();
    trails_.clear();
    texts.clear();
    main_ = anyCamera_ = nullptr;
    lightFound_ = false;
    light = LightSetup{};
    for (Transform* root : World::Get().RootTransforms()) Visit(root->gameObject());

    // A camera tagged MainCamera wins wherever it stands in the tree; otherwise the first enabled
    // one met is used.
    Camera* cam = main_ ? main_ : anyCamera_;
    hasCamera = cam != nullptr;
    camera = CameraView{};
    if (cam) {
        const Transform& t = cam->transform();
        eye_ = t.position();
        const glm::vec3 forward = t.forward();
        camUp_ = t.up();
        camRight_ = t.right();
        // Forward is +Z with +X to the right: mirror X so east shows on the right of the screen.
        camera.view = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * glm::lookAt(eye_, eye_ + forward, camUp_);
        if (cam->orthographic) {
            // The size is half the height of the view: 5 with an aspect of 2 shows 10 units by 20.
            const float h = cam->orthographicSize;
            camera.projection = glm::ortho(-h * aspect, h * aspect, -h, h, cam->nearClipPlane, cam->farClipPlane);
        } else {
            // A field of view of 0 or 180 degrees, or a near plane at 0, would give an unusable
            // projection, hence the limits.
            camera.projection = glm::perspective(glm::radians(std::clamp(cam->fieldOfView, 1.0f, 179.0f)), aspect,
                                                 std::max(cam->nearClipPlane, 0.001f), cam->farClipPlane);
        }
        const Color& c = cam->backgroundColor;
        camera.clearColor = {c.r, c.g, c.b, 1};
        // Must follow the view and projection, which it inverts to find where the camera looks.
        SetAtmosphere(glm::vec3(c.r, c.g, c.b));
    }
    for (const ParticleSystem* ps : particles_) AddParticles(*ps);
    // Mark and sweep: AddTrail marks the states it meets, and the rest are dropped below. A trail
    // that is disabled or inactive for one frame therefore loses its points.
    for (auto& s : trailStates_) s.seen = false;
    for (TrailRenderer* t : trails_) AddTrail(*t);
    std::erase_if(trailStates_, [](const TrailState& s) { return !s.seen || !s.trail; });
}

// The sky and the fog take the camera's background and the level's ground colour, so each theme
// gets its own; the ambient light is bluish from above and warm from below.
void SceneDrawer::SetAtmosphere(const glm::vec3& background) {
    const Color g = Material::Shared(ThemeManager::kGroundMaterial)->color;
    const glm::vec3 ground(g.r, g.g, g.b);
    camera.skyBottom = background * 0.85f;
    camera.skyTop = glm::mix(glm::mix(background, ground, 0.35f), glm::vec3(1), 0.35f);
    camera.eye = eye_;
    // Fog begins past the ground the middle of the screen shows.
    const glm::mat4 inv = glm::inverse(camera.projection * camera.view);
    // The middle of the screen on the near and far planes, taken back into the world; the line
    // between them is the view's centre ray.
    const glm::vec4 a = inv * glm::vec4(0, 0, -1, 1), b = inv * glm::vec4(0, 0, 1, 1);
    const glm::vec3 from = glm::vec3(a) / a.w, dir = glm::normalize(glm::vec3(b) / b.w - from);
    // Distance along the ray to the plane y = 0. From a height of 10 with dir.y = -0.5 it is 20,
    // so fog runs from 30 to 80. A view that is level, nearly so or upward has no useful crossing
    // and takes 25.
    const float toGround = dir.y < -0.05f ? -from.y / dir.y : 25.0f;
    camera.fogStart = toGround * 1.5f;
    camera.fogEnd = toGround * 4.0f;
    light.skyAmbient = glm::mix(glm::vec3(1), camera.skyTop, 0.3f) * 1.05f;
    light.groundAmbient = glm::mix(glm::vec3(1), ground, 0.4f) * 0.8f;
}

void SceneDrawer::Visit(const SceneObject* obj) {
    // Returns before the children are reached, so an inactive object hides its whole subtree.
    if (!obj->activeInHierarchy()) return;
    for (const auto& comp : obj->components()) {
        Component* c = comp.get();
        if (!c->enabled()) continue;
        if (auto* mr = ComponentAs<MeshRenderer>(c)) {
            glm::mat4 m = obj->transform.localToWorldMatrix();
            // The mesh is first scaled, then moved to its centre, then placed by the object. The
            // centre is thus in the object's own units and is not multiplied by meshSize.
            if (mr->meshCenter != glm::vec3(0.0f) || mr->meshSize != glm::vec3(1.0f))
                m = m * glm::translate(glm::mat4(1.0f), mr->meshCenter) * glm::scale(glm::mat4(1.0f), mr->meshSize);
            const Color col = mr->sharedMaterial ? mr->sharedMaterial->color : Color::white();
            const size_t mesh = MeshIndexOf(*mr);
            // Only models that cast shadows can be stacked; a primitive with the flag goes with
            // the ordinary meshes.
            const bool stackedModel = mr->stackedUnder && mesh >= kPrimitiveMeshes && mr->castShadows;
            // Transparency is decided first: a stacked model with alpha 0.5 goes to the
            // transparent batch, whatever its shadow flags say.
            auto& batch = (col.a < 0.999f ? transparent : stackedModel ? stacked : mr->castShadows ? opaque : uncast)[mesh];
            // The inverse transpose keeps normals perpendicular to their surfaces under uneven
            // scaling.
            batch.push_back({m, glm::transpose(glm::inverse(glm::mat3(m))), col.vec()});
        } else if (auto* ps = ComponentAs<ParticleSystem>(c)) {
            if (ps->isEmitting()) particles_.push_back(ps);
        } else if (auto* tm = ComponentAs<TextMesh>(c)) {
            if (!tm->text.empty()) texts.push_back({tm, obj->transform.position()});
        } else if (auto* tr = ComponentAs<TrailRenderer>(c)) {
            trails_.push_back(tr);
        } else if (auto* cam = ComponentAs<Camera>(c)) {
            if (!anyCamera_) anyCamera_ = cam;
            if (!main_ && obj->CompareTag("MainCamera")) main_ = cam;
        } else if (auto* l = ComponentAs<Light>(c)) {
            // The first directional light met lights the scene; later ones and other types are
            // passed over.
            if (!lightFound_ && l->type == Light::Type::Directional) {
                lightFound_ = true;
                light.direction = obj->transform.forward();
                light.color = glm::vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
                light.shadows = l->shadowStrength > 0;
                light.shadowStrength = l->shadowStrength;
            }
        }
    }
    for (Transform* child : obj->transform.children()) Visit(child->gameObject());
}

// A unit quad stretched along the two axes, unlit (a zero normal matrix tells the shader).
void SceneDrawer::AddBillboard(const glm::vec3& center, const glm::vec3& xAxis, const glm::vec3& yAxis,
                               const glm::vec4& color) {
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(xAxis, 0);
    m[1] = glm::vec4(yAxis, 0);
    // The small offset keeps normalize from a zero vector when the axes are parallel or have no
    // length.
    m[2] = glm::vec4(glm::normalize(glm::cross(xAxis, yAxis) + glm::vec3(1e-6f)), 0);
    m[3] = glm::vec4(center, 1);
    // The quad's corners lie at 0.5 either way, so the axes given are full widths, not half
    // widths.
    transparent[static_cast<size_t>(PrimitiveShape::Quad)].push_back({m, glm::mat3(0.0f), color});
}

// Particles are not simulated one by one: each of a fixed set leaves the emitter along its own
// direction at its own speed, slowed by drag and pulled down, growing or shrinking and changing
// colour over its life. A burst sends them all at once; a stream staggers them so that a playing
// system always shows some.
void SceneDrawer::AddParticles(const ParticleSystem& ps) {
    if (!hasCamera) return;
    const glm::vec3 origin = ps.transform().position();
    // Only the X scale counts, so an unevenly scaled emitter still has evenly scaled particles.
    const float scale = std::max(0.05f, ps.transform().lossyScale().x);
    glm::vec4 color = ps.startColor.vec();
    if (ps.material) color *= ps.material->color.vec();
    const glm::vec4 endTint = ps.endTint.vec();
    // The floor keeps the divisions and the fmod below away from zero.
    const float life = std::max(0.05f, ps.startLifetime);
    const int count = std::clamp(ps.maxParticles, 1, kMaxParticlesPerSystem);
    const float t = ps.time();
    for (int i = 0; i < count; ++i) {
        // A stream with a life of 2 and 4 particles starts them at 0, 0.5, 1 and 1.5 seconds.
        const float born = ps.burst ? 0.0f : life * static_cast<float>(i) / static_cast<float>(count);
        if (t < born) continue;
        float seconds = t - born;
        // A burst that does not loop ends here for good; anything else wraps round and leaves the
        // emitter again.
        if (ps.burst && !ps.loop && seconds >= life) continue;
        seconds = std::fmod(seconds, life);
        const float age = seconds / life;  // 0..1
        // Each particle keeps its own speed, between 60% and 100% of the start speed, worked out
        // from its index so it is the same every frame.
        const float speed = ps.startSpeed * scale * (0.6f + 0.4f * std::fmod(static_cast<float>(i) * 0.754877f, 1.0f));
        // The integral of a speed that decays exponentially: the way flown never exceeds speed /
        // kDrag. At speed 3.6 that is 2 units.
        const float flown = speed * (1 - std::exp(-kDrag * seconds)) / kDrag;
        const glm::vec3 p = origin + Spread(i, ps.spread) * flown - glm::vec3(0, 0.5f * ps.gravity * seconds * seconds, 0);
        const float size = scale * (ps.startSize + (ps.endSize - ps.startSize) * age);
        glm::vec4 c = color * glm::mix(glm::vec4(1), endTint, age);
        // The hue replaces the colour, but alpha still follows the fade.
        if (ps.rainbow) c = glm::vec4(Hue(i), c.a);
        glm::vec3 right = camRight_ * size, up = camUp_ * size;
        if (ps.flutter) {
            const float turn = 6.0f * seconds + static_cast<float>(i);
            // The quad rolls in the screen's plane while its width swings, as if it turned over.
            // It never falls under a fifth, so a particle does not vanish edge-on.
            right = (camRight_ * std::cos(turn) + camUp_ * std::sin(turn)) * size * std::max(0.2f, std::abs(std::cos(2.3f * turn)));
            up = glm::cross(glm::normalize(eye_ - p), glm::normalize(right)) * size * 0.6f;
        }
        AddBillboard(p, right, up, c);
    }
}

void SceneDrawer::AddTrail(TrailRenderer& t) {
    auto it = std::find_if(trailStates_.begin(), trailStates_.end(),
                           [&](const TrailState& s) { return s.trail.get() == &t; });
    if (it == trailStates_.end()) {
        // Starts with the trail's present clearCount, so only clears made from now on empty it.
        trailStates_.push_back({Ref<TrailRenderer>(&t), {}, t.clearCount, false});
        it = trailStates_.end() - 1;
    }
    TrailState& s = *it;
    s.seen = true;
    // The trail asks for clearing by changing its counter; comparing for difference catches
    // several clears between two frames as one.
    if (s.clearCount != t.clearCount) {
        s.points.clear();
        s.clearCount = t.clearCount;
    }
    const double now = Time::time;
    const glm::vec3 head = t.transform().position();
    // A resting head adds no points, so its trail dies out as the old ones expire.
    if (t.emitting && (s.points.empty() || glm::distance(s.points.back().position, head) > 0.05f))
        s.points.push_back({head, now});
    const double life = std::max(0.01f, t.time);
    const auto alive = std::find_if(s.points.begin(), s.points.end(),
                                    [&](const TrailPoint& p) { return now - p.time <= life; });
    // Points are stored oldest first, so the expired ones form the front of the list; if all have
    // expired the list is emptied.
    s.points.erase(s.points.begin(), alive);
    // Placed after the bookkeeping, so points are still recorded and expire while there is no
    // camera.
    if (!hasCamera) return;
    for (size_t i = 1; i < s.points.size(); ++i) {
        const glm::vec3 a = s.points[i - 1].position, b = s.points[i].position;
        const glm::vec3 along = b - a;
        if (glm::length(along) < 1e-5f) continue;
        // Age of the segment's newer end as a share of the life: 0.25 s old with a life of 0.5
        // gives 0.5, halfway between the start and end colour and width.
        const float f = static_cast<float>(std::clamp((now - s.points[i].time) / life, 0.0, 1.0));
        const glm::vec4 col = Color::Lerp(t.startColor, t.endColor, f).vec();
        const float width = t.startWidth + (t.endWidth - t.startWidth) * f;
        // Perpendicular to both the line of sight and the segment, so the strip shows its broad
        // side to the eye.
        glm::vec3 side = glm::cross(glm::normalize((a + b) * 0.5f - eye_), glm::normalize(along));
        // Seen end-on the two directions coincide and the cross product vanishes; the camera's up
        // stands in.
        if (glm::length(side) < 1e-5f) side = camUp_;
        AddBillboard((a + b) * 0.5f, along, glm::normalize(side) * width, col);
    }
}
