/*
 * Derives an arrow tile's direction from its yaw at Awake, then corrects it for a mirrored pattern
 * when the level builder reports completion. The order matters: the mirror step swaps the
 * direction that the yaw step stored. `direction` and `arrowDirection` are two forms of the same
 * answer and are set together.
 */
#include "runner/Arrow.h"

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "runner/LdPattern.h"
#include "runner/LevelBuilder.h"
#include "runner/TileOrientation.h"

namespace {
std::string EulerText(const glm::vec3& e) {
    return text::Concat("(", e.x, ", ", e.y, ", ", e.z, ")");
}
}  // namespace

void Arrow::Awake() { InitTheArrows(); }

void Arrow::OnEnable() {
    LevelBuilder::OnLevelBuilderComplete.Add([this] { SetCubePosition(); }, this);
}

void Arrow::OnDisable() { LevelBuilder::OnLevelBuilderComplete.RemoveOwner(this); }

void Arrow::SetCubePosition() {
    LdPattern* pattern = gameObject()->GetComponentInParent<LdPattern>();
    ApplyMirror(pattern && pattern->isMirror);
}

void Arrow::PlayAnim() {
    if (anim) anim->Play();
}

void Arrow::InitTheArrows() {
    bool error = false;
    const int turn = TileOrientation::QuarterTurn(transform().eulerAngles().y, &error);
    // A turn outside the four cases keeps the direction the tile already had.
    switch (turn) {
        case 0: direction = Direction::North; arrowDirection = ArrowDirection::north; break;
        case 90: direction = Direction::East; arrowDirection = ArrowDirection::east; break;
        case 180: direction = Direction::South; arrowDirection = ArrowDirection::south; break;
        case 270: direction = Direction::West; arrowDirection = ArrowDirection::west; break;
        default: break;
    }
    // Writing the whole rotation also clears tilt around x and z; a negative turn leaves the
    // tile's rotation untouched.
    if (turn >= 0) transform().SetEulerAngles({0, static_cast<float>(turn), 0});
    if (error) Log::Error("Rotation error on the arrow ", name());
    Log::Info("ARROW ", name(), " -- Rotation = ", EulerText(transform().eulerAngles()),
              " -- Direction = ", direction::Name(direction));
    anim = gameObject()->GetComponentInChildren<Animation>(true);
}

// The swap works on the stored value, so a second call with true turns East back into West; run
// InitTheArrows first and this once after it. North and South are their own mirror images.
void Arrow::ApplyMirror(bool mirrored) {
    isMirror = mirrored;
    if (!mirrored) return;
    if (direction == Direction::West) {
        direction = Direction::East;
        arrowDirection = ArrowDirection::east;
    } else if (direction == Direction::East) {
        direction = Direction::West;
        arrowDirection = ArrowDirection::west;
    }
}
