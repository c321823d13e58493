#include <gtest/gtest.h>

#include <algorithm>

#include <map>

#include "platform/resources/Resources.h"
#include "runner/PatternFile.h"
#include "runner/ThemeFile.h"

namespace {

std::vector<PatternAsset> ReadFolder(const std::string& folder) {
    std::vector<PatternAsset> out;
    for (const TextAsset& a : Resources::LoadFolder("patterns/" + folder, ".pattern")) {
        PatternParse p = PatternFile::Parse(a.text, a.path, a.name);
        EXPECT_TRUE(p.ok) << (p.errors.empty() ? "" : p.errors[0]);
        EXPECT_EQ(p.asset.name, a.name) << a.path;
        out.push_back(p.asset);
    }
    return out;
}

PatternAsset Fixed(const std::string& name) {
    for (PatternAsset& a : ReadFolder("_Fixed"))
        if (a.name == name) return a;
    ADD_FAILURE() << "no fixed template " << name;
    return {};
}

TEST(StarterLibrary, EveryListHoldsEnoughReadablePatterns) {
    const std::map<std::string, size_t> atLeast = {
        {"_Levels_01_Tutorial", 12}, {"_Levels_02_Main", 40}, {"_Levels_03_New", 3}, {"_Levels_04_LoseTiles", 3},
        {"_Levels_05_Hard", 10},     {"_TimeAttack", 120},    {"_Start", 1},         {"_StartChallenge", 1},
        {"_Zoo", 1},
    };
    for (const auto& [folder, n] : atLeast) {
        const auto list = ReadFolder(folder);
        EXPECT_GE(list.size(), n) << folder;
        for (const PatternAsset& a : list) {
            const bool start = folder == "_Start" || folder == "_StartChallenge" || folder == "_Zoo";
            EXPECT_EQ(a.Count(CellKind::Start), start ? 1 : 0) << a.name;
            if (folder == "_TimeAttack") {
                EXPECT_TRUE(a.hasTimer && a.timer > 0) << a.name;
            }
        }
    }
    EXPECT_TRUE(ReadFolder("_Zoo")[0].cantMirror);
}

TEST(StarterLibrary, FixedTemplatesTakeThePucksTheirNamesSay) {
    EXPECT_EQ(Fixed("FinalRoom_StraightLine").Count(CellKind::LowHole), 5);
    EXPECT_EQ(Fixed("LastBlock").Count(CellKind::LowHole), 1);
    EXPECT_EQ(Fixed("LastBlock").length, 1);
    for (int n : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80}) {
        const PatternAsset b = Fixed(n < 10 ? "Spline05" : "Spline" + std::to_string(n));
        EXPECT_EQ(b.Count(CellKind::LowHole), n);
        EXPECT_EQ(b.Count(CellKind::BridgeEntry), 1);
        EXPECT_EQ(b.Count(CellKind::BridgeExit), 1);
    }
    // Stair entrances: one wall block of 5 pucks per step, climbing one unit per step.
    for (int n : {25, 50, 75, 100}) {
        const PatternAsset e = Fixed("EndEntrance_Stairs" + std::to_string(n));
        EXPECT_EQ(e.Count(CellKind::WallBlock) * 5, n);
        EXPECT_FLOAT_EQ(e.stairsHeight, static_cast<float>(n) / 5);
        EXPECT_EQ(e.Count(CellKind::EndEntrance), 1);
    }
    // The stair bridge: 30 bridge holes, climbing 6.
    EXPECT_EQ(Fixed("Stairs30").Count(CellKind::LowHole), 30);
    EXPECT_FLOAT_EQ(Fixed("Stairs30").stairsHeight, 6);
    EXPECT_EQ(Fixed("EndEntrance_LineStraight").Count(CellKind::EndEntrance), 1);
    for (const char* room : {"ChestRoom", "CageRoom", "EndExitBonus"}) EXPECT_EQ(Fixed(room).Count(CellKind::HoleVictory), 1);
    for (const char* n : {"BridgeNoPuck", "BridgeZoo"}) EXPECT_EQ(Fixed(n).Count(CellKind::LowHole), 0);
}

TEST(StarterLibrary, EveryTileKindIsUsedBySeveralPiecesOfTheLevelLists) {
    std::map<CellKind, int> pieces;
    for (const char* folder : {"_Levels_01_Tutorial", "_Levels_02_Main", "_Levels_05_Hard", "_TimeAttack"})
        for (const PatternAsset& a : ReadFolder(folder))
            for (CellKind k : {CellKind::Wall, CellKind::Stop, CellKind::ArrowNorth, CellKind::ArrowEast, CellKind::ArrowWest,
                               CellKind::CornerSE, CellKind::CornerSW, CellKind::Teleport, CellKind::Appear, CellKind::Hole,
                               CellKind::Void, CellKind::BuyPuck, CellKind::Crate, CellKind::SlidingCrate})
                if (a.Count(k) > 0) ++pieces[k];
    for (const auto& [kind, n] : pieces) EXPECT_GE(n, 3) << static_cast<int>(kind);
    EXPECT_EQ(pieces.size(), 14u);
}

// Each hazard and prop is on the road in three pieces or more, and the first piece of the road's
// lists that holds it shows it alone with its partner piece (a trigger, a breaker): it is met
// before it is mixed with others.
TEST(StarterLibrary, EveryHazardAndPropIsOnTheRoadIntroducedAloneFirst) {
    const std::vector<std::vector<CellKind>> families = {
        {CellKind::Obstacle, CellKind::Checkpoint}, {CellKind::MovingEnemy}, {CellKind::MovingWall},
        {CellKind::Railing, CellKind::RailingBreaker}, {CellKind::BonusPuck, CellKind::CountdownStart},
        {CellKind::Door, CellKind::DoorTrigger},
        {CellKind::CannonNorth, CellKind::CannonEast, CellKind::CannonSouth, CellKind::CannonWest},
        {CellKind::MovingKey}, {CellKind::ScatteredObstacle, CellKind::HoleToRemove},
    };
    const auto holds = [](const PatternAsset& a, const std::vector<CellKind>& family) {
        return std::any_of(family.begin(), family.end(), [&](CellKind k) { return a.Count(k) > 0; });
    };
    std::vector<PatternAsset> road;
    for (const char* folder : {"_Levels_01_Tutorial", "_Levels_02_Main", "_Levels_05_Hard"})
        for (PatternAsset& a : ReadFolder(folder)) road.push_back(std::move(a));
    for (const auto& family : families) {
        SCOPED_TRACE(static_cast<int>(family.front()));
        int pieces = 0;
        const PatternAsset* first = nullptr;
        for (const PatternAsset& a : road)
            if (holds(a, family)) {
                ++pieces;
                if (!first) first = &a;
            }
        EXPECT_GE(pieces, 3);
        ASSERT_TRUE(first);
        for (const auto& other : families)
            if (&other != &family) {
                EXPECT_FALSE(holds(*first, other)) << first->name;
            }
    }
}

// A slide north through an open far side leaves the piece from whatever lane it starts in, with a
// fraction of the piece's pucks toward the curved bridge after it: the far row is wall but for the
// exit column, which lies on the bridge's entry.
TEST(StarterLibrary, PiecesOfTheLevelListsCloseTheirFarSideButForTheExit) {
    for (const char* folder : {"_Start", "_Levels_01_Tutorial", "_Levels_02_Main", "_Levels_05_Hard"})
        for (const PatternAsset& a : ReadFolder(folder)) {
            ASSERT_FALSE(a.rows.empty()) << a.name;
            const auto& far = a.rows.back();
            for (size_t c = 0; c < far.size(); ++c) {
                const bool exit = a.CellX(static_cast<int>(c)) == a.endXOffset;
                EXPECT_EQ(far[c].kind != CellKind::Wall, exit) << a.name << " column " << c;
            }
        }
}

TEST(StarterLibrary, ThemesFileHoldsFiveThemesOrMore) {
    auto text = Resources::LoadText("themes/themes.txt");
    ASSERT_TRUE(text);
    ThemeFileData d = ThemeFile::Parse(text->text, text->path);
    EXPECT_TRUE(d.errors.empty());
    EXPECT_GE(d.themes.size(), 5u);
    EXPECT_GE(d.gradient.keys.size(), 2u);
}

}  // namespace

// The road's lists (tutorial and main) carry each of the tiles that act on the stack or the way:
// stop doors, multiplier gates, puck eaters and ramps up to raised floor, each in at least three pieces.
TEST(StarterLibrary, TheRoadsPiecesCarryStopDoorsGatesEatersAndRamps) {
    std::map<CellKind, int> pieces;
    for (const char* folder : {"_Levels_01_Tutorial", "_Levels_02_Main"})
        for (const PatternAsset& a : ReadFolder(folder))
            for (CellKind k : {CellKind::StopDoor, CellKind::Multiplier, CellKind::Eater, CellKind::RampNorth, CellKind::RampSouth})
                pieces[k] += a.Count(k) > 0;
    EXPECT_GE(pieces[CellKind::StopDoor], 3);
    EXPECT_GE(pieces[CellKind::Multiplier], 3);
    EXPECT_GE(pieces[CellKind::Eater], 3);
    EXPECT_GE(pieces[CellKind::RampNorth], 3);
    EXPECT_GE(pieces[CellKind::RampSouth], 3);
}
