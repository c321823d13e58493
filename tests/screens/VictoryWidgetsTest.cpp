/*
 * Runs the victory screen's widgets one at a time, without the game's states. The gauge is checked
 * through static functions of a position or a time. The two count-up widgets take the shared score
 * and the player's multiplier, step the score to its final value and then open what follows. Tests
 * write the score only after SetUp, whose single frame clears it, and set a widget's fields before
 * running the frame that starts it.
 */
#include <gtest/gtest.h>

#include "flow/LevelManager.h"
#include "flow/Money.h"
#include "harness/AppRun.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/Player.h"
#include "screens/MultiplicateurText.h"
#include "screens/OpenMoneyRewardGroup.h"
#include "screens/RewardSuccess.h"
#include "screens/TapToStopSliderAndMultiply.h"
#include "screens/VictoryPanelUpdator.h"

namespace {

class VictoryWidgets : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        player = world().CreateObject("Player")->AddComponent<Player>();
        levelManager = world().CreateObject("LevelManager")->AddComponent<LevelManager>();
        RunFrames(1);  // the level manager's first frame clears the score
    }
    // References to the named shared variables, so a value written here is the one the widgets
    // read.
    SharedInt& score = SharedInt::Get("scoreLevelVariable");
    SharedInt& highScore = SharedInt::Get("highScoreVariable");
    Player* player = nullptr;
    LevelManager* levelManager = nullptr;
};

}  // namespace

TEST(Gauge, BandsAndSwingOfTheMultiplierGauge) {
    struct Band {
        float v;
        int multiplier;
    };
    // The bands mirror each other around 0.5, and a shared edge belongs to the higher multiplier:
    // 0.38 and 0.62 both give 5, 0.14 and 0.86 both give 3.
    for (const Band& b :
         {Band{0, 2}, Band{0.1399f, 2}, Band{0.14f, 3}, Band{0.3799f, 3}, Band{0.38f, 5}, Band{0.5f, 5},
          Band{0.62f, 5}, Band{0.6201f, 3}, Band{0.86f, 3}, Band{0.8601f, 2}, Band{1, 2}}) {
        SCOPED_TRACE(b.v);
        EXPECT_EQ(TapToStopSliderAndMultiply::MultiplierAt(b.v), b.multiplier);
    }
    // At 2.25 s the swing is 0.25 into its second round, and 3 * 0.0625 - 2 * 0.015625 is 0.15625.
    // At 1.5 s it is on its way back through the middle.
    struct Swing {
        double t;
        float v;
    };
    // Ping-pong of period 2 s from the clock's start, smoothed: 3p^2 - 2p^3.
    for (const Swing& s : {Swing{0, 0}, Swing{0.5, 0.5f}, Swing{1, 1}, Swing{1.5, 0.5f},
                           Swing{2.25, 0.15625f}, Swing{1000.5, 0.5f}}) {
        SCOPED_TRACE(s.t);
        EXPECT_NEAR(TapToStopSliderAndMultiply::GaugeAt(s.t), s.v, 1e-5f);
    }
}

TEST_F(VictoryWidgets, TheCountUpStepsByTheDifferenceSavesTheBestScoreAndOpensTheMoneyGroup) {
    // The step size follows the distance. 300 points take 60 steps of 5. 301 points take 31 steps
    // of 10, since 30 would stop at 400, and the 410 reached is set back to 401. 28 points take 6
    // steps of 5, to 125 and back to 123.
    struct Case {
        int score;
        float multiplier;
        int final, steps;
        const char* caption;
    };
    // 13 x 0.1f is 1.3000001f: 95 times it is 123.5, cut to 123.
    for (const Case& c : {Case{100, 4, 400, 60, "4x"}, Case{100, 4.01f, 401, 31, "4.01x"},
                          Case{95, 13 * 0.1f, 123, 6, "1.3x"}, Case{50, 1, 50, 0, "1x"}}) {
        SCOPED_TRACE(c.caption);
        score.value = c.score;
        // Cleared for each case, or the 401 of one case would stay the best score in the next.
        highScore.value = 0;
        player->multiplicatorVictory = c.multiplier;
        int steps = 0;
        MultiplicateurText::UpdateScoreMultiplicator.Add([&] { ++steps; });
        SceneObject* group = world().CreateObject("MoneyRewardGroup");
        group->SetActive(false);
        world().CreateObject("Opener")->AddComponent<OpenMoneyRewardGroup>()->moneyRewardGroup = group;
        SceneObject* o = world().CreateObject("Multiplicateur");
        auto* caption = o->AddComponent<Text>();
        o->AddComponent<MultiplicateurText>()->player = player;
        RunFrames(1);
        EXPECT_EQ(caption->text, c.caption);
        // Nearly half a second in, the count must not have begun.
        RunSeconds(0.49);
        EXPECT_EQ(score.value, c.score);
        // The group has to open even in the last case, where no step is ever raised.
        ASSERT_TRUE(RunUntil([&] { return group->activeSelf(); }, 200));
        EXPECT_EQ(score.value, c.final);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(highScore.value, c.final);
        EXPECT_TRUE(log.Contains("Score Saved sous multiplicator"));
        // The listener refers to this case's counter, so it goes before the counter does.
        MultiplicateurText::UpdateScoreMultiplicator.Clear();
        // Removes the finished widget so that it takes no part in the next case; the frame after
        // it lets the removal happen.
        Destroy(o);
        RunFrames(1);
    }
}

TEST_F(VictoryWidgets, ThePanelCountUpAddsATenthOfTheFinalScoreThenOffersTheRewardAndLaterNoThanks) {
    SharedInt& levelCoins = SharedInt::Get("variableMoneyLevel");
    world().CreateObject("Money")->AddComponent<Money>();
    score.value = 101;
    levelCoins.value = 0;
    player->multiplicatorVictory = 3;
    SceneObject* o = world().CreateObject("Panel");
    auto* panel = o->AddComponent<VictoryPanelUpdator>();
    panel->multiplicatorText = world().CreateObject("Multiplicator")->AddComponent<Text>();
    panel->doubleButton = world().CreateObject("Double")->AddComponent<Text>();
    // The four objects start hidden so that each activation seen later is the panel's own doing.
    for (auto* f :
         {&panel->score, &panel->victoryText, &panel->panelTapForDoubleRV, &panel->noThanksButton}) {
        *f = world().CreateObject("item");
        (*f)->SetActive(false);
    }
    RunFrames(1);
    EXPECT_TRUE(panel->victoryText->activeSelf());
    EXPECT_EQ(panel->multiplicatorText->text, "3x");
    EXPECT_EQ(panel->doubleButton->text, "X2");
    // 303 is above 300: steps of 20 reach 321, then the score is set to 303.
    ASSERT_TRUE(RunUntil([&] { return panel->panelTapForDoubleRV->activeSelf(); }, 200));
    EXPECT_EQ(score.value, 303);
    // 303 / 10 cut to 30, taken from the corrected score; the 321 reached on the way would have
    // paid 32.
    EXPECT_EQ(levelCoins.value, 30);
    EXPECT_FALSE(panel->noThanksButton->activeSelf());
    // The refusal button comes later than the offer: hidden when the offer opens, shown within
    // 1.51 s.
    RunSeconds(1.51);
    EXPECT_TRUE(panel->noThanksButton->activeSelf());
}

TEST_F(VictoryWidgets, TheSuccessMarkHidesAtItsFirstFrameUnlessTheRewardCameFirst) {
    SceneObject* early = world().CreateObject("Early");
    early->AddComponent<Image>();
    auto* shown = early->AddComponent<RewardSuccess>();
    SceneObject* late = world().CreateObject("Late");
    late->AddComponent<Image>();
    auto* hidden = late->AddComponent<RewardSuccess>();
    shown->EnableImageRewardOk();  // the reward arrives before the mark's first frame
    RunFrames(1);
    EXPECT_TRUE(early->activeSelf());
    EXPECT_FALSE(late->activeSelf());
    // The object is inactive by now, so the call has to wake it and not merely enable the image.
    hidden->EnableImageRewardOk();
    RunFrames(1);
    EXPECT_TRUE(late->activeSelf());
    // The test never sets imageRewardOk, so the component has to supply it by itself.
    EXPECT_TRUE(hidden->imageRewardOk->enabled());
}
