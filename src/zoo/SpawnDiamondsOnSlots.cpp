/*
 * Throws diamonds onto free slots and keeps track of the piles that land there. Both triggers, the
 * timer in Update and a fish reaching Trigger_EjectDiamonds, end in TryToSpawnADiamond, which
 * reserves a slot, animates a small diamond and puts down a pile on landing. The event for an
 * eaten pile leads to RemoveOnePuckDiamond, which frees the slot again. Start must run before the
 * first throw, since it fills the index order and sizes the occupancy flags.
 */
#include "zoo/SpawnDiamondsOnSlots.h"

#include <chrono>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/system/Random.h"
#include "platform/tween/Tween.h"
#include "runner/Player.h"
#include "runner/PuckDiamond.h"
#include "zoo/DiamondPlacer.h"

void SlotStatus::OnTriggerExit(Collider* other) {
    if (other && other->gameObject()->CompareTag("Puck")) isOccupied = false;
}

void SpawnDiamondsOnSlots::OnEnable() {
    Player::OnEatingPuckDiamond.Add([this](SceneObject* pile) { RemoveOnePuckDiamond(pile); }, this);
    SpeedDiamonds::OnSpeedDiamondsPressed.Add([this](float m) { DoubleSpeedDiamonds(m); }, this);
    SpeedDiamonds::OnSpeedDiamondsStopped.Add([this] { StopDoubleSpeed(); }, this);
}

void SpawnDiamondsOnSlots::OnDisable() {
    Player::OnEatingPuckDiamond.RemoveOwner(this);
    SpeedDiamonds::OnSpeedDiamondsPressed.RemoveOwner(this);
    SpeedDiamonds::OnSpeedDiamondsStopped.RemoveOwner(this);
}

void SpawnDiamondsOnSlots::Start() {
    allPositionsSlotOccupied.assign(allPositionsSpawn.size(), false);
    if (speedThrow < 0.1f) speedThrow = 15;
    // Taken after the fallback to 15, so the boost halves, and its end restores, a usable
    // interval.
    speedThrowInitial = speedThrow;
    timer = Random::Range(1.0f, 3.0f);
    indexListForDiamSlots.clear();
    for (int i = 0; i < static_cast<int>(allPositionsSpawn.size()); ++i) indexListForDiamSlots.push_back(i);
    std::mt19937 rng(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Fisher-Yates shuffle: each step swaps the last open place with a random one at or before it.
    // With 3 slots, i = 3 draws k from 0 to 2, then i = 2 draws from 0 to 1. The order is drawn
    // once and kept, so a throw takes the first free slot in it.
    for (size_t i = indexListForDiamSlots.size(); i > 1; --i) {
        const size_t k = std::uniform_int_distribution<size_t>(0, i - 1)(rng);
        std::swap(indexListForDiamSlots[i - 1], indexListForDiamSlots[k]);
    }
    for (int index : indexListForDiamSlots) Log::Info("RANDOMIZED INDEX ORDER: ", index);
}

void SpawnDiamondsOnSlots::Update() {
    if (diamSpawnType != DiamSpawnType::TimerBased) return;
    timer -= Time::deltaTime;
    if (timer > 0) return;
    if (spawnSource_timerBased) TryToSpawnADiamond(spawnSource_timerBased->transform.position());
    // The wait varies by 10% either way: 15 gives 13.5 to 16.5 s, and the boosted 7.5 gives 6.75
    // to 8.25 s. A boost therefore acts from the next draw on, while the wait already running
    // keeps its length. The timer is drawn again even when no slot was free.
    timer = Random::Range(0.9f * speedThrow, 1.1f * speedThrow);
}

bool SpawnDiamondsOnSlots::TryToSpawnADiamond(glm::vec3 spawnOriginPos) {
    for (int index : indexListForDiamSlots) {
        if (index < 0 || index >= static_cast<int>(allPositionsSpawn.size())) continue;
        SlotStatus* slot = allPositionsSpawn[static_cast<size_t>(index)].get();
        if (!slot || slot->isOccupied) continue;
        // The slot is reserved at the throw, not at the landing; otherwise a second throw during
        // the flight could pick the same slot.
        allPositionsSlotOccupied[static_cast<size_t>(index)] = true;
        slot->isOccupied = true;
        const glm::vec3 to = slot->transform().position();
        Ref<SceneObject> mini(diamondMini ? Instantiate(diamondMini, spawnOriginPos, glm::quat(1, 0, 0, 0))
                                          : nullptr);
        // Runs when the jump ends, or at once when there is no small diamond to animate. `to` and
        // `index` are captured by value because the locals are gone by then.
        auto land = [this, index, to, mini] {
            if (mini) World::Get().Destroy(mini.get());
            SceneObject* o = puckDiamond ? Instantiate(puckDiamond, to, glm::quat(1, 0, 0, 0)) : nullptr;
            PuckDiamond* pile = o ? o->GetComponent<PuckDiamond>() : nullptr;
            if (!pile) return;
            // The index is the way back from the pile to its slot when RemoveOnePuckDiamond frees
            // it.
            pile->indexPositionPuck = index;
            pile->puckDiamondsOnThisPlace.emplace_back(pile);
            allPuckDiamondInPlace.emplace_back(pile);
        };
        if (mini)
            Tween::Jump(mini->transform, to, DiamondPlacer::kJumpHeight, 1, DiamondPlacer::kJumpSeconds)
                .SetEase(Ease::Linear)
                .OnComplete(land);
        else
            land();
        return true;
    }
    return false;
}

void SpawnDiamondsOnSlots::RemoveOnePuckDiamond(SceneObject* pileObject) {
    PuckDiamond* pile = pileObject ? pileObject->GetComponent<PuckDiamond>() : nullptr;
    for (auto it = allPuckDiamondInPlace.begin(); it != allPuckDiamondInPlace.end(); ++it) {
        // The event is shared by all spawners, so a pile that is not in this list is ignored.
        if (!pile || it->get() != pile) continue;
        const int index = pile->indexPositionPuck;
        if (index >= 0 && index < static_cast<int>(allPositionsSpawn.size())) {
            if (SlotStatus* slot = allPositionsSpawn[static_cast<size_t>(index)].get())
                slot->isOccupied = false;
            allPositionsSlotOccupied[static_cast<size_t>(index)] = false;
        }
        allPuckDiamondInPlace.erase(it);
        // The erase has invalidated `it`, so the loop must end here.
        return;
    }
}

void Trigger_EjectDiamonds::Start() {
    if (!diamSpawner) Log::Error("DIAMOND SPAWNER not assigned !");
    canShoot = true;
}

void Trigger_EjectDiamonds::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Fish") || !canShoot) return;
    Log::Info("FISH entered fish trigger !");
    if (diamSpawner) diamSpawner->TryToSpawnADiamond(other->gameObject()->transform.position());
    // Blocked even if no slot was free. With a throw at 0 s, a fish at 0.6 s is ignored and one at
    // 1.2 s can throw again.
    canShoot = false;
    StartRoutine(Rearm());
}

Routine Trigger_EjectDiamonds::Rearm() {
    co_await WaitForSeconds(1);
    canShoot = true;
}
