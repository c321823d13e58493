#pragma once
// The real game scene for a test: loaded as the program loads it, on a save the test writes first
// (a level, or the zoo's pieces), with the few looks a screen test takes at it.
#include <string>
#include <vector>

#include "harness/LevelPlay.h"
#include "zoo/AnimalVariationSerializable.h"
#include "zoo/ZooExtentionData.h"

class MapExtensions;
class ZooMap;
class ZooMapManager;

class GameSceneRun : public LevelPlayRun {
protected:
    // The game scene on the save as it stands (none: a fresh start).
    void LoadScene();
    // A player save at `level` first, then the scene, until the loading cover lifts.
    void LoadGame(int level);
    // The zoo's saves: the pieces bought, the habitats, the animals waiting on the central island.
    void SeedZoo(std::vector<int32_t> unlocked, std::vector<ZooExtentionData> habitats,
                 std::vector<AnimalVariationSerializable> waiting = {});
    // The scene, the home screen, then the zoo map past its start, at a player level and diamonds.
    void EnterZoo(int level, int diamonds);

    // The name of the screen state on top ("" when none).
    std::string top();
    bool CoverUp();
    bool Shown(const char* path);
    std::string TextAt(const char* path);
    // How many levels the builder has built since the log was last cleared.
    int BuiltLevels();

    ZooMapManager* Manager();
    ZooMap* Map();
    MapExtensions* Piece(int id);
    int Diamonds();
};
