#pragma once
// Stop tile with a gate: the gate opens while the character stands on the tile and closes once it
// has set off again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class Player;

class CubeStopDoor : public Component {
public:
    Ref<SceneObject> gate;  // editor
    Ref<Player> player;     // found at the first frame

    void OpenGate();
    void CloseGate();

    void Start() override;
    void OnTriggerExit(Collider* other) override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("gate", gate);
        l.Optional("player", player, "found at the first frame");
    }
};
