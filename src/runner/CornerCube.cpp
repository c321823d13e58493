/*
 * Works out which two sides a corner opens on and which way a slide leaves it. Awake derives the
 * kind from the tile's yaw; when the level builder reports completion, the kind is flipped if the
 * parent pattern is mirrored. That order matters, because mirroring starts from the kind already
 * found. Exit then answers from the two stored directions.
 */
#include "runner/CornerCube.h"

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "runner/LdPattern.h"
#include "runner/LevelBuilder.h"
#include "runner/TileOrientation.h"

void CornerCube::Awake() { SetDirectionCorner(); }

void CornerCube::OnEnable() {
    LevelBuilder::OnLevelBuilderComplete.Add([this] { SetCubePosition(); }, this);
}

void CornerCube::OnDisable() { LevelBuilder::OnLevelBuilderComplete.RemoveOwner(this); }

void CornerCube::SetCubePosition() {
    LdPattern* pattern = gameObject()->GetComponentInParent<LdPattern>();
    ApplyMirror(pattern && pattern->isMirror);
}

void CornerCube::PlayAnim() {
    if (anim) anim->Play();
}

// Keeps directionA on the north-south axis and directionB on the east-west axis for every kind,
// which Exit depends on to turn a slide by 90 degrees.
void CornerCube::SetKind(CornerDirection kind) {
    cornerdirection = kind;
    switch (kind) {
        case CornerDirection::nordEast: directionA = Direction::North; directionB = Direction::East; break;
        case CornerDirection::eastSouth: directionA = Direction::South; directionB = Direction::East; break;
        case CornerDirection::southWest: directionA = Direction::South; directionB = Direction::West; break;
        case CornerDirection::westNorth: directionA = Direction::North; directionB = Direction::West; break;
    }
}

void CornerCube::SetDirectionCorner() {
    bool error = false;
    const int turn = TileOrientation::QuarterTurn(transform().eulerAngles().y, &error);
    switch (turn) {
        case 0: SetKind(CornerDirection::nordEast); break;
        case 90: SetKind(CornerDirection::eastSouth); break;
        case 180: SetKind(CornerDirection::southWest); break;
        case 270: SetKind(CornerDirection::westNorth); break;
        // Any other result leaves the kind as it was.
        default: break;
    }
    // Writes the quarter turn back as the exact yaw and clears the x and z rotation; a negative
    // result leaves the rotation untouched.
    if (turn >= 0) transform().SetEulerAngles({0, static_cast<float>(turn), 0});
    if (error) Log::Error("Rotation error on the corner ", name());
    anim = GetComponent<Animation>();
}

// Mirroring swaps east with west and keeps north and south. Each call with true flips again:
// nordEast becomes westNorth, and a second call turns it back.
void CornerCube::ApplyMirror(bool mirrored) {
    isMirror = mirrored;
    if (!mirrored) return;
    switch (cornerdirection) {
        case CornerDirection::nordEast: SetKind(CornerDirection::westNorth); break;
        case CornerDirection::westNorth: SetKind(CornerDirection::nordEast); break;
        case CornerDirection::eastSouth: SetKind(CornerDirection::southWest); break;
        case CornerDirection::southWest: SetKind(CornerDirection::eastSouth); break;
    }
}

// For nordEast, a character moving west leaves north and one moving south leaves east.
Direction CornerCube::Exit(Direction incoming) const {
    if (incoming == Direction::West || incoming == Direction::East) return directionA;
    if (incoming == Direction::North || incoming == Direction::South) return directionB;
    return Direction::Zero;
}
