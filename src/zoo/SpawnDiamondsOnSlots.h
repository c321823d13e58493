#pragma once
// A second, simpler diamond spawner: it throws diamonds onto slot objects on a timer, or whenever
// a fish passes through a trigger; each slot holds one pile until the character takes it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class PuckDiamond;

// On a slot object: whether a pile lies on it.
class SlotStatus : public Component {
public:
    bool isOccupied = false;
    // A pile leaving the slot's trigger frees it.
    void OnTriggerExit(Collider* other) override;
};

class SpawnDiamondsOnSlots : public Component {
public:
    enum class DiamSpawnType { TimerBased = 0, TriggerBased = 1 };

    DiamSpawnType diamSpawnType = DiamSpawnType::TimerBased;
    std::vector<Ref<SlotStatus>> allPositionsSpawn;
    std::vector<int> indexListForDiamSlots;  // the slot indices in a shuffled order
    std::vector<bool> allPositionsSlotOccupied;
    std::vector<Ref<PuckDiamond>> allPuckDiamondInPlace;
    Template puckDiamond, diamondMini;
    Ref<SceneObject> spawnSource_timerBased;
    float speedThrow = 15, speedThrowInitial = 15, timer = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Throws one diamond from `spawnOriginPos` to the first free slot; false when none is free.
    bool TryToSpawnADiamond(glm::vec3 spawnOriginPos);
    void RemoveOnePuckDiamond(SceneObject* pile);
    // Half the usual interval while the boost lasts (several presses do not stack up).
    void DoubleSpeedDiamonds(float) { speedThrow = speedThrowInitial * 0.5f; }
    void StopDoubleSpeed() { speedThrow = speedThrowInitial; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("allPositionsSpawn", allPositionsSpawn);
        l.Optional("allPuckDiamondInPlace", allPuckDiamondInPlace, "the piles in place: empty until a diamond lands");
        if (diamSpawnType == DiamSpawnType::TimerBased)
            l.Required("spawnSource_timerBased", spawnSource_timerBased);
        else
            l.Optional("spawnSource_timerBased", spawnSource_timerBased,
                       "only the timer throws from it; a trigger-fed spawner throws from what passes the trigger");
    }
};

// On a fish trigger: a fish swimming through throws a diamond, at most one a second.
class Trigger_EjectDiamonds : public Component {
public:
    Ref<SpawnDiamondsOnSlots> diamSpawner;
    bool canShoot = false;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

private:
    Routine Rearm();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("diamSpawner", diamSpawner);
    }
};
