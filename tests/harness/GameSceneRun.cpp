/*
 * Puts a test into a known screen of the game scene and reads back what that screen shows. Save
 * files are written first and the scene is loaded after them, since LoadGame and EnterZoo both go
 * through LoadScene; frames are then stepped until the wanted state is on top or a frame limit
 * runs out. A test that seeds the zoo therefore calls SeedZoo before EnterZoo. The remaining
 * methods look objects up afresh on each call and keep no pointers.
 */
#include "harness/GameSceneRun.h"

#include "content/Content.h"
#include "flow/AState.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Text.h"
#include "zoo/CentralIslandDataInFile.h"
#include "zoo/ZooMap.h"
#include "zoo/ZooMapExtensionsInFile.h"
#include "zoo/ZooMapManager.h"

void GameSceneRun::LoadScene() {
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
}

// A failed ASSERT leaves only this helper, not the test that called it, so the test body still
// runs on after a failed load.
void GameSceneRun::LoadGame(int level) {
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = level;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    LoadScene();
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
}

void GameSceneRun::SeedZoo(std::vector<int32_t> unlocked, std::vector<ZooExtentionData> habitats,
                           std::vector<AnimalVariationSerializable> waiting) {
    ZooMapExtensionsInFile f;
    f.unlockedExtensions.assign(unlocked.begin(), unlocked.end());
    f.allZooExtensions.assign(habitats.begin(), habitats.end());
    ASSERT_TRUE(SaveFile<ZooMapExtensionsInFile>("/zooExtentions.dat").Save(f));
    CentralIslandDataInFile w;
    w.animalVariationSerializable.assign(waiting.begin(), waiting.end());
    ASSERT_TRUE(SaveFile<CentralIslandDataInFile>("/centralIslandData.dat").Save(w));
}

void GameSceneRun::EnterZoo(int level, int diamonds) {
    LoadScene();
    ASSERT_TRUE(RunUntil([&] { return top() == "Menu"; }, 900));
    GameManager::instance->GoToZooMap();
    ASSERT_TRUE(RunUntil([&] { return top() == "ZooMap" && Manager(); }, 900));
    RunSeconds(1.5);  // past the map's start
    // Level and diamonds go into the live objects, not into a save, so whatever the map read
    // during its start saw the earlier values.
    Data::instance->variableLevel->value = level;
    DiamondsData::instance->numberOfDiamonds = diamonds;
}

std::string GameSceneRun::top() {
    GameStateController* c = GameStateController::instance();
    AState* s = c ? c->topState() : nullptr;
    return s ? s->GetName() : "";
}

bool GameSceneRun::CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }

bool GameSceneRun::Shown(const char* path) { return world().Find(path) != nullptr; }

// A missing object, an object with no Text and an empty text all give "", so a test that expects
// "" should also check Shown.
std::string GameSceneRun::TextAt(const char* path) {
    SceneObject* o = world().Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "";
}

// Solve and Best clear the log, so after either of them the count begins at zero.
int GameSceneRun::BuiltLevels() { return log.Count("LEVELBUILDER -------OnLevelBuilderComplete-------"); }

ZooMapManager* GameSceneRun::Manager() { return FindObjectOfType<ZooMapManager>(); }
ZooMap* GameSceneRun::Map() { return FindObjectOfType<ZooMap>(); }
MapExtensions* GameSceneRun::Piece(int id) { return Map()->ReturnMapExtentionWithId(id); }
int GameSceneRun::Diamonds() { return DiamondsData::instance->numberOfDiamonds; }
