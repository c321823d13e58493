// Diamond production on the zoo map: the interval by the habitat's animals, the diamonds owed for
// the time away, the throws onto slots and piles, and the rewarded boost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/RVManager.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "runner/PuckDiamond.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/DiamondPlacer.h"
#include "zoo/MapExtensions.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapExtensionsInFile.h"
#include "zoo/ZooMapManager.h"
#include "zoo/ZooMapState.h"

namespace {

// The interval is in seconds, so 60 divided by it is the number of diamonds a minute. One common
// gives 60 s and four give 15 s. A rare alone gives 30 s, and adding one common to it changes
// nothing, so the animals' shares are not simply summed.
TEST(DiamondRate, IntervalFollowsTheAnimalsAndTheirRarities) {
    struct Case {
        int commons, rares, epics;
        float interval;
    };
    // Four commons with a rare and an epic make sixteen a minute: 60 / 16 = 3.75. A hundred
    // commons alone would already come to 0.6 s, so the row expecting 1 shows the lower bound. No
    // animals at all gives the special no-animal interval.
    for (const Case& c : {Case{1, 0, 0, 60}, Case{4, 0, 0, 15}, Case{9, 0, 0, 60.0f / 9}, Case{0, 1, 0, 30},
                          Case{1, 1, 0, 30}, Case{4, 1, 1, 3.75f}, Case{18, 0, 0, 60.0f / 18},
                          Case{100, 5, 5, 1}, Case{0, 0, 0, DiamondPlacer::kNoAnimalInterval}})
        EXPECT_FLOAT_EQ(DiamondPlacer::IntervalFor(c.commons, c.rares, c.epics), c.interval)
            << c.commons << "c " << c.rares << "r " << c.epics << "e";
}

// The time away divided by the interval gives the diamonds owed, up to a cap that varies with the
// level.
TEST(DiamondRate, DiamondsOwedForTheTimeAway) {
    struct Case {
        int seconds;
        float interval;
        int level, flag, owed;
    };
    // 600 s at 30 s would be 20 diamonds, but level 25 stops at 7 and level 10 at 11. 300 s would
    // be 10 and also stops at 7, with the flag at 0. 40 s at 60 s is not one whole diamond. A
    // clock that went backwards owes nothing, and two billion seconds still end at the cap.
    for (const Case& c :
         {Case{600, 30, 25, 1, 7}, Case{600, 30, 10, 0, 11}, Case{40, 60, 5, 0, 0}, Case{300, 30, 25, 0, 7},
          Case{-500, 30, 5, 0, 0}, Case{600, DiamondPlacer::kNoAnimalInterval, 5, 0, 0},
          Case{2000000000, 1, 5, 0, 11}})
        EXPECT_EQ(DiamondPlacer::IdleDiamonds(c.seconds, c.interval, c.level, c.flag), c.owed)
            << c.seconds << " s at " << c.interval;
}

// The animal count is taken from the rarity list, so the two can't disagree in the record.
ZooExtentionData Habitat(int id, std::vector<AnimalRarity> rarities) {
    ZooExtentionData r;
    r.idExtensions = id;
    r.animalType = AnimalType::Cow;
    r.numberOfAnimals = static_cast<int>(rarities.size());
    for (AnimalRarity k : rarities)
        r.allAnimalsVariationsInThisHabitat.push_back({AnimalType::Cow, k, "Cow_Plain", 1});
    return r;
}

// The tests run the real game scene over a prepared zoo file, then watch the placer of habitat 2.
// Time is advanced by the harness, so the waits are in game seconds.
class DiamondProduction : public AppRun {
protected:
    // The file must be saved before the scene loads. The way in is the menu first and then the zoo
    // map, and the last wait also needs the placer to exist, so Placer() is not null once this has
    // succeeded.
    void EnterZoo(std::vector<AnimalRarity> rarities) {
        ZooMapExtensionsInFile f;
        f.unlockedExtensions.assign({1, 2});
        f.allZooExtensions.push_back(Habitat(2, std::move(rarities)));
        ASSERT_TRUE(SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").Save(f));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return Top() == "Menu"; }, 900));
        GameManager::instance->GoToZooMap();
        ASSERT_TRUE(RunUntil([&] { return Top() == "ZooMap" && Placer(); }, 900));
    }
    std::string Top() {
        GameStateController* c = GameStateController::instance();
        return c && c->topState() ? c->topState()->GetName() : "";
    }
    // A placer may have no habitat attached, so that is checked before its id is read. Returns
    // null when none belongs to habitat 2.
    DiamondPlacer* Placer() {
        for (DiamondPlacer* p : world().FindObjectsOfType<DiamondPlacer>())
            if (p->zooHabitatExtension && p->zooHabitatExtension->idExtension == 2) return p;
        return nullptr;
    }
    // Counts reserved slots, which includes those whose diamond is still in the air.
    size_t Occupied(DiamondPlacer* p) {
        return static_cast<size_t>(
            std::count(p->allPositionsSlotOccupied.begin(), p->allPositionsSlotOccupied.end(), true));
    }
    ServiceDriver services;
};

TEST_F(DiamondProduction, ThrowsOntoFreeSlotsAndAPickedPileFreesItsSlot) {
    EnterZoo({AnimalRarity::common, AnimalRarity::rare});
    DiamondPlacer* p = Placer();
    // A common and a rare give 30 s between throws, which is 60 / 30 = 2 diamonds a minute; the
    // popup below shows the same rate with one decimal.
    EXPECT_FLOAT_EQ(p->speedThrow, 30);
    EXPECT_FLOAT_EQ(p->zooHabitatExtension->rateDiamonds, 2);
    // Only the bought habitat produces.
    EXPECT_EQ(world().FindObjectsOfType<DiamondPlacer>().size(), 1u);

    ZooMapManager* m = FindObjectOfType<ZooMapManager>();
    m->OnOpenBuyHabitatUpgradePop(2, MapExtensionType::Habitat, p->zooHabitatExtension.get());
    EXPECT_EQ(m->buyHabitatDiamondsProductionText->text, "2.0/min");

    // The slot is reserved at the throw; the pile appears when the diamond lands 0.7 s later.
    ASSERT_TRUE(RunUntil([&] { return Occupied(p) == 1; }, 600));
    EXPECT_TRUE(p->allPuckDiamondInPlace.empty());
    // Slightly longer than the 0.7 s flight, and far shorter than the 30 s to the next throw, so
    // exactly one pile is expected.
    RunSeconds(0.8);
    ASSERT_EQ(p->allPuckDiamondInPlace.size(), 1u);
    PuckDiamond* pile = p->allPuckDiamondInPlace[0].get();
    EXPECT_EQ(pile->indexPositionPuck, 0);
    EXPECT_NEAR(glm::distance(pile->transform().position(), p->allPositionAvailable[0]->transform.position()),
                0, 1e-4);

    // No player walks over the pile, so the test raises the pickup event and deletes the pile
    // itself. Together they must credit one diamond, free the slot and drop the pile from the
    // list.
    const int before = DiamondsData::instance->numberOfDiamonds;
    Player::OnEatingPuckDiamond.Raise(pile->gameObject());
    pile->DeleteAllPuck();
    EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, before + 1);
    EXPECT_EQ(Occupied(p), 0u);
    EXPECT_TRUE(p->allPuckDiamondInPlace.empty());
}

TEST_F(DiamondProduction, BoostSpeedsUpForItsTimeThenRestores) {
    EnterZoo({AnimalRarity::common, AnimalRarity::rare});
    // Lets the throw of the start go by. The next one is 30 s apart from it, so further slots
    // taken during this test come from the boost.
    RunSeconds(3.2);
    DiamondPlacer* p = Placer();
    SpeedDiamonds* boost = FindObjectOfType<SpeedDiamonds>();
    ASSERT_NE(boost, nullptr);
    // Shortened to one second, so that the 2.5 s run below goes past the end of the boost.
    boost->speedDiamondsTimer = 1;
    RVManager::OnRewardDoubleDiamonds.Raise();
    EXPECT_FLOAT_EQ(p->speedThrow, 2);  // 30 / 2 brought down to the 2 s ceiling
    EXPECT_TRUE(p->isInDoubleMode);
    EXPECT_FALSE(boost->buttonDoubleSpeed->interactable);
    ZooMapState* state = FindObjectOfType<ZooMapState>(true);
    EXPECT_TRUE(state->diamondBoostPanel->activeSelf());
    EXPECT_EQ(state->diamondBoostText->text, "1 s.");
    // Halving again would give 1 s, so the unchanged 2 s shows that boosts don't add up.
    RVManager::OnRewardDoubleDiamonds.Raise();  // a second boost meanwhile changes nothing
    EXPECT_FLOAT_EQ(p->speedThrow, 2);
    RunSeconds(2.5);
    EXPECT_FALSE(p->isInDoubleMode);
    EXPECT_FLOAT_EQ(p->speedThrow, 30);
    EXPECT_TRUE(boost->buttonDoubleSpeed->interactable);
    // The restarted loop threw at once and then every 2 s: more than the one throw of the start.
    EXPECT_GE(Occupied(p), 2u);
}

TEST_F(DiamondProduction, FullSlotsStackOntoPilesOnlyWhenLayersAreOn) {
    EnterZoo({AnimalRarity::common});
    RunSeconds(4);
    DiamondPlacer* p = Placer();
    // Fill every slot, then throw one more each way.
    while (p->NextEmptySlot() >= 0) {
    }
    ASSERT_EQ(p->allPuckDiamondInPlace.size(), 1u);
    PuckDiamond* pile = p->allPuckDiamondInPlace[0].get();
    DiamondsData::instance->spawnwithlayers = false;
    // One common throws every 60 s, so 61 s covers one throw. With layers off it must leave the
    // pile at one diamond; the same wait with layers on raises it to two.
    RunSeconds(61);
    EXPECT_EQ(pile->puckDiamondsOnThisPlace.size(), 1u);
    DiamondsData::instance->spawnwithlayers = true;
    RunSeconds(61);
    EXPECT_EQ(pile->puckDiamondsOnThisPlace.size(), 2u);
}

}  // namespace
