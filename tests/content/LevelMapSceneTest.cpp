// The level map on the home screen of the game scene: its cells around the current level, the
// five dots of the level's block, and the collection button that opens the skin shop.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/SagaMap.h"

namespace {

using LevelMapScene = AppRun;

TEST_F(LevelMapScene, TheMapShowsTheLevelsAroundTheCurrentOneAndItsButtonOpensTheSkinShop) {
    PlayerData d = PlayerData::NewFile();
    d.bestLevelEver = 12;
    ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    RunSeconds(0.3);  // the map's scroll to the current cell

    SceneObject* content = world().Find("CanvasMenu/SagaMap/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::string numbers;
    for (Transform* c : content->transform.children())
        numbers += c->Find("Number")->gameObject()->GetComponent<Text>()->text + " ";
    EXPECT_EQ(numbers, "17 16 15 14 13 12 11 10 9 8 7 ");
    auto* map = world().Find("CanvasMenu/SagaMap")->GetComponent<SagaMapUI>();
    ASSERT_TRUE(map->_currentLevelSagaStage);
    // The current cell sits in the middle of the map's window.
    const Rect view = world().Find("CanvasMenu/SagaMap/Viewport")->GetComponent<RectTransform>()->CanvasRect();
    const Rect cell = map->_currentLevelSagaStage->_rectTransform->CanvasRect();
    EXPECT_NEAR(cell.center().y, view.center().y, 1.0f);

    const char* dots = "CanvasMenu/SagaMap/ProgressionLevelPanel/Dot";
    EXPECT_EQ(world().Find((std::string(dots) + "0/Text").c_str())->GetComponent<Text>()->text, "11");
    EXPECT_EQ(world().Find((std::string(dots) + "1").c_str())->GetComponent<Image>()->color,
              ProgressionLevelPanel::kCurrentDot);

    SceneObject* button = world().Find("CanvasMenu/SagaMap/PercentageCompletionButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transform.Find("Text")->gameObject()->GetComponent<Text>()->text, "3%");  // 1 of 34
    ASSERT_TRUE(TapAt(button->GetComponent<RectTransform>()->CanvasRect().center()));
    RunFrames(1);
    EXPECT_EQ(GameStateController::instance()->topState()->GetName(), "SkinShop");
}

}  // namespace
