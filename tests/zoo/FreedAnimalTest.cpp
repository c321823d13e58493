#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/KeysData.h"
#include "flow/KeysDataInFile.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "runner/LevelBuilder.h"
#include "zoo/Animal.h"
#include "zoo/AnimalsCage.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/TimeDataInFile.h"
#include "zoo/TimerData.h"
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
