// The level checker: levels of each kind are finished by the search, and a found sequence wins
// again when played on a freshly built level (the build and the runner are deterministic).
#include <gtest/gtest.h>

#include "content/LevelContent.h"
#include "content/LevelTuning.h"
#include "content/LevelSearch.h"
#include "harness/AppRun.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "runner/CubeHole.h"
#include "runner/SplineBridge.h"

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

// Curved bridges laid into generated levels, and a level with one proven finishable.
class CurvedBridgeLevelTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::SetCurvedBridges(true);
    }
    void TearDown() override {
        content::SetCurvedBridges(content::level::kCurvedBridges);
        AppRun::TearDown();
    }
    // The curved bridges of the built level in build order: name and holes, paid and all.
    struct Seen {
        std::string name;
        int holes, paid;
        bool operator==(const Seen&) const = default;
    };
    static std::vector<Seen> Bridges() {
        std::vector<Seen> out;
        for (SplineBridge* b : World::Get().FindObjectsOfType<SplineBridge>()) {
            Seen s{b->gameObject()->name, 0, 0};
            for (Transform* t : b->transform().Find("ObjectHolder")->children()) {
                ++s.holes;
                s.paid += t->gameObject()->GetComponent<CubeHole>()->isAlreadyTrigger;
            }
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(CurvedBridgeLevelTest, GeneratedLevelTakesEachBridgeBySurplus) {
    // Level 1: the pieces leave 35, 56 and 65 pucks (spline20, 40, 45).
    LevelSim sim;
    ASSERT_TRUE(sim.Build({LevelKind::Normal, 1, {}}));
    EXPECT_EQ(Bridges(), (std::vector<Seen>{{"Spline20", 20, 0}, {"Spline40", 40, 0}, {"Spline45", 45, 0}}));
    EXPECT_EQ(sim.UnpaidBridge(), "Spline20 at z 5: 0/20 paid");
}

// The open start piece lets a player gather about a third of its 35 pucks before the 20-puck bridge:
// the search pays what it can until no state is left, and names the bridge.
TEST_F(CurvedBridgeLevelTest, SearchPaysWhatItCanAndNamesTheBridgeItCannotPay) {
    const LevelSpec spec{LevelKind::Normal, 1, Resources::root() + "/patterns/_Levels_01_Tutorial/Pattern_Tuto_9.pattern"};
    LevelSearch search;
    const LevelCheck r = search.Check(spec);
    ASSERT_TRUE(r.built);
    EXPECT_FALSE(r.finishable);
    EXPECT_TRUE(r.exhausted);
    EXPECT_EQ(r.unpaidBridge.rfind("Spline20 at z 5: ", 0), 0u) << r.unpaidBridge;
    // Straight north boards with the pucks of one column and stops on the bridge, still in play.
    LevelSim sim;
    ASSERT_TRUE(sim.Build(spec));
    EXPECT_EQ(sim.Swipe(Direction::North), LevelSim::Outcome::Still);
    EXPECT_EQ(Bridges(), (std::vector<Seen>{{"Spline20", 20, 4}}));
}

TEST(LevelSearchText, SequencesReadBackAndBadLettersAreRefused) {
    std::vector<Direction> d;
    ASSERT_TRUE(LevelSearch::Parse("NSWE", d));
    EXPECT_EQ(LevelSearch::Text(d), "NSWE");
    EXPECT_FALSE(LevelSearch::Parse("NX", d));
}
