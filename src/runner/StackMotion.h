#pragma once
// The stack's procedural clip: it poses the stacked pucks as drawn, and the character riding on
// them, from the stack animator each frame. "StopAnims" squashes the stack as the slide lands on
// its stop, then sways it over in the way it was going (the animator's "blendX" east, "blendY"
// north, smaller for taller stacks) and back. Only what is drawn moves: each puck's mesh is shifted
// inside its object, so the pucks' transforms, which the stack's layout and the rays read, stay put.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Links.h"
#include "platform/core/Ref.h"

class Animator;
class MeshRenderer;
class Player;
class SceneObject;

class StackMotion : public Component {
public:
    Ref<Animator> animator;  // the stack's
    Ref<Player> player;      // whose stacked pucks are posed
    Ref<SceneObject> rider;  // the character's model holder, moved with the top of the stack

    // Where a point `height` above the stack's foot is drawn, moved from where it stands, at
    // `share` 0..1 of the clip, for a stack `total` high and the animator's blend.
    static glm::vec3 Displacement(glm::vec2 blend, float share, float height, float total);
    // How much the stack is pressed down (a share of its height; below 0 it stretches).
    static float Squash(float blendSize, float share);

    void LateUpdate() override;
    void OnDisable() override { Release(); }

    void DeclareLinks(LinkList& l) const override {
        l.Required("animator", animator);
        l.Required("player", player);
        l.Required("rider", rider);
    }

private:
    // Each mesh posed this clip with where it was drawn before it, put back when the clip ends.
    struct Posed {
        Ref<MeshRenderer> renderer;
        glm::vec3 center, size;
    };
    Posed* Find(MeshRenderer* r);
    void Release();

    std::vector<Posed> posed_;
    glm::vec3 riderBase_{0};
    bool riderPosed_ = false;
};
