#pragma once
// Corner tile: turns the slide by 90 degrees, choosing the exit by the incoming axis.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "runner/Direction.h"
#include "platform/core/Links.h"

class Animation;

// The two open sides of the corner.
enum class CornerDirection : int { nordEast = 0, eastSouth = 1, southWest = 2, westNorth = 3 };

class CornerCube : public Component {
public:
    CornerDirection cornerdirection = CornerDirection::nordEast;
    Direction directionA = Direction::North;  // exit for a character moving west or east
    Direction directionB = Direction::East;   // exit for a character moving north or south
    bool isMirror = false;
    bool noSound = false;  // editor

    Ref<Animation> anim;  // on the tile itself

    void SetDirectionCorner();
    void SetCubePosition();
    void PlayAnim();
    void ApplyMirror(bool mirrored);
    void SetKind(CornerDirection kind);
    // The exit for a character arriving in `incoming`; Zero for Zero.
    Direction Exit(Direction incoming) const;
    void SetNoSound(bool status) { noSound = status; }
    bool GetNoSound() const { return noSound; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("anim", anim);
    }
};
