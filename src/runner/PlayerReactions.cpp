// Player: the reaction of the tile a slide ends on.
#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/TimerLastTouch.h"
#include "flow/SoundManager.h"
#include "platform/core/Euler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "runner/Arrow.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"
#include "runner/CornerCube.h"
#include "runner/CubeMultiplier.h"
#include "runner/CubeStopDoor.h"
#include "runner/DestructibleWall.h"
#include "runner/FollowStackMiddle.h"
#include "runner/EndOfRun.h"
#include "runner/Player.h"
#include "runner/Slope.h"
#include "runner/SpecialTile.h"
#include "runner/SwipeRecorder.h"
#include "runner/Teleport.h"
#include "runner/TileTagTable.h"
#include "runner/TimeAttackManager.h"

namespace {
// Plays out the reaction to the tile a slide ends on. WhatHappenOnTheSpecialTile picks it by tile
// type, handling short ones in place and passing longer ones to a ReactTo method or a routine.
// Reactions share the swipe lock: many stop the character and open it, arrows and corners open it
// and send the character on, and falls or perfect holes keep it shut. Reactions that finish the
// run go through the small functions at the end, which pass the work to the EndOfRun component.
SoundManager* Sound() { return SoundManager::instance.get(); }
}  // namespace

// The raw tile pointer is read once, before any wait. After a co_await only a Ref may be used,
// since the object can be destroyed in the meantime; that is why the arrow and the corner are held
// as Refs.
Routine Player::WhatHappenOnTheSpecialTile(Ref<SceneObject> gameObj, TypeTile tileType) {
    SceneObject* tile = gameObj.get();
    switch (tileType) {
        case TypeTile::arrow: {
            Ref<Arrow> arrow = tile ? tile->GetComponent<Arrow>() : nullptr;
            if (!arrow) break;
            // Copied before the wait, so the character is still sent on if the arrow is gone a
            // frame later.
            const Direction d = arrow->direction;
            if (swipeRecorder) swipeRecorder->Clear();
            Services::haptics().Pulse(HapticPulse::Medium);
            co_await NextFrame();
            if (arrow) arrow->PlayAnim();
            if (Sound()) Sound()->OnBumper();
            AllowSwipe("arrow");
            GoInDirection(d);
            break;
        }
        case TypeTile::stop: {
            StopAnimHere();
            if (auto* door = tile ? tile->GetComponent<CubeStopDoor>() : nullptr) door->OpenGate();
            else if (!isZooMap() && Sound()) Sound()->PlaySoundStop();
            StopThePlayer();
            AllowSwipe("stop");
            break;
        }
        case TypeTile::corner: {
            Ref<CornerCube> corner = tile ? tile->GetComponent<CornerCube>() : nullptr;
            if (swipeRecorder) swipeRecorder->Clear();
            // Input opens only as the corner sends the character on: a swipe in the two frames it
            // waits is held as during the slide, instead of turning the character off the corner
            // and leaving the corner's own turn held for the next wall.
            co_await NextFrame();
            co_await NextFrame();
            // Comes before the null check, so a corner lost during the wait does not leave input
            // shut.
            AllowSwipe("corner");
            if (!corner) break;
            Services::haptics().Pulse(HapticPulse::Heavy);
            corner->PlayAnim();
            if (!corner->noSound && Sound()) Sound()->OnBumper();
            // The way out depends on the way in, so direction must still hold the slide's
            // direction after the two frames.
            GoInDirection(corner->Exit(direction));
            break;
        }
        case TypeTile::teleport: ReactToTeleport(tile); break;
        case TypeTile::holeNoPuck:
            StopThePlayer();
            AllowSwipe("holeNoPuck");
            break;
        case TypeTile::slopeUp:
        case TypeTile::slopeDown: {
            Slope* slope = tile ? tile->GetComponentInParent<Slope>() : nullptr;
            // The destination is the opposite end: a slopeUp tile leads to slope->slopeDown, and a
            // slopeDown tile to slope->slopeUp.
            Ref<SceneObject> other = !slope ? Ref<SceneObject>{} : tileType == TypeTile::slopeUp ? slope->slopeDown : slope->slopeUp;
            if (!other) {
                // A ramp's end with no ramp or other end above it: the character stops there as at
                // a wall instead of waiting with its input shut for a glide that never comes.
                Log::Error("Slope end ", tile ? tile->name : std::string("(none)"), " has no slope with another end");
                StopThePlayer();
                AllowSwipe("slope without its other end");
                break;
            }
            StartRoutine(GoOnTheSlope(other));
            break;
        }
        case TypeTile::lastHole: ReactToLastHole(); break;
        case TypeTile::nothing: ReactToWall(); break;
        case TypeTile::bridgeTileEntrance: ReactToBridgeTile(tile, true); break;
        case TypeTile::bridgeTileExit: ReactToBridgeTile(tile, false); break;
        case TypeTile::endEntrance: ReactToEndEntrance(); break;
        case TypeTile::cubeHolePerfect: ReactToPerfectHole(); break;
        case TypeTile::cubeVoid: ReactToVoid(); break;
        case TypeTile::cannon: AllowSwipe("cannon"); break;
        case TypeTile::buyPuck: StartRoutine(PourAtRest(10, false, "buyPuck")); break;
        case TypeTile::cubeMultiplier: {
            Ref<CubeMultiplier> gate = tile ? tile->GetComponent<CubeMultiplier>() : nullptr;
            if (gate) StartRoutine(PerformOperation(gate));
            break;
        }
        case TypeTile::wallBlock: ReactToWallBlock(tile); break;
        case TypeTile::wallDestructible: ReactToCrate(tile, false); break;
        case TypeTile::wallDestructibleSliding: ReactToCrate(tile, true); break;
        case TypeTile::leftStack: ReactToLeftStack(tile); break;
        // A type without a case changes nothing, so the swipe lock stays as the slide left it.
        default: break;
    }
}

// Input has to be open before the recorded swipe is replayed, which is why
// SimulateSwipeFromRecorder comes last. The tile underneath gets its effect first, before the
// character is stopped.
void Player::ReactToWall() {
    StopAnimHere();
    TestSpecialTiles();
    StopThePlayer();
    AllowSwipe("nothing");
    SimulateSwipeFromRecorder();
}

void Player::TestSpecialTiles() {
    Log::Info("TestSpecialTiles");
    RaycastHit hit;
    // The ray starts 1 above the character and is 10 long, so it reaches 9 below: at y 0.5 it
    // covers 1.5 down to -8.5. Only layerSpecialTile is tested.
    if (!Physics::Raycast(transform().position() + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 10.0f, layerSpecialTile))
        return;
    auto* special = hit.collider->gameObject()->GetComponent<SpecialTile>();
    if (!special) return;
    Log::Info("Touching Special Tile == ", special->specialTileType == SpecialTileType::eater ? "eater" : "unknown");
    // Called for whatever type the tile has; the eater test above only chooses the log text.
    special->WhatToDoOnTheTile(this);
}

// A pad without a linked one is a plain stop. Otherwise input is left for CoroutineTeleport to
// open, once the character has come up at the other pad.
void Player::ReactToTeleport(SceneObject* pad) {
    StopThePlayer();
    Teleport* tp = pad ? pad->GetComponent<Teleport>() : nullptr;
    if (!tp || !tp->linkedTeleport) {
        AllowSwipe("teleport");
        return;
    }
    const float n = static_cast<float>(count());
    // The drop grows with the stack so that a tall one sinks further, with 20 puck heights to
    // spare. With count() 10, puckHeight 0.2 and y 1, yLow is 1 - 0.2 * 30 = -5.
    const float yLow = transform().position().y - puckHeight * (n + 20);
    // Taller stacks move faster, between 0.2 and 0.6 per frame: a count of 2 gives 0.1, raised to
    // 0.2; 10 gives 0.5; 20 gives 1.0, cut to 0.6.
    const float speed = std::min(std::max(0.05f * n, 0.2f), 0.6f);
    const glm::vec3 t = tp->linkedTeleport->transform().position();
    StartRoutine(CoroutineTeleport(yLow, {t.x, yLow, t.z}, t, speed));
    if (Sound()) Sound()->OnTeleporter();
}

// Sinks the character to yLow, shifts it at that depth under the linked pad, then raises it to the
// pad. The Y lock on followStackMiddle_Script is held from start to end, so an early exit added
// here would have to release it.
Routine Player::CoroutineTeleport(float yLow, glm::vec3 position2Low, glm::vec3 position2High, float speed) {
    if (followStackMiddle_Script) followStackMiddle_Script->LockYAxis(true);
    co_await WaitForSeconds(0.1);
    // Steps are a fixed distance per frame, not scaled by the frame time.
    for (;;) {
        const glm::vec3 p = transform().position();
        const glm::vec3 low{p.x, yLow, p.z};
        // Within 0.01 counts as arrived, and the exact height is set after the loop. From y 1 to
        // -5 at 0.5 per frame, this takes 12 steps.
        if (glm::length(low - p) <= 0.01f) break;
        transform().SetPosition(Vec::MoveTowards(p, low, speed));
        co_await WaitForEndOfFrame();
    }
    glm::vec3 p = transform().position();
    transform().SetPosition({p.x, yLow, p.z});
    co_await WaitForSeconds(0.1);
    transform().SetPosition(position2Low);
    co_await WaitForSeconds(0.1);
    while (glm::length(position2High - transform().position()) > 0.01f) {
        transform().SetPosition(Vec::MoveTowards(transform().position(), position2High, speed));
        co_await WaitForEndOfFrame();
    }
    transform().SetPosition(position2High);
    co_await WaitForSeconds(0.1);
    if (followStackMiddle_Script) followStackMiddle_Script->LockYAxis(false);
    AllowSwipe("teleport");
}

// Takes the pucks lying on the slope, glides to the far end, then looks for the next slide. The
// target is copied at the start, so the glide does not depend on the destination object staying
// alive.
Routine Player::GoOnTheSlope(Ref<SceneObject> destination) {
    if (!destination) co_return;
    const glm::vec3 target = destination->transform.position();
    const glm::vec3 pos = transform().position();
    const float dist = glm::length(target - pos);
    // Guards the division by dist and keeps the ray's length positive. For a slope of 6 the ray is
    // 5.5 long and ends half a unit short of the far end. The pucks found are all stacked before
    // the glide begins, not as the character passes them.
    if (dist > 0.5f) {
        for (const RaycastHit& h : Physics::RaycastAll(pos + glm::vec3(0, 0.1f, 0), (target - pos) / dist,
                                                       dist - 0.5f, layerPuck)) {
            SceneObject* p = h.collider->gameObject();
            TakeIntoStack(p);
            AddPointToScore();
            Notify();
            Services::haptics().Pulse(HapticPulse::Selection);
        }
    }
    isMovingToTarget = true;
    const float step = speedPlayer * Time::deltaTime;
    while (glm::length(target - transform().position()) > 0.01f) {
        transform().SetPosition(Vec::MoveTowards(transform().position(), target, step));
        UpdatePucksPositionOnStack();  // the stack and the model on it climb along
        co_await NextFrame();
    }
    isMovingToTarget = false;
    transform().SetPosition(target);
    UpdatePucksPositionOnStack();
    // The slide goes on in the direction held before the slope. Input is not opened here.
    NeoRaycastDirection(direction::ToVector(direction));
}

// Gives the body over to physics. ReactToVoid calls it when the tipping tween completes, so the
// character leans over the edge before it drops.
void Player::LetHimFall() {
    if (!rb) return;
    rb->isKinematic = false;
    rb->useGravity = true;
}

// Tips the character 90 degrees towards its direction of travel, lets it fall and ends the run.
// With direction Zero there is no side to tip to, so neither the tween nor LetHimFall runs, but
// the game over still follows.
void Player::ReactToVoid() {
    if (rb) rb->constraints = RigidbodyConstraints::None;
    glm::vec3 euler{0};
    bool tip = true;
    switch (direction) {
        case Direction::North: euler = {90, 0, 0}; break;
        case Direction::South: euler = {-90, 0, 0}; break;
        case Direction::West: euler = {0, 0, 90}; break;
        case Direction::East: euler = {0, 0, -90}; break;
        case Direction::Zero: tip = false; break;
    }
    if (rb && tip)
        rb->constraints = direction == Direction::North || direction == Direction::South
                              ? RigidbodyConstraints::FreezeRotationZ
                              : RigidbodyConstraints::FreezeRotationX;
    if (camMover) camMover->following = false;
    if (camLocalZMover) camLocalZMover->SetSpecialOffsetZ(-8);
    if (tip) {
        // The tween can outlast the character, so the callback holds a Ref and tests it instead of
        // capturing this.
        Ref<Player> self(this);
        Tween::Rotate(transform(), euler, 0.3f).SetEase(Ease::Linear).OnComplete([self] {
            if (self) self->LetHimFall();
        });
    }
    DontAllowSwipe("cubeVoid");
    // Longer than the 0.3 second tip, which leaves 0.1 second after the fall begins.
    GameOver(0.4f);
}

// The crate breaks, slides or stays put, depending on d, the free blocks before it. A ready crate
// with d 3 breaks, even a sliding one; one that is not ready but slides is pushed with d 2; with d
// 0 the character had no run-up and nothing moves.
void Player::ReactToCrate(SceneObject* tile, bool sliding) {
    const int d = distanceInBlockNextRaycast;
    auto* crate = tile ? tile->GetComponent<DestructibleWall>() : nullptr;
    if (crate && crate->readyToDestruct && d > 0) {
        crate->DestroyWall(DirectionToVector3());
        StopThePlayer();
        AllowSwipe("wallDestructible");
        return;
    }
    if (!crate || !sliding || d < 1) {
        StopAnimHere();
        StopThePlayer();
        AllowSwipe("wallDestructible");
        return;
    }
    const glm::vec3 dest = GetNextDestinationWallForDestructableSlidingWall(DirectionToVector3(), crate->transform().position());
    // The routine runs on the crate, and input opens below without waiting for the crate to
    // arrive.
    crate->StartRoutine(crate->GoToDestination(dest));
    StopThePlayer();
    AllowSwipe("wallDestructibleSliding");
}

// Finds where a pushed crate comes to rest by casting a ray from it to the next wall. It also
// clears arrivedAtDestination, even when no wall is found.
glm::vec3 Player::GetNextDestinationWallForDestructableSlidingWall(const glm::vec3& dir, const glm::vec3& cratePosition) {
    arrivedAtDestination = false;
    RaycastHit hit;
    // With no wall ahead the crate stays where it is.
    if (!Physics::Raycast(cratePosition + glm::vec3(0, 0.1f, 0), dir, hit, 500.0f, layerWall)) return cratePosition;
    SceneObject* obj = hit.collider->gameObject();
    Log::Info("hit.collider.transform === ", obj->name);
    Direction d = Direction::Zero;
    for (Direction c : {Direction::North, Direction::South, Direction::West, Direction::East})
        if (glm::dot(direction::ToVector(c), dir) > 0.5f) d = c;
    return StopBeforeTheRaycastedObject(d, obj->transform.position());
}

// Switches the run to its final sequence and sends the character north. When the time is already
// over, only the animation stops and input is not opened.
void Player::ReactToEndEntrance() {
    // The time ran out on the way here: the run is lost, so the final line is not entered.
    if (attackManager && attackManager->timerIsOver) {
        StopAnimHere();
        return;
    }
    OnFinalSequence.Raise();
    atTheEnd = true;
    OnFinalSequenceBool = true;
    AnimHero("Surfing");
    // Replaces the run speed before GoNorth starts the last slide.
    speedPlayer = speedPlayerFinalZone;
    if (camLocalZMover) {
        camLocalZMover->SetPuckNum(count());
        camLocalZMover->SetPatternOffsetZ(2);
    }
    if (camMover) camMover->RotateCamToSeeHorizon();
    if (timerLastTouch) timerLastTouch->PauseTimerLastTouch();
    // Stopped before the last slide, so the time cannot run out on a character that got here in
    // time.
    if (attackManager) attackManager->StopTimer();
    AllowSwipe("endEntrance");
    GoNorth();
    // Set after GoNorth, so that call still runs with the flag's earlier value.
    isEndSequence = true;
}

void Player::ReactToPerfectHole() {
    madeAPerfect = true;
    DontAllowSwipe("cubeHolePerfect");
    StopThePlayer();
    // The end step starts here unless an AdsManager exists and has ABTestInterstitialBefore on.
    // Having no AdsManager counts as off.
    if (!(AdsManager::instance && AdsManager::instance->ABTestInterstitialBefore)) WhatToDoIfPerfectAndInterstitialOk();
}

// Sinks the character into the hole, marks the movement as finished and picks one of three
// endings. perfectEnd is tested first, so a perfect run never gets the extra puck offer, and an
// AdsManager without that offer leads to a plain victory.
void Player::ReactToLastHole() {
    Tween::MoveY(transform(), transform().position().y - EndOfRun::kLastHoleSink, 0.2f);
    arrivedAtDestination = true;
    OnFinishfillHoles.Raise();
    isMovingToTarget = false;
    if (Sound()) Sound()->OnRemovePuck(count());
    Services::haptics().Pulse(HapticPulse::Heavy);
    if (perfectEnd) {
        // GetMultiplicator comes after Victory, so the outcome has been announced by the time it
        // is called.
        Victory(isAnimalLevel() ? 0.1f : 0.6f);
        GetMultiplicator();
    } else if (AdsManager::instance && AdsManager::instance->rewardedGoAllTheWay) {
        ShowPopUpExtraPuckEndCoroutine();
    } else {
        Victory(0.6f);
    }
}

// End of the run: each step is logged and announced through EndOfRun::OnRunOver, then handed to
// the character's EndOfRun, which holds the operations.
void Player::WhatToDoIfPerfectAndInterstitialOk() {
    Log::Info("END OF RUN - perfect");
    // Raised before the component is looked up, so listeners hear the outcome even on a character
    // without an EndOfRun.
    EndOfRun::OnRunOver.Raise(RunOutcome::perfect);
    if (EndOfRun* e = GetComponent<EndOfRun>()) e->WhatToDoIfPerfectAndInterstitialOk();
}
// Raises nothing: it follows a Victory call in ReactToLastHole, and a second OnRunOver would
// announce the same run twice.
void Player::GetMultiplicator() {
    if (EndOfRun* e = GetComponent<EndOfRun>()) e->GetMultiplicator();
}
void Player::Victory(float time) {
    Log::Info("END OF RUN - victory in ", time);
    EndOfRun::OnRunOver.Raise(RunOutcome::victory);
    if (EndOfRun* e = GetComponent<EndOfRun>()) e->Victory(time);
}
// Logged but not raised, because an offer is not yet an outcome of the run.
void Player::ShowPopUpExtraPuckEndCoroutine() {
    Log::Info("END OF RUN - extra puck offer");
    if (EndOfRun* e = GetComponent<EndOfRun>()) e->ShowPopUpExtraPuckEndCoroutine();
}
// The delay is passed on unchanged to EndOfRun; a fall in ReactToVoid gives 0.4.
void Player::GameOver(float time) {
    Log::Info("END OF RUN - game over in ", time);
    EndOfRun::OnRunOver.Raise(RunOutcome::gameOver);
    if (EndOfRun* e = GetComponent<EndOfRun>()) e->GameOver(time);
}
