/*
 * Sends interstitial requests through the ad manager and checks both whether an ad shows and what
 * the game does afterwards. Two clocks are involved: the cooldown counts down as frames run, while
 * the idle timer follows the wall clock, which the tests move with Clock::Advance(). Table tests
 * call Restart() for each row so that the show count starts at zero, then arrange state, request,
 * run frames and compare. A shown ad stays up until the test closes it, which lets the checks
 * separate what happens during the ad from what follows it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/AdsManager.h"
#include "ads/AdsScene.h"
#include "harness/ServiceDriver.h"
#include "platform/system/Clock.h"
#include "platform/system/Settings.h"
#include "runner/EndOfRun.h"
#include "runner/Player.h"

namespace {

constexpr const char* kReload = "beforeToReloadScene";

class InterstitialPacing : public AdsScene {};

// The level-end request shows only once the gap has run since the level's first swipe.
TEST_F(InterstitialPacing, TheLevelEndInterstitialWaitsForTheCooldown) {
    // play brings the cooldown to some state before the request, and loaded says whether there is
    // an ad to show. An ad needs both, so a row that fails either one must reload without it.
    struct Case {
        const char* what;
        std::function<void(InterstitialPacing&)> play;
        bool loaded, shows;
    };
    const auto start = [](InterstitialPacing& t) { t.Cooldown().StartTimer(); };
    // Together the rows place the gap between 10 s, which is too short, and 21 s, which is enough.
    const Case cases[] = {
        {"ends 10 s after the first swipe", [&](auto& t) { start(t), t.RunSeconds(10); }, true, false},
        {"ends 25 s after the first swipe", [&](auto& t) { start(t), t.RunSeconds(25); }, true, true},
        {"none loaded", [&](auto& t) { start(t), t.RunSeconds(25); }, false, false},
        {"never swiped", [](auto& t) { t.RunSeconds(60); }, true, false},
        {"a revive at 15 s restarts the gap",
         [&](auto& t) {
             start(t), t.RunSeconds(15);
             // The 15 s already run are dropped: at the request 25 s have passed since the swipe,
             // yet just 10 s count.
             t.Cooldown().ResetInterstitialCountdown();
             t.RunSeconds(10);
         },
         true, false},
        {"a later swipe does not restart it",
         [&](auto& t) {
             start(t), t.RunSeconds(15);
             // If this call restarted the gap, just 6 s would count at the request and no ad would
             // show; 15 + 6 = 21 s is enough.
             t.Cooldown().StartTimer();
             t.RunSeconds(6);
         },
         true, true},
        {"the home screen stops it",
         [&](auto& t) {
             start(t), t.RunSeconds(25);
             // The gap was already over here, and 25 s more do not reopen it: a stopped countdown
             // does not run again by itself.
             t.Cooldown().ResetCountdownWhenRestartGame();
             t.RunSeconds(25);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Ready();
        if (!c.loaded) d.MakeInterstitialAvailable(false);
        c.play(*this);
        const int loads = reloads();
        Im().ShowInterstitialIfReady(kReload);
        RunFrames(2);
        EXPECT_EQ(d.ads().interstitialShows, c.shows ? 1 : 0);
        if (!c.shows) {
            EXPECT_EQ(reloads(), loads + 1);
            continue;
        }
        EXPECT_EQ(reloads(), loads);  // the reload waits for the ad
        ASSERT_TRUE(d.ads().CloseInterstitial());
        RunFrames(2);
        EXPECT_EQ(reloads(), loads + 1);
    }
}

TEST_F(InterstitialPacing, ACountdownThatLandsOnZeroOpensOneFrameLater) {
    Ready();
    // A countdown one frame long reaches exactly 0 after one frame. The flag is set by the next
    // frame, which finds no time left.
    Cooldown().SetTimerABTest(kFrame);
    Cooldown().StartTimer();
    RunFrames(1);
    EXPECT_EQ(Cooldown().timeLeft, 0);
    EXPECT_FALSE(Cooldown().weCanShowAnInterstitial);
    RunFrames(1);
    EXPECT_TRUE(Cooldown().weCanShowAnInterstitial);
}

// What follows the ad depends on the label of the request that showed it.
TEST_F(InterstitialPacing, CloseAndShowFailureFollowTheLabel) {
    using Request = void (InterstitialManager::*)(const std::string&);
    // request is a member function pointer, since the labels go in through different entries of
    // the manager. idleOn, zooFinished and noneAvailable are the state expected in rows that do
    // not reload, two frames after the ad closed or failed.
    struct Case {
        const char* label;
        Request request;
        bool fails, reloads, idleOn;
        int zooFinished, noneAvailable;
    };
    const Case cases[] = {
        {kReload, &InterstitialManager::ShowInterstitialIfReady, false, true, true, 0, 0},
        {kReload, &InterstitialManager::ShowInterstitialIfReady, true, true, false, 0, 0},
        {"NoTouchInterstitial", &InterstitialManager::ShowInterstitialDuringGameIfTimerSwipeReady, false,
         false, true, 1, 0},
        {"NoTouchInterstitial", &InterstitialManager::ShowInterstitialDuringGameIfTimerSwipeReady, true,
         false, true, 0, 0},
        {"ZooMapInterstitial", &InterstitialManager::ShowInterstitial, false, false, true, 1, 0},
        {"ZooMapInterstitial", &InterstitialManager::ShowInterstitial, true, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.fails ? " fails" : " closes"));
        Restart();
        Ready();
        int zooFinished = 0, noneAvailable = 0, finished = 0;
        InterstitialManager::OnFinishingInterstitialInZooMap.Add([&] { ++zooFinished; });
        InterstitialManager::OnNoInterstitialAvailable.Add([&] { ++noneAvailable; });
        InterstitialManager::OnFinishingInterstitial.Add([&] { ++finished; });
        // Opened by hand so that the cooldown cannot be what holds an ad back.
        Cooldown().weCanShowAnInterstitial = true;
        if (c.fails) Services::ads().ShowRewardedVideo("x");  // the network refuses an ad over a video
        const int loads = reloads(), fills = d.ads().interstitialLoads;

        (Im().*c.request)(c.label);
        // The label is set even when the show fails. It must be read before the frames below,
        // after which it is empty again.
        EXPECT_EQ(Im().actualInterstitialName, c.label);
        if (!c.fails) {
            ASSERT_TRUE(d.ads().CloseInterstitial());
        }
        RunFrames(2);
        EXPECT_EQ(reloads(), loads + (c.reloads ? 1 : 0));
        if (c.reloads) continue;  // a fresh scene
        EXPECT_EQ(Im().actualInterstitialName, "");
        EXPECT_EQ(d.ads().interstitialLoads, fills + 1);
        EXPECT_EQ(Idle().timerTouchIsOn, c.idleOn);
        EXPECT_EQ(zooFinished, c.zooFinished);
        EXPECT_EQ(noneAvailable, c.noneAvailable);
        // The general finish event belongs to a closed ad; a refused one does not raise it.
        EXPECT_EQ(finished, c.fails ? 0 : 1);
    }
}

TEST_F(InterstitialPacing, WithoutAnInterstitialTheZooAndIdleRequestsGoOn) {
    Ready();
    d.MakeInterstitialAvailable(false);
    int noneAvailable = 0;
    std::string idleAnswer;
    InterstitialManager::OnNoInterstitialAvailable.Add([&] { ++noneAvailable; });
    InterstitialManager::OnPlayingAdsNoTouch.Add([&](const std::string& s) { idleAnswer = s; });
    const int loads = reloads();
    // Both requests answer within the call, as no frame is run before their checks. The zoo
    // request raises an event, and the idle one passes the reason as text.
    Im().ShowInterstitial("ZooMapInterstitial");
    EXPECT_EQ(noneAvailable, 1);
    Im().ShowInterstitialDuringGameIfTimerSwipeReady("NoTouchInterstitial");
    EXPECT_EQ(idleAnswer, "Interstitial not ready");
    RunFrames(2);
    EXPECT_EQ(reloads(), loads);
    EXPECT_EQ(d.ads().interstitialShows, 0);
}

// The idle timer on the wall clock: a touch postpones the ad, the delay without one brings it.
TEST_F(InterstitialPacing, TheIdleInterstitialComesAfterTheDelayWithoutATouch) {
    Ready();
    ASSERT_EQ(Idle().msToWait, 20000);
    Idle().ResetAndRestartLastTouchTimer();
    EXPECT_EQ(Settings::GetString("lastSwipeClick"), std::to_string(Clock::NowTicks()));
    Clock::Advance(10);
    Player::OnSwipeForTimer.Raise();  // a slide
    // 29.9 s have now passed since the reset but 19.9 s since the slide. An ad here would mean the
    // slide did not restart the 20 s; 20 - 19.9 leaves the 0.1 s read below.
    Clock::Advance(19.9);
    RunFrames(2);
    EXPECT_EQ(d.ads().interstitialShows, 0);
    EXPECT_NEAR(Idle().secondLeftDebug, 0.1, 0.01);

    Clock::Advance(0.2);
    RunFrames(1);
    EXPECT_EQ(d.ads().interstitialShows, 1);
    EXPECT_EQ(log.Count("Show Interstitial because the player waited to long without touching "), 1);
    int notReady = 0;
    InterstitialManager::OnPlayingAdsNoTouch.Add([&](const std::string&) { ++notReady; });
    RunFrames(10);  // under the ad the next ask finds none ready and starts a new period
    EXPECT_EQ(d.ads().interstitialShows, 1);
    EXPECT_EQ(notReady, 1);

    ASSERT_TRUE(d.ads().CloseInterstitial());
    RunFrames(2);
    EXPECT_TRUE(Idle().timerTouchIsOn);
    Clock::Advance(20.1);
    RunFrames(3);  // the next one was loaded after the close
    EXPECT_EQ(d.ads().interstitialShows, 2);
}

// Counts lines equal to text as a whole, so a longer line that merely contains it adds nothing.
int LinesExactly(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& l : log.lines) n += l.text == text;
    return n;
}

TEST_F(InterstitialPacing, NoIdleInterstitialWhereNoneIsDue) {
    struct Case {
        const char* what;
        std::function<void(InterstitialPacing&)> arrange;
        double clockJump, idleSeconds;
    };
    const auto ready = [](auto& t) { t.Ready(); };
    const auto owned = [](auto& t) { t.d.SetLegacyOwned(t.d.config().noAdsProduct); };
    // The no-ads cases come last: the owned product stays owned in the data directory.
    const Case cases[] = {
        {"before the SDK is ready the delay is 10000 s", [](auto& t) { t.d.HoldReady(); }, 0, 1000},
        {"the clock set back an hour", ready, -3600, 10},
        {"a disabled screen freezes it",
         [&](auto& t) {
             ready(t);
             // The timer is reset once more after this, and must stay frozen all the same.
             t.Idle().DisableLastTouchTimer();
         },
         0, 60},
        {"no-ads bought after ready",
         [&](auto& t) {
             ready(t);
             owned(t);
         },
         0, 60},
        {"no-ads owned at ready",
         [&](auto& t) {
             owned(t);
             ready(t);
         },
         0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        c.arrange(*this);
        Idle().ResetAndRestartLastTouchTimer();
        // In the row with -3600 the stored start now lies an hour ahead. The frame that follows
        // lets the timer meet that before the idle time passes; a difference taken without its
        // sign would be 3600 s, far over the delay.
        Clock::Advance(c.clockJump);
        RunFrames(1);
        Clock::Advance(c.idleSeconds);
        RunFrames(60);
        EXPECT_EQ(d.ads().interstitialShows, 0);
        EXPECT_EQ(log.Count("Show Interstitial because"), 0);
        EXPECT_EQ(LinesExactly(log, "IAP Purchase bought, No ads"), 0);
    }
}

// The ads scene with a character, whose end a mid-level request must let go on.
class MidLevelInterstitial : public AdsScene {
public:
    void Build() override {
        AdsScene::Build();
        SceneObject* p = World::Get().CreateObject("Player");
        p->AddComponent<Player>();
        p->AddComponent<EndOfRun>();
    }
    int victories() const {
        int n = 0;
        for (const auto& c : d.sdk().levelCalls) n += c.kind == SimPublisherSdk::LevelKind::Completed;
        return n;
    }
};

TEST_F(MidLevelInterstitial, TheCharactersEndGoesOnWhetherOrNotTheAdShows) {
    // Readiness, the interrupt switch and the one-per-level limit are three separate conditions.
    // Each of the first three rows breaks one of them, and the last row meets them all.
    struct Case {
        const char* what;
        bool ready, interrupt, onlyOnce;
        int shownBefore;
        bool shows;
    };
    const Case cases[] = {
        {"none ready", false, true, false, 0, false},
        {"interruptions off", true, false, false, 0, false},
        {"one per level, one shown", true, true, true, 1, false},
        {"interruptions on", true, true, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Ready();
        if (!c.ready) d.MakeInterstitialAvailable(false);
        AdsManager::instance->AdsInterruptGameplay = c.interrupt;
        AdsManager::instance->interrupt_OnlyOnce = c.onlyOnce;
        Im().numberOfMidLevelInterstitialShown = c.shownBefore;
        // With the cooldown open, a missing ad can be due to the row alone.
        Cooldown().weCanShowAnInterstitial = true;

        Im().ShowInterstitialDuringGameIfReady("beforeEnd");
        RunSeconds(2);
        EXPECT_EQ(d.ads().interstitialShows, c.shows ? 1 : 0);
        // While the ad is up the level must not be completed; without an ad the end runs through
        // within the two seconds.
        EXPECT_EQ(victories(), c.shows ? 0 : 1);
        if (!c.shows) continue;
        EXPECT_EQ(Im().numberOfMidLevelInterstitialShown, 1);
        ASSERT_TRUE(d.ads().CloseInterstitial());
        RunSeconds(2);
        EXPECT_EQ(victories(), 1);
    }
    // Uses the world that the last row leaves. The log is read with no frame in between, so the
    // perfect end must start inside the call.
    Im().ShowInterstitialDuringGameIfReady("beforeEndPerfect");
    EXPECT_TRUE(log.Contains("END OF RUN - perfect"));
}

}  // namespace
