// Player: boarding, riding and leaving the curved bridges.
#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/path/PathShape.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "runner/CubeHole.h"
#include "runner/PathFollower.h"
#include "runner/Player.h"
#include "runner/SplineBridge.h"
#include "runner/SplineEntrance.h"

namespace {
// Runs the character's ride on a curved bridge, from the tile that starts it to the end where it
// leaves. ReactToBridgeTile decides whether a ride may start, keeps the bridge in currentBridge_
// and hands the movement to a PathFollower. During the ride, steering changes only the sign of the
// follower's speed, and a stop sets that speed to 0. The two arrival handlers switch the follower
// off, place the character on the end tile and send it on in that tile's directionOut.
SceneObject* TileOf(const Ref<Collider>& c) { return c ? c->gameObject() : nullptr; }
}  // namespace

// The path and the bridge are looked up on the tile's parent, so an end tile must be a direct
// child of the bridge object. A tile without a parent, path or SplineEntrance acts as a plain stop
// with input open.
void Player::ReactToBridgeTile(SceneObject* tile, bool entrance) {
    SplineEntrance* e = tile ? tile->GetComponent<SplineEntrance>() : nullptr;
    Transform* root = tile ? tile->transform.parent() : nullptr;
    PathShape* path = root ? root->gameObject()->GetComponent<PathShape>() : nullptr;
    if (!e || !path) {
        StopThePlayer();
        AllowSwipe("bridge without a path");
        return;
    }
    // With no puck and the first hole still open, the character stops in front of the bridge.
    CubeHole* hole = entrance ? e->firstcubeHole.get() : e->lastCubeHole.get();
    // The hole tested is the first one in the direction of travel: lastCubeHole when the ride
    // starts from the exit end. A missing or already triggered hole lets the character on even
    // without a puck.
    if (hole && !hole->isAlreadyTrigger && count() == 1) {
        StopThePlayer();
        AllowSwipe(entrance ? "8" : "7");
        return;
    }
    // A second contact during the ride must not start it again, since that would put
    // distanceTravelled back to the path's end. The arrival handlers clear the flag on the tile
    // they finish at.
    if (e->isOpen) return;
    e->isOpen = true;
    direction = Direction::Zero;
    onTheSplineBridge = true;
    currentBridge_ = root->gameObject()->GetComponent<SplineBridge>();
    DontAllowSwipe(entrance ? "14" : "15");
    PutTheBallOnTheSplineForward(entrance, 0, path);
    AnimHero("Surfing");
    goingDownOnSpline = !entrance;
}

// The follower is added on the first ride and only switched off afterwards, so what the last ride
// left in it is overwritten here. With a path of length 12 and speedOnBridge 5, a forward ride
// starts at 0 with speed 5, a backward one at 12 with speed -5. The float argument is ignored.
void Player::PutTheBallOnTheSplineForward(bool forward, float, PathShape* path) {
    if (!pathFollower) pathFollower = gameObject()->AddComponent<PathFollower>();
    else pathFollower->SetEnabled(true);
    PathFollower* f = pathFollower.get();
    f->pathToFollow = path;
    f->endOfPathRule = PathEnd::Stop;
    f->isArrived = false;
    if (forward) {
        f->endOfPathType = EndOfPathType::exit;
        f->speed = speedOnBridge;
        f->distanceTravelled = 0;
    } else {
        f->endOfPathType = EndOfPathType::entrance;
        f->speed = -speedOnBridge;
        f->distanceTravelled = path ? path->path().length() : 0;
    }
    f->SetPathLength();
}

// The follower supplies the directions that count as back and forward. A swipe in neither list
// leaves the speed alone, and one in both goes forward, because that loop runs last. Setting the
// speed also restarts a ride that was stopped at 0.
void Player::SteerOnBridge(Direction d) {
    if (!pathFollower) return;
    for (Direction back : pathFollower->GetOppositeDirectionFromDirectionOnThePath()) {
        if (back != d) continue;
        pathFollower->speed = -speedOnBridge;
        if (currentBridge_) currentBridge_->ActivateColliderEnter();
    }
    for (Direction fwd : pathFollower->GetDirectionFromDirectionOnThePath())
        if (fwd == d) pathFollower->speed = speedOnBridge;
}

// Ends in a defeat when dieOnSpline is set; otherwise the character waits on the bridge with input
// open. The follower keeps running at speed 0, so SteerOnBridge can set it off again.
void Player::StopOnBridgeWithoutPuck() {
    if (dieOnSpline) {
        if (pathFollower) pathFollower->speed = 0;
        direction = Direction::Zero;
        StopThePlayer();
        if (pathFollower) pathFollower->isArrived = false;
        DontAllowSwipe("fell off the bridge");
        if (charParent) {
            // The jump moves the parent of charParent if there is one, and charParent itself
            // otherwise. From (0, 1, 30) the landing point is (2, -9, 32).
            Transform* model = charParent->transform.parent() ? charParent->transform.parent() : &charParent->transform;
            Tween::Jump(*model, transform().position() + glm::vec3(2, -10, 2), 4, 1, 1);
        }
        AnimHero("SaltoOnly");
        SwitchToDefeat();
        return;
    }
    if (!pathFollower) return;
    pathFollower->speed = 0;
    direction = Direction::Zero;
    pathFollower->isArrived = false;
    // The last puck laid went into a hole off this bridge (a piece's hole, an earlier bridge) when
    // this ride started over holes paid before: the ride then stops where it is.
    SceneObject* last = lastPuckPutOnBridge.get();
    const bool onThisBridge = last && currentBridge_ && last->transform.IsChildOf(&currentBridge_->transform());
    pathFollower->SetPositionFromAnOtherObject(onThisBridge ? last : gameObject());
    pathFollower->UpdatePositionManually();
    pathFollower->endOfPathType = EndOfPathType::entrance;
    AllowSwipe("stopped on the bridge");
    AnimHero("StackReaction");
    StuckOnBridge.Raise();
}

void Player::OnArrivedExitDoor() {
    Log::Info("OnArrivedExitDoor");
    Log::Info("####4");
    SplineBridge* b = currentBridge_.get();
    SceneObject* tile = b ? TileOf(b->colliderExit) : nullptr;
    SplineEntrance* e = tile ? tile->GetComponent<SplineEntrance>() : nullptr;
    // All three lookups are checked before anything changes, so a failed one leaves the ride state
    // as it was.
    if (!b || !tile || !e) return;
    StartRoutine(PutTheDoor(tile->transform.position() + glm::vec3(0, 0, 1)));
    e->isOpen = false;
    // Switched off before the character is placed, so the follower no longer drives the position
    // set below.
    if (pathFollower) pathFollower->SetEnabled(false);
    const glm::vec3 p = tile->transform.position();
    Log::Info("splineBridge.colliderExit.transform.position == (", p.x, ", ", p.y, ", ", p.z, ")");
    transform().SetPositionAndRotation(p, tile->transform.rotation());
    b->DesactivateColliderExit();
    onTheSplineBridge = false;
    AnimHero("StackReaction");
    // Input opens only as the character slides out (next frame): a swipe in between is held as
    // during the ride, instead of setting the character off from the exit before its own slide.
    StartRoutine(SwipeAfterSpline(e->directionOut, b));
}

// Unlike the exit, this end opens input, starts the slide and restores the enter collider in one
// call, without waiting a frame. It also removes the door that an earlier exit put up.
void Player::OnArrivedEntranceDoor() {
    Log::Info("OnArrivedEntranceDoor");
    Log::Info("####5");
    SplineBridge* b = currentBridge_.get();
    SceneObject* tile = b ? TileOf(b->colliderenter) : nullptr;
    SplineEntrance* e = tile ? tile->GetComponent<SplineEntrance>() : nullptr;
    if (!b || !tile || !e) return;
    if (puckStopDoorInstanciated) Destroy(puckStopDoorInstanciated.get());
    e->isOpen = false;
    if (pathFollower) pathFollower->SetEnabled(false);
    b->DesactivateColliderEnter();
    transform().SetPositionAndRotation(tile->transform.position(), tile->transform.rotation());
    onTheSplineBridge = false;
    AnimHero("StackReaction");
    AllowSwipe("16");
    GoInDirection(e->directionOut);
    b->ActivateColliderEnter();
}

Routine Player::PutTheDoor(glm::vec3 position) {
    co_await WaitForSeconds(0.1);
    // The quaternion is given w first, so this is no rotation. The sound below plays even when
    // there is no door to place.
    if (puckStopDoor) puckStopDoorInstanciated = Instantiate(puckStopDoor, position, glm::quat(1, 0, 0, 0));
    if (SoundManager::instance) SoundManager::instance->PlaySound_SpawnDiamond();
}

Routine Player::SwipeAfterSpline(Direction d, Ref<SplineBridge> bridge) {
    co_await NextFrame();
    AllowSwipe("15");
    SimulateSwipeAfterSpline(d);
    // The bridge is tested again because it may have been destroyed during the frame waited.
    if (bridge) bridge->ActivateColliderExit();
}

void Player::SwipeIfInMiddleOfABridge() {
    if (!pathFollower || !currentBridge_) return;
    // currentBridge_ stays set after an arrival, so the follower's enabled state is needed to tell
    // a running ride from a finished one.
    if (currentBridge_->stateSpline == StateSpline::playerOnMe && pathFollower->enabled()) {
        pathFollower->speed = -speedOnBridge;
        currentBridge_->ActivateColliderEnter();
    }
}
