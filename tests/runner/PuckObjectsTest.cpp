/*
 * Runs the puck variants and the small helpers around them: the stored skin state, the stack of
 * diamonds on one slot, the puck that changes shape, the swipe bonus and the shuffle. Where a
 * piece needs the rest of the game, the test puts a lambda in its place, which either records the
 * call or creates a plain object. Values that a piece reads when it starts are set before the
 * first frame is run.
 */
#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/system/Settings.h"
#include "flow/Data.h"
#include "runner/LevelLinks.h"
#include "runner/MultipleShapePuck.h"
#include "runner/MyExtensions.h"
#include "runner/PuckBonus.h"
#include "runner/PuckDiamond.h"

namespace {

class PuckObjects : public AppRun {};

TEST_F(PuckObjects, SkinStateReadsTheStoredSetting) {
    auto* p = world().CreateObject("P")->AddComponent<Puck>();
    p->newIndex = 7;
    p->SetSkinIndexAndState(0);
    EXPECT_EQ(p->GetIsAShadowSkinNotUnlockedDuringGame(), "");
    p->SetIsAShadowSkinNotUnlockedDuringGame();
    EXPECT_EQ(Settings::GetString("PuckSkin 7"), "notUnlockedDuringGame");
    // A second puck with the same index finds the state through the setting the first one stored,
    // as the two share no object.
    auto* q = world().CreateObject("Q")->AddComponent<Puck>();
    q->newIndex = 7;
    q->SetSkinIndexAndState(3);
    EXPECT_EQ(q->GetIsAShadowSkinNotUnlockedDuringGame(), Puck::kShadowState);
}

TEST_F(PuckObjects, DiamondSlotStacksAndPaysOutEveryDiamond) {
    // Starts at -1, which is no slot index, so a callback that never ran cannot pass for a freed
    // slot.
    int paid = 0, freed = -1;
    // Adds up the amounts, so one payment of 3 and three payments of 1 both pass.
    LevelLinks::Get().addDiamonds = [&paid](int n) { paid += n; };
    SceneObject* slotObj = world().CreateObject("Slot");
    slotObj->transform.SetPosition({2, 1, 3});
    auto* slot = slotObj->AddComponent<PuckDiamond>();
    slot->indexPositionPuck = 4;
    slot->freeSlotInPlacer = [&freed](int i) { freed = i; };
    slot->diamond = [](Transform* parent) {
        SceneObject* d = World::Get().CreateObject("Diamond", parent);
        d->AddComponent<PuckDiamond>();
        return d;
    };
    // Diamonds stack upwards from the slot in steps of 0.25: with the slot at height 1 they lie at
    // 1, 1.25 and 1.5.
    for (int i = 0; i < 3; ++i) slot->AddOnePuck();
    ASSERT_EQ(slot->puckDiamondsOnThisPlace.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slot->puckDiamondsOnThisPlace[static_cast<size_t>(i)]->transform().position(),
                  glm::vec3(2, 1 + 0.25f * static_cast<float>(i), 3));
    // Kept before the list is emptied, to check afterwards that the diamond was switched off.
    auto first = slot->puckDiamondsOnThisPlace[0];
    slot->DeleteAllPuck();
    EXPECT_EQ(paid, 3);
    EXPECT_EQ(freed, 4);
    EXPECT_TRUE(slot->puckDiamondsOnThisPlace.empty());
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(PuckObjects, MultipleShapePuckShowsTheNextShapeEachTime) {
    // The turn carries over from one puck to the next and moves on before a shape is shown, so
    // three shapes come up as 1, 2, 0 and then 1 again.
    world().CreateObject("Data")->AddComponent<Data>();
    std::vector<int> shown;
    for (int n = 0; n < 4; ++n) {
        SceneObject* o = world().CreateObject("Multi");
        auto* m = o->AddComponent<MultipleShapePuck>();
        for (int s = 0; s < 3; ++s) m->allShapeToChooseFrom.emplace_back(world().CreateObject("Shape", &o->transform));
        RunFrames(1);
        // Records every active shape, so a puck showing two at once makes the list too long and
        // fails.
        for (int s = 0; s < 3; ++s)
            if (m->allShapeToChooseFrom[static_cast<size_t>(s)]->activeSelf()) shown.push_back(s);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(PuckObjects, BonusGroupReleasesAPuckAfterItsSwipesThenHides) {
    SceneObject* parent = world().CreateObject("Pattern");
    SceneObject* o = world().CreateObject("Bonus", &parent->transform);
    auto* b = o->AddComponent<PuckBonus>();
    b->numberOfSwipeMaximum = 2;
    for (int i = 0; i < 3; ++i) b->pucksIncluded.emplace_back(world().CreateObject("Drawn", &o->transform));
    RunFrames(1);
    b->puck = [](Transform* p) { return World::Get().CreateObject("Released", p); };
    b->OnSwipe();  // not started: ignored
    EXPECT_EQ(b->numberOfSwipeLeft, 2);
    b->StartCDSwipe();
    b->OnSwipe();
    // One of two swipes is left, so the fill is 1 / 2.
    EXPECT_FLOAT_EQ(b->remainingSwipeFill, 0.5f);
    b->OnSwipe();
    // The puck is released under the pattern, not under the bonus, so it stays active when the
    // bonus hides.
    EXPECT_EQ(parent->transform.Find("Released") != nullptr, true);
    RunSeconds(0.5);
    EXPECT_FALSE(o->activeSelf());
}

TEST(MyExtensionsTest, ShuffleKeepsEveryElement) {
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    MyExtensions::Shuffle(v);
    // The shuffled order is random, so sorting leaves just the question of whether an element was
    // lost or doubled.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
