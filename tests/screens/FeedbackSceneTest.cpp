// The run's feedback in the game scene: the chest room's treasure and props in a built level, and
// what a played level shows at its end.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/FeedbackContent.h"
#include "flow/GameStateController.h"
#include "harness/LevelPlay.h"
#include "harness/UiDriver.h"
#include "platform/anim/Animation.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "runner/BigTreasure.h"
#include "runner/EndOfRun.h"
#include "runner/FinalRoom.h"
#include "runner/ObjectPooler.h"
#include "runner/PerfectEnd.h"
#include "runner/PerfectText.h"
#include "runner/Player.h"
#include "runner/TriggerConfetti.h"
#include "screens/PercentageSuccess.h"

namespace {

// Loads the game scene itself: SetUp calls AppRun::SetUp directly, and the scenes must be
// registered before one can be loaded. Tests then wait for the cover to go before they touch the
// menu.
class FeedbackScene : public LevelPlayRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
    }
    bool CoverUp() { return world().Find("CanvasCover/PanelProtectionLag") != nullptr; }
    // Gives an empty string while there is no controller or no state on its stack, so it can be
    // polled at any moment of a scene's start.
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
};

bool OneOf(const std::string& s, const std::vector<std::string>& words) {
    return std::find(words.begin(), words.end(), s) != words.end();
}

// The searches pass `true` to reach inactive objects as well: the praise is hidden at this point
// and is still found.
TEST_F(FeedbackScene, TheBuiltLevelCarriesTheTreasureAndTheRunScreenItsFeedback) {
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    const auto treasures = world().FindObjectsOfType<BigTreasure>(true);
    ASSERT_EQ(treasures.size(), 1u);
    EXPECT_NE(treasures[0]->gameObject()->GetComponentInParent<FinalRoom>(), nullptr);
    EXPECT_FALSE(treasures[0]->BigExplosionTreasure->activeSelf());
    EXPECT_EQ(world().FindObjectsOfType<PerfectEnd>(true).size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<TriggerConfetti>(true).size(), 1u);
    const std::vector<std::string> words = content::FeedbackWords(false);
    auto* praise = FindObjectOfType<PerfectText>(true);
    ASSERT_NE(praise, nullptr);
    // The words are picked from a list, so the test checks membership rather than one fixed text.
    EXPECT_TRUE(OneOf(praise->GetComponent<TextMesh>()->text, praise->differentTextPerfect));
    EXPECT_FALSE(praise->gameObject()->activeInHierarchy()) << "the praise waits for the treasure's burst";

    ASSERT_TRUE(ObjectPooler::Instance);
    // The pool is filled up front with five hidden objects, and the player must hold the same
    // pooler as the global instance.
    const auto& points = ObjectPooler::Instance->poolDictionnary["PointAdded"];
    EXPECT_EQ(points.size(), 5u);
    for (const auto& p : points) EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(FindObjectOfType<Player>()->objectPooler.get(), ObjectPooler::Instance.get());
    auto* grading = FindObjectOfType<PercentageSuccess>(true);
    ASSERT_NE(grading, nullptr);
    EXPECT_TRUE(OneOf(grading->congratulationTextsPerfect.front(), words));
}

// The character's pucks fill no counted hole, so a run that runs out on the final line is graded
// at 0 %.
TEST_F(FeedbackScene, ARunOutOfPucksOnTheFinalLineIsGraded) {
    // An empty solution would leave nothing to play, so it stops the test before the run starts.
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    Player* player = FindObjectOfType<Player>();
    ASSERT_TRUE(player->atTheEnd);
    ASSERT_FALSE(player->madeAPerfect);
    auto* grading = FindObjectOfType<PercentageSuccess>(true);
    SceneObject* shown = world().Find("CanvasGame/PercentageSuccess/CongratulationText");
    ASSERT_NE(shown, nullptr);
    // The 0 % grade must draw its words from the lowest-praise list, and with no perfect the
    // treasure's burst stays hidden.
    EXPECT_TRUE(OneOf(grading->congratulationText->text, grading->congratulationTextsCouldBeBetter));
    EXPECT_FALSE(FindObjectOfType<BigTreasure>(true)->BigExplosionTreasure->activeSelf());

    // The go-back warning shows while its clip plays, and the "clear" text stays out of sight.
    EXPECT_EQ(world().Find("CanvasGame/GoBackWarning/Text"), nullptr);
    // The event is raised directly, without bringing the player to a bridge. Two frames later the
    // warning is up, and after a further 1.1 seconds it must be gone.
    Player::StuckOnBridge.Raise();
    RunFrames(2);
    EXPECT_NE(world().Find("CanvasGame/GoBackWarning/Text"), nullptr);
    EXPECT_EQ(world().Find("CanvasGame/ClearText/Text"), nullptr);
    RunSeconds(1.1);
    EXPECT_EQ(world().Find("CanvasGame/GoBackWarning/Text"), nullptr);
}

// Skips the play itself: the perfect flag is set by hand and the end of run is called directly.
// What follows is checked in order: chest clip, burst with praise, then the Victory state.
TEST_F(FeedbackScene, APerfectEndOpensTheChestRoomsTreasureBeforeTheVictory) {
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Player* player = FindObjectOfType<Player>();
    player->AddExtraPuck(3);
    RunSeconds(0.5);
    BigTreasure* treasure = FindObjectOfType<BigTreasure>(true);
    player->madeAPerfect = true;
    FindObjectOfType<EndOfRun>()->WhatToDoIfPerfectAndInterstitialOk();
    // The player receives its treasure some time after the call, so the test waits for that link.
    // At that moment the chest clip is already playing but the burst is still hidden.
    ASSERT_TRUE(RunUntil([&] { return player->bigTreasure.get() == treasure; }, 120));
    EXPECT_TRUE(treasure->GetComponent<Animation>()->IsPlaying("OpenChest"));
    EXPECT_FALSE(treasure->BigExplosionTreasure->activeSelf());
    // The extra 0.05 seconds carries the clock just past the delay, so the check does not fall on
    // its very edge.
    RunSeconds(BigTreasure::kExplosionDelay + 0.05);
    EXPECT_TRUE(treasure->BigExplosionTreasure->activeSelf());
    // This search leaves out the `true` used elsewhere, so finding the praise shows that it has
    // become active.
    auto* praise = FindObjectOfType<PerfectText>();
    ASSERT_NE(praise, nullptr) << "the praise bursts out with the treasure";
    EXPECT_TRUE(OneOf(praise->GetComponent<TextMesh>()->text, praise->differentTextPerfect));
    EXPECT_TRUE(RunUntil([&] { return top() == "Victory"; }, 600));
}

}  // namespace
