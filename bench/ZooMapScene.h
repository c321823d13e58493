#pragma once
// The zoo map at its fullest, for the zoo benchmarks: every bridge, habitat and the garden bought,
// each habitat at its top level with as many animals as it holds, and animals waiting on the
// boats; the game scene loaded on that save at level 70, its ZOO button tapped through the hit
// test, and the map played past its start.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/Content.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "platform/system/DataDir.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/TapCheck.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapExtensionsInFile.h"

namespace zoobench {

inline constexpr float kFrame = 1.0f / 60;

inline std::string TopState() {
    AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
    return s ? s->GetName() : "";
}

// A fresh data directory holding the full zoo; "" when none could be made.
inline std::string SeedFullZoo() {
    std::string dir = (std::filesystem::temp_directory_path() / "slidestack-zoo-XXXXXX").string();
    if (!::mkdtemp(dir.data())) return "";
    DataDir::Init(dir);
    Settings::InitInMemory();
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 70;
    // The habitats' ids in the plan's order, one species each, at their top level and full.
    const int habitats[] = {2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const AnimalType species[] = {AnimalType::Cow,      AnimalType::Pig,     AnimalType::Rabbit, AnimalType::Goat,
                                  AnimalType::Horse,    AnimalType::Alpaca,  AnimalType::Flamingo,
                                  AnimalType::Kangaroo, AnimalType::Turtle,  AnimalType::Giraffe,
                                  AnimalType::Gorilla,  AnimalType::Tiger};
    ZooMapExtensionsInFile zoo;
    zoo.unlockedExtensions = {1, 15, 16, 5};
    for (int i = 0; i < 12; ++i) {
        zoo.unlockedExtensions.push_back(habitats[i]);
        ZooExtentionData h;
        h.idExtensions = habitats[i];
        h.levelHabitat = 2;
        h.animalType = species[i];
        h.numberOfAnimals = h.ReturnMaxanimalForThisHabitatLevel(2);
        const std::string name = ToString(species[i]) + "_Plain";
        for (int k = 0; k < h.numberOfAnimals; ++k)
            h.allAnimalsVariationsInThisHabitat.push_back({species[i], AnimalRarity::common, name, 1});
        zoo.allZooExtensions.push_back(h);
    }
    CentralIslandDataInFile waiting;
    for (int k = 0; k < 6; ++k) waiting.animalVariationSerializable.push_back({AnimalType::Cow, AnimalRarity::rare, "Cow_Golden", 3});
    if (!SaveFile<PlayerData>("/data1113.dat").Save(d) || !SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").Save(zoo) ||
        !SaveFile<CentralIslandDataInFile>("/centralIslandData.dat").Save(waiting))
        return "";
    return dir;
}

// Loads the game scene, taps ZOO as a finger would and plays the map two seconds past its start;
// false when the map did not open.
inline bool EnterZooMap() {
    World& w = World::Get();
    Random::InitState(12345);
    Clock::SetFixed(Clock::ToTicks(2026, 12, 26, 10, 0, 0));
    content::RegisterScenes();
    w.LoadSceneNow(content::kGameScene);
    // The button shows on the home screen once the publisher SDK has answered, the cover lifted.
    auto ready = [&w] {
        SceneObject* zoo = w.Find("CanvasMenu/ZooMapButton");
        return TopState() == "Menu" && zoo && AimAt(*zoo).problem.empty();
    };
    for (int i = 0; i < 900 && !ready(); ++i) w.Frame(kFrame);
    if (!ready()) return false;
    const TapAim aim = AimAt(*w.Find("CanvasMenu/ZooMapButton"));
    Input::FeedPointer(aim.point, true);
    w.Frame(kFrame);
    Input::FeedPointer(aim.point, false);
    for (int i = 0; i < 900 && TopState() != "ZooMap"; ++i) w.Frame(kFrame);
    for (int i = 0; i < 120; ++i) w.Frame(kFrame);
    return TopState() == "ZooMap" && w.FindObjectOfType<ZooMap>() != nullptr;
}

inline void Finish(const std::string& dir) {
    World::Get().Reset();
    Clock::UseSystem();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The full zoo seeded and its map entered; its data directory, or "" (everything put away) when
// the map did not open.
inline std::string OpenFullZoo() {
    const std::string dir = SeedFullZoo();
    if (!dir.empty() && EnterZooMap()) return dir;
    Finish(dir);
    return "";
}

}  // namespace zoobench
