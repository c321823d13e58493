// The cell codes that carry behaviour: gates with their sign and number, the eater, the crates.
#include "content/TileTemplates.h"
#include "harness/AppRun.h"
#include "runner/CubeMultiplier.h"
#include "runner/DestructibleWall.h"
#include "runner/EaterSpecialTile.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"

namespace {

TEST(PatternCells, GateCodesParseWithTheirSignAndNumber) {
    struct Case {
        const char* code;
        bool ok;
        char op;
        int amount;
    } cases[] = {{"x2", true, 'x', 2}, {"+15", true, '+', 15}, {"-3", true, '-', 3}, {"/2", true, '/', 2},
                 {"-0", true, '-', 0}, {"x0", false, 0, 0},    {"/0", false, 0, 0},  {"+", false, 0, 0},
                 {"x2a", false, 0, 0}, {"+1000", false, 0, 0}, {"EA", true, 0, 0}};
    for (const Case& c : cases) {
        Cell cell;
        EXPECT_EQ(cells::Parse(c.code, cell), c.ok) << c.code;
        if (!c.ok || cell.kind != CellKind::Multiplier) continue;
        EXPECT_EQ(cell.op, c.op) << c.code;
        EXPECT_EQ(cell.amount, c.amount) << c.code;
        EXPECT_EQ(cells::Code(cell), c.code);
    }
}

class PatternBuildTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterTileTemplates();
    }
    SceneObject* BuildText(const char* text) {
        PatternParse p = PatternFile::Parse(text, "test.pattern", "test");
        EXPECT_TRUE(p.ok) << (p.errors.empty() ? "" : p.errors[0]);
        World::BuildScope build;
        return PatternFactory::Build(p.asset, nullptr);
    }
};

TEST_F(PatternBuildTest, GatesEaterAndCratesCarryTheirBehaviour) {
    SceneObject* root = BuildText("name: G\nwidth: 3\ngrid:\nx3 /2 EA\nZ  X  -4\n");
    std::vector<std::pair<MultiplierType, int>> gates;
    for (CubeMultiplier* g : root->GetComponentsInChildren<CubeMultiplier>()) gates.emplace_back(g->multiplierType, g->number);
    EXPECT_EQ(gates, (std::vector<std::pair<MultiplierType, int>>{
                         {MultiplierType::substract, 4}, {MultiplierType::multiply, 3}, {MultiplierType::divide, 2}}));
    ASSERT_EQ(root->GetComponentsInChildren<EaterSpecialTile>().size(), 1u);
    EXPECT_EQ(root->GetComponentInChildren<EaterSpecialTile>()->gameObject()->layer, 16);
    const auto crates = root->GetComponentsInChildren<DestructibleWall>();
    ASSERT_EQ(crates.size(), 2u);
    EXPECT_GT(crates[0]->speedSlidingWall, 0);  // Z: the sliding crate
    EXPECT_EQ(crates[1]->speedSlidingWall, 0);
}

}  // namespace
