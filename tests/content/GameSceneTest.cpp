#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/save/SaveFile.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "screens/PanelProtectionLag.h"

namespace {

class GameScene : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }
    ServiceDriver services;
};

}  // namespace

TEST_F(GameScene, TheSceneStartsOnTheHomeScreenAndTheCoverLiftsOnceTheLevelIsBuilt) {
    EXPECT_EQ(top(), "Menu");
    EXPECT_TRUE(CoverUp());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    EXPECT_TRUE(log.Contains("LEVELBUILDER -------OnLevelBuilderComplete-------"));
    EXPECT_TRUE(FindObjectOfType<Player>()->swipeAllow);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(2);
    EXPECT_EQ(top(), "Game");
}
