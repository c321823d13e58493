#pragma once
// A curved bridge: its root carries the path; its two end tiles carry the colliders switched here.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Collider;
class Player;

enum class StateSpline : int { playerOnMe = 0, playerOutside = 1 };

class SplineBridge : public Component {
public:
    StateSpline stateSpline = StateSpline::playerOutside;  // editor
    Ref<Collider> colliderenter, colliderExit;
    Ref<Player> player;  // found at the first frame

    void ActivateColliderEnter();
    void ActivateColliderExit();
    void DesactivateColliderEnter();
    void DesactivateColliderExit();

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("colliderenter", colliderenter);
        l.Required("colliderExit", colliderExit);
        l.Optional("player", player, "found at the first frame");
    }
};
