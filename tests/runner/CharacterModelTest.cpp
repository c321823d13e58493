// The character model's holder, the camera's stack target and the first recorded stop.
#include "platform/assets/SharedVariables.h"
#include "platform/resources/Resources.h"
#include "runner/CharacterParent_FollowStack.h"
#include "runner/FollowStackMiddle.h"
#include "runner/GridFixture.h"
#include "runner/LastPositionRecorder.h"
#include "screens/PanelProtectionLag.h"

namespace {

class CharacterModelTest : public GridFixture {};

TEST_F(CharacterModelTest, SelectedSkinOutOfRangeFallsBackToTheFirstModel) {
    for (const char* name : {"SkinA", "SkinB"})
        Resources::RegisterTemplate(name, [name](Transform* parent) {
            SceneObject* o = World::Get().CreateObject(name, parent);
            // The animator sits on a child, not on the model's root, so the holder has to search
            // the children to pass it to the player.
            World::Get().CreateObject("Rig", &o->transform)->AddComponent<Animator>();
            return o;
        });
    Build({"P"});
    SceneObject* holder = world().CreateObject("Holder");
    auto* c = holder->AddComponent<CharacterParent_FollowStack>();
    c->charRotationOffset = world().CreateObject("Offset", &holder->transform);
    c->gameObjectsSkin = &SharedObjectList::Get("gameObjectsSkin", {"SkinA", "SkinB"});
    SharedInt& selected = SharedInt::Get("selectionnedSkin");
    c->selectionnedSkin = &selected;
    struct Case {
        int selected;
        const char* model;
    } cases[] = {{1, "SkinB"}, {7, "SkinA"}, {-3, "SkinA"}};
    // The list has two entries, so 7 and -3 both fall back to index 0. The event makes the swap at
    // once, with no frame in between, and the third case adds a new model although SkinA is
    // already showing.
    for (const Case& k : cases) {
        selected.value = k.selected;
        PanelProtectionLag::OnProgressBarProgressionComplete.Raise();
        ASSERT_TRUE(c->character) << k.selected;
        EXPECT_EQ(c->character->name, k.model) << k.selected;
        EXPECT_EQ(player->animatorHero.get(), c->character->GetComponentInChildren<Animator>());
    }
    EXPECT_EQ(c->charRotationOffset->transform.childCount(), 3);  // replaced models stay, hidden
}

TEST_F(CharacterModelTest, CameraTargetRisesWithTheStackUpToEightyPucksAndLocks) {
    Build({"P"});
    SceneObject* target = world().CreateObject("CamTarget");
    auto* f = target->AddComponent<FollowStackMiddle>();
    f->playerBase = player->gameObject();
    f->heightValue = 0.5f;
    RunFrames(1);
    Player::OnRefreshHeight.Raise(10);
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->transform.position().y, 0.2f * 10 * 0.5f);
    Player::OnRefreshHeight.Raise(500);
    // The height is 0.2 per puck times heightValue, so 10 pucks give 1. At 500 the count is capped
    // at 80, which gives 8, and the field is updated by the event itself before any frame runs.
    EXPECT_FLOAT_EQ(f->addedHeight, 0.2f * 80 * 0.5f);
    f->LockYAxis(true);
    // While locked, the player's drop to -3 does not reach the target, which stands at the full 8.
    // After unlocking it follows again, at -3 + 8 = 5.
    player->transform().SetPosition({0, -3, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->transform.position().y, 8.0f);
    f->LockYAxis(false);
    RunFrames(1);
    EXPECT_FLOAT_EQ(target->transform.position().y, 5.0f);
}

TEST_F(CharacterModelTest, StartPositionIsTheFirstRecordedStop) {
    Build({"P"});
    player->MovePlayerToStartPosition({2, 0.5f, 3});
    EXPECT_EQ(player->transform().position(), glm::vec3(2, 0.5f, 3));
    // The move itself records the stop, so a last position is available before the player has made
    // any other.
    EXPECT_EQ(positions->ReturnLastPosition(), glm::vec3(2, 0.5f, 3));
}

}  // namespace
