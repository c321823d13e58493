#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "harness/GameSceneRun.h"
#include "harness/InputDriver.h"
#include "harness/UiDriver.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "runner/CharacterParent_FollowStack.h"
#include "runner/Player.h"

namespace {

class StackSway : public GameSceneRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        LoadScene();
    }
};

}  // namespace

// As a slide stops, the stack is drawn pressed down and swaying over in the way it went, the
// character on top with it, and settles back; the pucks themselves stay in their column over the
// character, where the stack's layout and the rays find them.
TEST_F(StackSway, TheStackIsDrawnSwayingAtAStopWhileThePucksStayInTheirColumn) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    ASSERT_TRUE(RunUntil([&] { return !CoverUp(); }, 600));
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Player* player = FindObjectOfType<Player>();
    auto* carrier = FindObjectOfType<CharacterParent_FollowStack>();
    ASSERT_TRUE(player && player->animatorStack && carrier && carrier->charRotationOffset);
    SceneObject* rider = carrier->charRotationOffset.get();
    const glm::vec3 riderRest = rider->transform.localPosition();
    std::map<MeshRenderer*, std::pair<glm::vec3, glm::vec3>> rest;  // each puck's drawn centre and size
    std::vector<glm::vec3> drawnMoves, riderMoves;  // how far from rest they were drawn
    float pressed = 1;
    RunFrames(1);
    InputDriver::Swipe(swipes.front());
    for (int i = 0; i < 90; ++i) {
        RunFrames(1);
        const bool swaying = player->animatorStack->IsInState("StopAnims");
        const glm::vec3 foot = player->transform().position();
        for (const Ref<SceneObject>& s : player->stackedPucks) {
            ASSERT_TRUE(s);
            const glm::vec3 at = s->transform.position();
            EXPECT_NEAR(at.x, foot.x, 1e-4f);
            EXPECT_NEAR(at.z, foot.z, 1e-4f);
            auto* r = s->GetComponent<MeshRenderer>();
            if (!r) continue;  // the character's holder, on top
            if (!swaying) rest.emplace(r, std::make_pair(r->meshCenter, r->meshSize));
            const auto it = rest.find(r);
            if (it == rest.end()) continue;
            const glm::vec3 moved = s->transform.rotation() * (r->meshCenter - it->second.first);
            drawnMoves.push_back(moved);
            pressed = std::min(pressed, r->meshSize.y / it->second.second.y);
        }
        riderMoves.push_back(rider->transform.localPosition() - riderRest);
    }
    const auto& played = player->animatorStack->played;
    ASSERT_NE(std::find(played.begin(), played.end(), "StopAnims"), played.end());
    ASSERT_GT(player->count(), 1) << "the first slide takes pucks";
    // The way the slide went when it stopped (a corner may have turned it).
    const glm::vec3 way(player->animatorStack->GetFloat("blendX"), 0, player->animatorStack->GetFloat("blendY"));
    ASSERT_GT(glm::length(way), 0.5f);
    float sway = 0, riderSway = 0;
    for (const glm::vec3& m : drawnMoves) sway = std::max(sway, glm::dot(m, glm::normalize(way)));
    for (const glm::vec3& m : riderMoves) riderSway = std::max(riderSway, glm::dot(m, glm::normalize(way)));
    EXPECT_GT(sway, 0.02f) << "a puck is drawn leaning the way the slide went";
    EXPECT_GT(riderSway, sway) << "the top sways farthest";
    EXPECT_LT(pressed, 0.97f) << "the stack is pressed as it lands";
    // Settled: every puck drawn where it stands, the character back on top.
    for (const Ref<SceneObject>& s : player->stackedPucks) {
        const auto it = rest.find(s->GetComponent<MeshRenderer>());
        if (it == rest.end()) continue;
        EXPECT_EQ(it->first->meshCenter, it->second.first);
        EXPECT_EQ(it->first->meshSize, it->second.second);
    }
    EXPECT_EQ(rider->transform.localPosition(), riderRest);
}
