#pragma once
// An animal's procedural clips: it poses the species' looks from the animal's animator each frame,
// so what the zoo asks of an animal is seen. Idle breathes; "JumpOnce" (the character at the
// habitat's door) hops; the "WalkOnce" trigger waddles while the idle loop walks it; "EatOnce" dips
// the head; the int "animation" at 3 (the cage just opened) hops for joy until the level ends.
// Squashes keep the feet on the ground.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Links.h"
#include "platform/core/Ref.h"

class Animator;
class SceneObject;

class AnimalMotion : public Component {
public:
    static constexpr float kJumpSeconds = 0.6f;
    static constexpr int kCheer = 3;  // the int "animation" of a freed animal

    Ref<Animator> animator;                // the animal's
    std::vector<Ref<SceneObject>> looks;   // posed alike: only the shown one is seen

    struct Pose {
        glm::vec3 offset{0}, euler{0}, scale{1};
    };
    struct Cues {
        std::string state;   // the animator's state
        float share = 1;     // 0..1 of that state's length
        bool walking = false, eating = false, cheering = false;
    };
    static Pose PoseOf(const Cues& cues, float seconds);

    void Start() override;
    void LateUpdate() override;

private:
    struct Base {
        glm::vec3 position{0}, euler{0}, scale{1};
    };
    std::vector<Base> bases_;
    float clock_ = 0;
    bool started_ = false;

public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("animator", animator);
        l.Required("looks", looks);
    }
};
