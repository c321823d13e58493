// Player: the puck stack, its layout and notifications, and everything that adds or spends pucks.
#include <algorithm>

#include "flow/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Services.h"
#include "flow/Data.h"
#include "flow/KeysData.h"
#include "flow/LevelManager.h"
#include "flow/GameStateController.h"
#include "platform/tween/Tween.h"
#include "runner/CamLocalZMover.h"
#include "runner/CubeHole.h"
#include "runner/EndOfRun.h"
#include "runner/LevelBuilder.h"
#include "runner/Puck.h"
#include "runner/PuckDiamond.h"
#include "runner/CubeMultiplier.h"
#include "runner/Player.h"
#include "runner/SwipeRecorder.h"
#include "runner/WallBlockTile.h"
#include "zoo/MapExtensions.h"

namespace {
SoundManager* Sound() { return SoundManager::instance.get(); }
}  // namespace

// Without loaded data this reads as false, so callers get run behaviour and need no null check of
// their own.
bool Player::isZooMap() const { return Data::instance && Data::instance->isZooMap; }
bool Player::isAnimalLevel() const { return levelBuilder && levelBuilder->isAnimalLevel; }

// One point on the level's score (the HUD's); a bonus level's score stays put in the manager.
void Player::AddPointToScore() {
    if (levelManager) levelManager->AddPointToScore(1);
}

// The run-over event goes out before the state switch, and it is raised even when there is no
// state controller.
void Player::SwitchToDefeat() {
    EndOfRun::OnRunOver.Raise(RunOutcome::defeat);
    if (GameStateController* gsc = GameStateController::instance()) gsc->SwitchState("Defeat");
}

// Null when no level is built. HoleContact and DestroyPuck pass the result straight on as a
// parent.
Transform* Player::levelRootSplinePuck() const { return levelBuilder ? levelBuilder->GetLevelRootSplinePuck() : nullptr; }
Transform* Player::levelRootDesactivatedPucks() const {
    return levelBuilder ? levelBuilder->GetLevelRootDesactivatedPucks() : nullptr;
}

// A key carried on a puck goes straight into the wallet, which saves itself.
void Player::AddOneKey() {
    if (KeysData::instance) KeysData::instance->AddKeys(1);
}

// An object without a collider is left as it is, so callers need not check for one first.
void Player::SetColliderEnabled(SceneObject* obj, bool on) {
    if (auto* c = obj->GetComponent<Collider>()) c->SetEnabled(on);
}

// Index 0 is the bottom puck and sits at the character's own position; entry i sits i times
// puckHeight above it. Since pucks join and leave at index 0, each change shifts all the others,
// and the whole stack is laid out again from the base. An empty reference keeps its index, so it
// leaves a gap instead of pulling the upper pucks down.
void Player::UpdatePucksPositionOnStack() {
    const glm::vec3 base = transform().position();
    const glm::quat rot = transform().rotation();
    for (size_t i = 0; i < stackedPucks.size(); ++i) {
        SceneObject* p = stackedPucks[i].get();
        if (!p) continue;
        // On a spline bridge the pucks keep the rotation they have; elsewhere they turn with the
        // character.
        if (!onTheSplineBridge) p->transform.SetRotation(rot);
        p->transform.SetPosition(base + glm::vec3(0, puckHeight * static_cast<float>(i), 0));
    }
    MarkCoveredPucks();
}

// A puck with another of its model on it is drawn without what that one covers. The marks are made
// anew from the stack as it stands, so a puck that has left it (into a hole, to a wall) shows whole.
void Player::MarkCoveredPucks() {
    // Old marks are cleared through their own list, because a puck that has left stackedPucks can
    // no longer be reached from there.
    for (const Ref<SceneObject>& p : coveredInStack)
        if (p)
            if (auto* r = p->GetComponent<MeshRenderer>()) r->stackedUnder = false;
    coveredInStack.clear();
    // The stack's last is the character's holder: the puck under it shows its top.
    for (size_t i = 0; i + 2 < stackedPucks.size(); ++i) {
        SceneObject *p = stackedPucks[i].get(), *next = stackedPucks[i + 1].get();
        auto* r = p ? p->GetComponent<MeshRenderer>() : nullptr;
        auto* above = next ? next->GetComponent<MeshRenderer>() : nullptr;
        // Both must share one mesh, and the lower one must not be a built-in primitive; otherwise
        // the puck above may not hide the same parts and the lower one stays whole.
        if (!r || !above || r->primitive != PrimitiveType::None || r->mesh() != above->mesh()) continue;
        r->stackedUnder = true;
        coveredInStack.push_back(stackedPucks[i]);
    }
}

void Player::SetPuckNum(int n) {
    if (camLocalZMover) camLocalZMover->SetPuckNum(n);
}

// For use after stackedPucks has changed: the layout is redone first, then the camera and the
// height listeners get the new count.
void Player::Notify() {
    UpdatePucksPositionOnStack();
    SetPuckNum(count());
    OnRefreshHeight.Raise(count());
}

// Counterpart of Notify for use before a puck is erased: it sends the count that still includes
// the leaving puck and does not touch the layout.
void Player::NotifyFirst(int countBefore) {
    SetPuckNum(countBefore);
    OnRefreshHeight.Raise(countBefore);
}

// Makes a loose puck the new bottom of the stack. It neither lays the stack out nor tells
// listeners, so both callers follow it with Notify.
void Player::TakeIntoStack(SceneObject* p) {
    p->tag = "PuckInStack";
    // With its collider off, a carried puck can't be touched again while it travels with the
    // character.
    SetColliderEnabled(p, false);
    if (puckStackParent) {
        p->transform.SetParent(&puckStackParent->transform);
        p->transform.SetPosition(puckStackParent->transform.position());
    }
    // The puck squashes as it lands under the stack, and springs back.
    Tween::PunchScale(p->transform, {0.3f, -0.45f, 0.3f}, 0.3f, 7, 0.5f);
    AnimHero("StackReaction");
    // The puck is inserted only at the end, so the count given to the sound leaves this one out.
    if (Sound()) Sound()->OnTakingPuck(isBonusStage, count());
    if (particle_PuckTaken) Instantiate(particle_PuckTaken, transform().position(), glm::quat(1, 0, 0, 0));
    stackedPucks.insert(stackedPucks.begin(), Ref<SceneObject>(p));
}

// Splits on the kind of puck: a diamond slot is emptied on the spot and never joins the stack,
// while any other puck is stacked, scored and announced. A key is then handled the same way for
// both kinds.
void Player::PickUpPuck(SceneObject* p) {
    Puck* pk = p->GetComponent<Puck>();
    // The cast gives null for a plain puck and also for an object with no Puck at all, so both go
    // to the stacking branch.
    if (auto* diamonds = dynamic_cast<PuckDiamond*>(pk)) {
        OnEatingPuckDiamond.Raise(p);
        diamonds->DeleteAllPuck();
        if (Sound()) Sound()->PlaySound_GetDiamond();
        AnimHero("StackReaction");
    } else {
        TakeIntoStack(p);
        AddPointToScore();
        Notify();
        OnPuckCollectedDuringGame.Raise(1);
    }
    Services::haptics().Pulse(HapticPulse::Selection);
    if (pk && pk->has_key && pk->keyIfAny) {
        Ref<SceneObject> key = pk->keyIfAny;
        // References, not raw pointers, go into the callback: the player or the key may be gone by
        // the time the tween ends.
        Ref<Player> self(this);
        Tween::MoveY(key->transform, 3.0f, 0.02f).OnComplete([self, key] {
            if (self) self->OnKeyTaken(key);
        });
        // The key counts at once; only its effect waits for the tween.
        AddOneKey();
        OnAddOneKeyDuringPlay.Raise();
    }
}

// Starts the routine and returns, so unless instantly is set the stack is still changing when the
// caller goes on.
void Player::RemoveOrAddPuck_Function(int number, bool removingPuck, bool instantly) {
    Log::Info("REMOVE PUCKS");
    StartRoutine(AddOrRemoveNumberOfPucks_Coroutine(number, removingPuck, instantly));
}

// Moves up to n pucks, one per pass, and opens input at the end. Adding closes input on each pass;
// removing doesn't close it, so a caller that needs it shut, such as PourAtRest, must do so
// itself. With n at zero or below, only the opening of input happens.
Routine Player::AddOrRemoveNumberOfPucks_Coroutine(int n, bool removingPuck, bool instantly) {
    for (int i = 0; i < n; ++i) {
        if (removingPuck) {
            // The last entry is the character's holder and must stay. With four entries and n = 5,
            // three pucks go, then the fourth pass sees a count of 1, opens input and ends early.
            if (count() < 2) {
                AllowSwipe("no puck left to remove");
                co_return;
            }
            Log::Info("Remove puck == ", i);
            DiscardOnePuck(stackedPucks.front(), true);
            if (!instantly) co_await WaitForSeconds(0.03);
        } else {
            DontAllowSwipe("adding pucks");
            if (!puck) {
                Log::Error("Player: no puck template");
                // Leaving the loop, not the routine, still reaches the AllowSwipe below, so a
                // missing template can't leave input closed.
                break;
            }
            AddOneFromTemplate(puck);
            if (!instantly) co_await WaitForSeconds(0.04);
        }
    }
    AllowSwipe("AddOrRemoveNumberOfPucks");
}

// Adds a puck that was not picked up from the floor: unlike PickUpPuck it gives no score point and
// raises no collected event.
void Player::AddOneFromTemplate(const Template& t) {
    SceneObject* p = Instantiate(t, transform().position(), glm::quat(1, 0, 0, 0));
    if (!p) return;
    TakeIntoStack(p);
    Notify();
    Services::haptics().Pulse(HapticPulse::Selection);
}

Routine Player::AddDiamondPucks(int n) {
    DontAllowSwipe("adding diamond pucks");
    // The template is part of the loop condition, so without one nothing is added and input opens
    // again at once.
    for (int i = 0; i < n && puckDiamond; ++i) {
        AddOneFromTemplate(puckDiamond);
        co_await WaitForSeconds(0.1);
    }
    AllowSwipe("AddNumberOfPucksDiamond");
}

// The erase takes the bottom entry whatever puck is passed, so callers pass stackedPucks.front().
// The reference comes by value and therefore outlives the erase. When only the holder is left,
// nothing happens.
void Player::DiscardOnePuck(Ref<SceneObject> discardedPuck, bool) {
    if (count() < 2) return;
    if (SceneObject* p = discardedPuck.get()) {
        p->transform.SetParent(nullptr);
        p->SetActive(false);
    }
    stackedPucks.erase(stackedPucks.begin());
    Notify();
    Services::haptics().Pulse(HapticPulse::Medium);
    if (Sound()) Sound()->OnTakingPuck(isBonusStage, count());
}

// Only detaches the puck and gives the feedback. The puck stays visible and stays in stackedPucks,
// so the caller has to erase it, and the count sent out still includes it.
void Player::DiscardOnePuckWithoutChangingPosition(Ref<SceneObject> discardedPuck, bool) {
    if (SceneObject* p = discardedPuck.get()) p->transform.SetParent(nullptr);
    Services::haptics().Pulse(HapticPulse::Heavy);
    NotifyFirst(count());
    Services::haptics().Pulse(HapticPulse::Medium);
    if (Sound()) Sound()->OnTakingPuck(isBonusStage, count());
}

// All or nothing: the holder is not counted, so a stack of 4 can pay for n = 3 (3 >= 3) but for n
// = 4 it loses no puck and the result is false.
bool Player::RemovePuckFromStak(int n, WallBlockTile* block) {
    const bool ok = count() - 1 >= n;
    if (ok) {
        for (int i = 0; i < n; ++i) {
            SceneObject* bottom = stackedPucks.front().get();
            // The block receives the pucks bottom first, so its pile keeps the order they had
            // under the character.
            if (block && bottom) block->AddOnePuckToTheLeftStack(bottom);
            DiscardOnePuckWithoutChangingPosition(stackedPucks.front(), false);
            stackedPucks.erase(stackedPucks.begin());
        }
    }
    // Layout and final count are sent once after the loop, which also corrects the counts sent
    // during it, each one too high.
    UpdatePucksPositionOnStack();
    SetPuckNum(count());
    OnRefreshHeight.Raise(count());
    return ok;
}

// Stops the character, then tries to pay the block's height in pucks. Paid, the character climbs
// on and continues; unpaid, a block in the middle just halts the run there, while any other block
// ends the level in victory.
void Player::ReactToWallBlock(SceneObject* tile) {
    StopAnimHere();
    StopThePlayer();
    WallBlockTile* block = tile ? tile->GetComponentInParent<WallBlockTile>() : nullptr;
    if (!block) {
        AllowSwipe("wallBlock");
        return;
    }
    const bool ok = RemovePuckFromStak(block->sizeInPuckNumber, block);
    AllowSwipe("wallBlock");
    if (ok) {
        // Each puck paid lifts the character by 0.2, so a block of size 3 raises it by 0.6. The
        // stack is placed from the character's position and so must be laid out again after the
        // lift.
        transform().SetPosition(transform().position() + glm::vec3(0, static_cast<float>(block->sizeInPuckNumber) * 0.2f, 0));
        block->PutLeftStackOnTop();
        UpdatePucksPositionOnStack();
        GoNorthAtTheEnd();
    } else if (block->isInMiddle) {
        isEndSequence = false;
        StopThePlayer();
        AllowSwipe("wallBlock");
        UpdatePucksPositionOnStack();
    } else {
        // Input was opened just above for the other outcomes; here it closes again before the
        // victory starts.
        DontAllowSwipe("wallBlock");
        Victory(0.1f);
    }
}

// Takes back the pucks left on a block: as many new ones are added from the template, and the old
// ones are hidden. Afterwards the character looks for its next target in the direction it was
// already going.
void Player::ReactToLeftStack(SceneObject* top) {
    WallBlockTile* block = top ? top->GetComponentInParent<WallBlockTile>() : nullptr;
    if (!block) {
        AllowSwipe("leftStack");
        return;
    }
    // The number and the first puck's position are read before the pile is cleared, since both
    // come from pucksLeft.
    const int n = block->GetNumberOfPuckInLeftStack();
    StartRoutine(AddOrRemoveNumberOfPucks_Coroutine(n, false, true));
    if (n > 0 && block->pucksLeft.front()) transform().SetPosition(block->pucksLeft.front()->transform.position());
    for (Ref<SceneObject>& p : block->pucksLeft)
        if (p) p->SetActive(false);
    block->pucksLeft.clear();
    block->RemoveLeftStackOnTop();
    AllowSwipe("leftStack");
    NeoRaycastDirection(DirectionToVector3());
}

// The gate turns the current count into a signed change: above zero adds that many, zero or less
// removes the opposite. A result of -3 therefore removes 3, and 0 runs a pour that moves nothing.
Routine Player::PerformOperation(Ref<CubeMultiplier> gate) {
    const int k = gate->ReturnNumberOfTileToAddOrSubstract(count());
    if (k > 0) {
        StartRoutine(PourAtRest(k, false, "cubeMultiplier"));
    } else {
        Log::Info("XXX numberOfPuckToSubstract == ", k == INT32_MIN ? 2147483648LL : -static_cast<long long>(k));
        // The lowest int has no positive counterpart, so negating it would overflow. INT32_MAX
        // serves as well, because removal stops at the holder anyway. The log line above widens to
        // long long for the same reason.
        StartRoutine(PourAtRest(k == INT32_MIN ? INT32_MAX : -k, true, "cubeMultiplier"));
    }
    // The gate goes while its pucks may still be arriving; input opens when the last is in.
    co_await WaitForSeconds(0.1);
    if (gate) gate->gameObject()->SetActive(false);
}

namespace {
// Marks a pour as running and keeps the held swipe from running out while it lives (also when its
// routine is stopped).
struct PourRunning {
    Ref<Player> player;
    Ref<SwipeRecorder> recorder;
    explicit PourRunning(Player* p) : player(p), recorder(p->swipeRecorder) {
        ++p->poursAtRest;
        if (recorder) recorder->keepHeld = true;
    }
    // Runs at the end of the scope and also when a stopped routine's frame is destroyed, so the
    // counter can't stay raised. With two pours alive, the first to end leaves keepHeld set and
    // the second clears it; if the player is already gone, it is cleared too.
    ~PourRunning() {
        if (player) --player->poursAtRest;
        if (recorder && !(player && player->poursAtRest > 0)) recorder->keepHeld = false;
    }
    // A copy would lower the counter a second time for a single pour.
    PourRunning(const PourRunning&) = delete;
    PourRunning& operator=(const PourRunning&) = delete;
};
}  // namespace

// Pours the pucks with input closed, then opens it and plays the swipe held meanwhile. Pours may
// overlap; the counter kept by PourRunning decides which of them finishes the job.
Routine Player::PourAtRest(int n, bool removingPuck, std::string reason) {
    // A swipe made on the way here is dropped, as at every tile but a plain wall; one made during a
    // pour already running waits for both.
    if (swipeRecorder && poursAtRest == 0) swipeRecorder->Clear();
    {
        // The inner block ends this object before the counter is tested below; otherwise each pour
        // would still count itself and none would open input.
        PourRunning pour(this);
        DontAllowSwipe(reason);
        // Waiting on the routine directly ties it to this pour. It opens input itself when it
        // ends, which is why the movement flags are tested afterwards.
        co_await AddOrRemoveNumberOfPucks_Coroutine(n, removingPuck, false);
    }
    if (poursAtRest > 0) co_return;  // the last pour to end opens input
    // A swipe made in the moment input opened at the end has already set the character off.
    if (isMovingToTarget || movingToPosition_ || onTheSplineBridge || isEndSequence) co_return;
    AllowSwipe(reason);
    // Comes after AllowSwipe, so the held swipe is played with input already open.
    SimulateSwipeFromRecorder();
}

// Chooses the reaction by tag alone: a hole goes to the stack logic, the zoo's triggers raise
// popup events, and an object with another tag is ignored.
void Player::OnTriggerEnter(Collider* other) {
    SceneObject* obj = other->gameObject();
    if (obj->CompareTag("CubeHole")) {
        HoleContact(obj);
        return;
    }
    if (obj->CompareTag("FreeAnimalCentralIsland")) {
        OnOpenFreeAnimalIsland.Raise();
        return;
    }
    // The three popups that name a map piece open with the piece that holds the trigger.
    Event<int, MapExtensionType, MapExtensions*>* open =
        obj->CompareTag("ZooBridge")          ? &OnOpenBuyMapExtensionPopUp
        : obj->CompareTag("HabitatEvolution") ? &OnOpenBuyHabitatPopUp
        : obj->CompareTag("RewardedUnlock")   ? &OnOpenRewardedUnlockPopUp
                                              : nullptr;
    if (!open) return;
    if (MapExtensions* piece = obj->GetComponentInParent<MapExtensions>())
        open->Raise(piece->idExtension, piece->mapExtensionType, piece);
    else
        Log::Warning("Zoo trigger ", obj->name, " has no map piece above it");
}

// Closing needs no map piece, so these events carry no data and are raised even where the opening
// found none.
void Player::OnTriggerExit(Collider* other) {
    SceneObject* obj = other->gameObject();
    if (obj->CompareTag("ZooBridge")) OnCloseBuyMapExtensionPopUp.Raise();
    else if (obj->CompareTag("HabitatEvolution")) OnCloseBuyHabitatPopUp.Raise();
    else if (obj->CompareTag("FreeAnimalCentralIsland")) OnCloseFreeAnimalIsland.Raise();
    else if (obj->CompareTag("RewardedUnlock")) OnCloseRewardedUnlockPopUp.Raise();
}

// With a puck to spare, the bottom one fills the hole and the character goes on. With only the
// holder left, the place decides: at the end of the level it walks to the hole as its last one, on
// a spline bridge it stops, and elsewhere it steps back off the hole.
void Player::HoleContact(SceneObject* hole) {
    auto* cubeHole = hole->GetComponent<CubeHole>();
    // A hole takes one puck only; without this a second contact would spend another.
    if (cubeHole && cubeHole->isAlreadyTrigger) return;
    if (count() >= 2) {
        if (atTheEnd) {
            AddPointToScore();
            ++numberOfPucksInHolesLastLine;
        }
        // This copy keeps hold of the puck after its entry is erased, for the drop and its
        // callback.
        Ref<SceneObject> p = stackedPucks.front();
        if (p) p->transform.SetParent(levelRootDesactivatedPucks());
        if (cubeHole) cubeHole->isAlreadyTrigger = true;
        SetColliderEnabled(hole, false);
        NotifyFirst(count());
        Services::haptics().Pulse(HapticPulse::Medium);
        stackedPucks.erase(stackedPucks.begin());
        UpdatePucksPositionOnStack();
        const glm::vec3 h = hole->transform.position();
        if (p) {
            SetColliderEnabled(p.get(), false);
            // The puck starts 0.5 above the hole and sinks to 0.25 below it, a fall of 0.75 in 0.1
            // s, after which DestroyPuck swaps it for the laid one.
            p->transform.SetPosition(h + glm::vec3(0, 0.5f, 0));
        }
        lastPuckPutOnBridge = hole;
        if (p) {
            const glm::quat rot = atTheEnd ? glm::quat(1, 0, 0, 0) : hole->transform.rotation();
            Ref<Player> self(this);
            Tween::MoveY(p->transform, h.y - 0.25f, 0.1f).OnComplete([self, p, h, rot] {
                if (self && p) self->DestroyPuck(p, {p->transform.position().x, h.y - 0.25f, p->transform.position().z}, rot);
            });
        }
        return;
    }
    if (atTheEnd) {
        Log::Info("I don't have puck and i am at the end, i stop the player");
        // Everything running is stopped first, including any earlier move, so its flag has to be
        // reset by hand. GoToPosition must start after this call or it would be stopped as well.
        StopAllRoutines();
        movingToPosition_ = false;
        SetPuckNum(count());
        OnRefreshHeight.Raise(count());
        addExtraPuckEndAccepted = false;
        addExtraPuckEndRefused = false;
        StartRoutine(GoToPosition(hole->transform.position(), TypeTile::lastHole));
        return;
    }
    if (onTheSplineBridge) {
        Log::Info("I don't have puck and i am on a spline, i stop the player");
        StopOnBridgeWithoutPuck();
        return;
    }
    // The step back uses the direction of travel before the stop clears it.
    const glm::vec3 back = hole->transform.position() - DirectionToVector3();
    direction = Direction::Zero;
    if (goToDestinationAfterRaycast) StopRoutine(goToDestinationAfterRaycast);
    isMovingToTarget = false;
    StartRoutine(GoToPosition(back, TypeTile::holeNoPuck));
}

// Hides the fallen puck and lays a bridge puck in its place under the level's root. Without a
// bridge template the puck just vanishes.
void Player::DestroyPuck(Ref<SceneObject> pucktoDesactivate, glm::vec3 positionPuckOnBridge, glm::quat rot) {
    if (pucktoDesactivate) pucktoDesactivate->SetActive(false);
    if (Sound()) Sound()->OnRemovePuck(count());
    if (!puckBridge) return;
    // The puck laid in the hole squashes as it lands there.
    if (SceneObject* laid = Instantiate(puckBridge, positionPuckOnBridge, rot, levelRootSplinePuck()))
        Tween::PunchScale(laid->transform, {0.3f, -0.45f, 0.3f}, 0.25f, 7, 0.5f);
}

void Player::OnEaterSpecialTile(float t0, float dt) {
    onPuckEater = true;
    // The handle is kept so that the eating can be stopped from outside the routine.
    eatPuckCoroutine = StartRoutine(EatPucks(t0, dt));
}

// Waits t0 before the first bite and dt between bites, until only the holder is left. From a count
// of 3, the first bite leaves 2, the second leaves 1 and brings defeat at once, without another
// wait.
Routine Player::EatPucks(float t0, float dt) {
    co_await WaitForSeconds(t0);
    for (;;) {
        bool over = false;
        // Pucks may have been spent during the wait, so the count is checked before biting.
        if (count() <= 1) {
            over = true;
        } else {
            // One bite is instant, so no removal re-opens input after the defeat closed it.
            DiscardOnePuck(stackedPucks.front(), true);
            over = count() <= 1;
        }
        if (over) {
            SwitchToDefeat();
            DontAllowSwipe("puck eater");
        }
        if (particle_TileEaten) Instantiate(particle_TileEaten, transform().position(), glm::quat(1, 0, 0, 0));
        if (Sound()) Sound()->PlaySound_TileEaten();
        if (over) {
            // The routine ends by itself here, so the handle is cleared and no longer points to a
            // finished routine.
            eatPuckCoroutine = {};
            co_return;
        }
        co_await WaitForSeconds(dt);
    }
}

// Halts the character on the grid and opens input right away; the pucks are lost only after a
// short delay, one by one, in BumpRemoval.
void Player::BumpEnemy(int n) {
    Log::Info("BumpEnemy == ", n);
    OnBumpEnemy.Raise(n);
    Services::haptics().Pulse(HapticPulse::Heavy);
    direction = Direction::Zero;
    if (goToDestinationAfterRaycast) StopRoutine(goToDestinationAfterRaycast);
    isMovingToTarget = false;
    // Snapping comes before the stack is laid out below, because the pucks take their places from
    // the character's position.
    SnapPositionToGrid();
    AllowSwipe("BumpEnemy");
    UpdatePucksPositionOnStack();
    StartRoutine(BumpRemoval(n));
}

Routine Player::BumpRemoval(int n) {
    co_await WaitForSeconds(0.2);
    RemoveOrAddPuck_Function(n, true, false);
}

// Only the show of taking the key: PickUpPuck has already added it to the wallet, so nothing is
// counted here.
void Player::OnKeyTaken(Ref<SceneObject> key) {
    if (!key) return;
    if (fireworks) Instantiate(fireworks, key->transform.position(), glm::quat(1, 0, 0, 0));
    if (Sound()) Sound()->PlaySound_GetKey();
    key->SetActive(false);
}

void Player::OnShoot() {
    Log::Info("stacted Puck . count = ", count());
    // Has to come before front(), which is undefined on an empty vector.
    if (!CanIShoot()) return;
    if (SceneObject* p = stackedPucks.front().get()) p->SetActive(false);
    stackedPucks.erase(stackedPucks.begin());
    UpdatePucksPositionOnStack();
    if (Sound()) Sound()->OnRemovePuck(count());
    Services::haptics().Pulse(HapticPulse::Medium);
}
