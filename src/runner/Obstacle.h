#pragma once
// Obstacle: sinks 5 units over 2 s, once, as soon as the character is past it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Player;

class Obstacle : public Component {
public:
    bool goDown = false;
    Ref<Player> player;

    void Start() override;
    void Update() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("player", player);
    }
};
