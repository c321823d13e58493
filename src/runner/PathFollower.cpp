/*
 * Update advances distanceTravelled by the speed, and the path turns that distance into a position
 * and a rotation. distanceTravelled is the one record of progress: UpdatePositionManually reads
 * it, while OnPathChanged and SetPositionFromAnOtherObject rewrite it from the nearest point of
 * the path. Arrivals go out through static events, shared by all followers. The direction lists
 * come from the path's heading at the same distance.
 */
#include "runner/PathFollower.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Euler.h"
#include "platform/path/PathShape.h"
#include "runner/Player.h"

namespace {
std::string ListText(const std::vector<Direction>& l) {
    std::string out = "[";
    for (size_t i = 0; i < l.size(); ++i) out += text::Concat(i ? ", " : "", direction::Name(l[i]));
    return out + "]";
}
}  // namespace

void PathFollower::Start() {
    player = GetComponent<Player>();
    if (pathToFollow) {
        // The path is remembered apart from pathToFollow, which may be reassigned, so that
        // OnDestroy removes the listener from the path it was added to. The callback captures this
        // and must not outlive the component.
        listenedPath_ = pathToFollow;
        listenerId_ = pathToFollow->AddListener([this] { OnPathChanged(); });
    }
    SetPathLength();
}

void PathFollower::OnDestroy() {
    if (listenedPath_) listenedPath_->RemoveListener(listenerId_);
}

void PathFollower::SetPathLength() {
    if (pathToFollow) pathlength = pathToFollow->path().length();
}

void PathFollower::Update() {
    if (!pathToFollow) return;
    const VertexPath& path = pathToFollow->path();
    distanceTravelled += speed * Time::deltaTime;
    transform().SetPosition(path.PointAt(distanceTravelled, endOfPathRule));
    // During the end sequence only the position follows the path, leaving the rotation as other
    // code sets it.
    if (!(player && player->isEndSequence)) transform().SetRotation(path.RotationAt(distanceTravelled, endOfPathRule));
    const float t = path.ClosestTime(transform().position());
    // isArrived keeps the exit event to one raise; no method of this class clears it, so another
    // arrival needs it reset from outside.
    if (t > 0.999f && endOfPathType == EndOfPathType::exit && !isArrived) {
        isArrived = true;
        OnArrivedExitDoor.Raise();
    }
    if (t < 0.001f && endOfPathType == EndOfPathType::entrance) {
        isArrived = true;
        OnArrivedEntranceDoor.Raise();
    }
}

// Places the object without advancing the distance or checking for arrival, and sets the rotation
// even in the end sequence.
void PathFollower::UpdatePositionManually() {
    if (!pathToFollow) return;
    const VertexPath& path = pathToFollow->path();
    transform().SetPositionAndRotation(path.PointAt(distanceTravelled, endOfPathRule),
                                       path.RotationAt(distanceTravelled, endOfPathRule));
}

void PathFollower::SetPositionFromAnOtherObject(SceneObject* object) {
    if (pathToFollow && object) distanceTravelled = pathToFollow->path().ClosestDistance(object->transform.position());
}

void PathFollower::OnPathChanged() {
    // The old distance may mean another place on the changed path; taking the nearest point keeps
    // the character from jumping along it.
    if (pathToFollow) distanceTravelled = pathToFollow->path().ClosestDistance(transform().position());
}

float PathFollower::Heading() const {
    if (!pathToFollow) return 0;
    const glm::quat q = pathToFollow->path().RotationAt(distanceTravelled, PathEnd::Loop);
    const glm::vec3 e = QuatToEuler(q);
    Log::Info("direction spline middle == (", e.x, ", ", e.y, ", ", e.z, ")");
    return e.y;
}

std::vector<Direction> PathFollower::ForwardDirections(float h) {
    using D = Direction;
    if (h == 0 || h == 30) return {};
    if ((h > 330 && h <= 360) || (h > 0 && h < 30)) return {D::North};
    // Diagonal headings accept both neighbouring directions: 45 gives North and East, 100 only
    // East. A heading of exactly 60 also fits the next test, but the first match wins and gives
    // both.
    if (h > 30 && h <= 60) return {D::North, D::East};
    if (h >= 60 && h <= 120) return {D::East};
    if (h > 120 && h <= 150) return {D::South, D::East};
    if (h > 150 && h <= 210) return {D::South};
    if (h > 210 && h <= 240) return {D::West, D::South};
    if (h > 240 && h <= 300) return {D::West};
    if (h > 300 && h <= 330) return {D::West, D::North};
    return {};
}

// Mirrors ForwardDirections with each direction reversed: 45 gives South and West. The bounds of
// both tables must stay equal, or one swipe could count as both forward and backward.
std::vector<Direction> PathFollower::BackwardDirections(float h) {
    using D = Direction;
    if (h == 0 || h == 30) return {};
    if ((h > 330 && h <= 360) || (h > 0 && h < 30)) return {D::South};
    if (h > 30 && h <= 60) return {D::South, D::West};
    if (h >= 60 && h <= 120) return {D::West};
    if (h > 120 && h <= 150) return {D::North, D::West};
    if (h > 150 && h <= 210) return {D::North};
    if (h > 210 && h <= 240) return {D::East, D::North};
    if (h > 240 && h <= 300) return {D::East};
    if (h > 300 && h <= 330) return {D::East, D::South};
    return {};
}

std::vector<Direction> PathFollower::GetDirectionFromDirectionOnThePath() const {
    std::vector<Direction> l = ForwardDirections(Heading());
    Log::Info("directionOfSpline == ", ListText(l));
    return l;
}

std::vector<Direction> PathFollower::GetOppositeDirectionFromDirectionOnThePath() const {
    std::vector<Direction> l = BackwardDirections(Heading());
    Log::Info("directionOpposite == ", ListText(l));
    return l;
}
