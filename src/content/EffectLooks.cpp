/*
 * Copies a look's numbers into an emitter, either one the caller keeps or one on a new object that
 * SpawnBurst also sets to remove itself.
 */
#include "content/EffectLooks.h"

#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "runner/AutoDestroy.h"

namespace content {

void ApplyLook(ParticleSystem& p, const ParticleLook& look) {
    p.loop = false;
    p.burst = true;
    p.duration = look.seconds;
    p.maxParticles = look.count;
    p.startLifetime = look.seconds;
    p.startSpeed = look.speed;
    p.gravity = look.gravity;
    p.spread = look.spread;
    p.startSize = look.startSize;
    p.endSize = look.endSize;
    p.startColor = look.color;
    p.endTint = look.endTint;
    p.rainbow = look.rainbow;
    p.flutter = look.flutter;
}

SceneObject* SpawnBurst(const std::string& name, Transform* parent, const ParticleLook& look) {
    SceneObject* o = World::Get().CreateObject(name, parent);
    ApplyLook(*o->AddComponent<ParticleSystem>(), look);
    // The delay matches the particle life set by ApplyLook, 0.6 seconds for kPuff; a shorter one
    // would cut the burst off while its particles still show.
    o->AddComponent<AutoDestroy>()->delay = look.seconds;
    return o;
}

}  // namespace content
