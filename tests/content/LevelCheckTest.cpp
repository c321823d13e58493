// The level checker: levels of each kind are finished by the search, and a found sequence wins
// again when played on a freshly built level (the build and the runner are deterministic).
#include <gtest/gtest.h>

#include "content/LevelSearch.h"
#include "harness/AppRun.h"
#include "platform/resources/Resources.h"

class LevelCheckTest : public AppRun {};

TEST_F(LevelCheckTest, LevelsOfEachKindAreFinishedAndTheirSequencesReplay) {
    const struct {
        LevelKind kind;
        int number;
        const char* type;
    } cases[] = {
        {LevelKind::Normal, 1, "normal"},  {LevelKind::Normal, 7, "normal"},
        {LevelKind::Normal, 10, "hard"},   {LevelKind::Bonus, 6, "bonus"},
        {LevelKind::Animal, 12, "normal+animal"}, {LevelKind::TimeAttack, 3, "timeattack"},
    };
    LevelSearch search;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(LevelSim::KindName(c.kind)) + " " + std::to_string(c.number));
        const LevelCheck r = search.Check({c.kind, c.number, {}});
        ASSERT_TRUE(r.built);
        EXPECT_EQ(r.level.substr(0, r.level.find(' ')), c.type);
        ASSERT_TRUE(r.finishable);
        LevelSim sim;
        ASSERT_TRUE(sim.Build({c.kind, c.number, {}}));
        EXPECT_EQ(sim.Play(r.shortest), LevelSim::Outcome::Won);
    }
}

TEST_F(LevelCheckTest, BreadthFirstSearchesEveryStateAndFindsTheShortestSequence) {
    // The start piece, then the lesson of the appearing cube: a wall in the middle lane.
    const LevelSpec spec{LevelKind::Normal, 1, Resources::root() + "/patterns/_Levels_01_Tutorial/Pattern_Tuto_9.pattern"};
    LevelSearch search;
    search.order = LevelSearch::Order::BreadthFirst;
    const LevelCheck r = search.Check(spec);
    ASSERT_TRUE(r.finishable);
    EXPECT_TRUE(r.exhausted);
    EXPECT_FALSE(r.perfect);
    // North to the bridge, over it, to the wall; east round it; north under the top; west to the exit.
    EXPECT_EQ(LevelSearch::Text(r.shortest), "NNNENW");
}

TEST(LevelSearchText, SequencesReadBackAndBadLettersAreRefused) {
    std::vector<Direction> d;
    ASSERT_TRUE(LevelSearch::Parse("NSWE", d));
    EXPECT_EQ(LevelSearch::Text(d), "NSWE");
    EXPECT_FALSE(LevelSearch::Parse("NX", d));
}
