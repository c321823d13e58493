#pragma once
// The boss's procedural clips: it poses its body from the boss animator's state each frame.
// "Combat_Idle" bobs in the water and sways; "Combat_Shoot" rears back and lunges as it fires;
// "Shake" wobbles it as it is beaten. A one-shot clip at its end settles back into the idle.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Links.h"
#include "platform/core/Ref.h"

class Animator;
class SceneObject;

class BossMotion : public Component {
public:
    Ref<Animator> animator;  // the boss's
    Ref<SceneObject> body;   // the object posed

    static constexpr float kShootSeconds = 0.45f, kShakeSeconds = 0.6f;

    struct Pose {
        glm::vec3 offset{0}, euler{0}, scale{1};
    };
    // The pose of `state` at `share` 0..1 of its length, `seconds` since the boss appeared.
    static Pose PoseOf(const std::string& state, float share, float seconds);

    void Start() override;
    void LateUpdate() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("animator", animator);
        l.Required("body", body);
    }

private:
    glm::vec3 basePosition_{0}, baseScale_{1}, baseEuler_{0};
    float clock_ = 0;
    bool started_ = false;
};
