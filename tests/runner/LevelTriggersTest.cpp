// The triggers and props of a level: what each does when the character (or anything else) enters,
// the treasure's explosion and key drop, and the go-back warning.
#include <deque>

#include <gtest/gtest.h>

#include "harness/AppRun.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/services/ServiceSim.h"
#include "platform/services/Services.h"
#include "platform/system/Random.h"
#include "runner/BigTreasure.h"
#include "runner/GobackBabyBoy.h"
#include "runner/PerfectEnd.h"
#include "runner/PerfectText.h"
#include "runner/Player.h"
#include "runner/PuckBonus.h"
#include "runner/Reactivateur.h"
#include "runner/StartCountdownCollider.h"
#include "runner/TriggerConfetti.h"

namespace {

// Integer draws give their scripted values in turn, else the minimum.
class ScriptedDraws : public RandomSource {
public:
    // Consumed from the front, one value per integer draw, so a test fills it before the code
    // under test draws.
    std::deque<int> ints;
    // The upper bound is ignored and the scripted value is returned unclamped, so a case has to
    // list values that the drawing code could really get.
    int Range(int min, int) override {
        if (ints.empty()) return min;
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

class LevelTriggers : public AppRun {
protected:
    // The scripted sources are locals of the test bodies and are already destroyed here, so the
    // pointer is dropped before the base teardown runs.
    void TearDown() override {
        Random::SetSource(nullptr);
        AppRun::TearDown();
    }
    // A kinematic body with a small box, tagged as given, well away from every trigger.
    SceneObject* MakeMover(const char* name, const char* tag) {
        SceneObject* o = world().CreateObject(name);
        o->tag = tag;
        // Parked before the body and collider are added, so the mover is never a solid object at
        // the origin, where the triggers stand.
        o->transform.SetPosition({0, 0, -50});
        auto* rb = o->AddComponent<Rigidbody>();
        // Kinematic and without gravity, the mover stays where the tests put it while frames run.
        rb->isKinematic = true;
        rb->useGravity = false;
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        return o;
    }
    // A 1 x 3 x 1 trigger at `pos`, under `parent` when given.
    template <class T>
    T* MakeTrigger(const glm::vec3& pos, SceneObject* parent = nullptr) {
        SceneObject* o = world().CreateObject("Trigger", parent ? &parent->transform : nullptr);
        // A world position, so a trigger under a parent still lands exactly at `pos`.
        o->transform.SetPosition(pos);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({1, 3, 1});
        box->isTrigger = true;
        return o->AddComponent<T>();
    }
    // Into the trigger at the origin and out again, with a physics step each way.
    void PassThrough(SceneObject* mover) {
        // The mover jumps rather than travels, so it touches nothing between z -50 and 0. Moving
        // it out again is what makes the next pass count as a new entry.
        mover->transform.SetPosition({0, 0, 0});
        RunFrames(3);
        mover->transform.SetPosition({0, 0, -50});
        RunFrames(3);
    }
    // A running total, not a count since the last call: tests compare it with the number of
    // entries so far.
    int MediumPulses() { return Services::sim().haptics.Count(HapticPulse::Medium); }
};

// The multiplier starts at 3, so 1 means the trigger set it and 3 means it was left alone. The
// Player stands at z 10 over its own floor while a separate mover enters the trigger at the
// origin. This shows that the floor under the Player decides, not the entering object's tag or
// place.
TEST_F(LevelTriggers, PerfectEndSetsTheMultiplierToOneOnlyOverAWallWhoeverEnters) {
    struct Case {
        const char* name;
        int floorLayer;
        const char* enteringTag;
        float expected;
    };
    const Case cases[] = {
        {"the character over a wall", 9, "Player", 1},
        {"a puck while the character is over a wall", 9, "Puck", 1},
        {"the character over a floor off the walls' layer", 0, "Player", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the world so that the floor and Player of the previous case cannot influence
        // this one.
        world().Reset();
        SceneObject* floor = world().CreateObject("Floor");
        floor->layer = c.floorLayer;
        floor->transform.SetPosition({0, -2, 10});
        floor->AddComponent<BoxCollider>();
        SceneObject* po = world().CreateObject("Player");
        po->transform.SetPosition({0, 0, 10});
        auto* player = po->AddComponent<Player>();
        player->charParent = world().CreateObject("CharParent");
        player->multiplicatorVictory = 3;
        MakeTrigger<PerfectEnd>({0, 0, 0});
        SceneObject* mover = MakeMover("Mover", c.enteringTag);
        // One frame with the mover still parked, so that the jump is an entry and not an overlap
        // present from the start.
        RunFrames(1);
        mover->transform.SetPosition({0, 0, 0});
        RunFrames(3);
        EXPECT_FLOAT_EQ(player->multiplicatorVictory, c.expected);
    }
}

// The bonus pucks sit at different depths, one under the trigger's own piece and one directly
// under LEVEL_PATTERNS and inactive. Both must be collected, so the search has to cover the whole
// level and include inactive objects.
TEST_F(LevelTriggers, TheBonusCountdownStartsForEveryBonusPuckOfTheLevelOnceAtTheCharactersEntry) {
    SceneObject* root = world().CreateObject("LEVEL_PATTERNS");
    SceneObject* piece = world().CreateObject("Piece", &root->transform);
    auto* a = world().CreateObject("BonusA", &piece->transform)->AddComponent<PuckBonus>();
    SceneObject* hidden = world().CreateObject("BonusB", &root->transform);
    auto* b = hidden->AddComponent<PuckBonus>();
    hidden->SetActive(false);
    auto* trigger = MakeTrigger<StartCountdownCollider>({0, 0, 0}, piece);
    SceneObject* puck = MakeMover("Puck", "Puck");
    SceneObject* character = MakeMover("Player", "Player");
    // The trigger gathers its bonus pucks by the end of this frame, so they have to exist
    // beforehand.
    RunFrames(1);
    ASSERT_EQ(trigger->connectedPuckBonus.size(), 2u);

    PassThrough(puck);
    EXPECT_FALSE(a->ctStart);
    EXPECT_TRUE(trigger->gameObject()->activeSelf());
    PassThrough(character);
    EXPECT_TRUE(a->ctStart);
    EXPECT_TRUE(b->ctStart);
    // The trigger switches its own object off, which is what limits the countdown to one start.
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
}

TEST_F(LevelTriggers, ConfettiAndTheColliderReactToTheCharacterOnlyAndConfettiRepeatsOnEachEntry) {
    auto* confetti = MakeTrigger<TriggerConfetti>({0, 0, 0});
    auto* audio = confetti->gameObject()->AddComponent<AudioSource>();
    audio->clip = AudioClip::Get("ConfettiBurst", 0.6f);
    SceneObject* bursts[2] = {world().CreateObject("Confetti1"), world().CreateObject("Confetti2")};
    ParticleSystem* particles[2];
    for (int i = 0; i < 2; ++i) {
        // Inactive before the particle system is added, so the play counts begin at 0 and each
        // later play comes from an entry.
        bursts[i]->SetActive(false);
        particles[i] = bursts[i]->AddComponent<ParticleSystem>();
        particles[i]->loop = false;
    }
    confetti->confetti1 = bursts[0];
    confetti->confetti2 = bursts[1];
    // Shares the confetti's object, so one collider serves both components and a single pass tests
    // them together.
    auto* reactivator = confetti->gameObject()->AddComponent<Reactivateur>();
    auto* door = world().CreateObject("Door")->AddComponent<BoxCollider>();
    door->SetEnabled(false);
    reactivator->colliderToReactivate = door;
    SceneObject* puck = MakeMover("Puck", "Puck");
    SceneObject* character = MakeMover("Player", "Player");

    PassThrough(puck);
    EXPECT_FALSE(bursts[0]->activeSelf() || bursts[1]->activeSelf());
    EXPECT_FALSE(door->enabled());
    EXPECT_EQ(MediumPulses(), 0);
    // The counts are cumulative: after the second pass each must be 2. This also shows that bursts
    // activated by the first pass play again, and that each entry gives one pulse although two
    // components react.
    for (int entry = 1; entry <= 2; ++entry) {
        PassThrough(character);
        EXPECT_EQ(particles[0]->playCount, entry);
        EXPECT_EQ(particles[1]->playCount, entry);
        EXPECT_EQ(audio->playCount(), entry);
        EXPECT_EQ(MediumPulses(), entry);
    }
    EXPECT_TRUE(door->enabled());
}

TEST_F(LevelTriggers, TheTreasureOpensThenExplodesAfterItsDelay) {
    SceneObject* chest = world().CreateObject("BigTreasure");
    auto* anim = chest->AddComponent<Animation>();
    // Keeps the clip from starting by itself, so that its playing below is due to AnimationEnd.
    anim->playAutomatically = false;
    anim->AddClip({"OpenChest", 0.6f, false, {}});
    anim->clip = "OpenChest";
    auto* treasure = chest->AddComponent<BigTreasure>();
    SceneObject* explosion = world().CreateObject("Explosion");
    explosion->SetActive(false);
    treasure->BigExplosionTreasure = explosion;
    RunFrames(1);

    treasure->AnimationEnd();
    EXPECT_TRUE(anim->IsPlaying("OpenChest"));
    // Checks both sides of the delay: 0.05 s before it the explosion is still hidden, and 0.1 s
    // later, 0.05 s past it, it shows.
    RunSeconds(BigTreasure::kExplosionDelay - 0.05);
    EXPECT_FALSE(explosion->activeSelf());
    RunSeconds(0.1);
    EXPECT_TRUE(explosion->activeSelf());
}

TEST_F(LevelTriggers, TheKeyDropGivesNoneOneOrTwoKeysByTheDraw) {
    struct Case {
        int draw, keys;
    };
    // The cases sit on both sides of each step: 3 gives no key and 4 gives one, 8 gives one and 9
    // gives two.
    const Case cases[] = {{0, 0}, {3, 0}, {4, 1}, {8, 1}, {9, 2}, {10, 2}};
    ScriptedDraws draws;
    Random::SetSource(&draws);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        world().Reset();
        // Without this, a message logged by an earlier case could satisfy the check on the drawn
        // number.
        log.Clear();
        Random::SetSource(&draws);
        draws.ints = {c.draw};
        auto* treasure = world().CreateObject("BigTreasure")->AddComponent<BigTreasure>();
        SceneObject* spot = world().CreateObject("KeySpot");
        spot->transform.SetPosition({1, 2, 3});
        treasure->positionKey = spot;
        int made = 0;
        // Stands in for the key prefab and counts its calls, so keys are counted as they are made.
        treasure->key = [&made](Transform* parent) {
            ++made;
            return World::Get().CreateObject("Key", parent);
        };
        treasure->AddKeyToChest();
        EXPECT_EQ(made, 0);  // the draw waits a frame
        RunFrames(2);
        EXPECT_TRUE(log.Contains("Random key == " + std::to_string(c.draw)));
        // Two keys never come together: for a draw of 9, `made` goes from 0 to 1 here and reaches
        // 2 only after the second key's delay.
        EXPECT_EQ(made, c.keys > 0 ? 1 : 0);
        RunSeconds(BigTreasure::kSecondKeyDelay + 0.05);
        EXPECT_EQ(made, c.keys);
        if (c.keys > 0) {
            EXPECT_EQ(world().Find("Key")->transform.position(), glm::vec3(1, 2, 3));
        }
    }
}

TEST_F(LevelTriggers, TheGoBackWarningPlaysWhenTheCharacterIsStuckOnABridgeWhileEnabled) {
    SceneObject* o = world().CreateObject("GoBack");
    auto* anim = o->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip({"GoBack", 1, false, {}});
    anim->clip = "GoBack";
    auto* warning = o->AddComponent<GobackBabyBoy>();
    // No frame runs between the raise and the check, so the warning must be listening as soon as
    // it is added and must react within the raise itself.
    Player::StuckOnBridge.Raise();
    EXPECT_EQ(anim->playCount, 1);
    warning->SetEnabled(false);
    Player::StuckOnBridge.Raise();
    EXPECT_EQ(anim->playCount, 1);
}

TEST_F(LevelTriggers, ThePraiseIsOneOfItsTextsAndStaysAsBuiltWithNone) {
    ScriptedDraws draws;
    Random::SetSource(&draws);
    // Taken as an index, 2 selects the third text, "C".
    draws.ints = {2};
    SceneObject* o = world().CreateObject("Praise");
    auto* text = o->AddComponent<TextMesh>();
    text->text = "as built";
    o->AddComponent<PerfectText>()->differentTextPerfect = {"A", "B", "C"};
    SceneObject* empty = world().CreateObject("Empty");
    auto* emptyText = empty->AddComponent<TextMesh>();
    emptyText->text = "as built";
    // With no texts to choose from, the component must leave the TextMesh untouched rather than
    // index an empty list.
    empty->AddComponent<PerfectText>();
    RunFrames(1);
    EXPECT_EQ(text->text, "C");
    EXPECT_EQ(emptyText->text, "as built");
}

}  // namespace
