#include <gtest/gtest.h>

#include <string>

#include "ads/TimerInterstitial.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/ui/Button.h"
#include "runner/EndOfRun.h"
#include "runner/Player.h"

namespace {

// The game scene with its simulated ads answering by themselves (an ad stays up one second and a
// video pays at its end), played up to the first swipe of level 1.
class AdsInGameScene : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return !Shown("CanvasCover/PanelProtectionLag"); }, 600));
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        InputDriver::Swipe(SwipeDirection::Up);
        RunFrames(2);
        ASSERT_EQ(top(), "Game");
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    bool Shown(const char* path) { return world().Find(path) != nullptr; }
    void Fall() {
        RunSeconds(1);
        FindObjectOfType<EndOfRun>()->GameOver(0.4f);
        ASSERT_TRUE(RunUntil([&] { return top() == "Defeat"; }, 120));
    }
    ServiceDriver services;
};

TEST_F(AdsInGameScene, ADefeatIsRevivedByAVideo) {
    Fall();
    RunSeconds(5);
    ASSERT_TRUE(ClickByPath("CanvasDefeat/Panel/SaveMeButton"));
    EXPECT_EQ(top(), "Defeat");  // until the video has paid
    ASSERT_TRUE(RunUntil([&] { return top() == "Game"; }, 120));
    EXPECT_EQ(services.ads().rewardedShows, (std::vector<std::string>{"Revive_RV"}));
    EXPECT_NEAR(FindObjectOfType<TimerInterstitial>()->timeLeft, 20, 0.1);  // the revive restarts the gap
}

TEST_F(AdsInGameScene, WithoutAVideoTheReviveButtonWaitsAndAnAskShowsTheToast) {
    services.MakeRewardedAvailable(false);
    Fall();
    RunFrames(2);
    EXPECT_FALSE(world().Find("CanvasDefeat/Panel/SaveMeButton")->GetComponent<Button>()->interactable);
    GameManager::instance->ShowRV("Revive_RV");
    RunFrames(2);
    EXPECT_TRUE(Shown("CanvasNoVideo/NoAdsAvailablePopUp/NoVideoToast"));
    RunSeconds(3);
    EXPECT_EQ(top(), "Defeat");
}

// The level's end asks for the interstitial; it shows once 20 s have passed since the first swipe
// and the next level is loaded when it closes.
TEST_F(AdsInGameScene, TheNextLevelComesAfterAnInterstitialOnceTheCooldownIsOver) {
    for (double played : {5.0, 21.0}) {
        SCOPED_TRACE(played);
        if (played > 20) {
            ASSERT_TRUE(RunUntil([&] { return !Shown("CanvasCover/PanelProtectionLag"); }, 600));
            ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
            InputDriver::Swipe(SwipeDirection::Up);
        }
        RunSeconds(played);
        const int loads = world().sceneLoadCount(), shows = services.ads().interstitialShows;
        GameManager::instance->InterstitialAndGoNextLevel();
        RunSeconds(0.6);
        if (played < 20) {
            EXPECT_EQ(services.ads().interstitialShows, shows);
            EXPECT_EQ(world().sceneLoadCount(), loads + 1);
            continue;
        }
        EXPECT_EQ(services.ads().interstitialShows, shows + 1);
        EXPECT_EQ(world().sceneLoadCount(), loads);
        ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 120));
        EXPECT_EQ(Data::instance->GetCurrentLevel(), 3);
    }
}

TEST_F(AdsInGameScene, ExtraPucksAtTheEndAreGrantedByAVideo) {
    FindObjectOfType<EndOfRun>()->ShowPopUpExtraPuckEndCoroutine();
    ASSERT_TRUE(RunUntil([&] { return Shown("CanvasGame/AddExtraPuckEndOffer/WatchVideo"); }, 120));
    ASSERT_TRUE(ClickByPath("CanvasGame/AddExtraPuckEndOffer/WatchVideo"));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("++++++++addExtraPuckEndAccepted!!!!"); }, 180));
    EXPECT_FALSE(Shown("CanvasGame/AddExtraPuckEndOffer"));
}

// With no video to show, the offer's video button is dimmed by its cover and takes no tap; the
// first check that finds a video (once a second) gives it back for the rest of the scene.
TEST_F(AdsInGameScene, AVideoButtonWaitsUnderItsCoverUntilAVideoIsThere) {
    constexpr const char* kWatch = "CanvasGame/AddExtraPuckEndOffer/WatchVideo";
    services.MakeRewardedAvailable(false);
    FindObjectOfType<EndOfRun>()->ShowPopUpExtraPuckEndCoroutine();
    ASSERT_TRUE(RunUntil([&] { return Shown(kWatch); }, 120));
    RunFrames(1);
    EXPECT_TRUE(Shown("CanvasGame/AddExtraPuckEndOffer/WatchVideo/NoVideoCover"));
    EXPECT_FALSE(ClickByPath(kWatch));
    services.MakeRewardedAvailable();
    RunSeconds(1.1);
    EXPECT_FALSE(Shown("CanvasGame/AddExtraPuckEndOffer/WatchVideo/NoVideoCover"));
    services.MakeRewardedAvailable(false);
    RunSeconds(1.1);
    EXPECT_FALSE(Shown("CanvasGame/AddExtraPuckEndOffer/WatchVideo/NoVideoCover"));
    services.MakeRewardedAvailable();
    ASSERT_TRUE(ClickByPath(kWatch));
    ASSERT_TRUE(RunUntil([&] { return log.Contains("++++++++addExtraPuckEndAccepted!!!!"); }, 180));
}

}  // namespace
