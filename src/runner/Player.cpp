// Player: lifecycle, swipes, the move planner, the slide and the moves it makes.
#include "runner/Player.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/RVManager.h"
#include "ads/TimerLastTouch.h"
#include "flow/Data.h"
#include "flow/LevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/SharedVariables.h"
#include "platform/tween/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Services.h"
#include "runner/CamMover.h"
#include "runner/DestructibleWall.h"
#include "runner/LevelClock.h"
#include "runner/PathFollower.h"
#include "screens/PanelProtectionLag.h"
#include "runner/FollowStackMiddle.h"
#include "runner/LastPositionRecorder.h"
#include "runner/ObjectPooler.h"
#include "runner/SwipeRecorder.h"
#include "runner/TileTagTable.h"
#include "runner/TimeAttackManager.h"
#include "zoo/ZooMapState.h"

namespace {
// Takes the first component beyond 0.5 in size, z before x: (0, 0, 1) gives North and (-1, 0, 0)
// gives West. With no such component the result is Zero.
Direction DirectionOf(const glm::vec3& v) {
    if (v.z > 0.5f) return Direction::North;
    if (v.z < -0.5f) return Direction::South;
    if (v.x < -0.5f) return Direction::West;
    if (v.x > 0.5f) return Direction::East;
    return Direction::Zero;
}
}  // namespace

// With 5 entries, -1 and 5 both give 0. An empty list gives 0 too, so the caller must know that
// there is an entry to read.
size_t Player::CheckedIndex(int index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) >= size) {
        Log::Warning("Index ", index, " out of range (", size, "), using 0");
        return 0;
    }
    return static_cast<size_t>(index);
}

Player::Speeds Player::SpeedsForIndex(int i) {
    switch (i) {
        case 1: return {45, 25};
        case 2: return {60, 30};
        case 3: return {75, 35};
        default: return {30, 20};
    }
}

void Player::Awake() {
    if (!levelManager) levelManager = World::Get().FindObjectOfType<LevelManager>();
    if (!timerLastTouch) timerLastTouch = World::Get().FindObjectOfType<TimerLastTouch>();
}

// Each listener captures this and is registered with it as owner, so that OnDisable can remove it
// by owner. An event added here needs its RemoveOwner there, or it would go on calling a disabled
// character.
void Player::OnEnable() {
    active = this;
    PanelProtectionLag::OnProgressBarProgressionComplete.Add([this] { OnProgressBarreOk(); }, this);
    PathFollower::OnArrivedExitDoor.Add([this] { OnArrivedExitDoor(); }, this);
    PathFollower::OnArrivedEntranceDoor.Add([this] { OnArrivedEntranceDoor(); }, this);
    TimeAttackManager::OnTimerUp.Add([this] { StopPlayerTimerUp(); }, this);
    ZooMapState::OnStartZooMap.Add([this] { OnProgressBarreOk(); }, this);
    RVManager::AddTilesAtStart.Add([this] { AddPucksAtStartListener(); }, this);
}

void Player::OnDisable() {
    // Another character may have become the active one meanwhile, and its entry must stay.
    if (active.get() == this) active = nullptr;
    PanelProtectionLag::OnProgressBarProgressionComplete.RemoveOwner(this);
    PathFollower::OnArrivedExitDoor.RemoveOwner(this);
    PathFollower::OnArrivedEntranceDoor.RemoveOwner(this);
    TimeAttackManager::OnTimerUp.RemoveOwner(this);
    ZooMapState::OnStartZooMap.RemoveOwner(this);
    RVManager::AddTilesAtStart.RemoveOwner(this);
}

// Leaves input shut and a stack holding only charParent, so count() is 1 when there are no pucks.
// OnProgressBarreOk later sets the speeds and opens input.
void Player::Start() {
    madeAPerfect = false;
    if (Data::instance && Data::instance->isBonusLevel) {
        isBonusStage = true;
        if (firstPuck) firstPuck->SetActive(false);
        if (firstCoin) firstCoin->SetActive(true);
    } else {
        isBonusStage = false;
    }
    rb = GetComponent<Rigidbody>();
    stackedPucks.clear();
    StopThePlayer();
    stackedPucks.push_back(charParent);
    DontAllowSwipe("Start");
    swipeRecorder = GetComponent<SwipeRecorder>();
    objectPooler = ObjectPooler::Instance;
    isEndSequence = false;
}

// On a bridge the model takes the character's rotation each frame, turned by 180 degrees on the
// way down. Elsewhere it is left alone, so the yaw set by Swipe stays.
void Player::Update() {
    if (!onTheSplineBridge || !objectToRotateModel) return;
    glm::vec3 e = transform().eulerAngles();
    if (goingDownOnSpline) e.y += 180;
    objectToRotateModel->transform.SetEulerAngles(e);
}

void Player::AllowSwipe(std::string_view reason) {
    Log::Info("--------Allow Swipe--------", reason);
    swipeAllow = true;
}

void Player::AllowSwipeNextLevel(bool nextLevel) {
    if (nextLevel) {
        if (wallToLevelDown)
            Instantiate(wallToLevelDown, transform().position() + glm::vec3(0, 0, -2), glm::quat(1, 0, 0, 0));
        // A slide cut by StopThePlayerMovement does not reach the line that clears this flag; left
        // set, it would make Swipe hold whatever comes next.
        isMovingToTarget = false;
    }
    AllowSwipe(std::string_view("nextLevel"));
}

void Player::DontAllowSwipe(std::string_view reason) {
    Log::Info("--------Don't Allow Swipe--------", reason);
    swipeAllow = false;
}

void Player::GoInDirection(Direction d) {
    switch (d) {
        case Direction::North: GoNorth(); break;
        case Direction::South: GoSouth(); break;
        case Direction::West: GoWest(); break;
        case Direction::East: GoEast(); break;
        case Direction::Zero: break;
    }
}

// A swipe is dropped, held, used for steering or planned, tested in that order. So the end
// sequence drops it unless atTheEnd is set, and on a bridge a swipe made while input is shut is
// held and does not steer.
void Player::Swipe(Direction d, bool atTheEnd) {
    if (isEndSequence && !atTheEnd) return;
    // While something moves the character, a swipe is held rather than planned: a second plan
    // would overwrite the live slide's target and tile.
    if (!swipeAllow || isMovingToTarget || movingToPosition_ || poursAtRest > 0) {
        if (swipeRecorder) swipeRecorder->AddDirectionToRecordSwipe(d);
        return;
    }
    if (onTheSplineBridge) {
        SteerOnBridge(d);
        return;
    }
    LevelClock::Release();  // the run's first move sets the level's moving pieces going
    arrivedAtDestination = false;
    if (objectToRotateModel) objectToRotateModel->transform.SetEulerAngles({0, direction::Yaw(d), 0});
    // Shut before planning, because the planner opens input again when its ray hits nothing; in
    // the other order that opening would be lost.
    DontAllowSwipe("Swipe");
    direction = d;
    NeoRaycastDirection(direction::ToVector(d));
}

// Calls the planner directly, past the checks in Swipe, so the caller must make sure that nothing
// is still moving the character.
void Player::SimulateSwipeFromRecorder() {
    if (!swipeRecorder) return;
    const Direction held = swipeRecorder->DirectionRecorded();
    if (held == Direction::Zero) return;
    Log::Info("swipeRecorder.DirectionRecorded() =", direction::Name(held));
    AllowSwipe("SimulateSwipeFromRecorder");
    LevelClock::Release();
    arrivedAtDestination = false;
    direction = held;
    NeoRaycastDirection(direction::ToVector(held));
    // A replay that found nothing to slide to leaves input open (the planner opened it).
    if (isMovingToTarget) DontAllowSwipe("SimulateSwipeFromRecorder");
    swipeRecorder->Clear();
}

// One ray finds the first wall-layer object, the rule for its tag gives the end point and the
// reaction type, and a second ray lists the pucks on the way; GoToDestination then receives all of
// it. GoToPosition reads nextPosition and nextTileObject when it arrives, so planning during such
// a move would change what it records and reacts to.
void Player::NeoRaycastDirection(const glm::vec3& dir) {
    arrivedAtDestination = false;
    const glm::vec3 pos = transform().position();
    const glm::vec3 origin = pos + glm::vec3(0, 0.1f, 0);
    RaycastHit hit;
    if (!Physics::Raycast(origin, dir, hit, 500.0f, layerWall)) {
        Log::Info("I am not touching anything");
        AllowSwipe("I am not touching anything");
        AnimStack("Idle");
        return;
    }
    SceneObject* obj = hit.collider->gameObject();
    nextTileObject = obj;
    const glm::vec3 hitPos = obj->transform.position();
    const Direction d = DirectionOf(dir);
    const TileTagRule* rule = TileTagTable::Find(obj->tag);
    if (rule && rule->target == TileTarget::HitCell) nextPosition = TileTagTable::HitCell(pos, hitPos);

    // Reached only when there is something to slide towards: with no hit the method has already
    // returned and the eater goes on.
    if (eatPuckCoroutine) {
        Log::Info("Leaving the puck eater");
        StopRoutine(eatPuckCoroutine);
        eatPuckCoroutine = {};
    }

    if (!rule) {
        // An object whose tag has no rule: stay on the own cell and stop as at a wall, rather than
        // sliding to whatever an earlier plan targeted.
        nextPosition = pos;
        nextTileType = TypeTile::nothing;
    } else {
        switch (rule->target) {
            case TileTarget::HitCell: break;
            case TileTarget::OneShort: nextPosition = TileTagTable::OneShort(d, hitPos, pos.y); break;
            case TileTarget::VoidCell: nextPosition = TileTagTable::VoidCell(d, pos, hitPos); break;
            // A crate is ready only when its own flag says so and it stands more than one block
            // away. A sliding crate, or one without stopBeforeCrate, gives HitCell when ready and
            // OneShort when not. With stopBeforeCrate each case ends earlier: a ready crate at n =
            // 4 gives OneShort, and the same crate at n = 1 leaves the character where it is.
            case TileTarget::Crate: {
                const int n = Scalar::RoundToInt(glm::length(hitPos - pos));
                Log::Info("distanceInBlocks1 == ", n);
                auto* crate = obj->GetComponent<DestructibleWall>();
                const bool sliding = rule->type == TypeTile::wallDestructibleSliding;
                // Called before readyToDestruct is read, so that any change it makes to the flag
                // counts for this plan.
                if (sliding && crate) crate->IsThereAWallBehind(dir);
                const bool ready = crate && crate->readyToDestruct && n > 1;
                if (sliding || !crate || !crate->stopBeforeCrate)
                    nextPosition = ready ? TileTagTable::HitCell(pos, hitPos) : TileTagTable::OneShort(d, hitPos, pos.y);
                else
                    nextPosition = ready ? TileTagTable::OneShort(d, hitPos, pos.y) : pos;
                break;
            }
        }
        nextTileType = rule->type;
        if (rule->recorded && lastPositionRecorder) lastPositionRecorder->AddPositionToListPosition(nextPosition);
    }

    distanceInBlockNextRaycast = Scalar::RoundToInt(glm::length(pos - nextPosition));

    std::vector<Ref<SceneObject>> pucks;
    std::vector<int> distances;
    // The puck ray is as long as the slide, so pucks beyond its end are not listed. A slide of 0
    // blocks skips the ray but still starts the routine, which then goes on to the tile's
    // reaction.
    if (distanceInBlockNextRaycast > 0) {
        for (const RaycastHit& h : Physics::RaycastAll(origin, dir, static_cast<float>(distanceInBlockNextRaycast), layerPuck)) {
            SceneObject* p = h.collider->gameObject();
            if (p->CompareTag("Player")) continue;
            pucks.emplace_back(p);
            // Measured from the start of the slide, as GoToDestination measures its progress.
            distances.push_back(Scalar::RoundToInt(glm::length(p->transform.position() - pos)));
        }
    }
    goToDestinationAfterRaycast = StartRoutine(GoToDestination(nextPosition, nextTileType, std::move(pucks),
                                                               std::move(distances), distanceInBlockNextRaycast,
                                                               nextTileObject));
    AnimStack("Idle");
}

// Each frame moves the character by at most speedPlayer * deltaTime: at speed 30 and a frame of
// 0.02 seconds, 0.6 units. Input is shut here and not opened again, so that is left to whatever
// follows the slide.
Routine Player::GoToDestination(glm::vec3 dest, TypeTile type, std::vector<Ref<SceneObject>> pucks,
                                std::vector<int> distances, int, Ref<SceneObject> tile) {
    if (isMovingToTarget) {
        Log::Error("GoToDestination: the character is already moving to a target");
        co_return;
    }
    isMovingToTarget = true;
    DontAllowSwipe("GoToDestination");
    const float total = glm::length(dest - transform().position());
    int lastRounded = 0;
    while (glm::length(dest - transform().position()) > 0.001f) {
        transform().SetPosition(Vec::MoveTowards(transform().position(), dest, speedPlayer * Time::deltaTime));
        // The model rides on the stack's top, which is no child of the character: it moves along
        // even on a slide that picks nothing up (the zoo's paths).
        UpdatePucksPositionOnStack();
        // Progress in whole blocks, rounded: after 1.6 units r is 2, so a puck at distance 2 joins
        // slightly before the character is over it.
        const int r = Scalar::RoundToInt(total - glm::length(dest - transform().position()));
        if (!pucks.empty() && r != lastRounded) {
            lastRounded = r;
            // Runs from the back so that erasing an entry does not shift those still to be tested.
            // Both lists lose the same index to stay paired, and a puck that no longer exists is
            // simply dropped.
            for (size_t i = pucks.size(); i-- > 0;) {
                if (distances[i] > r) continue;
                SceneObject* p = pucks[i].get();
                pucks.erase(pucks.begin() + static_cast<std::ptrdiff_t>(i));
                distances.erase(distances.begin() + static_cast<std::ptrdiff_t>(i));
                if (p) PickUpPuck(p);
            }
        }
        co_await NextFrame();
    }
    co_await NextFrame();
    transform().SetPosition(dest);
    UpdatePucksPositionOnStack();
    // Cleared before the reaction starts, since GoToDestination refuses to run while it is set.
    isMovingToTarget = false;
    if (AdsManager::instance && AdsManager::instance->ABTestAdsIfNoTouch != 0) OnSwipeForTimer.Raise();
    Log::Info("TypeTile ", TypeTileName(type));
    // The reaction acts on the tile this slide was planned for.
    StartRoutine(WhatHappenOnTheSpecialTile(tile, type));
}

// Moves without picking up pucks, and movingToPosition_ makes Swipe hold meanwhile. The squared
// distance is compared with 0.01, so the loop ends within 0.1 units and the rest is snapped.
Routine Player::GoToPosition(glm::vec3 dest, TypeTile type) {
    DontAllowSwipe("GoToPosition");
    movingToPosition_ = true;
    while (glm::dot(dest - transform().position(), dest - transform().position()) > 0.01f) {
        transform().SetPosition(Vec::MoveTowards(transform().position(), dest, speedPlayer * Time::deltaTime));
        UpdatePucksPositionOnStack();
        co_await NextFrame();
    }
    transform().SetPosition(dest);
    UpdatePucksPositionOnStack();
    movingToPosition_ = false;
    // The step back from an empty hole records where the character stands, not the hole it was
    // heading for, so a revive never lands on an open hole.
    if (lastPositionRecorder && type != TypeTile::lastHole)
        lastPositionRecorder->AddPositionToListPosition(type == TypeTile::holeNoPuck ? dest : nextPosition);
    // Input opens before the reaction starts, so a reaction that needs it shut has to shut it
    // itself.
    AllowSwipe("GoToPosition");
    StartRoutine(WhatHappenOnTheSpecialTile(nextTileObject, type));
}

void Player::StopThePlayer() {
    Log::Info("Stop The player");
    StopThePlayerMovement();
}

// Cuts the slide where it is: the character is not snapped to its destination and the tile's
// reaction does not start.
void Player::StopThePlayerMovement() {
    direction = Direction::Zero;
    if (goToDestinationAfterRaycast) StopRoutine(goToDestinationAfterRaycast);
}

glm::vec3 Player::StopBeforeTheRaycastedObject(Direction d, const glm::vec3& p) const {
    return TileTagTable::OneShort(d, p, transform().position().y);
}

// Waits until the character is within 0.03 of dest in x and in z, whatever its height, then plays
// the stop along the given direction. StopAnimHere passes the current position, so it has nothing
// to wait for.
Routine Player::PlayerStopAnims(Direction d, glm::vec3 dest) {
    for (;;) {
        const glm::vec3 p = transform().position();
        if (std::fabs(p.x - dest.x) <= 0.03f && std::fabs(p.z - dest.z) <= 0.03f) break;
        co_await WaitForEndOfFrame();
    }
    Services::haptics().Pulse(HapticPulse::Heavy);
    if (animatorStack) animatorStack->speed = 1.5f;
    const int c = count();
    if (c >= 80) co_return;
    // Each stack element takes off 0.02, up to 50 of them: a count of 20 gives 0.6, and from 50 to
    // 79 the blend is 0.
    const float a = 1.0f - 0.02f * static_cast<float>(std::min(std::max(c, 0), 50));
    glm::vec2 blend{0};
    switch (d) {
        case Direction::North: blend = {0, a}; break;
        case Direction::South: blend = {0, -a}; break;
        case Direction::West: blend = {-a, 0}; break;
        case Direction::East: blend = {a, 0}; break;
        case Direction::Zero: break;
    }
    if (!animatorStack) co_return;
    if (d != Direction::Zero) {
        animatorStack->SetFloat("blendX", blend.x);
        animatorStack->SetFloat("blendY", blend.y);
    }
    animatorStack->Play("StopAnims");
}

// Height is kept. In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
void Player::SnapPositionToGrid() {
    glm::vec3 p = transform().position();
    p.x = std::nearbyint(p.x);
    p.z = std::nearbyint(p.z);
    transform().SetPosition(p);
}

void Player::MovePlayerToStartPosition(const glm::vec3& pos) {
    Log::Info("PLAYER found Player Start Position : ", "(", pos.x, ", ", pos.y, ", ", pos.z, ")");
    transform().SetPosition(pos);
    if (camMover) camMover->transform().SetPosition({0, pos.y, pos.z});
    // The start is the first recorded stop, so a revive always has a place to return to.
    if (lastPositionRecorder) lastPositionRecorder->AddPositionToListPosition(pos);
}

// A factor below 1 or out of reason (a damaged value) never slows the character or lets it fly
// through a level at many times its speed.
float Player::UpgradeFactor(const char* variable) {
    const float f = SharedFloat::Get(variable, 1).value;
    // The negated test also catches a NaN, which fails every comparison. So 0.5 and NaN give 1,
    // while 5 is cut to 2.
    if (!(f >= 1)) return 1;
    return std::min(f, kMostUpgradeFactor);
}

// Runs when the progress bar completes and when the zoo map starts. Speed index 2 with an upgrade
// of 1.5 gives 90 in the level and 45 in the final zone. The factors are read at this moment, so a
// later change to them has no effect until the next call.
void Player::OnProgressBarreOk() {
    const Speeds s = SpeedsForIndex(AdsManager::instance ? AdsManager::instance->ABtestSpeedPlayer : 0);
    const float speed = UpgradeFactor(kSpeedUpgrade);
    speedPlayer = s.player * speed;
    speedPlayerFinalZone = s.finalZone * speed;
    speedOnBridge = 25 * UpgradeFactor(kAgilityUpgrade);
    AllowSwipe("OnProgressBarreOk");
}

void Player::AnimStack(std::string_view state) {
    if (animatorStack) animatorStack->Play(std::string(state));
}

void Player::AnimHero(std::string_view state) {
    // Without a hero animator the state is dropped, not kept for one that is set later.
    if (animatorHero) animatorHero->Play(std::string(state));
}

void Player::RotateZero() { Tween::Rotate(transform(), {0, 0, 0}, 0.2f); }

void Player::SetAnimatorHero(Animator* a) { animatorHero = a; }
