// The cell codes that carry behaviour: gates with their sign and number, the eater, the crates,
// the hazards.
#include "content/HazardTemplates.h"
#include "content/TileTemplates.h"
#include "harness/AppRun.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "runner/CubeHole.h"
#include "runner/CubeMultiplier.h"
#include "runner/HolesToRemove.h"
#include "runner/LdPattern.h"
#include "runner/LevelLinks.h"
#include "runner/Obstacle_RandomPos.h"
#include "runner/PuckBonus.h"
#include "runner/Reactivateur.h"
#include "runner/StartCountdownCollider.h"
#include "runner/DestructibleWall.h"
#include "runner/EaterSpecialTile.h"
#include "runner/Enemy_Cannon.h"
#include "runner/Key_InGame.h"
#include "runner/LevelBuilder.h"
#include "runner/MovingEnemy.h"
#include "runner/MovingObject3D.h"
#include "runner/Obstacle.h"
#include "runner/PatternProps.h"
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
        content::RegisterHazardTemplates();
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

// Cannons face the way their code says, in a mirrored pattern too (east becomes west), and stand
// upright on their cell either way; rolling blocks, runaway keys and the props stand on theirs.
TEST_F(PatternBuildTest, HazardCellsPlaceCannonsFacingTheirWayRollingBlocksAndRunawayKeys) {
    const char* text = "name: Hz\nwidth: 3\ngrid:\nO MV PC\nRN RE M\nRS RW MK\n";
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        SceneObject* root = BuildText(text);
        if (mirrored) {
            SceneObject* idle = world().CreateObject("Builder");
            idle->SetActive(false);  // only its mirroring is wanted, not a level
            idle->AddComponent<LevelBuilder>()->MirrorPiece(root);
        }
        RunFrames(1);  // the props' first frame
        std::vector<glm::vec3> facing;
        for (Enemy_Cannon* c : root->GetComponentsInChildren<Enemy_Cannon>()) {
            const Transform& t = c->transform();
            EXPECT_NEAR(t.up().y, 1, 1e-4f);
            EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
            facing.push_back(glm::round(t.forward()));
        }
        const float e = mirrored ? -1.0f : 1.0f;
        EXPECT_EQ(facing, (std::vector<glm::vec3>{{0, 0, -1}, {-e, 0, 0}, {0, 0, 1}, {e, 0, 0}}));
        EXPECT_EQ(root->GetComponentsInChildren<MovingEnemy>().size(), 1u);
        ASSERT_EQ(root->GetComponentsInChildren<Key_InGame>().size(), 1u);
        EXPECT_TRUE(root->GetComponentInChildren<Key_InGame>()->isMovingKey);
        // The props of the far row: a sinking block, a sliding wall and a checkpoint.
        EXPECT_EQ(root->GetComponentsInChildren<Obstacle>().size(), 1u);
        ASSERT_EQ(root->GetComponentsInChildren<MovingObject3D>().size(), 1u);
        EXPECT_EQ(root->GetComponentInChildren<MovingObject3D>()->moveType, MoveType::horizontal);
        EXPECT_EQ(root->GetComponentsInChildren<PlatformCheckpoint>().size(), 1u);
        Destroy(root);
        RunFrames(1);
    }
}

}  // namespace

namespace {

// The props' cells: the pieces they make, linked as the piece needs them. Doors pair with their
// triggers by rank, the holes to close are listed on the piece, floors are seam-closing blocks.
TEST_F(PatternBuildTest, PropCellsMakeTheirPiecesLinkedWithinThePattern) {
    SceneObject* root = BuildText("name: Pr\nwidth: 3\ngrid:\nD  .  RB\nRA OR HR\nD  DR HR\nRA PB SC\n");
    ASSERT_EQ(root->GetComponentsInChildren<Reactivateur>().size(), 2u);
    std::vector<Collider*> doors;
    for (Reactivateur* r : root->GetComponentsInChildren<Reactivateur>()) {
        ASSERT_TRUE(r->colliderToReactivate);
        EXPECT_FALSE(r->colliderToReactivate->enabled());  // open until its trigger is entered
        EXPECT_EQ(r->colliderToReactivate->gameObject()->name, "Door");
        doors.push_back(r->colliderToReactivate.get());
    }
    EXPECT_NE(doors[0], doors[1]);
    // The trigger nearer the entry closes the door nearer the entry.
    EXPECT_LT(doors[0]->transform().localPosition().z, doors[1]->transform().localPosition().z);
    const HolesToRemove* closing = root->GetComponent<HolesToRemove>();
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->holesToRemove.size(), 2u);
    EXPECT_TRUE(root->GetComponentInChildren<Obstacle_RandomPos>());
    EXPECT_TRUE(root->GetComponentInChildren<WallStatic>());  // the scattered block swallows pucks it lands on
    ASSERT_TRUE(root->GetComponentInChildren<DestroyRambarde>());
    SceneObject* railing = root->transform.Find("Ground/Railing") ? root->transform.Find("Ground/Railing")->gameObject() : nullptr;
    ASSERT_TRUE(railing);
    EXPECT_EQ(railing->tag, "Rambarde");
    EXPECT_TRUE(railing->GetComponent<MovingObject3D>());
    EXPECT_TRUE(root->GetComponentInChildren<PuckBonus>());
    EXPECT_TRUE(root->GetComponentInChildren<StartCountdownCollider>());
    const LdPattern* ld = root->GetComponent<LdPattern>();
    EXPECT_FALSE(ld->cubesBottom.empty());
    for (const Ref<CubeBottom>& b : ld->cubesBottom) EXPECT_TRUE(b->gameObject()->GetComponent<LevelUpWall>());
}

// On early levels a piece's holes to close become a floor block and a temple wall; later they stay.
TEST_F(PatternBuildTest, HolesToCloseAreClosedOnEarlyLevelsOnly) {
    for (const int level : {HolesToRemove::kClosedUntilLevel, HolesToRemove::kClosedUntilLevel + 1}) {
        SCOPED_TRACE(level);
        LevelLinks::Get().currentLevel = [level] { return level; };
        SceneObject* root = BuildText("name: Ho\nwidth: 3\ngrid:\nHR . HR\n");
        RunFrames(1);
        const bool closed = level <= HolesToRemove::kClosedUntilLevel;
        EXPECT_EQ(root->GetComponentsInChildren<CubeHole>().size(), closed ? 0u : 2u);
        int walls = 0;
        for (Transform* t : root->transform.Find("Ground")->children())
            if (t->gameObject()->tag == "Wall") {
                ++walls;
                EXPECT_NEAR(t->position().y, 0.05f, 1e-4f);
                EXPECT_EQ(t->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial, Material::Shared("TempleWall"));
            }
        EXPECT_EQ(walls, closed ? 2 : 0);
        Destroy(root);
        RunFrames(1);
    }
}

}  // namespace
