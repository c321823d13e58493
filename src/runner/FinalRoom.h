#pragma once
// FinalRoom: a room of the final line and the multiplier the character takes when it ends there.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class TextMesh;

class FinalRoom : public Component {
public:
    std::vector<Ref<SceneObject>> holes;
    Ref<SceneObject> groundBlock;
    bool hasMultiplierText = true;
    std::string multiplierText;  // what the room's world text shows, e.g. "1.3x"
    Ref<TextMesh> label;         // editor: the world text over the room, when it has one
    float multiplicateurFinalRoom = 0;
    float multiplier = 0;
    bool isFinalRoom = false;

    void UpdateMultiplier(float multiplicator);
    void DeclareLinks(LinkList& l) const override {
        l.Optional("holes", holes, "the prize rooms (chest, cage, bonus exit) and the stair entrances have no holes");
        l.Required("groundBlock", groundBlock);
        l.Optional("label", label, "editor: the world text over the room, when it has one");
    }
};
