// What follows a won level in the game scene, as a player meets it through taps.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/RectTransform.h"

namespace {

using VictoryRoad = AppRun;

// Levels ending in 6 go straight on to the next level: no popup opens between.
TEST_F(VictoryRoad, LevelsEndingInSixGoStraightOn) {
    for (int level : {6, 16}) {
        SCOPED_TRACE(level);
        // Both passes share one world, so each starts by clearing what the level before it left.
        world().Reset();
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        // The save must be on disk before the scene loads, since Data picks and reads its file as
        // it wakes.
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        const auto cover = [&] { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; };
        ASSERT_TRUE(RunUntil([&] { return !cover(); }, 600));
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        InputDriver::Swipe(SwipeDirection::Up);
        RunFrames(2);
        GameManager::instance->Victory();
        const char* tap = "CanvasVictory/PanelGeneral/TapToContinue";
        ASSERT_TRUE(RunUntil([&] { return world().Find(tap) != nullptr; }, 600));
        const glm::vec2 at = world().Find(tap)->GetComponent<RectTransform>()->CanvasRect().center();
        // The target can be found before it takes a tap, so the tap is tried again for up to 120
        // frames.
        ASSERT_TRUE(RunUntil([&] { return TapAt(at); }, 120));
        const int loads = world().sceneLoadCount();
        bool popup = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The state is sampled at each check and the flag stays set once raised, because a
                // popup that opened and closed before the load would be gone by the end. With no
                // controller or no state the name is empty, and that counts as a popup too.
                AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
                const std::string name = s ? s->GetName() : "";
                popup = popup || (name != "Victory" && name != "Menu" && name != "Game");
                return world().sceneLoadCount() > loads;
            },
            600));
        EXPECT_FALSE(popup);
        RunFrames(2);
        // Winning level 6 must leave the player on 7, and 16 on 17.
        EXPECT_EQ(Data::instance->GetCurrentLevel(), level + 1);
    }
}

}  // namespace
