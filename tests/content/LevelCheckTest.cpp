// The level checker: levels of each kind are finished by the search, and a found sequence wins
// again when played on a freshly built level (the build and the runner are deterministic).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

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
    search.maxSeconds = 1e9;  // bounded by states: the result must not depend on the machine's speed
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

TEST_F(LevelCheckTest, BreadthFirstFindsTheShortestSequence) {
    // The start piece, then the first tutorial piece: three lanes to sweep.
    const LevelSpec spec{LevelKind::Normal, 1, {Resources::root() + "/patterns/_Levels_01_Tutorial/Pattern_Tuto_0.pattern"}};
    LevelSearch search;
    search.maxSeconds = 1e9;  // bounded by states: the result must not depend on the machine's speed
    const LevelCheck progress = search.Check(spec);
    search.order = LevelSearch::Order::BreadthFirst;
    const LevelCheck r = search.Check(spec);
    ASSERT_TRUE(progress.finishable);
    ASSERT_TRUE(r.finishable);
    // Start piece: up through the entry gap, each lane across and up through the gap at its end,
    // east to the stop under the exit, north over the bridge. The piece after it the same way.
    EXPECT_EQ(LevelSearch::Text(r.shortest), "NWNENWNENWNEN");
    EXPECT_LE(r.shortest.size(), progress.shortest.size());
    LevelSim sim;
    ASSERT_TRUE(sim.Build(spec));
    EXPECT_EQ(sim.Play(r.shortest), LevelSim::Outcome::Won);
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
    // Level 1: the start piece and the first two tutorial pieces leave 29, 28 and 33 pucks.
    LevelSim sim;
    ASSERT_TRUE(sim.Build({LevelKind::Normal, 1, {}}));
    EXPECT_EQ(Bridges(), (std::vector<Seen>{{"Spline15", 15, 0}, {"Spline15", 15, 0}, {"Spline20", 20, 0}}));
    EXPECT_EQ(sim.UnpaidBridge(), "Spline15 at z 8: 0/15 paid");
}

// An open field after the start piece: its far side is open, so a slide north leaves it from the
// first lane, with about a column of its 56 pucks toward the 40-puck bridge. The search pays what
// it can until no state is left, and names the bridge.
TEST_F(CurvedBridgeLevelTest, SearchPaysWhatItCanAndNamesTheBridgeItCannotPay) {
    TempDir dir;
    const std::string open = dir.path() + "/Open.pattern";
    {
        std::ofstream out(open);
        out << "name: Open\nwidth: 9\ngrid:\n";
        for (int row = 0; row < 8; ++row) out << ". . . . . . . . .\n";
    }
    const LevelSpec spec{LevelKind::Normal, 1, {open, open}};
    LevelSearch search;
    search.maxSeconds = 1e9;  // bounded by states: the result must not depend on the machine's speed
    search.maxStates = 600;   // the field has about 490 states once the door shuts the way back
    const LevelCheck r = search.Check(spec);
    ASSERT_TRUE(r.built);
    EXPECT_FALSE(r.finishable);
    EXPECT_TRUE(r.exhausted) << r.states;
    EXPECT_EQ(r.unpaidBridge.rfind("Spline40 at z ", 0), 0u) << r.unpaidBridge;
    // Over the start piece and its bridge, then straight north: the ride stops on the bridge with
    // what was left from the start piece and the pucks of one column paid, still in play.
    LevelSim sim;
    ASSERT_TRUE(sim.Build(spec));
    std::vector<Direction> swipes;
    ASSERT_TRUE(LevelSearch::Parse("NWNENWNN", swipes));
    EXPECT_EQ(sim.Play(swipes), LevelSim::Outcome::Still);
    EXPECT_EQ(Bridges(), (std::vector<Seen>{{"Spline15", 15, 15}, {"Spline40", 40, 9}}));
}

TEST(LevelSearchText, SequencesReadBackAndBadLettersAreRefused) {
    std::vector<Direction> d;
    ASSERT_TRUE(LevelSearch::Parse("NSWE", d));
    EXPECT_EQ(LevelSearch::Text(d), "NSWE");
    EXPECT_FALSE(LevelSearch::Parse("NX", d));
}

// A walled lane with four rolling blocks: each rolls its hops up the lane and stops in it, so the
// character cannot help touching them all, and the 48 pucks they cost leave too few for the bridge
// after it. With the blocks stopped the lane is swept and the bridge paid, so the checker names
// the first block that hit him: its kind, piece, place and the time and pucks of the hit.
TEST_F(LevelCheckTest, ALevelOnlyItsHazardsKeepFromBeingFinishedNamesTheHazardThatHit) {
    TempDir dir;
    const auto write = [&dir](const std::string& name, int rows, std::vector<int> blocks) {
        const std::string path = dir.path() + "/" + name + ".pattern";
        std::ofstream out(path);
        out << "name: " << name << "\nwidth: 9\nflags: cantMirror\ngrid:\n";
        for (int row = rows - 1; row >= 0; --row)
            out << (std::find(blocks.begin(), blocks.end(), row) != blocks.end() ? "W W W W M W W W W\n" : "W W W W . W W W W\n");
        return path;
    };
    const std::string lane = write("Lane", 30, {1, 4, 7, 10}), calm = write("Calm", 12, {});
    const LevelSpec spec{LevelKind::Normal, 1, {lane, calm}};
    LevelSearch search;
    search.maxSeconds = 1e9;  // bounded by states: the result must not depend on the machine's speed
    // The blocks' places and the waits beside them make many states; a few are enough to meet
    // them, and the lane leaves no way round.
    search.maxStates = 100;
    const LevelCheck r = search.Check(spec);
    ASSERT_TRUE(r.built);
    EXPECT_FALSE(r.finishable);
    EXPECT_EQ(r.hazard.rfind("rolling block in Lane at x 0 z ", 0), 0u) << r.hazard;
    EXPECT_NE(r.hazard.find(" s, 12 pucks"), std::string::npos) << r.hazard;
    EXPECT_EQ(r.furthestHits.size(), 4u);

    // The same lane without its blocks is finished.
    LevelSearch calmSearch;
    calmSearch.maxSeconds = 1e9;
    EXPECT_TRUE(calmSearch.Check({LevelKind::Normal, 1, {write("Open", 30, {}), calm}}).finishable);
}
