#pragma once
// Arrow tile: sends the character on in its own direction, whatever the incoming one.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "runner/Direction.h"
#include "platform/core/Links.h"

class Animation;

enum class ArrowDirection : int { north = 0, south = 1, west = 2, east = 3 };

class Arrow : public Component {
public:
    Direction direction = Direction::North;
    bool isMirror = false;
    ArrowDirection arrowDirection = ArrowDirection::north;

    // Reads the tile's yaw: snaps it to a quarter turn and takes the direction of that turn.
    void InitTheArrows();
    Ref<Animation> anim;  // found in the tile's children

    // Mirror fix-up once the level stands: `isMirror` from the pattern; a mirrored one swaps west and east.
    void SetCubePosition();
    void ApplyMirror(bool mirrored);
    void PlayAnim();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareLinks(LinkList& l) const override {
        l.Optional("anim", anim, "found in the tile's children");
    }
};
