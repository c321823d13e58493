#pragma once
// An end tile of a curved bridge: boards the character, and says where it goes on leaving here.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "runner/Direction.h"
#include "platform/core/Links.h"

class CubeHole;

class SplineEntrance : public Component {
public:
    bool isExit = false;  // editor
    bool isOpen = false;  // the character rides from this end
    Direction directionOut = Direction::North;  // editor
    Ref<CubeHole> firstcubeHole, lastCubeHole;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("firstcubeHole", firstcubeHole);
        l.Optional("lastCubeHole", lastCubeHole, "state of the play, set while it runs");
    }
};
