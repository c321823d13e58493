/*
 * Plays out each ending as a routine that works on the Player's flags and stack. A perfect end
 * empties the stack from the front, then goes through Victory; an incomplete one raises the
 * extra-puck offer and polls two flags until one is set, leading either to Victory or to a
 * refilled stack and another push north. The delayed endings hand over to GameManager, while
 * Explose switches the game state itself. The last stack element is the character's holder, so a
 * count of 1 means that no pucks are left.
 */
#include "runner/EndOfRun.h"

#include "ads/RVManager.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/LevelManager.h"
#include "flow/Money.h"
#include "flow/SoundManager.h"
#include "flow/StateNames.h"
#include "flow/IntCast.h"
#include "platform/anim/Animator.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Services.h"
#include "platform/system/Random.h"
#include "platform/tween/Tween.h"
#include "runner/BigTreasure.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"
#include "runner/FinalRoom.h"
#include "runner/LastPositionRecorder.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace {
SoundManager* Sound() {
    return SoundManager::instance.get();
}
void Anim(Player& p, const char* state) {
    if (p.animatorHero) p.animatorHero->Play(state);
}
void SetCollider(SceneObject* o, bool on) {
    if (o)
        if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(on);
}
const glm::quat kNoRotation(1, 0, 0, 0);
// Coins each puck left at the finish pays: the home screen's coin upgrade raises it, never below one.
int CoinsPerPuck() {
    // A value under 1, such as 0.4, still pays one coin.
    const float value = SharedFloat::Get("variableCoinsPerPuck", 1).value;
    return value >= 1 ? TruncToInt32(value) : 1;
}
}  // namespace

void EndOfRun::Awake() {
    player = GetComponent<Player>();
}

bool EndOfRun::IsAnimalLevel() const {
    return player && player->levelBuilder && player->levelBuilder->isAnimalLevel;
}
bool EndOfRun::IsBonusLevel() const {
    return Data::instance && Data::instance->isBonusLevel;
}
float EndOfRun::VictoryDelay() const {
    return IsAnimalLevel() ? kVictoryDelayAnimal : kVictoryDelay;
}

// The stack has changed: the camera's dolly and the listeners get the count.
void EndOfRun::RefreshStack(int count) {
    if (player->camLocalZMover) player->camLocalZMover->SetPuckNum(count);
    Player::OnRefreshHeight.Raise(count);
}

void EndOfRun::GetMultiplicator() {
    if (!player) return;
    RaycastHit hit;
    // Cast from above the floor even when the character has sunk into the last hole (it is
    // lowered by kLastHoleSink): a ray starting inside the room's floor would meet nothing, and the
    // run would be paid at 0x.
    const glm::vec3 from = transform().position() + glm::vec3(0, 0.1f + kLastHoleSink, 0);
    // The ray starts 0.35 above the character and is 5.25 long, so it reaches 4.9 below it. With
    // no hit the earlier multiplier stays; a hit outside a FinalRoom sets it to 0.
    if (!Physics::Raycast(from, glm::vec3(0, -1, 0), hit, 5.0f + kLastHoleSink, player->layerWall)) return;
    const FinalRoom* room = hit.collider->gameObject()->GetComponentInParent<FinalRoom>();
    player->multiplicatorVictory = room ? room->multiplicateurFinalRoom : 0.0f;
}

void EndOfRun::WhatToDoIfPerfectAndInterstitialOk() {
    if (!player) return;
    GetMultiplicator();
    Anim(*player, IsAnimalLevel() ? "Idle" : "Salto");
    // Tells VictoryRoutine to leave out "Dance", which would replace the animation just started.
    player->perfectEnd = true;
    StartRoutine(AnimationPuckFinish());
}

Routine EndOfRun::AnimationPuckFinish() {
    Player& p = *player;
    const int c = p.count();
    Log::Info("stacted Puck . count = ", c);
    // Stops one short to keep the holder: a count of 5 removes four pucks. The live count is
    // tested as well, because the stack may shrink during the waits.
    for (int i = 0; i < c - 1 && p.count() > 1; ++i) {
        co_await WaitForSeconds(0.05);
        Ref<SceneObject> puck = p.stackedPucks[0];
        if (!IsBonusLevel() && puck) {
            if (p.goldEnd) {
                SceneObject* gold = Instantiate(p.goldEnd, puck->transform.position(), kNoRotation);
                const float a = static_cast<float>(Random::Range(-1, 1));
                Tween::Move(gold->transform, glm::vec3(a, 5, 0), 0.8f).SetRelative();
                // The delay equals the length of the move, so the coin starts to shrink once it
                // has risen.
                Tween::Scale(gold->transform, 0.0f, 0.5f).SetDelay(0.8f);
            }
            if (Sound()) Sound()->PlaySoundSingleCoin();
            if (Money::instance) Money::instance->AddMoneyDuringGame(CoinsPerPuck());
        }
        // Erased before the stack is laid out again and before the sound gets the count, so both
        // work with the puck already gone. The local Ref still reaches it for switching off.
        p.stackedPucks.erase(p.stackedPucks.begin());
        if (puck) puck->SetActive(false);
        AddMoneyOrPointDependingTypeLevel();
        Services::haptics().Pulse(HapticPulse::Medium);
        p.UpdatePucksPositionOnStack();
        if (Sound()) Sound()->OnRemovePuck(p.count());
    }
    if (BigTreasure* treasure = FindObjectOfType<BigTreasure>()) {
        p.bigTreasure = treasure;
        treasure->AnimationEnd();
    }
    // Victory only starts a routine, so the camera change and the save below do not wait for its
    // delay. The save comes after the loop and so follows the coins paid there.
    Victory(VictoryDelay());
    if (p.camMover) p.camMover->FocusOnOtherObject();
    if (Data::instance) Data::instance->SaveData();
}

// Called once for each puck removed at the finish. In a bonus level this is the puck's whole
// reward, as AnimationPuckFinish pays its coins only in the others.
void EndOfRun::AddMoneyOrPointDependingTypeLevel() {
    if (IsBonusLevel()) {
        if (Money::instance) Money::instance->AddMoneyToLevelMoney(1);
    } else if (player->levelManager) {
        player->levelManager->AddPointToScore(1);
    }
}

void EndOfRun::Victory(float time) {
    StartRoutine(VictoryRoutine(time));
}

void EndOfRun::Confetti() {
    if (player->confettis && player->modelPlayerForConfettis)
        Instantiate(player->confettis, player->modelPlayerForConfettis->transform.position(), kNoRotation);
    if (Sound()) Sound()->OnConfettis();
}

// Adds its own pauses to the given time. With the normal 0.6 s delay, a perfect run reaches
// GameManager after 0.6 + 0.5 + 0.5 = 1.6 s; an animal level with 0.1 s takes 0.2 s, without
// confetti.
Routine EndOfRun::VictoryRoutine(float time) {
    GetMultiplicator();
    co_await WaitForSeconds(time);
    if (player->madeAPerfect && !IsAnimalLevel()) {
        Confetti();
        co_await WaitForSeconds(0.5);
        if (Sound()) Sound()->OnOpenTreasure();
    }
    if (!player->perfectEnd) Anim(*player, "Dance");
    co_await WaitForSeconds(IsAnimalLevel() ? 0.1 : 0.5);
    if (GameManager::instance) GameManager::instance->Victory();
}

void EndOfRun::ShowPopUpExtraPuckEndCoroutine() {
    StartRoutine(ShowPopUpExtraPuckEnd());
}

// Raises the offer after one second, then checks for an answer every 0.05 s. There is no time
// limit, so the run stays here until a flag is set. Acceptance is tested first and wins if both
// are set.
Routine EndOfRun::ShowPopUpExtraPuckEnd() {
    co_await WaitForSeconds(1.0);
    Player::OnAtTheEndButMissSomePuckToPerfect.Raise();
    for (;;) {
        if (player->addExtraPuckEndAccepted) {
            Log::Info("++++++++addExtraPuckEndAccepted!!!!");
            AddExtraPucksEndPuckAndRestart();
            co_return;
        }
        if (player->addExtraPuckEndRefused) {
            Log::Info("++++++++addExtraPuckEndRefused!!!!");
            Victory(kVictoryDelay);
            co_return;
        }
        co_await WaitForSeconds(0.05);
    }
}

void EndOfRun::OnEnable() {
    // The lambda holds a raw this; registering it under this as owner lets OnDisable remove it
    // before the object can go away.
    RVManager::AddTilesAtEnd.Add([this] { AddExtraPuckAtTheEndListener(); }, this);
}
void EndOfRun::OnDisable() {
    RVManager::AddTilesAtEnd.RemoveOwner(this);
}

// The reward and the accept call only set a flag. ShowPopUpExtraPuckEnd acts on it at its next
// check, so without that routine running nothing is added.
void EndOfRun::AddExtraPuckAtTheEndListener() {
    player->addExtraPuckEndAccepted = true;
}
void EndOfRun::AcceptExtraPuckEnd() {
    player->addExtraPuckEndAccepted = true;
}
void EndOfRun::RefuseExtraPuckEnd() {
    player->addExtraPuckEndRefused = true;
}

void EndOfRun::AddExtraPucksEndPuckAndRestart() {
    const int total = player->levelBuilder ? player->levelBuilder->extraPucksTotal : 0;
    // With a total of 8 and 3 already in the holes, 5 pucks are added. Zero or less adds none, but
    // the routine still goes on to its restart steps.
    StartRoutine(AddExtraPucksEndPuckAndRestartCoroutine(total - player->numberOfPucksInHolesLastLine));
}

Routine EndOfRun::AddExtraPucksEndPuckAndRestartCoroutine(int n) {
    Player& p = *player;
    p.DontAllowSwipe("25");
    for (int i = 0; i < n; ++i) {
        if (p.puck) {
            SceneObject* puck = Instantiate(p.puck, transform().position(), kNoRotation);
            puck->tag = "PuckInStack";
            SetCollider(puck, false);
            if (p.puckStackParent) {
                puck->transform.SetParent(&p.puckStackParent->transform);
                puck->transform.SetPosition(p.puckStackParent->transform.position());
            }
            Anim(p, "StackReaction");
            if (Sound()) Sound()->OnTakingPuck(p.isBonusStage, p.count());
            // New pucks go in at the front, the end that the finish and PutAPuckAtPlayerPosition
            // take from, which keeps the holder last.
            p.stackedPucks.insert(p.stackedPucks.begin(), Ref<SceneObject>(puck));
            p.UpdatePucksPositionOnStack();
            RefreshStack(p.count());
            Services::haptics().Pulse(HapticPulse::Selection);
        }
        co_await WaitForSeconds(0.03);
    }
    // Lays one puck into the hole under the character. Its drop takes 0.1 s, so it ends within the
    // 0.2 s wait, before the character is lifted and moves on.
    PutAPuckAtPlayerPosition();
    co_await WaitForSeconds(0.2);
    if (p.addExtraPuckEndAccepted) {
        // The hole is filled: back up out of it, or the push north would start inside the room's
        // floor and meet its next cell as a wall.
        transform().SetPosition(transform().position() + glm::vec3(0, kLastHoleSink, 0));
        p.AllowSwipe("18");
        // GoNorth is called with swipes allowed and the end sequence switched off; both are put
        // back right after, so the player gets no control in between.
        p.isEndSequence = false;
        p.GoNorth();
        p.arrivedAtDestination = false;
        p.isEndSequence = true;
        p.DontAllowSwipe("26");
    }
}

void EndOfRun::PutAPuckAtPlayerPosition() {
    Player& p = *player;
    // The last element is the character's holder, never a puck to lay.
    if (p.count() < 2 || !p.stackedPucks[0]) return;
    Ref<SceneObject> puck = p.stackedPucks[0];
    if (p.levelBuilder)
        if (Transform* root = p.levelBuilder->GetLevelRootDesactivatedPucks())
            puck->transform.SetParent(root);
    RefreshStack(p.count());
    Services::haptics().Pulse(HapticPulse::Medium);
    p.stackedPucks.erase(p.stackedPucks.begin());
    p.UpdatePucksPositionOnStack();
    SetCollider(puck.get(), false);
    const glm::vec3 at = transform().position();
    // The callback runs 0.1 s later, so it checks that the Player still exists. The position was
    // copied beforehand and stays that of the hole even if the character has moved.
    Ref<Player> self(player);
    Tween::MoveY(puck->transform, at.y - 0.25f, 0.1f).OnComplete([self, puck, at] {
        if (self) self->DestroyPuck(puck, at, kNoRotation);
    });
}

// Confetti after 0.5 s and the handover at 1.5 s, without reading the multiplier again.
Routine EndOfRun::FinishVictoryAfterInterstitial() {
    co_await WaitForSeconds(0.5);
    Confetti();
    co_await WaitForSeconds(1.0);
    if (GameManager::instance) GameManager::instance->Victory();
}

// Locks swipes first, so the character cannot be steered during the half second of confetti.
Routine EndOfRun::VictoryAfterSkip() {
    player->DontAllowSwipe("24");
    Confetti();
    co_await WaitForSeconds(0.5);
    if (GameManager* gm = FindObjectOfType<GameManager>()) gm->Victory();
}

// Clears the moving flag in both cases. Unless this is the last step, it sends the character north
// again, with swipes open only around that call.
void EndOfRun::SimulateSwipeForEndSequence(bool last) {
    player->isMovingToTarget = false;
    if (last) return;
    player->AllowSwipe("2");
    player->GoNorth();
    player->DontAllowSwipe("27");
}

void EndOfRun::GameOver(float time) {
    StartRoutine(GameOverRoutine(time));
}

// The character is stopped only after the delay, so until then a fall can play out.
Routine EndOfRun::GameOverRoutine(float time) {
    co_await WaitForSeconds(time);
    player->StopThePlayer();
    if (GameManager::instance) GameManager::instance->Defeat();
    if (Sound()) Sound()->OnFall();
}

// Unlike GameOver, this has no delay and does not go through GameManager. Listeners hear the
// outcome before the state changes.
void EndOfRun::Explose() {
    OnRunOver.Raise(RunOutcome::defeat);
    if (auto* c = GameStateController::instance()) c->SwitchState(StateNames::Defeat);
}

// The order matters: the body is taken out of physics first so that gravity and leftover speed
// cannot act on the new position, then the character is turned upright, placed and snapped. The
// stack and camera follow once that position is final, and swipes open last.
void EndOfRun::RaiseMeUp() {
    Player& p = *player;
    if (p.rb) {
        p.rb->constraints = RigidbodyConstraints::None;
        p.rb->isKinematic = true;
        p.rb->useGravity = false;
        p.rb->velocity = glm::vec3(0);
    }
    for (const auto& s : p.stackedPucks)
        if (s) s->transform.SetRotation(kNoRotation);
    transform().SetRotation(kNoRotation);
    // Without a recorder the character stays where it is and is only snapped to the grid.
    if (p.lastPositionRecorder)
        transform().SetPosition(p.lastPositionRecorder->ReturnLastPosition(transform().position()));
    p.SnapPositionToGrid();
    p.UpdatePucksPositionOnStack();
    if (p.camMover) {
        p.camMover->following = true;
        p.camMover->ResetCamPosAfterFalling();
    }
    if (p.camLocalZMover) p.camLocalZMover->SetSpecialOffsetZ(0);
    p.AllowSwipe("17");
}
