// The endings of a run in the game scene, played by real swipes and taps: the extra pucks taken at
// the final line and the slide on, the room's multiplier, the idle timer held on the final line,
// a fall and its revive, and the bridges' holes and the door behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/TimerLastTouch.h"
#include "content/Content.h"
#include "flow/GameManager.h"
#include "flow/GameStateController.h"
#include "flow/PlayerData.h"
#include "harness/LevelPlay.h"
#include "harness/ServiceDriver.h"
#include "harness/UiDriver.h"
#include "platform/assets/SharedVariables.h"
#include "platform/core/Text.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/save/SaveFile.h"
#include "runner/CamLocalZMover.h"
#include "runner/CamMover.h"
#include "runner/CubeHole.h"
#include "runner/EndOfRun.h"
#include "runner/FinalRoom.h"
#include "runner/LightUp_Ground.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"
#include "runner/SplineBridge.h"
#include "platform/physics/Collider.h"

namespace {

class RunEnd : public LevelPlayRun {
protected:
    void LoadGame(int level) {
        PlayerData d = PlayerData::NewFile();
        d.bestLevelEver = level;
        ASSERT_TRUE(SaveFile<PlayerData>("/data1113.dat").Save(d));
        content::RegisterScenes();
        world().LoadSceneNow(content::kGameScene);
        ASSERT_TRUE(RunUntil([&] { return world().Find("CanvasCover/PanelProtectionLag") == nullptr; }, 600));
        player = FindObjectOfType<Player>();
        ASSERT_NE(player, nullptr);
    }
    std::string top() {
        AState* s = GameStateController::instance() ? GameStateController::instance()->topState() : nullptr;
        return s ? s->GetName() : "";
    }
    bool Shown(const char* path) { return world().Find(path) != nullptr; }
    // The room of the final line under the character, or null.
    const FinalRoom* RoomUnder() {
        const FinalRoom* best = nullptr;
        const glm::vec3 at = player->transform().position();
        for (FinalRoom* r : world().FindObjectsOfType<FinalRoom>())
            for (const auto& h : r->holes)
                if (h && std::abs(h->transform.position().x - at.x) < 0.5f &&
                    std::abs(h->transform.position().z - at.z) < 0.5f)
                    best = r;
        return best;
    }
    static constexpr const char* kWatch = "CanvasGame/AddExtraPuckEndOffer/WatchVideo";
    Player* player = nullptr;
    ServiceDriver services;
};

}  // namespace

// Level 1's shortest play runs out of pucks on the final line: the video's pucks fill the hole and
// the character slides on along the line to its perfect end.
TEST_F(RunEnd, TheExtraPucksVideoFillsTheHoleAndTheCharacterSlidesOnToAPerfectEnd) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    ASSERT_TRUE(player->atTheEnd);
    ASSERT_TRUE(RunUntil([&] { return Shown(kWatch); }, 600));
    // Entering the final line held the idle timer: no idle interstitial during the offer.
    EXPECT_FALSE(TimerLastTouch::instance->timerTouchIsOn);

    const glm::vec3 stoppedAt = player->transform().position();
    const int filled = player->numberOfPucksInHolesLastLine;
    const int extra = FindObjectOfType<LevelBuilder>()->extraPucksTotal - filled;
    ASSERT_GT(extra, 1);
    int most = 0;
    Player::OnRefreshHeight.Add([&](int n) { most = std::max(most, n); });
    ASSERT_TRUE(ClickByPath(kWatch));
    ASSERT_TRUE(RunUntil([&] { return player->transform().position().z > stoppedAt.z + 1; }, 600));
    EXPECT_EQ(most, extra + 1);  // the pucks and the holder, before the first drops into the hole
    EXPECT_NEAR(player->transform().position().y, stoppedAt.y + EndOfRun::kLastHoleSink, 0.01f);

    // With them the line is run to its perfect tile: each puck left turns into a coin and a point,
    // 0.05 s apart, and the victory follows about 1.6 s after the last.
    ASSERT_TRUE(RunUntil([&] { return player->madeAPerfect; }, 1200));
    EXPECT_GT(player->numberOfPucksInHolesLastLine, filled + 1);
    const int c = player->count();
    ASSERT_GE(c, 1);
    const int coins = SharedInt::Get("variableMoneyLevel").value, score = SharedInt::Get("scoreLevelVariable").value;
    double seconds = 0;
    bool won = false;
    GameManager::OnVictory.Add([&] { won = true; });
    for (; !won && seconds < 10; seconds += kFrame) RunFrames(1);
    ASSERT_TRUE(won);
    EXPECT_NEAR(seconds, 0.05 * (c - 1) + 1.6, 0.1);
    EXPECT_EQ(SharedInt::Get("variableMoneyLevel").value, coins + c - 1);
    EXPECT_EQ(SharedInt::Get("scoreLevelVariable").value, score + c - 1);
    EXPECT_EQ(player->count(), 1);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, 5);  // the chest room
    EXPECT_NE(world().Find("Confettis"), nullptr);
    EXPECT_EQ(top(), "Victory");
}

// Without the offer (the rewarded flag off) the empty stack wins 1.1 s after the last hole, paid
// at the multiplier of the room it stopped in: 1.0 for the first room and 0.1 more for each after,
// as each room shows over it in its own colour.
TEST_F(RunEnd, WithoutTheOfferAnEmptyStackWinsInTheRoomItStoppedIn) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    AdsManager::instance->rewardedGoAllTheWay = false;
    bool lastHole = false, won = false;
    Player::OnFinishfillHoles.Add([&] { lastHole = true; });
    GameManager::OnVictory.Add([&] { won = true; });
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    Play(swipes);
    ASSERT_TRUE(RunUntil([&] { return lastHole; }, 600));
    double seconds = 0;
    for (; !won && seconds < 5; seconds += kFrame) RunFrames(1);
    ASSERT_TRUE(won);
    EXPECT_NEAR(seconds, 1.1, 0.05);
    EXPECT_FALSE(Shown(kWatch));

    // Along the line: the rooms at 1.0, 1.1, 1.2 ... and the single blocks after them at 0.1 more.
    std::vector<FinalRoom*> line;
    for (FinalRoom* r : world().FindObjectsOfType<FinalRoom>())
        if (!r->isFinalRoom) line.push_back(r);
    std::sort(line.begin(), line.end(),
              [](FinalRoom* a, FinalRoom* b) { return a->transform().position().z < b->transform().position().z; });
    int rooms = 0;
    for (FinalRoom* r : line) rooms += r->holes.size() > 1;
    int k = 0;
    for (FinalRoom* r : line) {
        const float expected = 1.0f + 0.1f * static_cast<float>(r->holes.size() > 1 ? k++ : rooms);
        EXPECT_NEAR(r->multiplicateurFinalRoom, expected, 1e-4f) << "at z " << r->transform().position().z;
        // Each room shows its multiplier over it, and its floor takes its colour of the gradient.
        if (r->holes.size() > 1) {
            ASSERT_NE(r->label.get(), nullptr);
            EXPECT_EQ(r->label->text, text::FixedText(expected, 1) + "x");
        }
        const MeshRenderer* floor = r->holes.front()->GetComponentInChildren<MeshRenderer>();
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->sharedMaterial->color, r->GetComponent<LightUp_Ground>()->colorToAssign);
    }
    const FinalRoom* room = RoomUnder();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->isFinalRoom);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, room->multiplicateurFinalRoom);
}

// Each hole of a curved bridge keeps the puck laid in it, and once the character is off a bridge
// a door shuts its exit behind it.
TEST_F(RunEnd, BridgeHolesKeepTheirPucksAndADoorShutsTheExitBehindTheCharacter) {
    const std::vector<Direction> swipes = Solve(1);
    ASSERT_FALSE(swipes.empty());
    LoadGame(1);
    ASSERT_TRUE(ClickByPath("CanvasMenu/PlayButton"));
    std::vector<SplineBridge*> bridges = world().FindObjectsOfType<SplineBridge>();
    ASSERT_FALSE(bridges.empty());
    std::sort(bridges.begin(), bridges.end(), [](SplineBridge* a, SplineBridge* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    const glm::vec3 exit = bridges.front()->colliderExit->transform().position();
    size_t i = 0;
    while (i < swipes.size() && player->transform().position().z <= exit.z + 1) Play({swipes[i++]});
    ASSERT_LT(i, swipes.size());
    // The model rides on its stack wherever the slides took it.
    const glm::vec3 model = world().Find("CharacterParent")->transform.position();
    EXPECT_NEAR(model.x, player->transform().position().x, 0.01f);
    EXPECT_NEAR(model.z, player->transform().position().z, 0.01f);
    EXPECT_NEAR(model.y, player->transform().position().y + player->puckHeight * (player->count() - 1), 0.01f);

    int holes = 0, paid = 0;
    for (Transform* h : bridges.front()->transform().Find("ObjectHolder")->children()) {
        ++holes;
        paid += h->gameObject()->GetComponent<CubeHole>()->isAlreadyTrigger;
    }
    EXPECT_EQ(paid, holes);
    Transform* laid = FindObjectOfType<LevelBuilder>()->GetLevelRootSplinePuck();
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(static_cast<int>(laid->children().size()), paid);

    SceneObject* door = player->puckStopDoorInstanciated.get();
    ASSERT_NE(door, nullptr);
    EXPECT_NEAR(door->transform.position().z, exit.z + 1, 0.01f);
    EXPECT_NEAR(door->transform.position().x, exit.x, 0.01f);
    EXPECT_EQ(door->tag, "Wall");  // a slide back toward the exit stops in front of it
}
