#pragma once
// The character's procedural clips: it poses its body from the hero animator's state each frame,
// so the named states a player sees are motion, not only names. Idle breathes; "StackReaction"
// squashes and stretches as a puck lands under the character; "Salto" and "SaltoOnly" flip it
// over with a hop; "Surfing" leans; "Dance" bounces and sways. Running leans it into the slide
// with a bob, and stopping squashes it like a landing. Squashes keep the feet where they are.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Animator;
class SceneObject;

class HeroMotion : public Component {
public:
    Ref<Animator> animator;    // the hero's (its states come from the game)
    Ref<SceneObject> body;     // the object posed
    float halfHeight = 0.25f;  // from the body's pivot down to its feet, in its own units

    // The pose of a state at `seconds` into it (`share` 0..1 of its length), for `moving` at that
    // speed in units a second; `landing` 0..1 of the stop squash.
    struct Pose {
        glm::vec3 offset{0}, euler{0}, scale{1};
    };
    static Pose PoseOf(const std::string& state, float share, float seconds, float speed, float landing);

    void Start() override;
    void LateUpdate() override;

private:
    glm::vec3 basePosition_{0}, baseScale_{1}, baseEuler_{0}, lastWorld_{0};
    float clock_ = 0, speed_ = 0, landing_ = 1;
    bool started_ = false;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("animator", animator);
        l.Required("body", body);
    }
};
