#include <gtest/gtest.h>

#include <deque>

#include "ads/AdsManager.h"
#include "content/Content.h"
#include "harness/AppRun.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "runner/CamZone.h"
#include "platform/system/Random.h"
#include "runner/CubeHole.h"
#include "runner/FinalRoom.h"
#include "runner/LdPattern.h"
#include "runner/PatternProps.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/LightUp_Ground.h"
#include "runner/PatternsLoader.h"
#include "runner/Puck.h"
#include "runner/PuckBonus.h"
#include "runner/PuckPlacer.h"
#include "runner/WallBlockTile.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Resources.h"
#include <filesystem>
#include <fstream>

namespace {

// Integer draws give their scripted values (else the minimum), value draws theirs (else 0.99).
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> ints;
    std::deque<float> values;
    int valueDraws = 0;
    int Range(int min, int max) override {
        if (ints.empty()) return min;
        int v = ints.front();
        ints.pop_front();
        return v >= min && v < max ? v : min;
    }
    float Range(float min, float) override { return min; }
    float Value() override {
        ++valueDraws;
        if (values.empty()) return 0.99f;
        float v = values.front();
        values.pop_front();
        return v;
    }
};

class LevelBuilderTest : public AppRun {
protected:
    ScriptedRandom random;
    bool complete = false;
    std::vector<float> timers;

    void SetUp() override {
        AppRun::SetUp();
        complete = false;
        timers.clear();
        random = ScriptedRandom{};
        Random::SetSource(&random);
        content::RegisterScenes();
        LevelBuilder::OnLevelBuilderComplete.Add([this] { complete = true; });
        LevelBuilder::OnSettingTimer.Add([this](float s) { timers.push_back(s); });
    }
    LevelLinks& links() { return LevelLinks::Get(); }
    void Load() { world().LoadSceneNow(content::kGameScene); }
    LevelBuilder* builder() { return FindObjectOfType<LevelBuilder>(); }
    void Build() {
        ASSERT_TRUE(RunUntil([this] { return complete; }, 600));
    }
    void BuildLevel(int level) {
        links().currentLevel = [level] { return level; };
        Load();
        Build();
    }
    std::vector<SceneObject*> Pieces() {
        std::vector<SceneObject*> out;
        for (Transform* t : world().Find("LEVEL_PATTERNS")->transform.children()) out.push_back(t->gameObject());
        return out;
    }
    std::vector<std::string> PieceNames() {
        std::vector<std::string> out;
        for (SceneObject* p : Pieces()) out.push_back(p->name);
        return out;
    }
    // Everything under LEVEL_ROOT but its two holders: bridges and the end of the level, in order.
    std::vector<SceneObject*> Assembly() {
        std::vector<SceneObject*> out;
        for (Transform* t : world().Find("LEVEL_ROOT")->transform.children())
            if (t->gameObject()->name != "PuckInstanciatedOnSpline" && t->gameObject()->name != "PucksSetInactive")
                out.push_back(t->gameObject());
        return out;
    }
    std::vector<std::string> AssemblyNames() {
        std::vector<std::string> out;
        for (SceneObject* o : Assembly()) out.push_back(o->name);
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(LevelBuilderTest, PatternsByLevelNumberAndMirroring) {
    struct Case {
        int level;
        LevelBuilder::LevelType type;
        Names pieces;
        bool mirrored;
    } cases[] = {
        {1, LevelBuilder::LevelType::Normal, {"StartPiece_0", "Pattern_Tuto_0", "Pattern_Tuto_1", "Pattern_Tuto_2"}, false},
        {4, LevelBuilder::LevelType::Normal, {"StartPiece_1", "Pattern_Tuto_9", "Pattern_Tuto_10", "Pattern_Tuto_11"}, false},
        {5, LevelBuilder::LevelType::Normal, {"StartPiece_0", "Pattern_Main_0", "Pattern_Main_1", "Pattern_Main_2"}, false},
        {10, LevelBuilder::LevelType::Hard, {"StartPiece_1", "Pattern_Hard_0", "Pattern_Hard_1", "Pattern_Hard_2"}, false},
        {11, LevelBuilder::LevelType::Normal, {"StartPiece_0", "Pattern_Main_15", "Pattern_Main_16", "Pattern_Main_17"}, false},
        {15, LevelBuilder::LevelType::Hard, {"StartPiece_0", "Pattern_Hard_3", "Pattern_Hard_4", "Pattern_Hard_5"}, false},
        // m = 42 passes the 42 main patterns: the list wraps and the level is mirrored ...
        {22, LevelBuilder::LevelType::Normal, {"StartPiece_1", "Pattern_Main_0", "Pattern_Main_1", "Pattern_Main_2"}, true},
        // ... and on the third pass (m = 84) it is not.
        {39, LevelBuilder::LevelType::Normal, {"StartPiece_0", "Pattern_Main_0", "Pattern_Main_1", "Pattern_Main_2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        BuildLevel(c.level);
        EXPECT_EQ(builder()->lvType, c.type);
        EXPECT_EQ(PieceNames(), c.pieces);
        EXPECT_EQ(builder()->mustMirror, c.mirrored);
        for (SceneObject* p : Pieces()) EXPECT_EQ(p->GetComponent<LdPattern>()->isMirror, c.mirrored) << p->name;
    }
}

TEST_F(LevelBuilderTest, PiecesChainAlongZWithBridgesChosenByTheirSurplus) {
    BuildLevel(1);
    const auto pieces = Pieces();
    const auto bridges = Assembly();
    ASSERT_EQ(pieces.size(), 4u);
    // Start piece: four lanes of 7 columns, less the bare stop under the exit, and the cells of the
    // entry gap and the exit = 29 pucks: reserve 6, 23 left -> spline15, 14 kept. Tutorial 0 (28):
    // reserve 6, 22 -> spline15, 13 kept; tutorial 1 takes spline20. The last piece keeps all it has.
    ASSERT_GE(bridges.size(), 3u);
    EXPECT_EQ(bridges[0]->name, "Spline15");
    EXPECT_EQ(bridges[1]->name, "Spline15");
    EXPECT_EQ(bridges[2]->name, "Spline20");
    EXPECT_EQ(pieces[0]->GetComponent<PuckPlacer>()->pucksNumber, 29);
    EXPECT_EQ(pieces[0]->GetComponent<LdPattern>()->numberOfPuck, 29);
    EXPECT_EQ(pieces[1]->GetComponent<PuckPlacer>()->pucksNumber, 28);
    EXPECT_EQ(builder()->extraPucksTotal, 14 + 13 + pieces[2]->GetComponent<PuckPlacer>()->pucksNumber - 20 +
                                              pieces[3]->GetComponent<PuckPlacer>()->pucksNumber);
    // Each piece starts where the bridge before it ends; the bridge where the piece before it ends.
    float z = -0.5f;
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_FLOAT_EQ(pieces[i]->transform.position().z, z) << i;
        z += pieces[i]->GetComponent<LdPattern>()->patternLength;
        if (i + 1 < pieces.size()) {
            EXPECT_FLOAT_EQ(bridges[i]->transform.position().z, z) << i;
            z += bridges[i]->GetComponent<LdPattern>()->patternLength;
        }
    }
    // Every piece's cells lie on whole world coordinates; the floor blocks sit 0.05 back, so that
    // their widened blocks close the seams.
    for (SceneObject* p : pieces)
        for (Transform* cell : p->GetComponent<LdPattern>()->ground->transform.children()) {
            const float back = cell->gameObject()->GetComponent<CubeBottom>() ? 0.05f : 0.0f;
            const glm::vec3 w = cell->position() + glm::vec3(0, 0, back);
            EXPECT_NEAR(w.x, std::round(w.x), 1e-4f);
            EXPECT_NEAR(w.z, std::round(w.z), 1e-4f);
        }
    // The character starts on the start piece's marker.
    EXPECT_EQ(builder()->playerStartPosition, glm::vec3(0, 0, 0));
}

TEST_F(LevelBuilderTest, EachPieceGetsACameraZoneOffsetByItsWidth) {
    BuildLevel(1);
    const auto zones = world().FindObjectsOfType<CamZone>();
    ASSERT_EQ(zones.size(), Pieces().size());
    for (CamZone* z : zones) {
        EXPECT_TRUE(z->GetComponent<BoxCollider>()->isTrigger);
        EXPECT_EQ(z->gameObject()->layer, 2);
        EXPECT_FLOAT_EQ(z->camOffset, 0);  // the starter pieces are at most 10 wide
    }
}

TEST_F(LevelBuilderTest, EntryAndExitOffsetsShiftThePath) {
    // Level 8 takes main 9 (entry 2 to the left, exit 2 to the right), 10 and 11.
    BuildLevel(8);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces[1]->name, "Pattern_Main_9");
    // The piece moves right by 2 so that its entry column (-2) lies on the path at X 0 ...
    EXPECT_FLOAT_EQ(pieces[1]->transform.position().x, 2);
    // ... and the path goes on from its exit column, X 2 + 2.
    EXPECT_FLOAT_EQ(Assembly()[1]->transform.position().x, 4);
    EXPECT_FLOAT_EQ(pieces[2]->transform.position().x, 4);
}

TEST_F(LevelBuilderTest, MirroredPiecesTurnTheirCellsAboutTheirOwnAxis) {
    // Level 5 and level 22 take the same main patterns 0-2; level 22 mirrors them.
    auto cells = [this](size_t piece) {
        std::vector<glm::vec3> out;
        SceneObject* p = Pieces()[piece];
        const glm::vec3 o = p->transform.position();
        const LdPattern* ld = p->GetComponent<LdPattern>();
        for (Transform* c : ld->ground->transform.children()) out.push_back(c->position() - o);
        for (Transform* c : ld->tiles->transform.children()) out.push_back(c->position() - o);
        return out;
    };
    BuildLevel(5);
    const auto plain = cells(2);  // the zig-zag, not symmetric
    TearDown();
    SetUp();
    BuildLevel(22);
    const auto mirrored = cells(2);
    ASSERT_EQ(plain.size(), mirrored.size());
    bool asymmetric = false;
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_NEAR(mirrored[i].x, -plain[i].x, 1e-5f) << i;
        EXPECT_NEAR(mirrored[i].y, plain[i].y, 1e-5f) << i;
        EXPECT_NEAR(mirrored[i].z, plain[i].z, 1e-5f) << i;
        asymmetric |= plain[i].x != 0;
    }
    EXPECT_TRUE(asymmetric);
}

TEST_F(LevelBuilderTest, BonusPuckGroupsMirrorOnceAboutTheirOwnPiece) {
    Load();
    LevelBuilder* b = builder();
    auto makePiece = [this](float x) {
        SceneObject* piece = world().CreateObject("Piece", &world().Find("LEVEL_PATTERNS")->transform);
        piece->transform.SetPosition({x, 0, 0});
        piece->AddComponent<LdPattern>();
        SceneObject* group = world().CreateObject("Group", &piece->transform);
        group->transform.SetLocalPosition({1, 0, 2});
        group->AddComponent<PuckBonus>();
        return piece;
    };
    SceneObject* first = makePiece(3);
    b->MirrorPiece(first);
    SceneObject* second = makePiece(-4);
    b->MirrorPiece(second);
    // Each group sits mirrored in its own piece, whatever was mirrored after it.
    EXPECT_EQ(first->transform.Find("Group")->localPosition(), glm::vec3(-1, 0, 2));
    EXPECT_EQ(second->transform.Find("Group")->localPosition(), glm::vec3(-1, 0, 2));
}

TEST_F(LevelBuilderTest, FinalLineRoomsForThePuckSurplus) {
    struct Case {
        int surplus;
        bool animal;
        int drawn;  // the animal level's draw
        const char* entrance;
        int rooms;
        int blocks;
        float blockMultiplier;
        const char* last;
    } cases[] = {
        {47, false, 0, "EndEntrance_LineStraight", 9, 2, 1.9f, "ChestRoom"},
        {131, false, 0, "EndEntrance_Stairs100", 6, 1, 1.6f, "ChestRoom"},
        {130, false, 0, "EndEntrance_Stairs75", 11, 0, 0, "ChestRoom"},
        {61, false, 0, "EndEntrance_Stairs25", 7, 1, 1.7f, "ChestRoom"},
        {4, false, 0, "EndEntrance_LineStraight", 0, 4, 1.0f, "ChestRoom"},
        {0, false, 0, "EndEntrance_LineStraight", 0, 0, 0, "ChestRoom"},
        {6, true, 7, "EndEntrance_LineStraight", 0, 0, 0, "CageRoom"},
        {27, true, 5, "EndEntrance_LineStraight", 4, 2, 1.4f, "CageRoom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surplus);
        TearDown();
        SetUp();
        Load();
        LevelBuilder* b = builder();
        b->isAnimalLevel = c.animal;
        b->useStairsInEnd = true;  // the stair rule itself, whatever the content chooses
        b->extraPucksTotal = c.surplus;
        random.ints = {1, c.drawn};  // the entrance's scenery, then the animal draw
        b->SpawnFinalLine();
        const auto parts = Assembly();
        ASSERT_EQ(parts.size(), static_cast<size_t>(1 + c.rooms + c.blocks + 2));
        EXPECT_EQ(parts[0]->name, c.entrance);
        // The stairs' wall blocks are drawn as steps; each room's multiplier stands on a sign.
        for (const WallBlockTile* step : parts[0]->GetComponentsInChildren<WallBlockTile>(true))
            EXPECT_EQ(step->GetComponent<MeshRenderer>()->mesh(), "StairStep");
        for (int k = 0; k < c.rooms; ++k) EXPECT_NE(parts[static_cast<size_t>(1 + k)]->transform.Find("RoomGate"), nullptr);
        // The camera passes close by the line's walls: they keep their round edges.
        int roundWalls = 0;
        for (SceneObject* part : parts)
            for (const MeshRenderer* r : part->GetComponentsInChildren<MeshRenderer>(true)) {
                EXPECT_NE(r->mesh(), "Wall") << part->name;
                roundWalls += r->mesh() == "LineWall";
            }
        EXPECT_GT(roundWalls, 0);
        int holes = 0;
        for (int k = 0; k < c.rooms; ++k) {
            SceneObject* room = parts[static_cast<size_t>(1 + k)];
            EXPECT_EQ(room->name, "FinalRoom_StraightLine");
            const float m = 1.0f + 0.1f * static_cast<float>(k);
            EXPECT_NEAR(room->GetComponent<FinalRoom>()->multiplicateurFinalRoom, m, 1e-5f);
            const auto roomHoles = room->GetComponentsInChildren<CubeHole>();
            EXPECT_EQ(roomHoles.size(), 5u);
            for (CubeHole* h : roomHoles) EXPECT_NEAR(h->multiplicateur, m, 1e-5f);
            holes += static_cast<int>(roomHoles.size());
        }
        for (int k = 0; k < c.blocks; ++k) {
            SceneObject* block = parts[static_cast<size_t>(1 + c.rooms + k)];
            EXPECT_EQ(block->name, "LastBlock");
            EXPECT_NEAR(block->GetComponent<FinalRoom>()->multiplicateurFinalRoom, c.blockMultiplier, 1e-5f);
            if (c.rooms == 0) {
                EXPECT_EQ(block->GetComponent<LightUp_Ground>()->colorToAssign, Color::black());
            }
            holes += static_cast<int>(block->GetComponentsInChildren<CubeHole>().size());
        }
        // One hole for every puck the line takes: the rooms and blocks hold the surplus left.
        EXPECT_EQ(holes, std::max(b->extraPucksTotal, 0));
        EXPECT_EQ(parts[parts.size() - 2]->name, "EndRing");
        EXPECT_EQ(parts.back()->name, c.last);
        EXPECT_FLOAT_EQ(parts.back()->GetComponent<FinalRoom>()->multiplicateurFinalRoom, 5);
    }
}

TEST_F(LevelBuilderTest, TheSlidingRayPassesOverTheFinalLineAndMeetsItsLastRoom) {
    Load();
    builder()->extraPucksTotal = 12;  // 2 rooms and 2 blocks
    builder()->SpawnFinalLine();
    // From the entrance, a ray 0.1 above the floor along the line (walls' mask) meets no hole and
    // stops at the perfect-end hole of the chest room.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.1f, 0.0f}, {0, 0, 1}, hit, 500, 1 << 9));
    EXPECT_EQ(hit.transform->gameObject()->tag, "CubeHoleVictory");
    // The downward ray that reads the room's multiplier finds the room's floor.
    ASSERT_TRUE(Physics::Raycast({0, 0.1f, 2.0f}, {0, -1, 0}, hit, 5, 1 << 9));
    EXPECT_NE(hit.transform->gameObject()->GetComponentInParent<FinalRoom>(), nullptr);
}

TEST_F(LevelBuilderTest, TimeAttackLevelTakesItsListMirrorsOddLevelsAndSetsTheTimer) {
    links().isTimeAttackMode = [] { return true; };
    links().timeAttackLevel = [] { return 1; };
    BuildLevel(7);
    EXPECT_EQ(builder()->lvType, LevelBuilder::LevelType::TA);
    EXPECT_EQ(PieceNames(), (Names{"StartPiece_Challenge", "Pattern_TA_0", "Pattern_TA_1", "Pattern_TA_2", "Pattern_TA_3"}));
    EXPECT_TRUE(builder()->mustMirror);
    EXPECT_EQ(AssemblyNames()[0], "BridgeNoPuck");
    // 1.2 x (1.25 + 5 + 6.25 + 7.5 + 8.75) = 34.5, rounded half to even.
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_FLOAT_EQ(timers[0], 34);
    EXPECT_FLOAT_EQ(builder()->timer_TimeAttack, 34);
    EXPECT_FALSE(builder()->isAnimalLevel);

    TearDown();
    SetUp();
    links().isTimeAttackMode = [] { return true; };
    links().timeAttackLevel = [] { return 2; };
    BuildLevel(7);
    EXPECT_EQ(PieceNames(), (Names{"StartPiece_Challenge", "Pattern_TA_4", "Pattern_TA_5", "Pattern_TA_6", "Pattern_TA_7"}));
    EXPECT_FALSE(builder()->mustMirror);
}

TEST_F(LevelBuilderTest, BonusLevelShowsTheSameLevelsPatternsWithCoinsAndASingleHoleEnd) {
    links().isBonusLevel = [] { return true; };
    BuildLevel(6);
    EXPECT_EQ(builder()->lvType, LevelBuilder::LevelType::Bonus);
    EXPECT_EQ(PieceNames(), (Names{"StartPiece_1", "Pattern_Main_3", "Pattern_Main_4", "Pattern_Main_5"}));
    EXPECT_EQ(AssemblyNames(), (Names{"BridgeNoPuck", "BridgeNoPuck", "BridgeNoPuck", "EndEntrance_LineStraight",
                                      "BridgeNoPuck", "EndExitBonus"}));
    EXPECT_FLOAT_EQ(Assembly().back()->GetComponent<FinalRoom>()->multiplicateurFinalRoom, 5);
    Puck* any = Pieces()[1]->GetComponentInChildren<Puck>();
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->gameObject()->name, "Coin");
}

TEST_F(LevelBuilderTest, AnimalLevelKeysAndCage) {
    links().showAnimalsFromLevel = [] { return 6; };
    random.values = {0.99f, 0.99f};
    BuildLevel(6);
    EXPECT_TRUE(builder()->isAnimalLevel);
    EXPECT_EQ(random.valueDraws, 2);  // one draw for each of pieces 2 and 3
    EXPECT_EQ(AssemblyNames().back(), "CageRoom");
    // At the first animal level the second pattern carries the first key ever, on its last puck.
    const auto pieces = Pieces();
    auto keyedPucks = [](SceneObject* piece) {
        int n = 0;
        for (Puck* p : piece->GetComponentsInChildren<Puck>()) n += p->has_key && p->keyIfAny;
        return n;
    };
    EXPECT_EQ(keyedPucks(pieces[1]), 0);
    EXPECT_EQ(keyedPucks(pieces[2]), 1);
    EXPECT_EQ(keyedPucks(pieces[3]), 0);
    auto pucks = pieces[2]->GetComponentsInChildren<Puck>();
    EXPECT_TRUE(pucks.back()->has_key);

    // One level on, the second pattern gets its key at the first floor cell past 20 pucks, and the
    // third carries one too.
    TearDown();
    SetUp();
    links().showAnimalsFromLevel = [] { return 6; };
    BuildLevel(7);
    EXPECT_FALSE(builder()->isAnimalLevel);
    EXPECT_EQ(AssemblyNames().back(), "ChestRoom");
    auto second = Pieces()[2]->GetComponentsInChildren<Puck>();
    ASSERT_GT(second.size(), 21u);
    EXPECT_TRUE(second[20]->has_key);
    EXPECT_EQ(keyedPucks(Pieces()[2]), 1);
    EXPECT_EQ(keyedPucks(Pieces()[3]), 1);
}

TEST_F(LevelBuilderTest, TheSdkReadyEventRecomputesTheAnimalLevel) {
    int from = 10;
    links().showAnimalsFromLevel = [&from] { return from; };
    links().sdkReady = [] { return false; };
    links().currentLevel = [] { return 6; };
    Load();
    RunFrames(1);
    EXPECT_FALSE(builder()->isAnimalLevel);
    from = 6;
    AdsManager::corvidaAdsReady.Raise();
    EXPECT_TRUE(builder()->isAnimalLevel);
    EXPECT_EQ(builder()->showAnimalsFromLevel, 6);
}

TEST_F(LevelBuilderTest, ZooLevelIsOnePieceWithNoCameraZoneAndNoEnd) {
    links().isZooMap = [] { return true; };
    BuildLevel(12);
    EXPECT_EQ(builder()->lvType, LevelBuilder::LevelType::Zoo);
    EXPECT_EQ(PieceNames(), (Names{"Pattern_Zoo"}));
    EXPECT_TRUE(AssemblyNames().empty());
    EXPECT_EQ(world().Find("CamZone"), nullptr);
    EXPECT_EQ(builder()->playerStartPosition, glm::vec3(0, 0, 2));
}

TEST_F(LevelBuilderTest, WaitsForTheSdkAndBuildsOnce) {
    bool ready = false;
    links().sdkReady = [&ready] { return ready; };
    Load();
    RunFrames(30);
    EXPECT_FALSE(complete);
    EXPECT_TRUE(PieceNames().empty());
    ready = true;
    Build();
    const size_t n = PieceNames().size();
    RunFrames(30);
    EXPECT_EQ(PieceNames().size(), n);
}

TEST_F(LevelBuilderTest, EmptyListsAndDamagedFilesAreReportedAndTheLevelStillCompletes) {
    links().currentLevel = [] { return 5; };
    Load();
    PatternsLoader::instance->allPatternsMain.clear();
    Build();
    EXPECT_TRUE(log.Contains("the list allPatternsMain is empty"));
    EXPECT_EQ(PieceNames(), (Names{"StartPiece_0"}));

    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/patterns/set");
    std::ofstream(dir.path() + "/patterns/set/A_1.pattern") << "width: 3\ngrid:\n. . .\n";
    std::ofstream(dir.path() + "/patterns/set/A_2.pattern") << "width: 3\ngrid:\n. ? .\n";
    Resources::SetRoot(dir.path());
    const auto list = PatternsLoader::LoadFolder("set");
    Resources::SetRoot(SLIDESTACK_ASSETS_DIR);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(log.Contains("A_2.pattern:3: unknown cell code \"?\""));
}

}  // namespace
