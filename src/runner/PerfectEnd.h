#pragma once
// A trigger of the final line: whatever enters it, when the character stands over a wall-layer
// floor the victory multiplier becomes 1.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Player;

class PerfectEnd : public Component {
public:
    Ref<Player> player;   // found at the first frame
    int layerWall = 512;  // layer 9, the walls

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Optional("player", player, "found at the first frame");
    }
};
