// The road's first levels with hazards and props, played in the game scene by real swipes as the
// level checker plans them (waits included): each piece does what it is there for on the way, and
// the level is won.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/LevelPlay.h"
#include "harness/UiDriver.h"
#include "platform/physics/Collider.h"
#include "platform/save/SaveFile.h"
#include "runner/HolesToRemove.h"
#include "runner/LevelBuilder.h"
#include "runner/Obstacle.h"
#include "runner/PatternProps.h"
#include "flow/Data.h"
#include "runner/MultipleShapePuck.h"
#include "runner/PuckBonus.h"
#include "runner/Reactivateur.h"

namespace {

class HazardLevels : public LevelPlayRun {
protected:
    void LoadGame(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    // Objects of a piece of the level, found by the piece's name.
    SceneObject* Piece(const std::string& name) {
        LevelBuilder* b = FindObjectOfType<LevelBuilder>();
        if (!b || !b->levelRootPatterns) return nullptr;
        for (Transform* t : b->levelRootPatterns->transform.children())
            if (t->gameObject()->name == name) return t->gameObject();
        return nullptr;
    }
};

}  // namespace

TEST_F(HazardLevels, TheFirstHazardLevelsAreWonByRealSwipesAndTheirPiecesDoTheirPart) {
    struct Case {
        int level;
        std::function<void()> before;     // on the built level, before the first swipe
        std::function<void()> after;      // once the level is won
    };
    const std::vector<Case> cases = {
        // The sinking block and the checkpoint, the rolling block, the sliding wall.
        {10, nullptr,
         [this] {
             SceneObject* p = Piece("Pattern_Hard_0");
             ASSERT_TRUE(p);
             EXPECT_TRUE(p->GetComponentInChildren<Obstacle>(true)->goDown);  // sunk once passed
             EXPECT_GE(log.Count("PF Checkpoint - PLAYER EXITED TRIGGER"), 1);
         }},
        // The railing broken by its breaker, the bonus puck, the door closed behind the character.
        {15,
         [this] {
             SceneObject* p = Piece("Pattern_Hard_5");
             ASSERT_TRUE(p);
             Reactivateur* trigger = p->GetComponentInChildren<Reactivateur>();
             ASSERT_TRUE(trigger && trigger->colliderToReactivate);
             EXPECT_FALSE(trigger->colliderToReactivate->enabled());  // the door stands open
             // Each bonus pile's top shows one of its shapes, the next one of the session's count.
             std::vector<int> shown;
             for (const MultipleShapePuck* m : world().FindObjectsOfType<MultipleShapePuck>()) {
                 ASSERT_EQ(m->allShapeToChooseFrom.size(), 3u);
                 int on = -1, active = 0;
                 for (int i = 0; i < 3; ++i)
                     if (m->allShapeToChooseFrom[static_cast<size_t>(i)]->activeSelf()) on = i, ++active;
                 EXPECT_EQ(active, 1);
                 shown.push_back(on);
             }
             ASSERT_FALSE(shown.empty());
             for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 3) << i;
             ASSERT_TRUE(Data::instance);
             EXPECT_EQ(shown.back(), Data::instance->testPuckIncrement);  // the session's count of piles
         },
         [this] {
             SceneObject* railings = Piece("Pattern_Hard_3");
             ASSERT_TRUE(railings);
             EXPECT_EQ(railings->transform.Find("Ground/Railing"), nullptr);  // broken on the breaker
             SceneObject* bonus = Piece("Pattern_Hard_4");
             ASSERT_TRUE(bonus);
             for (PuckBonus* b : bonus->GetComponentsInChildren<PuckBonus>(true)) EXPECT_EQ(b->numberOfSwipeLeft, 0);
             Reactivateur* trigger = Piece("Pattern_Hard_5")->GetComponentInChildren<Reactivateur>();
             EXPECT_TRUE(trigger->colliderToReactivate->enabled());  // shut behind the character
         }},
        // The cannon, the runaway key, the holes closed on an early level and the scattered block.
        {20,
         [this] {
             SceneObject* p = Piece("Pattern_Hard_8");
             ASSERT_TRUE(p);
             HolesToRemove* h = p->GetComponent<HolesToRemove>();
             ASSERT_TRUE(h);
             EXPECT_EQ(h->numberOfHolesToRemove, 3);
             EXPECT_TRUE(std::none_of(h->holesToRemove.begin(), h->holesToRemove.end(), [](const Ref<SceneObject>& o) { return bool(o); }));
         },
         [this] { EXPECT_GE(log.Count("shootRate == "), 1); }},
        // A level whose plan waits for a piece that moves.
        {25, nullptr, nullptr},
    };
    bool waited = false;  // some plan waits for a piece that moves
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::vector<Direction> swipes = Solve(c.level);
        ASSERT_FALSE(swipes.empty());
        waited = waited || std::count(swipes.begin(), swipes.end(), Direction::Zero) > 0;
        LoadGame(c.level);
        if (c.before) c.before();
        ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
        Play(swipes);
        const char* noThanks = "CanvasGame/AddExtraPuckEndOffer/NoThanks";
        ASSERT_TRUE(RunUntil([&] { return top() == "Victory" || world().Find(noThanks); }, 1800)) << top() << " " << LevelSearch::Text(swipes);
        if (c.after) c.after();
        TearDown();
        SetUp();
    }
    EXPECT_TRUE(waited);
}
