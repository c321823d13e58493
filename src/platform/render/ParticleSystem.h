#pragma once
// A particle emitter as data: it plays for its duration (for ever when looping), emits while emission
// is on, and counts the calls made on it. It starts playing when it wakes if playOnAwake is set.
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
