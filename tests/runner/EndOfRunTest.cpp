/*
 * Checks how a run finishes, by calling EndOfRun directly on a hand-built character instead of
 * playing a level. SetUp installs a hook that builds the room, its floor and the player, then
 * loads the scene and runs one frame, so the holder is in the stack before a test adds pucks.
 * Results are read from the simulated SDK's level calls, the shared variables, the log and the
 * name of the top screen. The delays are part of what is tested, so a changed wait in EndOfRun
 * shows up as a failed time check.
 */
#include <gtest/gtest.h>

#include "flow/LevelManager.h"
#include "flow/RoadScene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "runner/EndOfRun.h"
#include "runner/FinalRoom.h"
#include "runner/LastPositionRecorder.h"
#include "runner/LevelBuilder.h"
#include "runner/Player.h"

namespace {
using LevelKind = SimPublisherSdk::LevelKind;

// The road scene with a character standing on a room floor of the final line.
class EndOfRunTest : public RoadScene {
protected:
    void SetUp() override {
        RoadScene::SetUp();
        // Must be set before LoadSceneNow below: the pointers the tests use are filled nowhere
        // else and stay null until this has run.
        extra = [this](std::vector<AState*>&) {
            world().CreateObject("LevelManager")->AddComponent<LevelManager>();
            builder = world().CreateObject("LevelBuilder")->AddComponent<LevelBuilder>();
            builder->SetEnabled(false);  // only its level values are read here
            SceneObject* room = world().CreateObject("Room");
            finalRoom = room->AddComponent<FinalRoom>();
            floor = world().CreateObject("Floor", &room->transform);
            floor->layer = 9;
            // The box is centred half a unit down, which puts its top face at y 0, right under a
            // character standing at the origin.
            floor->transform.SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>();
            SceneObject* po = world().CreateObject("Player");
            auto* rb = po->AddComponent<Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
            positions = po->AddComponent<LastPositionRecorder>();
            player = po->AddComponent<Player>();
            player->charParent = world().CreateObject("CharParent");
            player->puckStackParent = world().CreateObject("StackParent", &po->transform);
            player->lastPositionRecorder = positions;
            player->levelBuilder = builder;
            player->puckHeight = 0.2f;
            player->puck = [](Transform* parent) { return World::Get().CreateObject("Puck", parent); };
            end = po->AddComponent<EndOfRun>();
        };
        world().LoadSceneNow(0);
        WaitReady();
        RunFrames(1);
    }
    // New pucks go in at the front, so the holder stays last: Stack(2) leaves pucks at indices 0
    // and 1 and the holder at 2. The pucks are not placed or parented here.
    void Stack(int pucks) {
        for (int i = 0; i < pucks; ++i)
            player->stackedPucks.insert(player->stackedPucks.begin(),
                                        Ref<SceneObject>(world().CreateObject("Puck")));
    }
    // Seconds until the SDK hears of the level's completion (or failure), -1 when it never does.
    double SecondsUntil(LevelKind kind, double limit = 5) {
        // Measures game time, while the limit is turned into frames at 60 a second: 5 s is 300
        // frames. A matching call already in the list counts as well, so a test expecting a second
        // one must clear levelCalls first.
        const double t0 = Time::time;
        auto done = [&] {
            for (const auto& c : services.sdk().levelCalls)
                if (c.kind == kind) return true;
            return false;
        };
        return RunUntil(done, static_cast<int>(limit * 60)) ? Time::time - t0 : -1;
    }
    SharedInt& var(const char* n) { return SharedInt::Get(n); }
    LevelBuilder* builder = nullptr;
    FinalRoom* finalRoom = nullptr;
    SceneObject* floor = nullptr;
    LastPositionRecorder* positions = nullptr;
    Player* player = nullptr;
    EndOfRun* end = nullptr;
};

}  // namespace

TEST_F(EndOfRunTest, APerfectEndTurnsEachPuckIntoACoinAndAPointThenWins) {
    finalRoom->multiplicateurFinalRoom = 5;
    Stack(11);
    player->madeAPerfect = true;
    end->WhatToDoIfPerfectAndInterstitialOk();
    EXPECT_TRUE(player->perfectEnd);
    EXPECT_FLOAT_EQ(player->multiplicatorVictory, 5);
    const double t = SecondsUntil(LevelKind::Completed);
    // 0.55 s for eleven pucks at 0.05 s apiece, plus 1.6 s of fixed waits, makes 2.15 s.
    EXPECT_NEAR(t, 0.05 * 11 + 0.6 + 0.5 + 0.5, 0.05);
    EXPECT_EQ(player->count(), 1);
    // Eleven pucks pay eleven coins although the room's multiplier is 5: the multiplier does not
    // enter these totals.
    EXPECT_EQ(var("variableMoneyGeneral").value, 11);
    EXPECT_EQ(var("variableMoneyLevel").value, 11);
    EXPECT_EQ(var("scoreLevelVariable").value, 11);
    // The text must match the logged spelling exactly; 12 is the eleven pucks and the holder.
    EXPECT_TRUE(log.Contains("stacted Puck . count = 12"));
    EXPECT_EQ(SavedPlayer().money, 11);
}

TEST_F(EndOfRunTest, TheCoinUpgradeRaisesWhatEachPuckPaysInWholeCoins) {
    SharedFloat::Get("variableCoinsPerPuck", 1).value = 2.5f;  // as the home screen's upgrade sets it
    Stack(11);
    end->WhatToDoIfPerfectAndInterstitialOk();
    ASSERT_GT(SecondsUntil(LevelKind::Completed), 0);
    // The fraction is dropped puck by puck: 2.5 pays 2, and 11 times 2 is 22. Rounding down the
    // total instead would give 27.
    EXPECT_EQ(var("variableMoneyGeneral").value, 22);
    EXPECT_EQ(var("variableMoneyLevel").value, 22);
    EXPECT_EQ(var("scoreLevelVariable").value, 11);  // points stay one a puck
}

TEST_F(EndOfRunTest, OnABonusLevelThePucksBecomeLevelCoinsOnly) {
    Data::instance->isBonusLevel = true;
    Stack(11);
    end->WhatToDoIfPerfectAndInterstitialOk();
    ASSERT_GT(SecondsUntil(LevelKind::Completed), 0);
    EXPECT_EQ(var("variableMoneyLevel").value, 11);
    EXPECT_EQ(var("variableMoneyGeneral").value, 0);
    EXPECT_EQ(var("scoreLevelVariable").value, 0);
}

TEST_F(EndOfRunTest, TheMultiplierIsTheRoomUnderTheCharacter) {
    // inRoom decides whether the floor hangs under the FinalRoom, floorThere whether there is an
    // active floor to find at all.
    struct Case {
        const char* name;
        float room;
        bool inRoom, floorThere;
        float expected;
    };
    for (const Case& c :
         {Case{"chest room", 5, true, true, 5}, Case{"third room", 1.2f, true, true, 1.2f},
          Case{"not a room", 3, false, true, 0}, Case{"nothing below", 3, true, false, 0.7f}}) {
        SCOPED_TRACE(c.name);
        finalRoom->multiplicateurFinalRoom = c.room;
        floor->transform.SetParent(c.inRoom ? &finalRoom->transform() : nullptr);
        floor->SetActive(c.floorThere);
        // A starting value that no room uses separates the two misses: a floor outside a room sets
        // 0, while no floor leaves 0.7 untouched.
        player->multiplicatorVictory = 0.7f;
        end->GetMultiplicator();
        EXPECT_FLOAT_EQ(player->multiplicatorVictory, c.expected);
    }
}

TEST_F(EndOfRunTest, AnEmptyStackOffersExtraPucksAndARefusalWins) {
    int offers = 0;
    Player::OnAtTheEndButMissSomePuckToPerfect.Add([&] { ++offers; });
    end->ShowPopUpExtraPuckEndCoroutine();
    // The offer is due after one second: none at 0.99 s, exactly one by 1.04 s.
    RunSeconds(0.99);
    EXPECT_EQ(offers, 0);
    RunSeconds(0.05);
    EXPECT_EQ(offers, 1);
    // An unanswered offer must hold the level open, so nothing may reach the SDK during this wait.
    RunSeconds(2);
    EXPECT_TRUE(services.sdk().levelCalls.empty());
    end->RefuseExtraPuckEnd();
    EXPECT_NEAR(SecondsUntil(LevelKind::Completed), 0.05 + 0.6 + 0.5, 0.05);
    EXPECT_TRUE(log.Contains("++++++++addExtraPuckEndRefused!!!!"));
}

TEST_F(EndOfRunTest, AcceptingAddsTheMissingPucksLaysOneAndSlidesOn) {
    // The offer covers what the last line still lacks: 47 less the 30 already in holes is 17.
    builder->extraPucksTotal = 47;
    player->numberOfPucksInHolesLastLine = 30;
    player->isEndSequence = true;
    end->ShowPopUpExtraPuckEndCoroutine();
    // Waits past the one-second delay so that the offer is up before it is accepted.
    RunSeconds(1.1);
    end->AddExtraPuckAtTheEndListener();
    RunSeconds(0.05 + 0.51);
    // 17 pucks added, the bottom one laid into the hole: 16 pucks and the holder.
    EXPECT_EQ(player->count(), 17);
    RunSeconds(0.25);
    EXPECT_TRUE(player->isEndSequence);
    EXPECT_TRUE(log.Contains("++++++++addExtraPuckEndAccepted!!!!"));
    // Accepting resumes the slide, so the level must not have been reported as finished yet.
    EXPECT_TRUE(services.sdk().levelCalls.empty());
}

TEST_F(EndOfRunTest, NoPuckLeftToAddNeverLaysTheHolder) {
    // 30 wanted and 30 laid leaves nothing to add, so the stack is the holder alone and the lowest
    // entry, normally the one laid, is the holder itself.
    builder->extraPucksTotal = 30;
    player->numberOfPucksInHolesLastLine = 30;
    end->AcceptExtraPuckEnd();
    end->AddExtraPucksEndPuckAndRestart();
    RunSeconds(0.5);
    ASSERT_EQ(player->count(), 1);
    EXPECT_EQ(player->stackedPucks[0].get(), player->charParent.get());
}

TEST_F(EndOfRunTest, AFallEndsThroughTheSdkAndTheBombAtOnce) {
    end->GameOver(0.4f);
    EXPECT_NEAR(SecondsUntil(LevelKind::Failed), 0.4, 0.05);
    RunFrames(1);
    EXPECT_EQ(top(), "Defeat");

    // Loads the scene afresh to leave the defeat screen; the frame after it puts the holder back
    // in the new stack.
    world().LoadSceneNow(0);
    RunFrames(1);
    // Drops the Failed call of the first half, which would spoil the final check.
    services.sdk().levelCalls.clear();
    end->Explose();
    // No frame has run since Explose, so the screen must change within the call; unlike GameOver,
    // it reports nothing to the SDK.
    EXPECT_EQ(top(), "Defeat");
    RunFrames(5);
    EXPECT_TRUE(services.sdk().levelCalls.empty());
}

TEST_F(EndOfRunTest, TheRevivePutsTheCharacterUprightOnItsLastStop) {
    positions->AddPositionToListPosition({3, 0, 7});
    Stack(2);
    // A character in mid-fall: off its last stop, below the floor, pitched over and under gravity.
    // No frame runs after RaiseMeUp, so the call itself must undo all of it.
    player->transform().SetPosition({3.4f, -6, 9});
    player->transform().SetEulerAngles({90, 0, 0});
    player->rb->isKinematic = false;
    player->rb->useGravity = true;
    player->DontAllowSwipe("fell");
    end->RaiseMeUp();
    EXPECT_EQ(player->transform().position(), glm::vec3(3, 0, 7));
    EXPECT_TRUE(player->rb->isKinematic);
    EXPECT_FALSE(player->rb->useGravity);
    EXPECT_TRUE(player->swipeAllow);
    // Stack never placed these pucks, so a height of one puckHeight at index 1 shows that the
    // revive laid the stack out again.
    EXPECT_NEAR(player->stackedPucks[1]->transform.position().y, 0.2f, 1e-5);
    EXPECT_TRUE(log.Contains("--------Allow Swipe--------17"));
}
