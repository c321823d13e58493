/*
 * Drives GameManager through the small scene that RoadScene registers as scene 0, and checks the
 * screen on top, the recorded SDK calls, the saved level and the interstitials asked for. A test
 * that needs hooks on GameManager sets `bind` first and then loads the scene, because Build
 * applies `bind` only while it makes a new GameManager. To follow a reload, a test notes
 * sceneLoadCount, makes its call and runs frames until the count grows. Handlers on the static
 * events capture test locals by reference.
 */
#include <gtest/gtest.h>

#include "RoadScene.h"

namespace {
using LevelKind = SimPublisherSdk::LevelKind;

class Road : public RoadScene {
protected:
    // Each comparison adds 0 or 1, so calls of other kinds don't disturb the sum. The list isn't
    // cleared here; a caller that needs a fresh count must clear it.
    int Calls(LevelKind k) {
        int n = 0;
        for (const auto& c : services.sdk().levelCalls) n += c.kind == k;
        return n;
    }
};
}  // namespace

TEST_F(Road, OnlyTheFirstSwipeStartsTheRunAndTheZooMapStaysOnItsScreen) {
    for (bool zoo : {false, true}) {
        SCOPED_TRACE(zoo ? "zoo map" : "level");
        int timers = 0;
        // Must come before the load below. The hook holds this pass's `timers` by reference, so
        // each pass sets a new one before a GameManager is built.
        bind = [&](GameManager& g) { g.startInterstitialTimer = [&] { ++timers; }; };
        Data::instance->isZooMap = zoo;
        world().LoadSceneNow(0);
        RunFrames(1);
        // Without this the second pass would still see the first pass's Started call, and the size
        // check below would find two.
        services.sdk().levelCalls.clear();
        int raised = 0;
        GameManager::OnStartingGameWithSwipe.Add([&] { ++raised; });
        SetLevel(3);
        gm().StartGameWithSwipe();
        // The repeated swipe must add nothing: one event, one timer start and one SDK call for the
        // pair, on the zoo map as well.
        gm().StartGameWithSwipe();
        RunFrames(1);
        EXPECT_EQ(top(), zoo ? StateNames::Menu : StateNames::Game);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(timers, 1);
        ASSERT_EQ(services.sdk().levelCalls.size(), 1u);
        EXPECT_EQ(services.sdk().levelCalls[0].kind, LevelKind::Started);
        EXPECT_EQ(services.sdk().levelCalls[0].level, 3);
        EXPECT_TRUE(log.Contains("Finished onLevelStarted: 3"));
        // The event is static and outlives the pass, while the handler refers to this pass's
        // `raised`. Left in place, it would run in the next pass with a dead reference.
        GameManager::OnStartingGameWithSwipe.Clear();
    }
}

TEST_F(Road, EndScreensOpenInsideTheSdkCallbackAfterTheirEvent) {
    struct Case {
        void (GameManager::*end)();
        Event<>* event;
        const char* screen;
        LevelKind kind;
    };
    for (const Case& c :
         {Case{&GameManager::Victory, &GameManager::OnVictory, StateNames::Victory, LevelKind::Completed},
          Case{&GameManager::Defeat, &GameManager::OnDefeat, StateNames::Defeat, LevelKind::Failed}}) {
        SCOPED_TRACE(c.screen);
        world().LoadSceneNow(0);
        RunFrames(1);
        gm().StartGameWithSwipe();
        // Filled by the handler at the moment the event is raised, which shows that the event
        // comes while Game is still on top and the end screen only after it.
        std::string topAtEvent;
        const int id = c.event->Add([&] { topAtEvent = top(); });
        (gm().*c.end)();
        // The call alone must not open the end screen; that takes the SDK callback, which has
        // arrived once the next frame has run.
        EXPECT_EQ(top(), StateNames::Game);
        RunFrames(1);
        c.event->Remove(id);
        EXPECT_EQ(topAtEvent, StateNames::Game);
        EXPECT_EQ(top(), c.screen);
        // No clearing is needed between the cases, as each one counts a kind of its own.
        EXPECT_EQ(Calls(c.kind), 1);
    }
}

TEST_F(Road, NextLevelRaisesAndSavesTheLevelBeforeTheNewSceneStarts) {
    struct Case {
        int level;
        bool dontPass, bonus;
        int next;
        int milestones;
    };
    // Level 5 goes to 6 and counts the milestone; 6 goes to 7 without one. With dontPass the level
    // stays at 5 but the milestone still counts, while a bonus level keeps 5 and counts none.
    for (const Case& c : {Case{5, false, false, 6, 1}, Case{6, false, false, 7, 0},
                          Case{5, true, false, 5, 1}, Case{5, false, true, 5, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " dontPass " << c.dontPass << " bonus " << c.bonus);
        bind = [&](GameManager& g) { g.dontPassLevels = c.dontPass; };
        world().LoadSceneNow(0);
        WaitReady();
        // This also writes the file, so finding 6 there at the rebuild means the next-level call
        // saved it, not the setup.
        SetLevel(c.level);
        Data::instance->isBonusLevel = c.bonus;
        services.analytics().records.clear();
        // The load at the top of the pass may have added its own entry. Only the one from the
        // coming reload may remain, or the size check fails.
        levelInFileAtBuild.clear();
        const int loads = world().sceneLoadCount();
        gm().InterstitialAndGoNextLevel();
        ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 120));
        ASSERT_EQ(levelInFileAtBuild.size(), 1u);
        EXPECT_EQ(levelInFileAtBuild[0], c.next);
        EXPECT_EQ(Data::instance->GetCurrentLevel(), c.next);
        EXPECT_EQ(services.analytics().Count("level_achieved_5"), c.milestones);
        Data::instance->isBonusLevel = false;
    }
}

TEST_F(Road, ASecondNextLevelAskInTheSameSceneIsIgnored) {
    WaitReady();
    SetLevel(2);
    int restarts = 0;
    GameManager::OnRestartScene.Add([&] { ++restarts; });
    const int loads = world().sceneLoadCount();
    gm().InterstitialAndGoNextLevel();
    RunFrames(10);
    gm().InterstitialAndGoNextLevel();
    gm().InterstitialAndGoNextTimeAttackLevel();
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 120));
    // The extra frames give a late second reload time to show itself; checking right after the
    // first would miss it.
    RunFrames(60);
    EXPECT_EQ(world().sceneLoadCount(), loads + 1);
    // From 2 to 3: one increment for three requests, though the last one came through the time
    // attack call.
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 3);
    EXPECT_EQ(restarts, 1);
}

TEST_F(Road, EachReloadPathAsksForTheInterstitialOnlyThroughItsGate) {
    // `before` and `restartNoAds` are the two AdsManager flags, and `ad` says whether an ask is
    // expected. Next level asks when `before` is off, same level when it is on, and replay when
    // `restartNoAds` is 0. Owning the no-ads product overrules all three.
    struct Case {
        const char* name;
        void (GameManager::*op)();
        bool noAds, before;
        int restartNoAds;
        bool ad;
    };
    const Case cases[] = {
        {"next", &GameManager::InterstitialAndGoNextLevel, false, false, 1, true},
        {"next, flag before", &GameManager::InterstitialAndGoNextLevel, false, true, 1, false},
        {"same level", &GameManager::InterstitialAndGoNextLevelWithoutIncrementingLevel, false, true, 1,
         true},
        {"same level, flag off", &GameManager::InterstitialAndGoNextLevelWithoutIncrementingLevel, false,
         false, 1, false},
        {"replay", &GameManager::InterstitialAndReplay, false, false, 1, false},
        {"replay, restart ads on", &GameManager::InterstitialAndReplay, false, false, 0, true},
        {"show interstitial", &GameManager::ShowInterstitial, false, false, 1, true},
        // Ads removed stays removed for the rest of the run: these come last.
        {"next, no ads", &GameManager::InterstitialAndGoNextLevel, true, false, 1, false},
        {"same level, no ads", &GameManager::InterstitialAndGoNextLevelWithoutIncrementingLevel, true, true,
         1, false},
        {"replay, no ads", &GameManager::InterstitialAndReplay, true, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> asked;
        bind = [&](GameManager& g) {
            g.showInterstitialIfReady = [&](const std::string& label) {
                asked.push_back(label);
                // The stub reloads as soon as it is asked, so the wait below ends in the cases
                // with an ad just as in those without.
                GameManager::ReloadScene();
            };
        };
        if (c.noAds) RemoveAds();
        world().LoadSceneNow(0);
        WaitReady();
        // Set after WaitReady, so that nothing done to these flags during start-up can override
        // the case.
        AdsManager::instance->ABTestInterstitialBefore = c.before;
        AdsManager::instance->ABTestRestartButtonNoAds = c.restartNoAds;
        log.Clear();
        const int loads = world().sceneLoadCount();
        (gm().*c.op)();
        ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 120));
        // Comparing the whole list checks the label and also catches a second ask.
        EXPECT_EQ(asked, c.ad ? std::vector<std::string>{"beforeToReloadScene"} : std::vector<std::string>{});
        EXPECT_EQ(log.Contains("IAP Purchase bought, No ads"), c.noAds);
    }
}

TEST_F(Road, TheIdleInterstitialOnlyLogsWhenAdsWereRemoved) {
    std::vector<std::string> asked;
    bind = [&](GameManager& g) {
        g.showInterstitialDuringGame = [&](const std::string& l) { asked.push_back(l); };
    };
    world().LoadSceneNow(0);
    gm().ShowOneInterstitialOnly();
    // No reload follows, so the purchase has to take effect on the very next call in the running
    // scene.
    RemoveAds();
    gm().ShowOneInterstitialOnly();
    EXPECT_EQ(asked, std::vector<std::string>{"NoTouchInterstitial"});
    EXPECT_EQ(log.Count("IAP Purchase bought, No ads"), 1);
}

TEST_F(Road, LevelChangesNeverLeaveALevelBelowOne) {
    SetLevel(4);
    int changes = 0;
    GameManager::OnChangingLevel.Add([&] { ++changes; });
    // 4 - 10 would be -6, which is held at 1. The next change then counts from 1, so adding 6
    // gives 7 and not 0. The held change still raises the event, hence three in all.
    gm().ChangeLevel(-10);
    EXPECT_EQ(SavedPlayer().bestLevelEver, 1);
    gm().ChangeLevel(6);
    EXPECT_EQ(SavedPlayer().bestLevelEver, 7);
    gm().ResetLevel();
    EXPECT_EQ(SavedPlayer().bestLevelEver, 1);
    EXPECT_EQ(changes, 3);
}

TEST_F(Road, LeavingTimeAttackReloadsWithoutTheRestartEvent) {
    Data::instance->isTimeAttackMode = true;
    int restarts = 0;
    GameManager::OnRestartScene.Add([&] { ++restarts; });
    const int loads = world().sceneLoadCount();
    gm().TimeAttackOrNormalMode();
    RunFrames(1);
    EXPECT_EQ(world().sceneLoadCount(), loads + 1);
    EXPECT_FALSE(Data::instance->isTimeAttackMode);
    // The next-level path raises OnRestartScene for its reload; leaving time attack must reload
    // without it.
    EXPECT_EQ(restarts, 0);
}

TEST_F(Road, BonusShortcutRaisesTheLevelThenReloads) {
    SetLevel(9);
    const int loads = world().sceneLoadCount();
    gm().StartRoutine(gm().LevelUpAndStartNewLevel());
    // Two routines started before a frame has run must share one reload and one increment: 9
    // becomes 10, not 11.
    gm().StartRoutine(gm().LevelUpAndStartNewLevel());
    RunFrames(1);
    EXPECT_EQ(world().sceneLoadCount(), loads + 1);
    EXPECT_EQ(levelInFileAtBuild.back(), 10);
}
