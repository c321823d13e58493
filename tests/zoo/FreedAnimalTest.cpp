#include <gtest/gtest.h>

#include <algorithm>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/KeysDataInFile.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "platform/ui/Text.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "screens/VictoryState.h"
#include "zoo/Animal.h"
#include "zoo/AnimalNames.h"
#include "zoo/AnimalsCage.h"
#include "zoo/CageInZooMap.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/TimeDataInFile.h"
#include "zoo/TimerData.h"
#include "zoo/ZooCentralIsland.h"
#include "zoo/ZooCentralIslandData.h"

namespace {

// The game scene at a chosen level, with keys in the wallet.
class FreedAnimal : public AppRun {
protected:
    void Start(int level, int keys) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        ASSERT_TRUE(SaveFile<KeysDataInFile>("/keysdata.dat").Save({keys}));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return Built(); }, 600));
    }
    bool Built() { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }
    // The run ends perfectly in the cage room: the victory screen runs the rescue.
    void WinPerfectly(int score) {
        SharedInt::Get("scoreLevelVariable").value = score;
        Player* player = FindObjectOfType<Player>();
        player->perfectEnd = true;
        player->multiplicatorVictory = 5;
        GameStateController::instance()->SwitchState("Victory");
    }
    bool Shown(const char* path) { return world().Find(path) != nullptr; }
    static constexpr const char* kPanel = "CanvasVictory/PanelGeneral/UnlockAnimalPanel";
    static constexpr const char* kOpen = "CanvasVictory/PanelGeneral/UnlockAnimalPanel/OpenLocks";
    static constexpr const char* kVideo = "CanvasVictory/PanelGeneral/UnlockAnimalPanel/OpenCageVideo";
    static constexpr const char* kLeave = "CanvasVictory/PanelGeneral/UnlockAnimalPanel/LeaveItHere";
    ServiceDriver services;
};

}  // namespace

TEST_F(FreedAnimal, OnlyAnAnimalLevelEndsInACage) {
    Start(5, 0);
    EXPECT_FALSE(FindObjectOfType<LevelBuilder>()->isAnimalLevel);
    EXPECT_EQ(FindObjectOfType<AnimalsCage>(), nullptr);
}

// Level 4, the first animal level: its cage holds the first species; keys open it and the animal
// waits on the central island, still new when the next scene (the zoo map's) starts.
TEST_F(FreedAnimal, KeysFreeTheAnimalWhichWaitsOnTheIslandAcrossTheSceneLoad) {
    Start(4, 5);
    ASSERT_TRUE(FindObjectOfType<LevelBuilder>()->isAnimalLevel);
    AnimalsCage* cage = FindObjectOfType<AnimalsCage>();
    ASSERT_TRUE(cage);
    ASSERT_TRUE(cage->animalChosen);
    EXPECT_EQ(cage->animalChosen->animalType, AnimalType::Cow);
    const int locks = cage->numberOfLockToUnlock;
    ASSERT_GE(locks, 1);
    for (int i = 0; i < locks; ++i) cage->UnlockOneLock();
    EXPECT_TRUE(cage->IsOpen());
    EXPECT_EQ(KeysData::instance->numberOfKeys, 5 - locks);

    ZooCentralIslandData* island = ZooCentralIslandData::instance.get();
    ASSERT_TRUE(island);
    EXPECT_TRUE(island->thereIsANewAnimal);
    const AnimalVariationSerializable freed{AnimalType::Cow, AnimalRarity::common, cage->animalName, locks};
    world().LoadScene(content::kGameScene);
    RunFrames(2);
    EXPECT_EQ(ZooCentralIslandData::instance.get(), island);
    EXPECT_TRUE(island->thereIsANewAnimal);
    EXPECT_EQ(world().FindObjectsOfType<ZooCentralIslandData>().size(), 1u);
    ASSERT_EQ(island->allAnimalsVariations.size(), 1u);
    EXPECT_EQ(*island->allAnimalsVariations[0], freed);
    CentralIslandDataInFile file;
    ASSERT_TRUE(SaveFile<CentralIslandDataInFile>("/centralIslandData.dat").TryRead(file));
    EXPECT_EQ(file.animalVariationSerializable, nrbf::List<AnimalVariationSerializable>{freed});
}

TEST_F(FreedAnimal, LeavingTheZooMapForTheHomeScreenResetsTheReferenceMoment) {
    Start(3, 0);
    Clock::Advance(500);
    GameManager::instance->GoToMenuAfterZooMap();
    TimeDataInFile t;
    ASSERT_TRUE(SaveFile<TimeDataInFile>("/timeData.dat").TryRead(t));
    EXPECT_EQ(t.savedTimeData, Clock::DateText(kStartTicks + 500 * Clock::kTicksPerSecond));
}

// The first animal level with keys enough: the panel shows the animal, offers no leaving, the keys
// open the locks 0.35 s apart and the next scene opens on the zoo map with the animal on its boat.
TEST_F(FreedAnimal, TheVictoryScreenOpensTheLocksWithKeysAndSendsTheNextSceneToTheZoo) {
    Start(4, 5);
    AnimalsCage* cage = FindObjectOfType<AnimalsCage>();
    ASSERT_TRUE(cage);
    const int locks = cage->numberOfLockToUnlock;
    WinPerfectly(200);
    RunSeconds(0.6);
    const std::string freed = cage->animalName;
    EXPECT_TRUE(Shown("CanvasVictory/PanelGeneral/AnimalUI"));
    // The player reads the look's title, not the look's own name.
    const std::string title = FindObjectOfType<VictoryState>()->animalNameText->text;
    EXPECT_EQ(title, animal_names::LookTitle(AnimalType::Cow, cage->animalName, false));
    EXPECT_NE(title.find("COW"), std::string::npos) << title;
    EXPECT_EQ(title.find('_'), std::string::npos) << title;
    EXPECT_TRUE(Shown("CanvasVictory/PanelGeneral/AnimalUI/COMMON"));
    EXPECT_FALSE(Shown("CanvasVictory/PanelGeneral/AnimalUI/RARE"));
    EXPECT_TRUE(Shown(kOpen));
    EXPECT_FALSE(Shown(kVideo));
    RunSeconds(2.5);
    EXPECT_FALSE(Shown(kLeave));  // not on the first animal level

    ASSERT_TRUE(ClickByPath(kOpen));
    ASSERT_TRUE(RunUntil([&] { return cage->IsOpen(); }, 120));
    EXPECT_EQ(KeysData::instance->numberOfKeys, 5 - locks);
    EXPECT_FALSE(Shown(kPanel));
    // Freed, the animal hops for joy in its open cage.
    SceneObject* look = nullptr;
    for (Transform* child : cage->animalChosen->transform().children())
        if (child->gameObject()->activeSelf()) look = child->gameObject();
    ASSERT_TRUE(look);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        highest = std::max(highest, look->transform.localPosition().y);
    }
    EXPECT_GT(highest, 0.2f);
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    EXPECT_TRUE(Data::instance->isZooMap);
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 5);
    ASSERT_TRUE(ZooCentralIslandData::instance);
    EXPECT_TRUE(ZooCentralIslandData::instance->thereIsANewAnimal);
    EXPECT_EQ(ZooCentralIslandData::instance->allAnimalsVariations.size(), 1u);
    ASSERT_TRUE(RunUntil([] { return GameStateController::instance()->topState()->GetName() == "ZooMap"; }, 900));
    const auto boats = FindObjectOfType<ZooCentralIsland>()->allCagesOnIsland;
    ASSERT_EQ(boats.size(), 1u);
    EXPECT_EQ(boats[0]->GetComponent<CageInZooMap>()->animalName, freed);
}

// Level 10's cage has three locks: one key opens one, the video is offered at once and leaving the
// animal 1.5 s later; leaving it moves on by the level's last digit with nothing freed.
TEST_F(FreedAnimal, OutOfKeysTheVideoAndThenLeavingAreOffered) {
    Start(10, 1);
    AnimalsCage* cage = FindObjectOfType<AnimalsCage>();
    ASSERT_TRUE(cage);
    ASSERT_EQ(cage->numberOfLockToUnlock, 3);
    WinPerfectly(100);
    RunSeconds(0.6);
    ASSERT_TRUE(ClickByPath(kOpen));
    EXPECT_EQ(cage->activeLocks.size(), 2u);
    EXPECT_EQ(KeysData::instance->numberOfKeys, 0);
    EXPECT_TRUE(Shown(kVideo));
    EXPECT_FALSE(Shown(kOpen));
    EXPECT_FALSE(Shown(kLeave));
    RunSeconds(1.55);
    ASSERT_TRUE(Shown(kLeave));
    services.MakeRewardedAvailable(false);
    ASSERT_TRUE(ClickByPath(kVideo));
    EXPECT_TRUE(log.Contains("Show RV = + OpenCage"));

    ASSERT_TRUE(ClickByPath(kLeave));
    EXPECT_FALSE(Shown(kPanel));
    FindObjectOfType<VictoryState>()->GoToVictoryMoneyPanel();  // a second ask pays nothing more
    ASSERT_TRUE(RunUntil([&] { return SharedInt::Get("scoreLevelVariable").value == 500; }, 300));
    EXPECT_EQ(SharedInt::Get("variableMoneyLevel").value, 10);
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* c = GameStateController::instance();
            return world().sceneLoadCount() > loads ||
                   (c && c->topState() && c->topState()->GetName() == "NewLevelBonusOffer");
        },
        600));
    EXPECT_FALSE(Data::instance->isZooMap);
    EXPECT_FALSE(cage->IsOpen());
    EXPECT_TRUE(ZooCentralIslandData::instance->allAnimalsVariations.empty());
}

// A watched video opens the rest of the cage without keys and the animal is freed.
TEST_F(FreedAnimal, TheVideoRewardFreesTheAnimalWithoutKeys) {
    Start(10, 0);
    AnimalsCage* cage = FindObjectOfType<AnimalsCage>();
    ASSERT_TRUE(cage);
    WinPerfectly(100);
    RunSeconds(0.6);
    EXPECT_TRUE(Shown(kVideo));
    EXPECT_FALSE(Shown(kOpen));
    ASSERT_TRUE(ClickByPath(kVideo));  // the simulated video plays for a second and rewards
    ASSERT_TRUE(RunUntil([&] { return cage->IsOpen(); }, 240));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(FindObjectOfType<VictoryState>()->justFreeOneanimal);
    EXPECT_EQ(ZooCentralIslandData::instance->allAnimalsVariations.size(), 1u);
    EXPECT_EQ(KeysData::instance->numberOfKeys, 0);
}

// The first animal level offers no leaving, but a player without keys for whom no video is
// available is not held at the cage.
TEST_F(FreedAnimal, WithoutKeysOnTheFirstAnimalLevelNoVideoStillLetsThePlayerGoOn) {
    Start(4, 0);
    WinPerfectly(100);
    RunSeconds(3);
    EXPECT_TRUE(Shown(kVideo));
    EXPECT_FALSE(Shown(kOpen));
    EXPECT_FALSE(Shown(kLeave));
    services.MakeRewardedAvailable(false);
    ASSERT_TRUE(ClickByPath(kVideo));
    RunSeconds(1.55);
    ASSERT_TRUE(ClickByPath(kLeave));
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 5);
    EXPECT_FALSE(Data::instance->isZooMap);
}

// Three locks and five keys: a lock every 0.35 s, then the cage opening plays 2.5 s before the
// score is counted.
TEST_F(FreedAnimal, KeysOpenTheLocks035SecondsApartAndTheCountWaitsForTheCage) {
    Start(10, 5);
    AnimalsCage* cage = FindObjectOfType<AnimalsCage>();
    ASSERT_TRUE(cage);
    ASSERT_EQ(cage->numberOfLockToUnlock, 3);
    WinPerfectly(100);
    RunSeconds(0.6);
    ASSERT_TRUE(ClickByPath(kOpen));
    EXPECT_EQ(cage->activeLocks.size(), 2u);
    RunSeconds(0.34);
    EXPECT_EQ(cage->activeLocks.size(), 2u);
    RunSeconds(0.02);
    EXPECT_EQ(cage->activeLocks.size(), 1u);
    RunSeconds(0.35);
    EXPECT_TRUE(cage->IsOpen());
    EXPECT_EQ(KeysData::instance->numberOfKeys, 2);
    RunSeconds(2.4);
    EXPECT_FALSE(Shown("CanvasVictory/PanelGeneral/LevelCompleted"));
    RunSeconds(0.15);
    EXPECT_TRUE(Shown("CanvasVictory/PanelGeneral/LevelCompleted"));
}
