#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/HazardTemplates.h"
#include "content/TileTemplates.h"
#include "harness/AppRun.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "runner/Key_InGame.h"
#include "runner/LdPattern.h"
#include "runner/LevelLinks.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"
#include "runner/Puck.h"
#include "runner/PuckPlacer.h"
#include "runner/PuckPlacerMini.h"

namespace {

class PuckPlacerTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        content::RegisterTileTemplates();
        LevelLinks::Get().puckTemplate = [] { return Resources::Load("Puck"); };
    }
    // A pattern from its grid (far row first), placed with its origin at `at`, one frame run so
    // its placer has started.
    PuckPlacer* Make(const std::string& grid, int width, glm::vec3 at = {0, 0, -0.5f}) {
        PatternParse p = PatternFile::Parse("width: " + std::to_string(width) + "\ngrid:\n" + grid, "t", "T");
        EXPECT_TRUE(p.ok) << (p.errors.empty() ? "" : p.errors[0]);
        SceneObject* o = Instantiate(PatternFactory::MakeTemplate(p.asset), at, glm::quat(1, 0, 0, 0));
        RunFrames(1);
        return o->GetComponent<PuckPlacer>();
    }
    static std::string Rows(int n, const std::string& row) {
        std::string s;
        for (int i = 0; i < n; ++i) s += row + "\n";
        return s;
    }
};

TEST_F(PuckPlacerTest, GridIsTheLengthByTheWidthLessTwoCentredOnThePattern) {
    PuckPlacer* placer = Make(Rows(10, ". . . . . . ."), 7, {3, 0, 9.5f});
    EXPECT_EQ(placer->SpawnPucks(), 50);
    EXPECT_EQ(placer->puckRows, 10);
    EXPECT_EQ(placer->puckColumns, 5);
    EXPECT_EQ(placer->gridBottomLeftPoint, glm::vec3(1, 0, 10));
    auto pucks = placer->gameObject()->GetComponentsInChildren<Puck>();
    ASSERT_EQ(pucks.size(), 50u);
    EXPECT_EQ(pucks.front()->transform().position(), glm::vec3(1, 0, 10));
    EXPECT_EQ(pucks.back()->transform().position(), glm::vec3(5, 0, 19));
    EXPECT_EQ(pucks.front()->transform().parent()->gameObject()->name, "AllPucks");
}

TEST_F(PuckPlacerTest, HolesCountAgainstTheSurplusAndWallsTakeNothing) {
    // 7 columns, 5 probed; 6 rows: 30 floor cells, 4 holes, 1 wall, 1 gap; corners take a puck.
    const std::string grid =
        "W . . . . . W\n"
        "W . H H . . W\n"
        "W . H H - W W\n"
        "W CNE . . . . W\n"
        "W . . . . . W\n"
        "W . . . . . W\n"
        "W . . . . . W\n";
    PuckPlacer* placer = Make(grid, 7);
    const int p = placer->SpawnPucks();
    EXPECT_EQ(placer->pucksNumber, 29 - 4);
    EXPECT_EQ(p, 25);
    EXPECT_EQ(placer->bridgeTiles, 4);
    EXPECT_EQ(p + placer->bridgeTiles, 29);  // what the builder stores in numberOfPuck
    // The corner's puck lies on the floor, one unit under the corner's top.
    bool cornerPuck = false;
    for (Puck* k : placer->gameObject()->GetComponentsInChildren<Puck>())
        cornerPuck |= k->transform().position() == glm::vec3(-2, 0, 3);
    EXPECT_TRUE(cornerPuck);
}

TEST_F(PuckPlacerTest, KeyGoesOnTheFirstFloorPuckPastTwentyOrNowhere) {
    PuckPlacer* placer = Make(Rows(5, ". . . . . . ."), 7);
    placer->mustSpawnKey = true;
    placer->SpawnPucks();
    auto pucks = placer->gameObject()->GetComponentsInChildren<Puck>();
    for (size_t i = 0; i < pucks.size(); ++i) EXPECT_EQ(pucks[i]->has_key, i == 20) << i;
    ASSERT_TRUE(pucks[20]->keyIfAny);
    EXPECT_EQ(pucks[20]->keyIfAny->transform.position(), pucks[20]->transform().position() + glm::vec3(0, 0.7f, 0));
    EXPECT_FALSE(placer->mustSpawnKey);

    // Four rows of five never pass twenty: no key.
    PuckPlacer* small = Make(Rows(4, ". . . . . . ."), 7, {20, 0, 0});
    small->mustSpawnKey = true;
    small->SpawnPucks();
    for (Puck* k : small->gameObject()->GetComponentsInChildren<Puck>()) EXPECT_FALSE(k->has_key);

    // A pattern with no floor asked for the first key ever places none.
    PuckPlacer* walls = Make(Rows(3, "W W W W W W W"), 7, {40, 0, 0});
    walls->isFirstKeyEver = walls->mustSpawnKey = true;
    EXPECT_EQ(walls->SpawnPucks(), 0);
    EXPECT_EQ(walls->transform().Find("AllPucks/Key"), nullptr);
    EXPECT_NE(placer->transform().Find("AllPucks/Key"), nullptr);
}

// A runaway key is taken by touch: the puck it was placed on must not hand out a second one. Both
// are drawn: the one that stays put turns on its idle, the runaway is set upright at its first frame.
TEST_F(PuckPlacerTest, OnlyAKeyThatStaysPutRidesOnItsPuck) {
    content::RegisterHazardTemplates();
    for (const char* name : {"Key", "MovingKey"}) {
        SCOPED_TRACE(name);
        PuckPlacer* placer = Make(Rows(5, ". . . . . . ."), 7);
        placer->inGameKey = Resources::Load(name);
        placer->mustSpawnKey = true;
        placer->SpawnPucks();
        Puck* carrier = placer->gameObject()->GetComponentsInChildren<Puck>()[20];
        ASSERT_TRUE(carrier->keyIfAny);
        const Key_InGame* key = carrier->keyIfAny->GetComponent<Key_InGame>();
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(carrier->has_key, !key->isMovingKey);
        ASSERT_TRUE(key->keyMesh);
        const MeshRenderer* drawn = key->keyMesh->GetComponent<MeshRenderer>();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->mesh(), "Key");
        RunFrames(2);
        const glm::quat a = key->keyMesh->transform.rotation();
        RunFrames(20);
        const float turned = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, key->keyMesh->transform.rotation())))));
        if (key->isMovingKey) {
            EXPECT_LT(turned, 0.01f);
            EXPECT_NEAR(key->keyMesh->transform.localScale().y, 1.7f, 1e-4f);
        } else {
            EXPECT_GT(turned, 20.0f);
        }
        world().Destroy(placer->gameObject());
        RunFrames(1);
    }
}

TEST_F(PuckPlacerTest, PatternWithoutPucksReturnsZeroAtOnce) {
    PuckPlacer* placer = Make(Rows(3, ". . . . ."), 5);
    placer->dontPlacePucks = true;
    EXPECT_EQ(placer->SpawnPucks(), 0);
    EXPECT_EQ(placer->gameObject()->transform.Find("AllPucks"), nullptr);
}

}  // namespace

namespace {

class PuckPlacerMiniTest : public AppRun {};

TEST_F(PuckPlacerMiniTest, DropsAPuckOnEveryFloorCellOfItsPatch) {
    content::RegisterTileTemplates();
    int asked = -1;
    LevelLinks::Get().puckModel = [&asked](int i) {
        asked = i;
        return Resources::Load("Puck");
    };
    PatternParse p = PatternFile::Parse("width: 7\ngrid:\n" + std::string(
        ". . . . . . .\n. . . . . . .\n. . H . . . .\n. . . . . - .\n. . . . . . .\n. . . . . . .\n"),
        "t", "Arena");
    ASSERT_TRUE(p.ok);
    SceneObject* arena = Instantiate(PatternFactory::MakeTemplate(p.asset), glm::vec3(0, 0, -0.5f), glm::quat(1, 0, 0, 0));
    SceneObject* bomb = World::Get().CreateObject("Bomb", &arena->transform);
    bomb->transform.SetPosition({0, 0, 3});
    auto* mini = bomb->AddComponent<PuckPlacerMini>();
    RunFrames(1);
    EXPECT_EQ(asked, PuckPlacerMini::kPuckModel);
    // A 5 x 5 patch around (0, 3) with one hole and one gap in it.
    EXPECT_EQ(mini->SpawnPucksBoss(), 23);
}

}  // namespace
