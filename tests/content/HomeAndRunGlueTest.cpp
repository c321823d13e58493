// The glue of the home screen and the run as the game scene places it: the banner and the
// cross-promotion card with the no-ads purchase, the start-up step of the kept player data, the
// skip and replay buttons of the run, and the tap guard of the victory's continue.
#include <string>

#include <gtest/gtest.h>

#include "ads/AdsQualityTest.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/GameSceneRun.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Settings.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr const char* kPromo = "CanvasMenu/CrossPromo";
constexpr const char* kSkip = "CanvasGame/SkipLevelButton";
constexpr const char* kRetry = "CanvasGame/ReplayButton";
constexpr const char* kContinue = "CanvasVictory/PanelGeneral/TapToContinue";

class HomeAndRunGlue : public GameSceneRun {
protected:
    void Load(int level) { LoadGame(level); }
    void WaitForCover() { ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600)); }
    // PLAY, then one swipe up: the run is on and the character stands still.
    void StartRun() {
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        InputDriver::Swipe(SwipeDirection::Up);
        ASSERT_TRUE(RunUntil([&] { return top() == "Game"; }, 120));
    }
    ServiceDriver services;
};

TEST_F(HomeAndRunGlue, TheBannerAndThePromoCardShowUntilNoAdsIsBoughtAndStayGoneAfter) {
    Load(5);
    EXPECT_TRUE(services.ads().bannerVisible);
    EXPECT_EQ(services.ads().bannerDisplays, 1);
    ASSERT_TRUE(Shown(kPromo));
    ASSERT_TRUE(ClickByPath(kPromo));
    ASSERT_FALSE(services.sdk().openedUrls.empty());

    ASSERT_TRUE(ClickByPath("CanvasMenu/OfferShopButton"));
    RunSeconds(0.5);
    ASSERT_TRUE(ClickByPath("CanvasOfferShop/ThirdOffer/BuyButton"));
    RunFrames(3);
    ASSERT_EQ(Settings::GetInt("remove_Ads"), 1);
    EXPECT_FALSE(services.ads().bannerVisible);
    EXPECT_FALSE(Shown(kPromo));

    const int displays = services.ads().bannerDisplays;
    world().LoadSceneNow(content::kGameScene);
    WaitForCover();
    RunSeconds(1);
    EXPECT_FALSE(services.ads().bannerVisible);
    EXPECT_EQ(services.ads().bannerDisplays, displays);
    EXPECT_FALSE(Shown(kPromo));
}

// Once an app run, at the kept player data's first frame, with the key of the setting.
TEST_F(HomeAndRunGlue, TheAdQualityCheckStartsOnceAnAppRun) {
    const std::string key = "0123abcd-0123-4567-89ab-0123456789ab";
    Settings::SetString(AdsQualityTest::kAppKeySetting, key);
    Load(2);
    world().LoadSceneNow(content::kGameScene);
    WaitForCover();
    EXPECT_EQ(services.sim().adQuality.initCalls, 1);
    EXPECT_EQ(services.sim().adQuality.appKey(), key);
}

// A level that drags on offers its skip after 15 s; the skip plays the next level.
TEST_F(HomeAndRunGlue, TheSkipButtonGrowsIntoViewAfterFifteenSecondsAndPlaysTheNextLevel) {
    Load(3);
    StartRun();
    RunSeconds(14);
    EXPECT_FALSE(TapAt(world().Find(kSkip)->GetComponent<RectTransform>()->CanvasRect().center()))
        << "no more than a point while the level is young";
    RunSeconds(3);
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath(kSkip));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 600));
    WaitForCover();
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 4);
}

TEST_F(HomeAndRunGlue, RetryPlaysTheSameLevelAgainWithNoAd) {
    services.MakeInterstitialAvailable();
    Load(3);
    StartRun();
    RunSeconds(25);  // an interstitial would be due at a level's end by now
    const int shown = services.ads().interstitialShows;
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath(kRetry));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 60));
    WaitForCover();
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 3);
    EXPECT_EQ(services.ads().interstitialShows, shown);
    EXPECT_EQ(top(), "Menu");
}

// The continue ignores taps for a moment after it shows, then takes one.
TEST_F(HomeAndRunGlue, TheVictoryContinueIgnoresTapsTheMomentItShows) {
    Load(3);
    StartRun();
    GameManager::instance->Victory();
    ASSERT_TRUE(RunUntil([&] { return Shown(kContinue); }, 600));
    EXPECT_FALSE(ClickByPath(kContinue));
    RunSeconds(0.4);
    EXPECT_FALSE(ClickByPath(kContinue));
    RunSeconds(0.3);
    EXPECT_TRUE(ClickByPath(kContinue));
}

// The first-launch cover lies over the loading cover at the app run's first scene, and goes when
// the loading cover lifts; later scenes of the run have none.
TEST_F(HomeAndRunGlue, TheFirstLaunchCoverShowsAtTheRunsFirstSceneOnlyAndGoesWithTheLoadingCover) {
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    RunFrames(2);
    EXPECT_TRUE(Shown("CanvasProtectionFirstTime/Panel"));
    WaitForCover();
    EXPECT_FALSE(Shown("CanvasProtectionFirstTime/Panel"));
    StartRun();
    world().LoadSceneNow(content::kGameScene);
    RunFrames(2);
    EXPECT_FALSE(Shown("CanvasProtectionFirstTime/Panel"));
    EXPECT_TRUE(Shown("CanvasCover/PanelProtectionLag"));
}

}  // namespace
