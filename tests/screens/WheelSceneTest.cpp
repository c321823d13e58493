// The prize wheel, the multiplier gauge and the bonus-level offer as the game scene binds them.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "flow/Data.h"
#include "flow/DiamondsData.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/KeysData.h"
#include "flow/Money.h"
#include "flow/PlayerData.h"
#include "harness/AppRun.h"
#include "harness/InputDriver.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrizeWheel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/MenuState.h"

namespace {

constexpr const char* kWheelButton = "CanvasMenu/WheelButton";
constexpr const char* kSpin = "CanvasFortuneWheel/FortuneWheelScreen/PanelContainer/SpinButton";
constexpr const char* kClose = "CanvasFortuneWheel/FortuneWheelScreen/PanelContainer/CloseButton";
constexpr const char* kBackdrop = "CanvasFortuneWheel/FortuneWheelScreen";
constexpr const char* kPrize = "CanvasFortuneWheel/FortuneWheelScreen/RewardPanel";
constexpr const char* kClaim = "CanvasFortuneWheel/FortuneWheelScreen/RewardPanel/ClaimButton";
constexpr const char* kGauge = "CanvasVictory/PanelGeneral/PanelMiniGame/Gauge";

class WheelScene : public AppRun {
protected:
    // The game scene with a player save at `level`, waited on until the cover lifts.
    void Load(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        services.MakeRewardedAvailable();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        WaitForCover();
    }
    void WaitForCover() {
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    bool Shown(const char* path) {
        SceneObject* o = world().Find(path);
        return o && o->activeInHierarchy();
    }
    // Level 3 started by PLAY and a swipe, then won: the victory's mini game shows its gauge.
    void ReachTheMiniGame() {
        Load(3);
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        InputDriver::Swipe(SwipeDirection::Up);
        RunFrames(2);
        GameManager::instance->Victory();
        ASSERT_TRUE(RunUntil([&] { return Shown(kGauge); }, 600));
    }
    template <class T>
    T* At(const char* path) {
        SceneObject* o = world().Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Opens the wheel set to stop on one piece, watches the video and waits for the prize panel.
    void SpinTo(const std::string& label, int amount) {
        PrizeWheel* wheel = FindObjectOfType<MenuState>()->fortuneWheel.get();
        wheel->pieces = {{"Coins", 1, 0}, {label, amount, 1}};
        wheel->spinDuration = 0.5f;
        ASSERT_TRUE(ClickByPath(kWheelButton));
        ASSERT_TRUE(RunUntil([&] { return ClickByPath(kSpin); }, 120));
        ASSERT_TRUE(RunUntil([&] { return !Shown(kSpin); }, 120));  // the video paid out
        EXPECT_FALSE(ClickByPath(kBackdrop));                       // a stray tap does not close it
        ASSERT_TRUE(RunUntil([&] { return Shown(kPrize); }, 180));
        EXPECT_TRUE(Shown(kWheelButton));
    }
    int SavedCoins() {
        PlayerData d = PlayerData::NewFile();
        SaveFile<PlayerData>(Data::savedFileName.value).TryRead(d);
        return d.money;
    }
    ServiceDriver services;
};

}  // namespace

TEST_F(WheelScene, TheWonPieceIsShownThenPaidOnceWhenItsPanelCloses) {
    struct Case {
        const char* label;
        int amount;
        const char* icon;  // empty: not a prize
        int coins, diamonds, keys;
    };
    Load(3);
    for (const Case& c :
         {Case{"Coins", 50, "coin_Icon", 50, 0, 0}, Case{"Diamonds", 5, "diamond_Icon", 0, 5, 0},
          Case{"Keys", 2, "key_Icon", 0, 0, 2}, Case{"Gems", 7, "", 0, 0, 0}}) {
        SCOPED_TRACE(c.label);
        const int coins = Data::instance->variableMoneyGeneral->value;
        const int diamonds = DiamondsData::instance->numberOfDiamonds;
        const int keys = KeysData::instance->numberOfKeys;
        SpinTo(c.label, c.amount);
        EXPECT_TRUE(log.Contains("Reward  == " + std::to_string(c.amount) + " " + c.label));
        const std::string caption = At<Text>("CanvasFortuneWheel/FortuneWheelScreen/RewardPanel/Amount")->text;
        EXPECT_EQ(caption, *c.icon ? "+" + std::to_string(c.amount) : "+0");
        EXPECT_EQ(At<Image>("CanvasFortuneWheel/FortuneWheelScreen/RewardPanel/Icon")->sprite, c.icon);

        ASSERT_TRUE(ClickByPath(kClaim));
        EXPECT_FALSE(Shown(kWheelButton));  // one spin per scene
        RunSeconds(1.4);
        EXPECT_EQ(Data::instance->variableMoneyGeneral->value, coins);
        RunSeconds(0.2);
        EXPECT_EQ(Data::instance->variableMoneyGeneral->value, coins + c.coins);
        EXPECT_EQ(SavedCoins(), coins + c.coins);
        EXPECT_EQ(DiamondsData::instance->numberOfDiamonds, diamonds + c.diamonds);
        EXPECT_EQ(KeysData::instance->numberOfKeys, keys + c.keys);
        world().LoadSceneNow(content::kGameScene);
        WaitForCover();
        ASSERT_TRUE(Shown(kWheelButton));  // the next scene offers the wheel again
    }
}

TEST_F(WheelScene, ExtraPucksJoinTheStackRightAfterThePanelCloses) {
    Load(3);
    Player* player = FindObjectOfType<Player>();
    const int stack = player->count();
    const int coins = Data::instance->variableMoneyGeneral->value;
    SpinTo("ExtraPucks", 5);
    ASSERT_TRUE(ClickByPath(kClaim));
    EXPECT_TRUE(RunUntil([&] { return player->count() == stack + 5; }, 60)) << player->count();
    RunSeconds(2);
    EXPECT_EQ(player->count(), stack + 5);
    EXPECT_EQ(Data::instance->variableMoneyGeneral->value, coins);
}

TEST_F(WheelScene, TheGaugeStopsWhereTappedAndTheVideoMultipliesTheLevelCoinsOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMiniGame());
    SharedInt& levelCoins = SharedInt::Get("variableMoneyLevel");
    levelCoins.value = 40;
    Time::time = 1000.5;  // the swing's middle
    RunFrames(1);
    EXPECT_EQ(At<Text>("CanvasVictory/PanelGeneral/PanelMiniGame/Gauge/Coins")->text, "+200");

    // No video: the gauge stays frozen and the coins as they were.
    services.MakeRewardedAvailable(false);
    ASSERT_TRUE(ClickByPath("CanvasVictory/PanelGeneral/PanelMiniGame/Gauge/TapToStop"));
    EXPECT_EQ(Money::instance->multiplierForRewardMiniGameToApply, 5);
    const float frozen = At<Slider>(kGauge)->value();
    RunSeconds(1.5);
    EXPECT_EQ(At<Slider>(kGauge)->value(), frozen);
    EXPECT_EQ(levelCoins.value, 40);

    services.MakeRewardedAvailable();
    ASSERT_TRUE(ClickByPath("CanvasVictory/PanelGeneral/PanelMiniGame/Gauge/TapToStop"));
    EXPECT_TRUE(log.Contains("Show RV = + Level_Completed_Xreward"));
    ASSERT_TRUE(RunUntil([&] { return levelCoins.value != 40; }, 180));
    EXPECT_EQ(levelCoins.value, 200);
    EXPECT_FALSE(Shown(kGauge));
    EXPECT_TRUE(Shown("CanvasVictory/PanelGeneral/PanelMiniGame/RewardSuccess"));
}

// The mini game reads as one group inside its panel: the reward's badge holds its caption over
// its coins at the gauge's left end, the gauge's prize sits just above the gauge and its tap just
// under it.
TEST_F(WheelScene, TheMiniGamesCaptionsSitWithTheirGauge) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMiniGame());
    const auto rect = [&](const std::string& path) {
        return At<RectTransform>(("CanvasVictory/PanelGeneral/PanelMiniGame" + path).c_str())->CanvasRect();
    };
    const Rect panel = rect(""), gauge = rect("/Gauge"), badge = rect("/DoubleBadge");
    const Rect caption = rect("/DoubleButton"), coins = rect("/DoubleCoins");
    const Rect prize = rect("/Gauge/Coins"), tap = rect("/Gauge/TapToStop");
    const auto inside = [](const Rect& in, const Rect& out) {
        return in.min.x >= out.min.x - 0.5f && in.min.y >= out.min.y - 0.5f && in.max.x <= out.max.x + 0.5f &&
               in.max.y <= out.max.y + 0.5f;
    };
    for (const Rect* r : {&gauge, &badge, &prize, &tap}) EXPECT_TRUE(inside(*r, panel));
    EXPECT_TRUE(inside(caption, badge));
    EXPECT_TRUE(inside(coins, badge));
    EXPECT_GT(caption.min.y, coins.center().y);  // the caption over its coins
    EXPECT_NEAR(badge.max.x, gauge.min.x, 40);   // at the gauge's left end
    EXPECT_NEAR(badge.center().y, gauge.center().y, 20);
    EXPECT_NEAR(prize.center().x, gauge.center().x, 1);
    EXPECT_NEAR(prize.min.y, gauge.max.y, 20);
    EXPECT_NEAR(tap.center().x, gauge.center().x, 1);
    EXPECT_NEAR(tap.max.y, gauge.min.y, 30);
    EXPECT_EQ(At<Text>("CanvasVictory/PanelGeneral/PanelMiniGame/DoubleButton")->text, "X2");
}

TEST_F(WheelScene, TheBonusOfferAfterLevelFiveIgnoresNoThanksForItsFirstMoment) {
    Load(5);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(2);
    GameManager::instance->Victory();
    ASSERT_TRUE(RunUntil([&] { return ClickByPath("CanvasVictory/PanelGeneral/TapToContinue"); }, 600));
    ASSERT_TRUE(RunUntil([&] { return top() == "NewLevelBonusOffer"; }, 180));
    constexpr const char* kNoThanks = "CanvasNewBonusLevel/OfferWindow/NoThanksButton";
    EXPECT_TRUE(Shown("CanvasNewBonusLevel/OfferWindow"));
    EXPECT_FALSE(Shown("CanvasNewBonusLevel/OfferWindow/NoThanksButton/Text"));
    RunSeconds(1.0);
    EXPECT_FALSE(ClickByPath(kNoThanks));
    RunSeconds(0.9);
    ASSERT_TRUE(Shown("CanvasNewBonusLevel/OfferWindow/NoThanksButton/Text"));
    EXPECT_EQ(At<Text>("CanvasNewBonusLevel/OfferWindow/NoThanksButton/Text")->text, "NO THANKS");
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath(kNoThanks));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 300));
    EXPECT_EQ(Data::instance->GetCurrentLevel(), 6);
    EXPECT_FALSE(Data::instance->isBonusLevel);
}

namespace {

glm::vec2 MiddleOf(const char* path) {
    SceneObject* o = World::Get().Find(path);
    return o ? o->GetComponent<RectTransform>()->CanvasRect().center() : glm::vec2(-1);
}

}  // namespace

// The wheel lies above every home button: taps at its buttons reach them. A spin the video paid
// for and the home screen left before it ended is spun again when the player comes back, and paid once.
TEST_F(WheelScene, TheWheelTakesItsOwnTapsAndAPrizeLeftMidSpinIsPaidOnceOnComingBack) {
    Load(12);
    PrizeWheel* wheel = FindObjectOfType<MenuState>()->fortuneWheel.get();
    wheel->pieces = {{"Coins", 50, 1}};
    wheel->spinDuration = 0.5f;
    const int coins = Data::instance->variableMoneyGeneral->value;
    ASSERT_TRUE(TapAt(MiddleOf(kWheelButton)));
    ASSERT_TRUE(RunUntil([&] { return TapAt(MiddleOf(kSpin)); }, 120));
    ASSERT_TRUE(RunUntil([&] { return !Shown(kSpin); }, 120));  // the video paid out
    EXPECT_FALSE(ClickByPath(kBackdrop));                        // a stray tap does not close it
    for (const char* home : {"CanvasMenu/PlayButton", "CanvasMenu/NoAdsButton", "CanvasMenu/SettingsButton"})
        EXPECT_FALSE(ClickByPath(home)) << home;                 // nor reaches the home screen under it

    GameStateController::instance()->SwitchState("Settings");
    RunSeconds(2);
    EXPECT_FALSE(Shown("CanvasFortuneWheel/FortuneWheelScreen"));
    GameStateController::instance()->SwitchState("Menu");
    EXPECT_TRUE(Shown("CanvasFortuneWheel/FortuneWheelScreen"));
    ASSERT_TRUE(RunUntil([&] { return Shown(kPrize); }, 240));
    ASSERT_TRUE(TapAt(MiddleOf(kClaim)));
    RunSeconds(2);
    EXPECT_EQ(Data::instance->variableMoneyGeneral->value, coins + 50);
    EXPECT_EQ(SavedCoins(), coins + 50);
}

// The wheel closed while it turns pays the prize its video bought there and then, once: a scene
// loaded before the player reopened it would otherwise lose the spin.
TEST_F(WheelScene, TheWheelClosedMidSpinPaysItsPrizeOnceAtOnce) {
    Load(12);
    PrizeWheel* wheel = FindObjectOfType<MenuState>()->fortuneWheel.get();
    wheel->pieces = {{"Coins", 50, 1}};
    wheel->spinDuration = 3;
    const int coins = Data::instance->variableMoneyGeneral->value;
    ASSERT_TRUE(TapAt(MiddleOf(kWheelButton)));
    ASSERT_TRUE(RunUntil([&] { return TapAt(MiddleOf(kSpin)); }, 120));
    ASSERT_TRUE(RunUntil([&] { return wheel->isSpinning(); }, 180));
    ASSERT_TRUE(TapAt(MiddleOf(kClose)));
    EXPECT_FALSE(Shown(kBackdrop));
    EXPECT_FALSE(Shown(kWheelButton));  // the scene's one spin is spent
    RunSeconds(2);
    EXPECT_EQ(Data::instance->variableMoneyGeneral->value, coins + 50);
    EXPECT_EQ(SavedCoins(), coins + 50);
    GameStateController::instance()->SwitchState("Settings");
    GameStateController::instance()->SwitchState("Menu");
    RunSeconds(6);
    EXPECT_FALSE(Shown(kBackdrop));
    EXPECT_EQ(Data::instance->variableMoneyGeneral->value, coins + 50);
}

namespace {

// The pucks' video, taken on the home screen or in the run: the pucks join the stack (0.04 s
// apart) and both buttons go for the rest of the scene; unwatched, the run keeps offering it up
// to the final zone.
TEST_F(WheelScene, ThePucksVideoAddsToTheStackOnceFromTheHomeScreenOrTheRun) {
    constexpr const char* kHome = "CanvasMenu/AddExtraPuckButton";
    constexpr const char* kRun = "CanvasGame/AddExtraPuckButton";
    for (bool fromHome : {true, false}) {
        SCOPED_TRACE(fromHome ? "home" : "run");
        Load(3);
        Player* player = FindObjectOfType<Player>();
        const int stack = player->count();
        ASSERT_TRUE(Shown(kHome));
        if (!fromHome) {
            ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
            InputDriver::Swipe(SwipeDirection::Up);
            RunFrames(2);
            EXPECT_FALSE(Shown(kHome));
        }
        ASSERT_TRUE(ClickByPath(fromHome ? kHome : kRun));
        EXPECT_TRUE(log.Contains("Show RV = + AddPucksAtStart"));
        ASSERT_TRUE(RunUntil([&] { return player->count() == stack + 10; }, 240)) << player->count();
        EXPECT_FALSE(Shown(kHome));
        EXPECT_FALSE(Shown(kRun));
        if (fromHome) {
            ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
            InputDriver::Swipe(SwipeDirection::Up);
            RunFrames(2);
            EXPECT_FALSE(Shown(kRun));
        }
        TearDown();
        SetUp();
    }
    // Not taken: the run offers it until the character reaches the final zone.
    Load(3);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(2);
    EXPECT_TRUE(Shown(kRun));
    Player::OnFinalSequence.Raise();
    EXPECT_FALSE(Shown(kRun));
}

// The video's ten pucks pour as a gate's do: a swipe made while they arrive waits for the last of
// them and is carried out then, so the character leaves with the whole stack; from the home screen
// the swipe that starts the run waits the same way.
TEST_F(WheelScene, ASwipeDuringThePucksVideosPourLeavesWithTheWholeStack) {
    struct Case {
        const char* when;
        bool fromHome;
        double afterFirstPuck;  // the pour lasts 0.36 s from its first puck
    } cases[] = {{"run, soon", false, 0.05}, {"run, mid-pour", false, 0.2}, {"run, after", false, 0.8},
                 {"home, mid-pour", true, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Load(3);
        Player* player = FindObjectOfType<Player>();
        if (!c.fromHome) {
            ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
            InputDriver::Swipe(SwipeDirection::Up);
            int still = 0;
            ASSERT_TRUE(RunUntil([&] {
                return (still = player->swipeAllow && !player->isMovingToTarget ? still + 1 : 0) >= 3;
            }, 600));
        }
        const int before = player->count();
        ASSERT_TRUE(ClickByPath(c.fromHome ? "CanvasMenu/AddExtraPuckButton" : "CanvasGame/AddExtraPuckButton"));
        ASSERT_TRUE(RunUntil([&] { return player->count() > before; }, 240));
        RunSeconds(c.afterFirstPuck);
        if (c.fromHome) {
            ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        }
        // Back the way it came in the run; up off the start pad from the home screen.
        const glm::vec3 at = player->transform().position();
        InputDriver::Swipe(c.fromHome ? SwipeDirection::Up : SwipeDirection::Down);
        int countLeaving = -1;
        RunUntil([&] {
            if (glm::length(player->transform().position() - at) > 0.01f) countLeaving = player->count();
            return countLeaving >= 0;
        }, 120);
        EXPECT_GE(countLeaving, before + 10);  // the slide's first step may pick up a puck too
        TearDown();
        SetUp();
    }
}

// After a run the next home screen lays itself out before the SDK's ready call of its scene: the
// wheel and the pucks' video are offered there again all the same.
TEST_F(WheelScene, TheWheelAndThePucksVideoAreOfferedAgainAfterARun) {
    Load(3);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    InputDriver::Swipe(SwipeDirection::Up);
    RunFrames(2);
    const int loads = world().sceneLoadCount();
    ASSERT_TRUE(ClickByPath("CanvasGame/ReplayButton"));
    ASSERT_TRUE(RunUntil([&] { return world().sceneLoadCount() > loads; }, 120));
    WaitForCover();
    EXPECT_EQ(top(), "Menu");
    EXPECT_TRUE(Shown(kWheelButton));
    EXPECT_TRUE(Shown("CanvasMenu/AddExtraPuckButton"));
}

}  // namespace
