// The challenge selection screen in the game scene: opened from the home screen, the first
// challenge open on a new installation, closed back home.
#include <gtest/gtest.h>

#include "content/BossContent.h"
#include "content/Content.h"
#include "flow/GameStateController.h"
#include "harness/AppRun.h"
#include "harness/UiDriver.h"
#include "platform/ui/Button.h"
#include "runner/ChallengeSelectionButton.h"
#include "runner/CharacterWarrior.h"
#include "runner/Player.h"

namespace {

// Walks from the home screen into the challenge selection and back by tapping buttons by path, and
// checks the scene at each step. SetUp only loads the scene, so the test waits for the cover to go
// before its first tap. The name of the controller's top state tells which screen is open.
class ChallengeScreen : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
    }
    std::string top() {
        // With no controller or no state on its stack the name is empty, so a comparison fails
        // instead of following a null pointer.
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
};

TEST_F(ChallengeScreen, OpensFromHomeShowsChallengeZeroOpenAndClosesBackHome) {
    ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    ASSERT_NE(FindObjectOfType<Player>()->GetComponent<CharacterWarrior>(), nullptr);
    // The hint may or may not stand at home, so its presence is kept here and the last check asks
    // for the same again.
    const bool swipeHintAtHome = world().Find("DirectionSwipe") != nullptr;
    ASSERT_TRUE(ClickByPath("CanvasMenu/ChallengeButton"));
    RunFrames(1);
    EXPECT_EQ(top(), "ChallengeSelection");
    EXPECT_EQ(world().Find("DirectionSwipe"), nullptr);
    for (int i = 0; i < content::kChallengeButtons; ++i) {
        SceneObject* b = world().Find("CanvasChallengeSelection/ChallengeButtons/Challenge" + std::to_string(i));
        ASSERT_NE(b, nullptr) << i;
        // Challenge 0 must take taps and hide its lock; from 1 on the button refuses taps and
        // shows it.
        EXPECT_EQ(b->GetComponent<Button>()->interactable, i == 0) << i;
        EXPECT_EQ(b->GetComponent<ChallengeSelectionButton>()->skinLock->activeSelf(), i != 0) << i;
    }
    ASSERT_TRUE(ClickByPath("CanvasChallengeSelection/ChallengeButtons/Challenge0"));
    EXPECT_TRUE(log.Contains("index == 0"));
    ASSERT_TRUE(ClickByPath("CanvasChallengeSelection/CloseButton"));
    RunFrames(1);
    EXPECT_EQ(top(), "Menu");
    EXPECT_EQ(world().Find("CanvasChallengeSelection"), nullptr);
    EXPECT_EQ(world().Find("DirectionSwipe") != nullptr, swipeHintAtHome);
}

}  // namespace
