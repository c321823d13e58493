#pragma once
// The looks of the run's particle effects: confetti, fireworks, the chest's burst of gold, the
// crumbs of a tile eaten and the sparkle of a puck taken. Each is data for the emitter.
#include <string>

#include "platform/render/Color.h"

class ParticleSystem;
class SceneObject;
class Transform;

namespace content {

struct ParticleLook {
    int count;
    float seconds;  // a particle's life
    float speed, gravity, spread;
    float startSize, endSize;
    Color color, endTint;
    bool rainbow = false, flutter = false;
};

namespace looks {
// Paper confetti in every colour, thrown up and fluttering down.
inline const ParticleLook kConfetti{48, 2.0f, 9, 5, 0.7f, 0.24f, 0.2f, Color::white(), Color(1, 1, 1, 0.5f), true, true};
// Sparks in every direction, gold cooling to red.
inline const ParticleLook kFireworks{40, 1.0f, 7, 2, 2, 0.2f, 0.04f, Color(1, 0.9f, 0.35f), Color(1, 0.35f, 0.2f, 0)};
// The chest's gold: big bright flakes thrown high.
inline const ParticleLook kTreasure{44, 1.4f, 8, 6, 1.2f, 0.3f, 0.12f, Color(1, 0.85f, 0.2f), Color(1, 1, 0.7f, 0)};
// Crumbs of a tile bitten away, falling fast.
inline const ParticleLook kTileEaten{16, 0.7f, 4, 9, 0.9f, 0.2f, 0.08f, Color(0.4f, 0.33f, 0.28f), Color(0.7f, 0.7f, 0.7f, 0)};
// A crate bursting: splinters of wood thrown out and falling.
inline const ParticleLook kSplinters{18, 0.8f, 6, 9, 1.1f, 0.22f, 0.1f, Color(0.7f, 0.48f, 0.25f), Color(0.8f, 0.7f, 0.6f, 0), false, true};
// A cannon's shot or a hit: a grey puff that swells and fades.
inline const ParticleLook kPuff{12, 0.6f, 2.5f, -1, 1.5f, 0.25f, 0.55f, Color(0.85f, 0.85f, 0.85f, 0.9f), Color(1, 1, 1, 0)};
// The boss's shot landing: violet sparks.
inline const ParticleLook kShotHit{14, 0.5f, 5, 2, 2, 0.18f, 0.03f, Color(0.8f, 0.45f, 1.0f), Color(1, 0.8f, 1, 0)};
// The boss going under: a big white poof and its coins thrown up.
inline const ParticleLook kPoof{24, 1.0f, 5, -0.5f, 2, 0.6f, 1.2f, Color(1, 1, 1, 0.9f), Color(0.8f, 0.85f, 1, 0)};
inline const ParticleLook kCoins{30, 1.4f, 9, 10, 0.8f, 0.3f, 0.25f, Color(1, 0.82f, 0.15f), Color(1, 0.9f, 0.4f, 0.6f), false, true};
// A puck taken: a small ring of white sparkles.
inline const ParticleLook kPuckTaken{10, 0.4f, 3, 0, 0.25f, 0.14f, 0.02f, Color(1, 1, 0.85f), Color(1, 1, 1, 0)};
}  // namespace looks

// Gives the emitter the look; it plays once, as a burst.
void ApplyLook(ParticleSystem& p, const ParticleLook& look);
// A burst object under `parent` that removes itself once played (it plays when it wakes).
SceneObject* SpawnBurst(const std::string& name, Transform* parent, const ParticleLook& look);

}  // namespace content
