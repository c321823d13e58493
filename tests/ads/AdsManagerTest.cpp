/*
 * Checks how AdsManager gets from scene load to ready: the SDK is initialized, the flags are
 * written, the event is raised, and only then do the two ready gates open. The fixture builds a
 * small scene whose preset values reveal what the ready call overwrites and what it leaves alone.
 * Tests set stored settings and remote values before Load, since the start of the scene already
 * uses them, and then run frames until corvidaReady. Later tests cover owned no-ads, the idle
 * delay table, a second scene load and a duplicate manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/TimerInterstitial.h"
#include "ads/TimerLastTouch.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/system/DataDir.h"
#include "platform/system/Settings.h"

namespace {

// A scene with one AdsManager whose editor flags hold marker values, its interstitial cooldown
// and idle timer, and the treasure-chest call site recorded.
class AdsManagerTest : public AppRun {
protected:
    // Only registers the scene; each test calls Load itself, so it can first prepare settings or
    // listeners that must be in place when the manager starts.
    void SetUp() override {
        AppRun::SetUp();
        world().RegisterScene(0, "Game", [this] { Build(); });
    }
    // Runs on every load of scene 0, so a reloaded scene gets new objects with the same presets.
    // It is virtual so that a derived fixture can change the scene's content.
    virtual void Build() {
        auto* m = world().CreateObject("AdsManager")->AddComponent<AdsManager>();
        // These presets come back in kFlags as the wanted values: 7, 5, 9, 11 and 13 must still be
        // there after the ready call. A changed number here needs the same change in that table.
        m->ABTestInterstitialBefore = true;
        m->ABTestNumPlatformsPerLevel = 7;
        m->ABTestMidLevelInterstitials = 5;
        m->ABTestZooMapSettings = 9;
        m->ABTestRewardedVideos = 11;
        m->ABTestAdsMidGame = 13;
        auto* cooldown = world().CreateObject("TimerInterstitial")->AddComponent<TimerInterstitial>();
        cooldown->timeBetweenInterstitial = 7;  // the ready call replaces it
        m->timerInterstitial = cooldown;
        world().CreateObject("TimerLastTouch")->AddComponent<TimerLastTouch>();
        // Records the mode of each call, so a test can check both the value passed and how often
        // the call came.
        m->timerTreasure = [this](int mode) { treasureModes.push_back(mode); };
    }
    void Load() { world().LoadSceneNow(0); }
    AdsManager& ads() { return *AdsManager::instance; }

    ServiceDriver d;
    TimerInterstitial& cooldown() { return *FindObjectOfType<TimerInterstitial>(); }
    TimerLastTouch& idle() { return *TimerLastTouch::instance; }
    std::vector<int> treasureModes;
};

// The getter returns int so that bool and int flags fit one table; a bool flag is wanted as 0 or
// 1.
struct Flag {
    const char* name;
    std::function<int(const AdsManager&)> get;
    int want;
};

// Ready values, and the scene values the ready call must leave alone.
const std::vector<Flag> kFlags = {
    {"AbTestInterstitialLevel", [](auto& m) { return m.AbTestInterstitialLevel; }, 1},
    {"ABTestInterstitialBefore", [](auto& m) { return m.ABTestInterstitialBefore; }, 1},
    {"ABTestBlockIFNoInternet", [](auto& m) { return m.ABTestBlockIFNoInternet; }, 1},
    {"ABTestAdsIfNoTouch", [](auto& m) { return m.ABTestAdsIfNoTouch; }, 2},
    {"ABTestTimerTimeAttack", [](auto& m) { return m.ABTestTimerTimeAttack; }, 2},
    {"ABTestTimeAttackLevelLength", [](auto& m) { return m.ABTestTimeAttackLevelLength; }, 1},
    {"ABTestTreasureChest", [](auto& m) { return m.ABTestTreasureChest; }, 0},
    {"ABTestPuckOfferOrder", [](auto& m) { return m.ABTestPuckOfferOrder; }, 0},
    {"ABTestFemaleToStartWith", [](auto& m) { return m.ABTestFemaleToStartWith; }, 0},
    {"ABtestSpeedPlayer", [](auto& m) { return m.ABtestSpeedPlayer; }, 2},
    {"ABTestNumPlatformsPerLevel", [](auto& m) { return m.ABTestNumPlatformsPerLevel; }, 7},
    {"numPlatforms", [](auto& m) { return m.numPlatforms; }, 3},
    {"ABTestChangeBackGroundAuto", [](auto& m) { return m.ABTestChangeBackGroundAuto; }, 3},
    {"ABTestMidLevelInterstitials", [](auto& m) { return m.ABTestMidLevelInterstitials; }, 5},
    {"AdsInterruptGameplay", [](auto& m) { return m.AdsInterruptGameplay; }, 0},
    {"ABTestZooMapSettings", [](auto& m) { return m.ABTestZooMapSettings; }, 9},
    {"showAnimalsFromLevel", [](auto& m) { return m.showAnimalsFromLevel; }, 4},
    {"zooAccessibleFromLevel", [](auto& m) { return m.zooAccessibleFromLevel; }, 4},
    {"interrupt_OnlyOnce", [](auto& m) { return m.interrupt_OnlyOnce; }, 0},
    {"rewardedExtraPuckStart", [](auto& m) { return m.rewardedExtraPuckStart; }, 1},
    {"rewardedRoulette", [](auto& m) { return m.rewardedRoulette; }, 1},
    {"rewardedGoAllTheWay", [](auto& m) { return m.rewardedGoAllTheWay; }, 1},
    {"ABTestRewardedVideos", [](auto& m) { return m.ABTestRewardedVideos; }, 11},
    {"ABTestRestartButtonNoAds", [](auto& m) { return m.ABTestRestartButtonNoAds; }, 1},
    {"ABTestAdsMidGame", [](auto& m) { return m.ABTestAdsMidGame; }, 13},
    {"AbTestZooMapInterstitials", [](auto& m) { return m.AbTestZooMapInterstitials; }, 0},
    {"ABTestDailyMissions", [](auto& m) { return m.ABTestDailyMissions; }, 1},
};

// numPlatforms shows the change most plainly: it is 2 after the load and 3 by the time the event
// is raised.
TEST_F(AdsManagerTest, ReadySequenceWritesTheFlagsRaisesTheEventThenOpensBothGates) {
    Load();
    EXPECT_EQ(ads().numPlatforms, 2);
    struct Seen {
        bool cx, ready;
        std::vector<int> flags;
    };
    std::vector<Seen> seen;
    // The snapshot has to be taken inside the handler. Once RunUntil returns, the gates are
    // already open, and the order of flags, event and gates could no longer be seen.
    AdsManager::corvidaAdsReady.Add([&] {
        Seen s{ads().CXAdsReady, ads().corvidaReady, {}};
        for (const Flag& f : kFlags) s.flags.push_back(f.get(ads()));
        seen.push_back(s);
    });
    ASSERT_EQ(d.sdk().inits.size(), 1u);
    EXPECT_EQ(d.sdk().inits[0].params, (PublisherSdk::Params{{"CvIsLegacyNoAds", false}}));

    // The ready call is delayed: at 0.9 s the gate is still closed and no banner has been
    // requested.
    RunSeconds(0.9);
    EXPECT_FALSE(ads().corvidaReady);
    EXPECT_EQ(d.ads().bannerLoads, 0);
    ASSERT_TRUE(RunUntil([&] { return ads().corvidaReady; }, 10));

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].cx);
    EXPECT_FALSE(seen[0].ready);
    for (size_t i = 0; i < kFlags.size(); ++i) EXPECT_EQ(seen[0].flags[i], kFlags[i].want) << kFlags[i].name;
    EXPECT_TRUE(ads().CXAdsReady);
    EXPECT_TRUE(d.ads().trackingNetworkState);
    EXPECT_EQ(d.ads().bannerLoads, 1);
    EXPECT_EQ(d.ads().bannerSize, BannerSize::Smart);
    EXPECT_EQ(d.ads().bannerPosition, BannerPosition::Bottom);
    EXPECT_EQ(d.ads().interstitialLoads, 1);
    EXPECT_EQ(cooldown().timeBetweenInterstitial, 20);
    EXPECT_EQ(cooldown().timeLeft, 20);
    // Flag value 2 for ABTestAdsIfNoTouch stands for 20 s, given to the idle timer in
    // milliseconds.
    EXPECT_EQ(idle().msToWait, 20000);
    EXPECT_EQ(idle().mstoWaitForReset, 20000);
    EXPECT_EQ(treasureModes, (std::vector<int>{0}));
    // Counting to exactly 1, rather than testing for presence, also catches a step that runs
    // twice.
    for (const char* line : {"Orvelline - AWAKE method : ", "Orvelline - START method : ",
                             "Orvelline - CORVIDA LOADED, Success : True", "Orvelline - OnCorvidaReadyEvent : ",
                             "ABTestAdsIfNoTouch = 2", "WE ARE ON ANDROID", "GetInterstitialLevel == 1"})
        EXPECT_EQ(log.Count(line), 1) << line;
}

// The setting is written before Load because the manager passes it to the SDK as CvIsLegacyNoAds
// when it starts. Owning no-ads skips the banner and interstitial loads, but listeners still get
// the event and the flags still take their ready values.
TEST_F(AdsManagerTest, WithNoAdsOwnedNothingIsLoadedButTheFlagsAndEventStillCome) {
    Settings::SetInt("remove_Ads", 1);
    int raised = 0;
    AdsManager::corvidaAdsReady.Add([&] { ++raised; });
    Load();
    EXPECT_EQ(d.sdk().inits[0].params, (PublisherSdk::Params{{"CvIsLegacyNoAds", true}}));
    ASSERT_TRUE(RunUntil([&] { return ads().corvidaReady; }));
    EXPECT_TRUE(log.Contains("Remove_Ads already bought"));
    EXPECT_EQ(d.ads().bannerLoads, 0);
    EXPECT_EQ(d.ads().interstitialLoads, 0);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ads().showAnimalsFromLevel, 4);
}

// Remote values 0 to 3 select 10, 15, 20 and 1000 s. The rows 5 and -1 show that a value outside
// that range is kept in the flag as it is but gives a delay of 0.
TEST_F(AdsManagerTest, RemoteAdsNoTouchPicksTheIdleDelay) {
    const std::pair<int, int> table[] = {{0, 10000}, {1, 15000}, {2, 20000}, {3, 1000000}, {5, 0}, {-1, 0}};
    for (auto [value, ms] : table) {
        // Each row starts from a reset world, so the scene is registered again, and the remote
        // value is set before Load so that this row's ready call reads it.
        World::Get().Reset();
        DataDir::Init(dataDir());
        world().RegisterScene(0, "Game", [this] { Build(); });
        d.SetRemoteInt("AdsNoTouch", value);
        Load();
        ASSERT_TRUE(RunUntil([&] { return ads().corvidaReady; }));
        EXPECT_EQ(ads().ABTestAdsIfNoTouch, value);
        EXPECT_EQ(idle().msToWait, ms) << value;
        EXPECT_EQ(idle().mstoWaitForReset, ms) << value;
    }
}

TEST_F(AdsManagerTest, ASceneLoadedAfterReadyGetsItsOwnLateReadyCall) {
    Load();
    ASSERT_TRUE(RunUntil([&] { return ads().corvidaReady; }));
    ads().ABtestSpeedPlayer = 0;  // as the developer menu would
    // Added after the first ready call, so the count covers the second scene's event alone.
    int raised = 0;
    AdsManager::corvidaAdsReady.Add([&] { ++raised; });

    world().LoadScene(0);
    RunFrames(1);  // the load happens at the end of this frame
    // Fetched again after the load, because the manager from the first scene is gone and instance
    // now refers to the new one.
    AdsManager* fresh = AdsManager::instance.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->corvidaReady);
    EXPECT_EQ(fresh->ABtestSpeedPlayer, 0);
    RunFrames(1);  // delivered at step 2 of the next frame, after every Start of the new scene
    EXPECT_TRUE(fresh->corvidaReady);
    EXPECT_EQ(fresh->ABtestSpeedPlayer, 2);
    EXPECT_EQ(raised, 1);
    // One banner load and one SDK initialization for each of the two scenes.
    EXPECT_EQ(d.ads().bannerLoads, 2);
    EXPECT_EQ(d.sdk().inits.size(), 2u);
}

// Building twice puts two managers in one scene, along with two of each timer object.
class TwoAdsManagersTest : public AdsManagerTest {
    void Build() override {
        AdsManagerTest::Build();
        AdsManagerTest::Build();
    }
};

TEST_F(TwoAdsManagersTest, ASecondCopyRemovesItselfAndTheEventComesOnce) {
    int raised = 0;
    AdsManager::corvidaAdsReady.Add([&] { ++raised; });
    Load();
    // Taken straight after the load, so the later comparison proves that the surviving manager is
    // the same one and was not replaced on the way to ready.
    AdsManager* first = AdsManager::instance.get();
    RunSeconds(1.5);
    EXPECT_EQ(AdsManager::instance.get(), first);
    EXPECT_EQ(world().FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(raised, 1);
    // A single initialization shows that the extra copy left before it could start the SDK a
    // second time.
    EXPECT_EQ(d.sdk().inits.size(), 1u);
}

}  // namespace
