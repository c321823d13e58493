#include "content/HazardTemplates.h"

#include <memory>

#include "content/EffectLooks.h"
#include "content/TileTemplates.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "runner/CannonTick.h"
#include "runner/Enemy_Cannon.h"
#include "runner/Enemy_Rocket.h"
#include "runner/Key_InGame.h"
#include "runner/Mirror_Flip.h"
#include "runner/MovingEnemy.h"

namespace content {
namespace {

constexpr int kLayerWall = 9;
constexpr float kCannonInterval = 1.5f;  // seconds between two volleys of the level's cannons

void Draw(SceneObject* o, const char* model, const std::shared_ptr<Material>& m, const glm::vec3& center,
          const glm::vec3& size) {
    auto* r = o->AddComponent<MeshRenderer>();
    r->UseModel(model);
    r->SetSharedMaterial(m);
    r->meshCenter = center;
    r->meshSize = size;
}

BoxCollider* Box(SceneObject* o, const glm::vec3& center, const glm::vec3& size, bool trigger) {
    auto* box = o->AddComponent<BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    box->isTrigger = trigger;
    return box;
}

}  // namespace

void RegisterHazardTemplates() {
    const std::shared_ptr<Material> mat = Material::Create("Hazard", Color(0.9f, 0.3f, 0.15f));
    // A rocket: a small trigger flying along its forward axis.
    Resources::RegisterTemplate("Enemy_Rocket", [mat](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Enemy_Rocket", parent);
        Box(o, {0, 0, 0}, glm::vec3(0.3f), true);
        Draw(o, "Rocket", mat, {0, 0, 0}, {0.25f, 0.25f, 0.5f});
        o->AddComponent<Enemy_Rocket>();
        return o;
    });
    // A cannon: a wall-layer block the character stops at, firing north from its muzzle. Its pivot
    // is its centre, so that the half turns of a mirrored pattern leave it where it stood.
    Resources::RegisterTemplate("CubeCannon", [mat](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("CubeCannon", parent);
        o->tag = "CubeCannon";
        o->layer = kLayerWall;
        Box(o, {0, 0, 0}, glm::vec3(1), false);
        Draw(o, "Cannon", mat, {0, 0, 0}, {0.8f, 1, 0.8f});
        SceneObject* muzzle = World::Get().CreateObject("FireOrigin", &o->transform);
        muzzle->transform.SetLocalPosition({0, 0, 0.8f});
        auto* cannon = o->AddComponent<Enemy_Cannon>();
        cannon->fireOrigin = muzzle;
        cannon->particleShootOrigin = muzzle;
        cannon->rocket = Resources::Load("Enemy_Rocket");
        cannon->particle_CannonShoot = [](Transform* p) { return SpawnBurst("CannonSmoke", p, looks::kPuff); };
        o->AddComponent<Mirror_Flip>();
        return o;
    });
    // A rolling block: a trigger cube whose mesh rolls on each hop.
    Resources::RegisterTemplate("MovingEnemy", [mat](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("MovingEnemy", parent);
        Box(o, {0, 0.5f, 0}, glm::vec3(0.8f), true);
        SceneObject* axis = World::Get().CreateObject("Axis", &o->transform);
        axis->transform.SetLocalPosition({0, 0.5f, 0});
        Draw(axis, "RollingBlock", mat, {0, 0, 0}, glm::vec3(0.8f));
        auto* mover = o->AddComponent<MovingEnemy>();
        mover->isMovingEnemy = true;
        mover->numberOfMove = 2;
        mover->axis = axis;
        return o;
    });
    // A runaway key: a trigger with the key's mesh on a child.
    Resources::RegisterTemplate("MovingKey", [](Transform* parent) {
        SceneObject* o = World::Get().CreateObject("Key", parent);
        Box(o, {0, 0, 0}, glm::vec3(0.8f), true);
        auto* key = o->AddComponent<Key_InGame>();
        key->isMovingKey = true;
        key->keyMesh = KeyMesh(o, false);
        key->numberOfMove = 3;
        key->distanceFromPlayerToStartMoving = 6;
        key->speedBetweenJump = 0.6f;
        return o;
    });
}

void BuildHazards() {
    RegisterHazardTemplates();
    auto* tick = World::Get().CreateObject("CannonTick")->AddComponent<CannonTick>();
    tick->timeBetweenTicks = kCannonInterval;
}

}  // namespace content
