// The zoo map: restore from the saves, the start with a freed animal, the zoo state, its
// interstitial timer, and the habitat's corners.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/InterstitialManager.h"
#include "ads/RVManager.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/services/SimAnalytics.h"
#include "platform/render/Camera.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"
#include "runner/CamOffsetterZoo.h"
#include "runner/Player.h"
#include "zoo/Animal.h"
#include "zoo/CageInZooMap.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/Decoration.h"
#include "zoo/EvolutionHabitat.h"
#include "zoo/HabitatDecorations.h"
#include "zoo/HabitatDecorationsInFile.h"
#include "zoo/MapExtensions.h"
#include "zoo/TimerInterstitialZooMap.h"
#include "zoo/UiNewAnimal.h"
#include "zoo/ZooCentralIsland.h"
#include "zoo/ZooCentralIslandData.h"
#include "zoo/ZooHabitat.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapExtensionsInFile.h"
#include "zoo/ZooMapState.h"

namespace {

AnimalVariationSerializable Look(AnimalType t, const std::string& name) {
    return {t, AnimalRarity::common, name, 1};
}

ZooExtentionData Habitat(int id, int level, AnimalType t, std::vector<AnimalVariationSerializable> animals,
                         int count = -1) {
    ZooExtentionData r;
    r.idExtensions = id;
    r.levelHabitat = level;
    r.animalType = t;
    r.numberOfAnimals = count < 0 ? static_cast<int>(animals.size()) : count;
    r.allAnimalsVariationsInThisHabitat.assign(animals.begin(), animals.end());
    return r;
}

// The game scene loaded into the zoo map, on saves written beforehand.
class ZooMapScene : public AppRun {
protected:
    void SeedMap(std::vector<int32_t> unlocked, std::vector<ZooExtentionData> habitats) {
        ZooMapExtensionsInFile f;
        f.unlockedExtensions.assign(unlocked.begin(), unlocked.end());
        f.allZooExtensions.assign(habitats.begin(), habitats.end());
        ASSERT_TRUE(SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").Save(f));
    }
    void SeedWaiting(std::vector<AnimalVariationSerializable> animals) {
        CentralIslandDataInFile f;
        f.animalVariationSerializable.assign(animals.begin(), animals.end());
        ASSERT_TRUE(SaveFile<CentralIslandDataInFile>("/centralIslandData.dat").Save(f));
    }
    // Home first, then the zoo map as the home screen's button opens it; `newAnimal` as if a
    // level had just freed one.
    void LoadZoo(bool newAnimal = false) {
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return Top() == "Menu"; }, 900));
        if (newAnimal) ZooCentralIslandData::instance->thereIsANewAnimal = true;
        GameManager::instance->GoToZooMap();
        ASSERT_TRUE(RunUntil([&] { return Map() != nullptr; }, 900));
    }
    void EnterZoo(bool newAnimal = false) {
        LoadZoo(newAnimal);
        ASSERT_TRUE(RunUntil([&] { return Top() == "ZooMap"; }, 900));
    }
    std::string Top() {
        GameStateController* c = GameStateController::instance();
        return c && c->topState() ? c->topState()->GetName() : "";
    }
    ZooMap* Map() { return FindObjectOfType<ZooMap>(); }
    MapExtensions* Piece(int id) { return Map()->ReturnMapExtentionWithId(id); }
    ZooHabitat* HabitatOf(int id) { return Piece(id)->GetComponent<ZooHabitat>(); }
    int ActiveLook(ZooHabitat* h) {
        int shown = -1;
        for (size_t i = 0; i < h->evolutions.size(); ++i)
            if (h->evolutions[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two looks shown";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    std::multiset<std::string> Copies(ZooHabitat* h) {
        std::multiset<std::string> names;
        for (const auto& a : h->allAnimalInThisHabitat)
            if (a && a->activeSelf()) names.insert(a->GetComponent<Animal>()->animalNameChosen);
        return names;
    }
    std::vector<Ref<SceneObject>> Boats() { return Map()->zooCentralIsland->allCagesOnIsland; }
    SimAnalytics& Analytics() { return static_cast<SimAnalytics&>(Services::analytics()); }
    ServiceDriver services;
};

TEST_F(ZooMapScene, RestoresPiecesLevelsAnimalsDecorationsAndBoats) {
    SeedMap({1, 2}, {Habitat(2, 1, AnimalType::Cow,
                             {Look(AnimalType::Cow, "Cow_Plain"), Look(AnimalType::Cow, "Cow_Golden")})});
    HabitatDecorationsInFile decorations;
    decorations.allDecorations.push_back({2, "Rocks"});
    ASSERT_TRUE(SaveFile<HabitatDecorationsInFile>("/HabitatDecorationsData.dat").Save(decorations));
    SeedWaiting({Look(AnimalType::Pig, "Pig_Plain"), Look(AnimalType::Goat, "Goat_Spotted"),
                 Look(AnimalType::Horse, "Horse_Plain")});
    EnterZoo();

    for (int id : {1, 2, 3, 4, 5}) {
        const bool bought = id <= 2;
        MapExtensions* p = Piece(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->is_unlocked, bought) << id;
        EXPECT_EQ(p->unlockedExtention->activeSelf(), bought) << id;
        EXPECT_EQ(p->lockedExtention->activeSelf(), !bought) << id;
    }
    EXPECT_EQ(Map()->GetNumberOfHabitats(), 1);
    EXPECT_EQ(Map()->GetNumberOfBridges(), 0);  // the bridge is a free one
    ZooHabitat* h = HabitatOf(2);
    EXPECT_EQ(ActiveLook(h), 1);
    EXPECT_EQ(Copies(h), (std::multiset<std::string>{"Cow_Golden", "Cow_Plain"}));
    for (const auto& d : h->habitatDecorations->allDecorations)
        EXPECT_EQ(d->gameObject()->activeSelf(), d->nameDecoration == "Rocks") << d->nameDecoration;

    const auto boats = Boats();
    ASSERT_EQ(boats.size(), 3u);
    const glm::vec3 first = Map()->zooCentralIsland->positionFirstCage->transform.position();
    const AnimalType kinds[] = {AnimalType::Pig, AnimalType::Goat, AnimalType::Horse};
    for (size_t i = 0; i < 3; ++i) {
        const glm::vec3 p = boats[i]->transform.position();
        EXPECT_NEAR(glm::distance(p, first + glm::vec3(0, 0, 3.5f * static_cast<float>(i))), 0, 1e-4f) << i;
        EXPECT_EQ(boats[i]->GetComponent<CageInZooMap>()->animalTypeChoosen, kinds[i]);
    }
    // Without a new animal the badge stays parked.
    EXPECT_EQ(FindObjectOfType<UiNewAnimal>()->transform().position(), UiNewAnimal::kParked);

    // Restoring again leaves one set of copies and boats.
    Map()->UpdateMap();
    Map()->UpdateMap();
    RunFrames(1);
    EXPECT_EQ(Copies(h).size(), 2u);
    size_t live = 0;
    for (const auto& a : h->allAnimalInThisHabitat) live += a ? 1 : 0;
    EXPECT_EQ(live, 2u);
    EXPECT_EQ(Boats().size(), 3u);
    EXPECT_EQ(world().FindObjectsOfType<CageInZooMap>().size(), 3u);
}

// Many waiting animals: the boats fill the dock by the central island, then queue in rows further
// out to sea, never north past the island and never one on another.
TEST_F(ZooMapScene, ManyWaitingAnimalsQueueByTheIsland) {
    std::vector<AnimalVariationSerializable> waiting(8, Look(AnimalType::Pig, "Pig_Plain"));
    SeedWaiting(waiting);
    EnterZoo();
    const auto boats = Boats();
    ASSERT_EQ(boats.size(), 8u);
    const glm::vec3 first = Map()->zooCentralIsland->positionFirstCage->transform.position();
    for (size_t i = 0; i < boats.size(); ++i) {
        const glm::vec3 p = boats[i]->transform.position();
        EXPECT_GE(p.z, first.z - 1e-4f) << i;
        EXPECT_LE(p.z, first.z + 2 * 3.5f + 1e-4f) << i;  // the island's west shore
        EXPECT_LE(p.x, first.x + 1e-4f) << i;             // out to sea, away from the island
        for (size_t j = 0; j < i; ++j) {
            const glm::vec3 d = glm::abs(p - boats[j]->transform.position());
            EXPECT_TRUE(d.x >= 2.2f || d.z >= 3.0f) << i << " on " << j;
        }
    }
}

TEST_F(ZooMapScene, ADamagedSaveShowsWhatItCan) {
    // Level beyond the looks; an unlocked habitat with no record; a species the file does not know;
    // a habitat claiming animals it does not list.
    ZooExtentionData unknown = Habitat(4, 0, static_cast<AnimalType>(99), {}, 2);
    SeedMap({2, 3, 4, 77}, {Habitat(2, 9, AnimalType::Cow, {Look(AnimalType::Cow, "Cow_Plain")}), unknown});
    EnterZoo();

    EXPECT_EQ(ActiveLook(HabitatOf(2)), 2);  // the last look
    EXPECT_EQ(Copies(HabitatOf(2)).size(), 1u);
    for (int id : {3, 4}) {
        EXPECT_TRUE(Piece(id)->is_unlocked) << id;
        EXPECT_EQ(ActiveLook(HabitatOf(id)), 0) << id;
        EXPECT_TRUE(Copies(HabitatOf(id)).empty()) << id;
    }
    EXPECT_EQ(Top(), "ZooMap");
}

// A freed animal with no habitat for it: the camera looks at its boat for 2 s, then the hint shows.
TEST_F(ZooMapScene, ANewAnimalWithoutHabitatIsShownOnItsBoat) {
    SeedWaiting({Look(AnimalType::Pig, "Pig_Plain"), Look(AnimalType::Goat, "Goat_Spotted")});
    int okToSpawn = 0;
    ZooMap::OnZooMapOkToSpawnIdleDiamonds.Add([&] { ++okToSpawn; });
    LoadZoo(true);
    ZooMap* map = Map();
    ASSERT_TRUE(RunUntil([&] { return map->cameraZooMap->activeSelf(); }, 10));
    const double shotStart = Time::time;
    const glm::vec3 boat = Boats().back()->transform.position();
    EXPECT_NEAR(glm::distance(map->cameraZooMap->transform.position(), boat + glm::vec3(0, 9, -9)), 0, 1e-4f);
    EXPECT_FALSE(map->hintUi->activeSelf());
    // The badge is over the newest animal.
    const glm::vec3 badge = FindObjectOfType<UiNewAnimal>()->transform().position();
    EXPECT_NEAR(badge.x, boat.x, 1e-4f);
    EXPECT_NEAR(badge.z, boat.z, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return !map->cameraZooMap->activeSelf(); }, 200));
    EXPECT_NEAR(Time::time - shotStart, 2.0, 2 * kFrame);
    EXPECT_TRUE(map->hintUi->activeSelf());
    EXPECT_FALSE(ZooCentralIslandData::instance->thereIsANewAnimal);
    EXPECT_EQ(okToSpawn, 1);

    // The state comes later, yet still greets the animal.
    ASSERT_TRUE(RunUntil([&] { return Top() == "ZooMap"; }, 900));
    EXPECT_TRUE(world().Find("CanvasZooMap/NewAnimalPanel"));
    ASSERT_TRUE(ClickByPath("CanvasZooMap/NewAnimalPanel/OkButton"));
    EXPECT_FALSE(world().Find("CanvasZooMap/NewAnimalPanel"));
}

// A free habitat is claimed for the newest animal's species, and the claim is saved.
TEST_F(ZooMapScene, ANewAnimalClaimsAFreeHabitat) {
    SeedMap({2}, {Habitat(2, 0, AnimalType::none, {})});
    SeedWaiting({Look(AnimalType::Horse, "Horse_Plain"), Look(AnimalType::Cow, "Cow_Plain")});
    LoadZoo(true);
    bool fromStart = false;
    Map()->checkIfOneAnimalIsWaitingAndHecouldGoToOneIsland = [&](bool s) { fromStart = s; };
    RunFrames(3);
    EXPECT_TRUE(fromStart);
    ZooMapExtensionsInFile f;
    ASSERT_TRUE(SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").TryRead(f, nullptr));
    ASSERT_EQ(f.allZooExtensions.size(), 1u);
    EXPECT_EQ(f.allZooExtensions[0].animalType, AnimalType::Cow);
    EXPECT_FALSE(Map()->cameraZooMap->activeSelf());
}

TEST_F(ZooMapScene, TheHomeButtonOpensTheVisitWhichStartsSwipesAndEndsHome) {
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 5;  // the zoo is open after level 4
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    // The loading cover takes every touch until it is gone.
    ASSERT_TRUE(RunUntil([&] { return Top() == "Menu" && !world().Find("CanvasCover/PanelProtectionLag"); }, 900));
    ASSERT_TRUE(ClickByPath("CanvasMenu/ZooMapButton"));
    ASSERT_TRUE(RunUntil([&] { return Top() == "ZooMap"; }, 900));
    EXPECT_FALSE(world().Find("CanvasZooMap/NewAnimalPanel"));
    EXPECT_TRUE(FindObjectOfType<Player>()->swipeAllow);
    EXPECT_EQ(Analytics().Count("timerGAZooMap"), 1);
    // The value of the zoo-map interstitial flag after the SDK is ready leaves the timer off.
    EXPECT_FALSE(FindObjectOfType<TimerInterstitialZooMap>()->timerInterstitialEnable);

    RunSeconds(3);
    ASSERT_TRUE(ClickByPath("CanvasZooMap/LeaveButton"));
    const auto& last = Analytics().records.back();
    EXPECT_EQ(last.name, "ZooMapTimer");
    ASSERT_EQ(last.values.count("value"), 1u);
    EXPECT_NEAR(std::stof(last.values.at("value")), 3.0f, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return Top() == "Menu" && !Map(); }, 900));
    EXPECT_FALSE(Data::instance->isZooMap);
}

// On the map the camera takes the map's own pose (cam_PosRot_ZooMap) and, with the character at
// the start of the central island, the map's dolly offset from the trigger there (CamOffsetterZoo).
TEST_F(ZooMapScene, TheCameraTakesTheMapsPoseAndDollyOffset) {
    EnterZoo();
    CamMover* mover = CamMover::OfMainCamera();
    ASSERT_NE(mover, nullptr);
    ASSERT_TRUE(mover->cam_PosRot_ZooMap && mover->xAxisObject);
    EXPECT_TRUE(mover->preventXLock);
    const glm::quat want = mover->cam_PosRot_ZooMap->transform.rotation();
    EXPECT_GT(std::abs(glm::dot(mover->xAxisObject->transform.rotation(), want)), 0.9999f);
    const CamOffsetterZoo* zone = FindObjectOfType<CamOffsetterZoo>();
    ASSERT_NE(zone, nullptr);
    RunSeconds(1);
    const CamLocalZMover* dolly = Camera::main()->GetComponent<CamLocalZMover>();
    ASSERT_NE(dolly, nullptr);
    EXPECT_FLOAT_EQ(dolly->patternOffsetZ, zone->camOffset);
    EXPECT_NE(zone->camOffset, 0.0f);
}

bool InternetPopUp() {
    return World::Get().Find("CanvasZooMap/PopUpInternet") != nullptr;
}

TEST_F(ZooMapScene, TheNetworkCheckFollowsTheNetwork) {
    EnterZoo();
    auto* state = FindObjectOfType<ZooMapState>();
    state->Enter(nullptr);  // a second visit start does not start a second check
    services.SetNetwork(Reachability::NotReachable);
    RunSeconds(2.1);
    EXPECT_TRUE(InternetPopUp());
    EXPECT_FALSE(world().Find("DirectionSwipe"));
    services.SetNetwork(Reachability::ViaLocalArea);
    RunSeconds(2.1);
    EXPECT_FALSE(InternetPopUp());
    EXPECT_TRUE(world().Find("DirectionSwipe"));
}

// With the flag off, or ads removed, there is no check at all.
TEST_F(ZooMapScene, NoNetworkCheckWhenOffOrAdsRemoved) {
    for (bool adsRemoved : {false, true}) {
        SCOPED_TRACE(adsRemoved ? "ads removed" : "flag off");
        LoadZoo();
        if (adsRemoved)
            services.SetLegacyOwned("noads");
        else
            AdsManager::instance->ABTestBlockIFNoInternet = false;
        ASSERT_TRUE(RunUntil([&] { return Top() == "ZooMap"; }, 900));
        services.SetNetwork(Reachability::NotReachable);
        RunSeconds(4.5);
        EXPECT_FALSE(InternetPopUp());
        services.SetNetwork(Reachability::ViaLocalArea);
        GameManager::instance->GoToMenuAfterZooMap();
        RunFrames(2);
    }
}

// The zoo-map interstitial timer on its own.
class ZooInterstitialTimer : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        timer = world().CreateObject("Timer")->AddComponent<TimerInterstitialZooMap>();
        RunFrames(1);
    }
    bool Asked() const {
        return !timer->timerIsRunning && timer->timeRemaining == TimerInterstitialZooMap::kIdle;
    }
    TimerInterstitialZooMap* timer = nullptr;
};

TEST_F(ZooInterstitialTimer, PeriodByFlag) {
    const struct {
        int flag;
        float period;
    } cases[] = {{0, 1e9f}, {1, 55}, {2, 45}, {3, 65}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(TimerInterstitialZooMap::PeriodFor(c.flag), c.period) << c.flag;
    // With no flag set (0) the timer is off, whatever the events say.
    EXPECT_FALSE(timer->timerInterstitialEnable);
    RVManager::OnRVWatched.Raise();
    InterstitialManager::OnNoInterstitialAvailable.Raise();
    RunSeconds(70);
    EXPECT_FALSE(Asked());
}

TEST_F(ZooInterstitialTimer, AsksEachPeriodRetriesAndPausesForVideos) {
    timer->timerInterstitialEnable = true;
    timer->timerTimeForThisSession = 55;
    timer->StartTimer(55);
    RunSeconds(54.9);
    EXPECT_FALSE(Asked());
    RunSeconds(0.2);
    EXPECT_TRUE(Asked());

    InterstitialManager::OnNoInterstitialAvailable.Raise();
    EXPECT_EQ(timer->timeRemaining, 10);
    RunSeconds(10.1);
    EXPECT_TRUE(Asked());

    InterstitialManager::OnFinishingInterstitialInZooMap.Raise();
    EXPECT_EQ(timer->timeRemaining, 55);
    RVManager::OnRVIsGoingToBeWatch.Raise();
    RunSeconds(100);
    EXPECT_FALSE(Asked());
    RVManager::OnRVWatched.Raise();
    EXPECT_TRUE(timer->timerIsRunning);
    EXPECT_EQ(timer->timeRemaining, 55);
    RunSeconds(55.1);
    EXPECT_TRUE(Asked());
}

using HabitatCorners = AppRun;

TEST_F(HabitatCorners, TheNearestCornerKeepsTheCharactersHeightAndTheFirstOfATieWins) {
    auto* look = world().CreateObject("Look")->AddComponent<EvolutionHabitat>();
    for (glm::vec3 p :
         {glm::vec3(2, 0, 0), glm::vec3(-2, 0, 0), glm::vec3(0, 0, 5), glm::vec3(0, 0, -2.5f)}) {
        SceneObject* c = world().CreateObject("Corner");
        c->transform.SetPosition(p);
        look->fourCorners.emplace_back(c);
    }
    SceneObject* player = world().CreateObject("Player");
    const struct {
        glm::vec3 player, expected;
    } cases[] = {
        {{0, 3, 0}, {2, 3, 0}},       // (2,0,0) and (-2,0,0) tie: the first listed
        {{0, 3, -2}, {0, 3, -2.5f}},  // distance in three dimensions, height kept
        {{-1.9f, 0, 4}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        player->transform.SetPosition(c.player);
        EXPECT_EQ(look->ReturnClosestPosition(player->transform), c.expected);
    }
}

}  // namespace
