// The treasure chest in the game scene: the wait before its button shows, the wall-clock countdown
// and its look in the popup, the claim and the doubled claim by video, the chest's coins by level,
// and a clock, a stored stamp or a change of mode that must not open it early.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "content/Content.h"
#include "flow/Data.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/save/SaveFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "retention/TimeRoll.h"
#include "retention/TimerTreasure.h"
#include "retention/TreasurePopupState.h"
#include "runner/Player.h"

namespace {

const char* const kChestButton = "CanvasMenu/TreasureChestButton";
const char* const kPopup = "CanvasTreasurePopup/Panel/";

// Most tests start through LoadGame or ShowChest, then move two kinds of time: RunSeconds and
// RunFrames for the game's own waits, Clock::Advance for the wall clock that the countdown reads.
class TreasureChest : public AppRun {
protected:
    // The save is written before the scene loads, so that the scene starts from this player. A
    // failed ASSERT leaves just this helper, not the calling test.
    void LoadGame(int mode) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = 3;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
        // The ready call turns the chest off; the developer toggle turns it on.
        AdsManager::instance->ABTestTreasureChest = mode;
        AdsManager::instance->SetTimerTreasureChest(mode);
    }
    TimerTreasure& timer() { return *TimerTreasure::instance; }
    TreasurePopupState& popup() { return *FindObjectOfType<TreasurePopupState>(true); }
    std::string top() { return GameStateController::instance()->topState()->GetName(); }
    bool ButtonShown() { return world().Find(kChestButton) != nullptr; }
    bool Shown(const std::string& path) { return world().Find(kPopup + path) != nullptr; }
    // Takes a full path, where Shown adds the popup's prefix itself. A missing object gives
    // "<hidden>", so a comparison fails with a readable value instead of following a null pointer.
    std::string TextAt(const std::string& path) {
        SceneObject* o = world().Find(path);
        return o ? o->GetComponent<Text>()->text : "<hidden>";
    }
    int Coins() { return Data::instance->variableMoneyGeneral->value; }
    // Mode 1: shown after 30 s, counts down 300 s.
    void ShowChest() {
        LoadGame(1);
        // 29 s is still inside the 30 s wait; the next 1.5 s bring it to 30.5 s, past it.
        RunSeconds(29);
        EXPECT_FALSE(ButtonShown());
        RunSeconds(1.5);
        ASSERT_TRUE(ButtonShown());
    }
    ServiceDriver services;
};

}  // namespace

TEST_F(TreasureChest, TheButtonShowsAfterTheWaitAndTheChestOpensWhenTheWallClockCountdownEnds) {
    ShowChest();
    const std::string countdown = std::string(kChestButton) + "/Countdown";
    EXPECT_EQ(TextAt(countdown), "5:00");
    // The chest counts 300 s: 100 s later 200 are left, shown as 3:20.
    Clock::Advance(100);
    RunFrames(1);
    EXPECT_EQ(TextAt(countdown), "3:20");

    // Opened while counting: the time left and a close button, nothing to take.
    ASSERT_TRUE(ClickByPath(kChestButton));
    ASSERT_EQ(top(), "TreasurePopup");
    EXPECT_EQ(TextAt(std::string(kPopup) + "Timer"), "3:20");
    EXPECT_TRUE(Shown("ButtonPanel/CloseButton") && Shown("YouAreGreat"));
    EXPECT_FALSE(Shown("ButtonPanel/ButtonClaim") || Shown("AmountPanel"));
    // Called directly, past the hidden claim button. A real claim closes the popup after about 3
    // s, so finding it still open after 3.5 s shows that no claim began.
    popup().GiveMoney();
    RunSeconds(3.5);
    EXPECT_EQ(top(), "TreasurePopup");

    // The countdown ends while the popup is open: it takes its ready look.
    Clock::Advance(201);
    RunFrames(2);
    EXPECT_TRUE(timer().timerIsFinished);
    EXPECT_TRUE(Shown("ButtonPanel/ButtonClaim") && Shown("ButtonPanel/NoThanksButton") &&
                Shown("AmountPanel"));
    EXPECT_FALSE(Shown("ButtonPanel/CloseButton") || Shown("Timer"));
    // Read before the refusal and compared after the later claim, so it also checks that No Thanks
    // keeps both the chest and its amount.
    const int amount = timer().amountToAdd;
    EXPECT_EQ(TextAt(std::string(kPopup) + "AmountPanel/Amount"), std::to_string(amount));
    ASSERT_TRUE(ClickByPath(std::string(kPopup) + "ButtonPanel/NoThanksButton"));
    ASSERT_EQ(top(), "Menu");
    EXPECT_TRUE(ButtonShown());

    const int coins = Coins();
    ASSERT_TRUE(ClickByPath(kChestButton));
    ASSERT_TRUE(ClickByPath(std::string(kPopup) + "ButtonPanel/ButtonClaim"));
    EXPECT_FALSE(ClickByPath(std::string(kPopup) + "ButtonPanel/ButtonClaim"));  // not a second time
    RunFrames(2);
    EXPECT_NE(world().Find("CanvasHomeBurst/CanvasCoinAnimation/CoinIcon"), nullptr);  // over the popup
    // The coins land about 2 s after the claim: not yet at 1.85 s, paid at 2.05 s. One more second
    // and the popup has closed.
    RunSeconds(1.85);
    EXPECT_EQ(Coins(), coins);
    RunSeconds(0.2);
    EXPECT_EQ(Coins(), coins + amount);
    RunSeconds(1.0);
    EXPECT_EQ(top(), "Menu");
    EXPECT_FALSE(ButtonShown());  // the next chest waits again
    EXPECT_FALSE(timer().timerIsFinished);
}

TEST_F(TreasureChest, TheVideoDoublesTheShownAmountAndPaysIt) {
    ShowChest();
    Clock::Advance(301);
    RunFrames(2);
    ASSERT_TRUE(ClickByPath(kChestButton));
    services.HoldAds();
    services.ads().CloseInterstitial();  // the idle one of the home screen, if it is up
    RunFrames(2);
    const int amount = timer().amountToAdd, coins = Coins();
    ASSERT_TRUE(ClickByPath(std::string(kPopup) + "ButtonPanel/ButtonAds"));
    RunFrames(1);
    ASSERT_TRUE(services.ads().GrantReward());
    ASSERT_TRUE(services.ads().CloseRewardedVideo());
    RunFrames(2);
    EXPECT_EQ(TextAt(std::string(kPopup) + "AmountPanel/Amount"), std::to_string(2 * amount));
    popup().DoubleCoinsAndReward();  // a second grant pays nothing more
    // Long enough for the coins at about 2 s and the popup's closing at about 3 s. A second
    // payment or a second doubling would break the exact sum.
    RunSeconds(3.2);
    EXPECT_EQ(Coins(), coins + 2 * amount);
    EXPECT_EQ(top(), "Menu");
}

TEST_F(TreasureChest, AClockSetBackOrAStampFromTheFutureNeverOpensTheChest) {
    ShowChest();
    // Half an hour back. Plain subtraction would leave 300 + 1800 = 2100 s, or 35:00; the
    // countdown has to show its full 5:00 instead.
    Clock::Advance(-1800);
    RunFrames(2);
    EXPECT_FALSE(timer().timerIsFinished);
    EXPECT_EQ(TextAt(std::string(kChestButton) + "/Countdown"), "5:00");

    struct Case {
        const char* stored;
        bool restamped;
    };
    // The first three can't be read as an unsigned 64-bit number: letters, too many digits, a
    // minus sign. They give 0. The last can be read but lies ahead of the clock, so the present
    // time replaces it.
    for (const Case& c : {Case{"not a number", false}, Case{"99999999999999999999999", false},
                          Case{"-5", false}, Case{"700000000000000000", true}}) {
        SCOPED_TRACE(c.stored);
        Settings::SetString(TimerTreasure::kLastTreasureTime, c.stored);
        // Regaining focus makes the timer read the stored stamp again. No frame runs before the
        // check, so the ticks can be compared exactly.
        timer().OnApplicationFocus(true);
        EXPECT_EQ(timer().lastSwipeClick, c.restamped ? static_cast<uint64_t>(Clock::NowTicks()) : 0u);
    }
    timer().OnApplicationFocus(true);  // the restamped value reads back
    EXPECT_EQ(timer().lastSwipeClick, static_cast<uint64_t>(Clock::NowTicks()));
    RunFrames(2);
    EXPECT_FALSE(timer().timerIsFinished);
}

TEST_F(TreasureChest, ModeZeroKeepsItHiddenAndANewModeCancelsTheWaitOfTheLast) {
    LoadGame(0);
    EXPECT_GT(timer().amountToAdd, 0);
    RunSeconds(40);
    EXPECT_FALSE(ButtonShown());

    AdsManager::instance->SetTimerTreasureChest(1);
    // Switched off 10 s into the wait. The 40 s that follow would bring the button up if the first
    // wait were still running.
    RunSeconds(10);
    AdsManager::instance->SetTimerTreasureChest(0);
    RunSeconds(40);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(timer().timerTreasureIsOn);

    // Modes 1 twice in a row: one wait, from the second call.
    AdsManager::instance->SetTimerTreasureChest(1);
    RunSeconds(20);
    AdsManager::instance->SetTimerTreasureChest(1);
    // Now 40 s after the first call but 20 s after the second: the button would show here if the
    // first wait had survived. The next 11 s make 31 from the second call.
    RunSeconds(20);
    EXPECT_FALSE(ButtonShown());
    RunSeconds(11);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(TreasureChest, AWaitEndingInTheFinalSequenceLeavesTheButtonHidden) {
    LoadGame(1);
    // Set before the wait ends. The timer still turns on; just the button stays away.
    FindObjectOfType<Player>()->OnFinalSequenceBool = true;
    RunSeconds(31);
    EXPECT_TRUE(timer().timerTreasureIsOn);
    EXPECT_FALSE(ButtonShown());
}

TEST_F(TreasureChest, TheCoinsFollowTheLevelBand) {
    // Replaces chance with the ends of the range. The chest's draw has to go through the float
    // Range, as high has no effect on the other two.
    struct Edge : RandomSource {
        bool high = false;
        int Range(int min, int) override { return min; }
        float Range(float min, float max) override { return high ? max : min; }
        float Value() override { return 0; }
    } edge;
    LoadGame(0);
    Random::SetSource(&edge);
    struct Case {
        int level, low, high;
    };
    // Bases 150 below level 20, 300 to 49, 500 from 50; the draw runs from the base to twice it.
    for (const Case& c : {Case{19, 150, 300}, Case{20, 300, 600}, Case{49, 300, 600}, Case{50, 500, 1000}}) {
        SCOPED_TRACE(c.level);
        Data::instance->variableLevel->value = c.level;
        edge.high = false;
        EXPECT_EQ(timer().GetAmountForChestAccordingToLevel(), c.low);
        edge.high = true;
        EXPECT_EQ(timer().GetAmountForChestAccordingToLevel(), c.high);
    }
    // edge is a local of this test, so the source has to be reset before it goes out of scope.
    Random::SetSource(nullptr);
}

TEST_F(TreasureChest, CountdownTexts) {
    struct Case {
        float seconds;
        const char* chest;
        const char* roller;
    };
    // 59.9996 s has to carry into the minute, not read 0:60. 3725 s is 1 h 2 min 5 s: the roller
    // shows the hour, the chest's text leaves it out.
    for (const Case& c : {Case{5, "0:05", "0h00m 05s"}, Case{59.9996f, "1:00", "0h01m 00s"},
                          Case{3725, "2:05", "1h02m 05s"}, Case{0, "0:00", "0h00m 00s"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimerTreasure::MinutesSeconds(c.seconds), c.chest);
        EXPECT_EQ(TimeRoll::HoursMinutesSeconds(c.seconds), c.roller);
    }
}

TEST_F(TreasureChest, TheRollerButtonWaitsItsCooldownFromThePress) {
    // The button and the text are in place before TimeRoll is added. The test hands neither to it,
    // so TimeRoll has to find both itself.
    world().RegisterScene(7, "Roller", [] {
        SceneObject* o = World::Get().CreateObject("Roller");
        o->AddComponent<Button>();
        World::Get().CreateObject("Text", &o->transform)->AddComponent<Text>();
        o->AddComponent<TimeRoll>();
    });
    world().LoadSceneNow(7);
    RunFrames(1);
    auto* roll = FindObjectOfType<TimeRoll>();
    ASSERT_TRUE(roll->rollerButton->interactable);  // never pressed
    EXPECT_EQ(roll->rollerTimerText->text, "Take It");
    roll->TimeRollClick();
    EXPECT_FALSE(roll->rollerButton->interactable);
    Clock::Advance(2);
    RunFrames(1);
    EXPECT_EQ(roll->rollerTimerText->text, "0h00m 03s");

    // The stamp survives a reload.
    world().LoadSceneNow(7);
    RunFrames(1);
    roll = FindObjectOfType<TimeRoll>();
    EXPECT_FALSE(roll->rollerButton->interactable);
    // 2 + 3.1 = 5.1 s since the press, just past the 5 s cooldown; the reload has not started it
    // again.
    Clock::Advance(3.1);
    RunFrames(1);
    EXPECT_TRUE(roll->rollerButton->interactable);
    EXPECT_EQ(roll->rollerTimerText->text, "Take It");
}
