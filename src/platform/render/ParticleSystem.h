#pragma once
// A particle emitter as data: it plays for its duration (for ever when looping), emits while emission
// is on, and counts the calls made on it. It starts playing when it wakes if playOnAwake is set.
// The look is data too: how many particles, how long each lives, how fast and how far apart they
// leave, the pull down, and their size and colour over their life; the drawer places each from
// its index and age, so nothing is simulated or stored per particle.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

class ParticleSystem : public Component {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    bool emissionEnabled = true;
    Color startColor = Color::white();
    std::shared_ptr<Material> material;

    int maxParticles = 16;
    float startLifetime = 1;        // seconds
    float startSpeed = 1.5f;        // units a second
    float gravity = 0;              // units a second squared, downward
    float spread = 1;               // 1: every way above the horizon; 0: straight up
    float startSize = 0.25f, endSize = 0.1f;
    Color endTint = Color(1, 1, 1, 0);  // multiplies the start colour by the end of a life
    bool burst = false;             // all leave at once when it plays (else a steady stream)
    bool rainbow = false;           // each particle in a bright hue of its own (confetti)
    bool flutter = false;           // quads that turn as they fall, like paper

    void Play();
    void Stop();
    void Clear() { ++clearCount; }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    float time() const { return time_; }

    int playCount = 0, stopCount = 0, clearCount = 0;

    void Awake() override;
    void Update() override;

private:
    bool playing_ = false;
    float time_ = 0;
};
