#pragma once
// Base of every screen state. The controller calls Enter when the state becomes current, Exit when
// it stops being current, and Tick once per frame while it is on top.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class GameStateController;

class AState : public Component {
public:
    Ref<GameStateController> manager;  // set when the controller registers the state

    virtual void Enter(AState* from) = 0;  // from: the previous state, or nullptr for the first of a scene
    virtual void Exit(AState* to) = 0;
    virtual void Tick() = 0;
    virtual std::string GetName() const = 0;
    void DeclareLinks(LinkList& l) const override {
        l.Optional("manager", manager, "set when the controller registers the state");
    }
};
