// The zoo map walked as a player walks it: swipes through the swipe detector carry the character
// from the start to every spot of the map, buttons are pressed through the UI, and what it buys,
// moves and picks up lands in the zoo saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ZooLayout.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "harness/GameSceneRun.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "runner/PuckDiamond.h"
#include "screens/HintsRef.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/DiamondPlacer.h"
#include "zoo/SpawnDiamondsOnSlots.h"
#include "zoo/MapExtensions.h"
#include "zoo/MapExtensionsData.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooHabitat.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapExtensionsInFile.h"
#include "zoo/ZooMapManager.h"

namespace {

using content::ZooCell;
using D = SwipeDirection;

class ZooWalk : public GameSceneRun {
protected:
    void Seed(std::vector<int32_t> unlocked, std::vector<ZooExtentionData> habitats,
              std::vector<AnimalVariationSerializable> waiting) {
        SeedZoo(std::move(unlocked), std::move(habitats), std::move(waiting));
    }
    void EnterZoo(int level, int diamonds) {
        GameSceneRun::EnterZoo(level, diamonds);
        player = FindObjectOfType<Player>();
        ASSERT_NE(player, nullptr);
    }

    // One swipe, then the frames until the character stands still and takes swipes again.
    void Slide(D d) {
        InputDriver::Swipe(d);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([&] { return player->swipeAllow && !player->isMovingToTarget; }, 600));
        RunFrames(2);
    }
    ZooCell Cell() {
        const glm::vec3 p = player->transform().position();
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::floor(p.z))};
    }
    // Slides along `route` and checks the cell the character stops on after each swipe.
    void Walk(const std::vector<std::pair<D, ZooCell>>& route) {
        for (const auto& [d, cell] : route) {
            Slide(d);
            const ZooCell at = Cell();
            ASSERT_EQ(at, cell) << "swipe " << static_cast<int>(d) << " stopped at (" << at.x << ", " << at.z
                                << ") instead of (" << cell.x << ", " << cell.z << ")";
        }
    }
    bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
    // The buy popup is open on the piece with that id.
    void ExpectBuyPopup(int id, const char* title) {
        ZooMapManager* m = Manager();
        EXPECT_TRUE(Shown(m->buyExtensionsPopUp)) << id;
        EXPECT_EQ(m->currentExtensionId, id);
        EXPECT_EQ(m->buyExtensionUpgradePopupText->text, title) << id;
    }
    ::testing::AssertionResult PressBuy() { return ClickByPath("CanvasZooShop/BuyExtensionsPopUp/BuyPanel/BuyButton"); }
    void WatchVideo() {
        RunFrames(1);
        ASSERT_TRUE(services.ads().rewardedShowing());
        ASSERT_TRUE(services.ads().GrantReward());
        ASSERT_TRUE(services.ads().CloseRewardedVideo());
        RunFrames(2);
    }
    std::string TextOf(const Ref<Text>& t) { return t ? t->text : "(none)"; }
    // A popup's control is drawn on the popup's panel, where a finger finds it.
    void ExpectOnPopup(const std::string& popup, const char* control) {
        SceneObject* p = world().Find(popup);
        SceneObject* c = world().Find(popup + "/" + control);
        ASSERT_TRUE(p && c) << control;
        const Rect outer = p->GetComponent<RectTransform>()->CanvasRect();
        const Rect inner = c->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_TRUE(inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
                    inner.max.y <= outer.max.y)
            << control << " lies off its popup";
    }

    Player* player = nullptr;
    ServiceDriver services;
};

const content::ZooLayout& Plan() { return content::TheZooLayout(); }

// Left to the door of the habitat west of the character's stop, back, right to the east one, back.
std::vector<std::pair<D, ZooCell>> BothDoors(int west, ZooCell junction) {
    return {{D::Left, Plan().habitats[west].door},
            {D::Right, junction},
            {D::Right, Plan().habitats[west + 1].door},
            {D::Left, junction}};
}

TEST_F(ZooWalk, SwipesReachEverySpotOfTheMapAndBridgesOpenTheWayOn) {
    Seed({}, {}, {});
    EnterZoo(70, 10000);
    ZooMapManager* m = Manager();
    auto* hints = FindObjectOfType<HintsRef>();
    ASSERT_NE(hints, nullptr);
    ASSERT_EQ(Cell(), Plan().start);

    // The central island: the boats' spot, the garden's video, the first bridge.
    Walk({{D::Left, Plan().freeAnimal}});
    EXPECT_TRUE(Shown(m->freeAnimalCentralIslandPopup));
    EXPECT_TRUE(Shown(hints->hint_docks));
    Walk({{D::Right, Plan().gardenEntry}});
    EXPECT_FALSE(Shown(m->freeAnimalCentralIslandPopup));
    EXPECT_FALSE(Shown(hints->hint_docks));
    EXPECT_TRUE(Shown(m->unlockRewardedPopup));
    Walk({{D::Up, {5, 8}}, {D::Left, Plan().bridges[0].buyCell}});
    EXPECT_FALSE(Shown(m->unlockRewardedPopup));
    ExpectBuyPopup(1, "BRIDGE");

    // A locked bridge holds the character back; bought, it carries it to the habitats beyond.
    Walk({{D::Up, Plan().bridges[0].buyCell}});
    ASSERT_TRUE(PressBuy());
    const int habitatIds[] = {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const int bridgeIds[] = {1, 15, 16};
    for (int island = 0; island < 3; ++island) {
        EXPECT_TRUE(Piece(bridgeIds[island])->is_unlocked) << island;
        const int first = island * 4;
        const ZooCell low = Plan().habitats[first].junction, high = Plan().habitats[first + 2].junction;
        Walk({{D::Up, low}});
        if (island == 0) {
            EXPECT_TRUE(Shown(hints->hint_animals));
        }
        for (int pair = 0; pair < 2; ++pair) {
            const int west = first + pair * 2;
            for (const auto& [d, cell] : BothDoors(west, pair == 0 ? low : high)) {
                Walk({{d, cell}});
                if (cell == Plan().habitats[west].door) ExpectBuyPopup(habitatIds[west], "HABITAT");
                if (cell == Plan().habitats[west + 1].door) ExpectBuyPopup(habitatIds[west + 1], "HABITAT");
            }
            if (pair == 0) Walk({{D::Up, high}});
        }
        EXPECT_FALSE(Shown(hints->hint_animals));
        if (island == 2) break;
        Walk({{D::Up, Plan().bridges[island + 1].buyCell}});
        ExpectBuyPopup(bridgeIds[island + 1], "BRIDGE");
        ASSERT_TRUE(PressBuy());
    }
    // And back south over every bridge to the central island.
    Walk({{D::Down, Plan().habitats[8].junction}, {D::Down, Plan().bridges[2].buyCell},
          {D::Down, Plan().habitats[6].junction}, {D::Down, Plan().habitats[4].junction},
          {D::Down, Plan().bridges[1].buyCell}, {D::Down, Plan().habitats[2].junction},
          {D::Down, Plan().habitats[0].junction}, {D::Down, Plan().bridges[0].buyCell}});
}

// The purchases in both editions: their buttons are tapped through the hit test, so a popup
// covered or laid out differently in one edition fails here.
class ZooWalkInEdition : public ZooWalk, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ZooWalk::SetUp();
        content::SetChineseEdition(GetParam());
    }
    void TearDown() override {
        content::SetChineseEdition(false);
        ZooWalk::TearDown();
    }
    // The edition's words of a popup text.
    const char* Words(const char* worldwide, const char* chinese) const { return GetParam() ? chinese : worldwide; }
};
INSTANTIATE_TEST_SUITE_P(Editions, ZooWalkInEdition, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Chinese" : "Worldwide"; });

TEST_P(ZooWalkInEdition, BuysWithDiamondsUpgradesMovesTheAnimalInAndPicksUpItsDiamondsAndTheZooIsSaved) {
    Seed({1, 15}, {}, {{AnimalType::Cow, AnimalRarity::common, "Cow_Plain", 1}});
    EnterZoo(30, 100);
    services.MakeRewardedAvailable();
    ZooMapManager* m = Manager();

    // The garden opens after its video and can be walked into.
    Walk({{D::Right, Plan().gardenEntry}});
    ASSERT_TRUE(ClickByPath("CanvasZooShop/UnlockRewardedPopup/RVPanel/WatchButton"));
    WatchVideo();
    EXPECT_TRUE(Piece(5)->is_unlocked);
    Walk({{D::Right, {8, 2}}, {D::Left, Plan().gardenEntry}, {D::Left, Plan().freeAnimal}, {D::Up, {-5, 8}},
          {D::Right, Plan().bridges[0].buyCell}, {D::Up, Plan().habitats[0].junction}});

    // The first habitat is free; the waiting cow moves in a second later, and its door then shows the
    // upgrade popup. The diamond boost is offered once something produces.
    EXPECT_FALSE(world().Find("CanvasZooMap/DiamondBoostButton"));
    Walk({{D::Left, Plan().habitats[0].door}});
    EXPECT_EQ(TextOf(m->priceExtension_text), Words("FREE", "免费"));
    ASSERT_TRUE(PressBuy());
    EXPECT_TRUE(Piece(2)->is_unlocked);
    EXPECT_EQ(Cell(), Plan().habitats[0].door);
    RunSeconds(1.5);
    EXPECT_TRUE(ZooCentralIslandData::instance->allAnimalsVariations.empty());
    ASSERT_NE(MapExtensionsData::instance->GetCurrentZooExtention(2), nullptr);
    EXPECT_EQ(MapExtensionsData::instance->GetCurrentZooExtention(2)->animalType, AnimalType::Cow);
    EXPECT_TRUE(world().Find("CanvasZooMap/DiamondBoostButton"));
    EXPECT_TRUE(Shown(m->buyHabitatUpgradePopup));
    EXPECT_EQ(TextOf(m->buyHabitatUpgradeNameOfAnimals), Words("COWS : ", "奶牛："));
    EXPECT_EQ(TextOf(m->buyHabitatUpgradeNumberOfAnimals), Words("1/1 (FULL)", "1/1（满）"));
    EXPECT_EQ(TextOf(m->priceUpgradeHabitat_text), "20");
    for (const char* control : {"ButtonUpgradePopUp/UpgradeButton", "ButtonUpgradePopUp/DecorationButton",
                                "ButtonUpgradePopUp/Price"})
        ExpectOnPopup("CanvasZooShop/BuyHabitatUpgradePopup", control);
    ASSERT_TRUE(ClickByPath("CanvasZooShop/BuyHabitatUpgradePopup/ButtonUpgradePopUp/UpgradeButton"));
    EXPECT_EQ(Diamonds(), 80);
    EXPECT_EQ(MapExtensionsData::instance->GetCurrentZooExtention(2)->levelHabitat, 1);
    EXPECT_EQ(Cell(), Plan().habitats[0].door);
    RunSeconds(1.2);  // purchases wait for the upgrade's follow-up

    // The second habitat costs 3, the third bridge 2 (the first one was free).
    Walk({{D::Right, Plan().habitats[0].junction}, {D::Right, Plan().habitats[1].door}});
    EXPECT_EQ(TextOf(m->priceExtension_text), "3");
    ASSERT_TRUE(PressBuy());
    EXPECT_EQ(Diamonds(), 77);
    Walk({{D::Left, Plan().habitats[0].junction}, {D::Up, Plan().habitats[2].junction},
          {D::Up, Plan().bridges[1].buyCell}, {D::Up, Plan().habitats[4].junction},
          {D::Up, Plan().habitats[6].junction}, {D::Up, Plan().bridges[2].buyCell}});
    ExpectBuyPopup(16, Words("BRIDGE", "桥"));
    EXPECT_EQ(TextOf(m->priceExtension_text), "2");
    ASSERT_TRUE(PressBuy());
    EXPECT_EQ(Diamonds(), 75);
    Walk({{D::Up, Plan().habitats[8].junction}});

    // The cow's habitat has thrown a diamond onto its path by now: sliding to its door picks it up.
    DiamondPlacer* placer = Piece(2)->gameObject()->GetComponentInChildren<DiamondPlacer>();
    ASSERT_NE(placer, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !placer->allPuckDiamondInPlace.empty(); }, 60 * 70));
    Walk({{D::Down, Plan().bridges[2].buyCell}, {D::Down, Plan().habitats[6].junction},
          {D::Down, Plan().habitats[4].junction}, {D::Down, Plan().bridges[1].buyCell},
          {D::Down, Plan().habitats[2].junction}, {D::Down, Plan().habitats[0].junction},
          {D::Left, Plan().habitats[0].door}});
    EXPECT_GT(Diamonds(), 75);
    EXPECT_TRUE(placer->allPuckDiamondInPlace.empty());

    // The saves read back through the codec hold all of it.
    ZooMapExtensionsInFile saved;
    ASSERT_TRUE(SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").TryRead(saved));
    EXPECT_EQ(std::vector<int32_t>(saved.unlockedExtensions.begin(), saved.unlockedExtensions.end()),
              (std::vector<int32_t>{1, 15, 5, 2, 3, 16}));
    ASSERT_EQ(saved.allZooExtensions.size(), 2u);
    const ZooExtentionData& cows = saved.allZooExtensions[0];
    EXPECT_EQ(cows.idExtensions, 2);
    EXPECT_EQ(cows.levelHabitat, 1);
    EXPECT_EQ(cows.animalType, AnimalType::Cow);
    EXPECT_EQ(cows.numberOfAnimals, 1);
    EXPECT_EQ(saved.allZooExtensions[1].animalType, AnimalType::none);
    CentralIslandDataInFile waiting;
    ASSERT_TRUE(SaveFile<CentralIslandDataInFile>("/centralIslandData.dat").TryRead(waiting));
    EXPECT_TRUE(waiting.animalVariationSerializable.empty());
}

TEST_F(ZooWalk, TheGardensFishThrowsDiamondsOntoCellsTheCharacterSweeps) {
    Seed({5}, {}, {});
    EnterZoo(30, 0);
    auto* spawner = FindObjectOfType<SpawnDiamondsOnSlots>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !spawner->allPuckDiamondInPlace.empty(); }, 60 * 8));
    const Ref<PuckDiamond> pile = spawner->allPuckDiamondInPlace.front();
    const glm::vec3 p = pile->transform().position();
    const ZooCell cell{static_cast<int>(std::lround(p.x)), static_cast<int>(std::floor(p.z))};
    EXPECT_NE(std::find(Plan().garden.begin(), Plan().garden.end(), cell), Plan().garden.end());
    // Every row of the garden, swept from its east side.
    Walk({{D::Right, Plan().gardenEntry}, {D::Right, {8, 2}}, {D::Up, {8, 3}}, {D::Left, {-5, 3}},
          {D::Down, Plan().freeAnimal}, {D::Right, Plan().gardenEntry}, {D::Right, {8, 2}}, {D::Down, {8, 1}},
          {D::Left, {-5, 1}}});
    EXPECT_GE(Diamonds(), 1);
    EXPECT_TRUE(std::find(spawner->allPuckDiamondInPlace.begin(), spawner->allPuckDiamondInPlace.end(), pile) ==
                spawner->allPuckDiamondInPlace.end());
}

}  // namespace

// The animals move as the habitat's idle loop and its door ask: coming to the door of a habitat
// with cows makes them jump a second later, and on their own they turn, walk and eat.
TEST_F(ZooWalk, TheAnimalsJumpWhenTheCharacterComesToTheirDoorAndLiveOnTheirOwn) {
    ZooExtentionData cows;
    cows.idExtensions = 2;
    cows.levelHabitat = 1;
    cows.animalType = AnimalType::Cow;
    cows.numberOfAnimals = 2;
    cows.allAnimalsVariationsInThisHabitat = {{AnimalType::Cow, AnimalRarity::common, "Cow_Plain", 1},
                                              {AnimalType::Cow, AnimalRarity::rare, "Cow_Golden", 3}};
    Seed({1, 2}, {cows}, {});
    EnterZoo(30, 0);
    auto* habitat = Piece(2)->GetComponent<ZooHabitat>();
    ASSERT_EQ(habitat->allAnimalInThisHabitat.size(), 2u);
    // The look each copy shows, and how high above its rest it stands.
    std::vector<Ref<SceneObject>> looks;
    for (const auto& copy : habitat->allAnimalInThisHabitat)
        for (Transform* child : copy->transform.children())
            if (child->gameObject()->activeSelf()) looks.emplace_back(child->gameObject());
    ASSERT_EQ(looks.size(), 2u);
    auto highest = [&] {
        float y = 0;
        for (const auto& l : looks) y = std::max(y, l->transform.localPosition().y);
        return y;
    };
    auto watch = [&](double seconds, auto&& seen) {
        bool met = false;
        for (int i = 0; i < static_cast<int>(seconds * 60) && !met; ++i) {
            RunFrames(1);
            met = seen();
        }
        return met;
    };

    Walk({{D::Left, Plan().freeAnimal}, {D::Up, {-5, 8}}, {D::Right, Plan().bridges[0].buyCell},
          {D::Up, Plan().habitats[0].junction}});
    EXPECT_FALSE(watch(1.5, [&] { return highest() > 0.3f; })) << "they jump with nobody at the door";
    Walk({{D::Left, Plan().habitats[0].door}});
    EXPECT_TRUE(watch(2.0, [&] { return highest() > 0.5f; })) << "no jump at the door";
    // Left alone they walk with a waddle or dip their heads to eat within a dozen seconds.
    EXPECT_TRUE(watch(14, [&] {
        for (const auto& l : looks) {
            const glm::vec3 e = l->transform.localEulerAngles();
            const float roll = std::abs(std::remainder(e.z, 360.0f)), pitch = std::abs(std::remainder(e.x, 360.0f));
            if (roll > 3 || pitch > 10) return true;
        }
        return false;
    }));
}
