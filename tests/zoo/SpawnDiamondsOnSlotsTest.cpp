// The slot spawner: its shuffled slot order, one pile per slot, the boost and the fish trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "runner/Player.h"
#include "runner/PuckDiamond.h"
#include "zoo/DiamondPlacer.h"
#include "zoo/SpawnDiamondsOnSlots.h"

namespace {

// Builds a spawner by hand, with no game scene loaded, so each test picks its own slot count and
// interval and triggers every throw or event itself.
class SlotSpawner : public AppRun {
protected:
    SpawnDiamondsOnSlots* Make(int slots, float speed) {
        SceneObject* root = world().CreateObject("Spawner");
        auto* s = root->AddComponent<SpawnDiamondsOnSlots>();
        s->diamSpawnType = SpawnDiamondsOnSlots::DiamSpawnType::TriggerBased;
        s->speedThrow = speed;
        // Slot i sits at x = i, so a pile's x position tells which slot it landed on.
        for (int i = 0; i < slots; ++i) {
            SceneObject* slot = world().CreateObject("Slot", &root->transform);
            slot->transform.SetPosition({static_cast<float>(i), 0, 0});
            s->allPositionsSpawn.emplace_back(slot->AddComponent<SlotStatus>());
        }
        s->puckDiamond = [](Transform* parent) {
            SceneObject* o = World::Get().CreateObject("Pile", parent);
            o->AddComponent<PuckDiamond>();
            return o;
        };
        s->diamondMini = [](Transform* parent) { return World::Get().CreateObject("Mini", parent); };
        // The slots, interval and factories must all be set before these frames run, because the
        // spawner prepares its slot order and checks its interval from them.
        RunFrames(2);
        return s;
    }
};

TEST_F(SlotSpawner, EachSlotTakesOnePileUntilItIsPickedUp) {
    SpawnDiamondsOnSlots* s = Make(3, 0.05f);
    EXPECT_FLOAT_EQ(s->speedThrow, 15);  // too short an interval falls back to 15 s
    // The order is shuffled, so a sorted copy is compared: each slot index must occur exactly
    // once.
    std::vector<int> order = s->indexListForDiamSlots;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s->TryToSpawnADiamond({0, 2, 0})) << i;
    EXPECT_FALSE(s->TryToSpawnADiamond({0, 2, 0}));
    RunSeconds(0.8);
    ASSERT_EQ(s->allPuckDiamondInPlace.size(), 3u);
    PuckDiamond* pile = s->allPuckDiamondInPlace[1].get();
    // The index is copied before the pile is eaten, so the later checks don't read from a pile
    // that may be gone.
    const int slot = pile->indexPositionPuck;
    EXPECT_NEAR(pile->transform().position().x, static_cast<float>(slot), 1e-4);

    // Raising the event stands in for a player eating the pile. It frees that slot alone, so the
    // spawn refused above now succeeds.
    Player::OnEatingPuckDiamond.Raise(pile->gameObject());
    EXPECT_FALSE(s->allPositionsSpawn[static_cast<size_t>(slot)]->isOccupied);
    EXPECT_EQ(s->allPuckDiamondInPlace.size(), 2u);
    EXPECT_TRUE(s->TryToSpawnADiamond({0, 2, 0}));
}

TEST_F(SlotSpawner, BoostHalvesTheIntervalOnceHoweverOftenItIsPressed) {
    SpawnDiamondsOnSlots* s = Make(1, 10);
    // Two presses with factor 2 give 10 / 2 = 5, not 2.5, and a single stop restores 10.
    SpeedDiamonds::OnSpeedDiamondsPressed.Raise(2);
    SpeedDiamonds::OnSpeedDiamondsPressed.Raise(2);
    EXPECT_FLOAT_EQ(s->speedThrow, 5);
    SpeedDiamonds::OnSpeedDiamondsStopped.Raise();
    EXPECT_FLOAT_EQ(s->speedThrow, 10);
}

TEST_F(SlotSpawner, AFishThrowsADiamondAtMostOnceASecond) {
    // Five slots leave room to spare, so a refused throw can only come from the one-second limit.
    SpawnDiamondsOnSlots* s = Make(5, 10);
    auto* trigger = world().CreateObject("FishTrigger")->AddComponent<Trigger_EjectDiamonds>();
    trigger->diamSpawner = s;
    RunFrames(2);
    SceneObject* fish = world().CreateObject("Fish");
    fish->tag = "Fish";
    Collider* fishCollider = fish->AddComponent<BoxCollider>();
    SceneObject* other = world().CreateObject("Other");
    Collider* otherCollider = other->AddComponent<BoxCollider>();

    // Nothing is eaten in this test, so the number of occupied slots equals the number of throws.
    auto thrown = [&] {
        return std::count(s->allPositionsSlotOccupied.begin(), s->allPositionsSlotOccupied.end(), true);
    };
    trigger->OnTriggerEnter(otherCollider);
    EXPECT_EQ(thrown(), 0);
    trigger->OnTriggerEnter(fishCollider);
    // No time passes between these two entries, so the second throws nothing; after 1.1 s the next
    // one does.
    trigger->OnTriggerEnter(fishCollider);
    EXPECT_EQ(thrown(), 1);
    RunSeconds(1.1);
    trigger->OnTriggerEnter(fishCollider);
    EXPECT_EQ(thrown(), 2);
}

}  // namespace
