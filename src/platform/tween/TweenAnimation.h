#pragma once
// A tween placed on an object by the scene: the content gives the tween to make, it starts at the
// component's first frame (when autoPlay is set), and Stop ends it where it is.
#include <functional>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

class TweenAnimation : public Component {
public:
    std::function<Tween(Transform&)> make;
    bool autoPlay = true;

    void Play();
    void Pause() { tween_.Pause(); }
    void Stop() { tween_.Kill(); }
    bool isPlaying() const { return tween_.IsPlaying(); }
    const Tween& tween() const { return tween_; }

    void Start() override {
        if (autoPlay) Play();
    }
    void OnDestroy() override { tween_.Kill(); }

private:
    Tween tween_;
};
