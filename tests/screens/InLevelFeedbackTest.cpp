// The feedback of a run: the grading of the final line, the "clear" animation, the floating
// points texts and the zoo map's one-off hints.
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "flow/LevelManager.h"
#include "harness/AppRun.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/assets/SharedVariables.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "runner/BigTreasure.h"
#include "runner/LdPattern.h"
#include "runner/Player.h"
#include "screens/ClearText.h"
#include "screens/HintsRef.h"
#include "screens/PercentageSuccess.h"
#include "screens/PointAdded.h"
#include "screens/TextAddPoint.h"
#include "zoo/Trigger_ShowHint_Animals.h"
#include "zoo/Trigger_ShowHint_Docks.h"

namespace {

// Integer draws take the last entry of the range, so a forced pick is visible.
class LastOfRange : public RandomSource {
public:
    // The upper bound is exclusive, so a draw from 0 to 2 gives 1, and a list of two words yields
    // its second one. An empty range falls back to min instead of going below it.
    int Range(int min, int max) override { return max > min ? max - 1 : min; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0; }
};

class InLevelFeedback : public AppRun {
protected:
    // The random source lives on the stack of the grading test and is already gone when this runs.
    // It is therefore cleared before the base class takes the app down, so that nothing there can
    // draw from a dead object.
    void TearDown() override {
        Random::SetSource(nullptr);
        AppRun::TearDown();
    }
    // The object is switched off before the Text is added, so the component starts out on a hidden
    // object. When a test later finds it visible, the code under test must have shown it.
    Text* MakeText(const char* name, bool active) {
        SceneObject* o = world().CreateObject(name);
        o->SetActive(active);
        return o->AddComponent<Text>();
    }
    // The grading with its two texts hidden, one word per grade, a level manager and a treasure.
    PercentageSuccess* MakeGrading(int maxHoles) {
        // Each grade gets a word of its own, so the shown text tells which list was used. Perfect
        // has two, which also makes the random pick visible.
        world().CreateObject("LevelManager")->AddComponent<LevelManager>();
        auto* g = world().CreateObject("PercentageSuccess")->AddComponent<PercentageSuccess>();
        g->maxHoleInPattern = maxHoles;
        g->percentage = MakeText("Percentage", false);
        g->congratulationText = MakeText("Congratulation", false);
        g->congratulationTextsCouldBeBetter = {"better"};
        g->congratulationTextsGood = {"good"};
        g->congratulationTextsExcellent = {"excellent"};
        g->congratulationTextsPerfect = {"perfect-1", "perfect-2"};
        return g;
    }
    // The treasure is built with the level, after the grading's first frame.
    SceneObject* MakeTreasure() {
        SceneObject* chest = world().CreateObject("BigTreasure");
        auto* anim = chest->AddComponent<Animation>();
        // Without this the chest could be playing from the start, and IsPlaying would not prove
        // that the grading opened it.
        anim->playAutomatically = false;
        anim->AddClip({"OpenChest", 0.6f, false, {}});
        anim->clip = "OpenChest";
        chest->AddComponent<BigTreasure>();
        return chest;
    }
};

TEST_F(InLevelFeedback, TheFinalLineIsGradedByTheShareOfItsHolesFilled) {
    struct Case {
        int maxHoles, filled;
        const char* shown;
        const char* grade;
    };
    // The share is cut, not rounded: 3 of 8 is 37.5 and shows 37, 7 of 8 is 87.5 and shows 87. The
    // rows sit on the borders, so 50 is already good and 80 already excellent. Perfect needs
    // exactly 100, which is why 5 of 4 shows 125 % but only earns excellent. With no holes at all
    // the share is 0 whatever was filled.
    const Case cases[] = {
        {8, 3, "37 %", "better"},     {8, 4, "50 %", "good"},      {8, 6, "75 %", "good"},
        {10, 8, "80 %", "excellent"}, {8, 7, "87 %", "excellent"}, {8, 8, "100 %", "perfect-2"},
        {4, 5, "125 %", "excellent"}, {0, 2, "0 %", "better"},
    };
    LastOfRange draws;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filled) + " of " + std::to_string(c.maxHoles));
        // Each row starts from a new world and an emptied log. Otherwise a line such as the count
        // of filled holes could be matched from an earlier row.
        world().Reset();
        log.Clear();
        Random::SetSource(&draws);
        PercentageSuccess* g = MakeGrading(c.maxHoles);
        RunFrames(1);
        SceneObject* chest = MakeTreasure();
        RunFrames(1);
        // Every raise counts one hole. The text and the log are checked right after the loop with
        // no frame in between, so the grading must do its work inside the event.
        for (int i = 0; i < c.filled; ++i) Player::OnPuckInHole.Raise();
        EXPECT_TRUE(g->percentage->gameObject()->activeSelf());
        EXPECT_EQ(g->percentage->text, c.shown);
        EXPECT_TRUE(log.Contains("holeAlreadyFill -->" + std::to_string(c.filled)));
        EXPECT_TRUE(log.Contains("maxHoleInPattern -->" + std::to_string(c.maxHoles)));
        // The percentage is already visible here, but the word has to wait for the event that ends
        // the filling.
        EXPECT_FALSE(g->congratulationText->gameObject()->activeSelf());

        Player::OnFinishfillHoles.Raise();
        EXPECT_TRUE(g->congratulationText->gameObject()->activeSelf());
        EXPECT_EQ(g->congratulationText->text, c.grade);
        // Only a full fill scores, grows the percentage and opens the treasure.
        const bool perfect = std::string(c.grade).starts_with("perfect");
        // Two rows that expect 0 follow the perfect one, so the score must not carry over from one
        // world to the next.
        EXPECT_EQ(SharedInt::Get("scoreLevelVariable").value,
                  perfect ? PercentageSuccess::kPerfectPoints : 0);
        EXPECT_EQ(chest->GetComponent<Animation>()->IsPlaying("OpenChest"), perfect);
        // The scale is read only after this time because the growth is spread over frames. A
        // perfect line ends at 1.3 and the others must still be at 1.
        RunSeconds(0.6);
        EXPECT_NEAR(g->percentage->transform().localScale().x, perfect ? 1.3f : 1.0f, 1e-4);
    }
}

// No hole is filled, so the share is 0 and the grade is the lowest one, whose list is empty here.
// With no word to show, the text has to stay hidden. The second half checks that a disabled
// grading no longer reacts to a puck, neither in its count nor in its text.
TEST_F(InLevelFeedback, GradingWithoutTextsOrAfterBeingDisabledChangesNothing) {
    PercentageSuccess* g = MakeGrading(8);
    g->congratulationTextsCouldBeBetter.clear();
    RunFrames(1);
    Player::OnFinishfillHoles.Raise();
    EXPECT_FALSE(g->congratulationText->gameObject()->activeSelf());
    g->SetEnabled(false);
    Player::OnPuckInHole.Raise();
    EXPECT_EQ(g->holeAlreadyFill, 0);
    EXPECT_FALSE(g->percentage->gameObject()->activeSelf());
}

// TestIsPatternOver is more than a question: each call uses up one puck. With two pucks the first
// call returns false and the second returns true, and that second call also starts the clip before
// it returns.
TEST_F(InLevelFeedback, TheClearAnimationPlaysWhenAPatternTakesItsLastPuck) {
    SceneObject* o = world().CreateObject("ClearText");
    auto* anim = o->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip({"Clear", 1, false, {}});
    anim->clip = "Clear";
    o->AddComponent<ClearText>();
    auto* pattern = world().CreateObject("Pattern")->AddComponent<LdPattern>();
    pattern->numberOfPuck = 2;
    // A frame passes first so that both components have started before the pattern is asked.
    RunFrames(1);
    EXPECT_FALSE(pattern->TestIsPatternOver());
    EXPECT_EQ(anim->playCount, 0);
    EXPECT_TRUE(pattern->TestIsPatternOver());
    EXPECT_EQ(anim->playCount, 1);
}

TEST_F(InLevelFeedback, AFloatingPointsTextPlaysWhenSpawnedAndHidesAtTheEndOfItsState) {
    SceneObject* o = world().CreateObject("PointAdded");
    auto* point = o->AddComponent<PointAdded>();
    point->textAddedText = o->AddComponent<Text>();
    auto* animator = o->AddComponent<Animator>();
    animator->SetStateLength("MoveFadeAnim", 1);
    // The event sits at second 1 of a state that lasts 1 second, so the text hides itself just as
    // the state ends. Running 1.1 seconds below goes safely past that point.
    animator->AddEvent("MoveFadeAnim", 1, [point] { point->SetInactive(); });
    point->animator = animator;
    // The test makes the spawn call itself. The state must be entered within that call, since no
    // frame runs before it is checked.
    point->OnObjectSpawn();
    point->SetText("+10");
    EXPECT_TRUE(animator->IsInState("MoveFadeAnim"));
    EXPECT_EQ(point->textAddedText->text, "+10");
    RunSeconds(1.1);
    EXPECT_FALSE(o->activeSelf());

    SceneObject* world3d = world().CreateObject("WorldText");
    auto* mesh = world3d->AddComponent<TextMesh>();
    // No field is set on TextAddPoint, so it has to find the TextMesh on its own object. That is
    // why the mesh is added first.
    world3d->AddComponent<TextAddPoint>()->SetText("+5");
    EXPECT_EQ(mesh->text, "+5");
}

TEST_F(InLevelFeedback, TheDockHintShowsTwiceAndTheAnimalHintOncePerSceneLeavingHidesThem) {
    auto* hints = world().CreateObject("HintsRef")->AddComponent<HintsRef>();
    SceneObject* docks = world().CreateObject("HintDocks");
    SceneObject* animals = world().CreateObject("HintAnimals");
    // Both hints start hidden, so a hint that is on after a step was shown by that step.
    docks->SetActive(false);
    animals->SetActive(false);
    hints->hint_docks = docks;
    hints->hint_animals = animals;
    RunFrames(1);
    struct Step {
        Event<>* event;
        SceneObject* hint;
        bool shownAfter;
    };
    // The order matters because the counts build up over the steps. The docks show on visits one
    // and two and stay hidden on the third, while the animals already stay hidden on the second.
    const Step steps[] = {
        {&Trigger_ShowHint_Docks::OnDockTriggerEnter, docks, true},
        {&Trigger_ShowHint_Docks::OnDockTriggerExit, docks, false},
        {&Trigger_ShowHint_Docks::OnDockTriggerEnter, docks, true},
        {&Trigger_ShowHint_Docks::OnDockTriggerExit, docks, false},
        {&Trigger_ShowHint_Docks::OnDockTriggerEnter, docks, false},  // the third visit
        {&Trigger_ShowHint_Animals::OnAnimalTriggerEnter, animals, true},
        {&Trigger_ShowHint_Animals::OnAnimalTriggerExit, animals, false},
        {&Trigger_ShowHint_Animals::OnAnimalTriggerEnter, animals, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        s.event->Raise();
        EXPECT_EQ(s.hint->activeSelf(), s.shownAfter) << "step " << i++;
    }
    // The log counts events, not hints that became visible. Three dock entries and two animal
    // entries make 5, although two of them show nothing, and two dock exits plus one animal exit
    // make 3.
    EXPECT_EQ(log.Count("HINT : Event received, Show hint"), 5);
    EXPECT_EQ(log.Count("HINT : Event received, Hide hint"), 3);
}

TEST_F(InLevelFeedback, TheHintZonesAnswerTheCharacterOnly) {
    SceneObject* zone = world().CreateObject("DockZone");
    auto* box = zone->AddComponent<BoxCollider>();
    // The box reaches from -2 to 2 on each axis around the origin, so an object at z -20 is well
    // outside and one at 0 is well inside.
    box->SetSize({4, 4, 4});
    box->isTrigger = true;
    zone->AddComponent<Trigger_ShowHint_Docks>();
    int enters = 0, exits = 0;
    Trigger_ShowHint_Docks::OnDockTriggerEnter.Add([&] { ++enters; });
    Trigger_ShowHint_Docks::OnDockTriggerExit.Add([&] { ++exits; });
    // The puck makes the same trip as the player and goes first. If the zone ignored the tag, both
    // counters would end at 2 instead of 1.
    for (const char* tag : {"Puck", "Player"}) {
        SceneObject* o = world().CreateObject(tag);
        o->tag = tag;
        o->transform.SetPosition({0, 0, -20});
        // A kinematic body is not moved by gravity or contacts, so it stays exactly where the test
        // puts it.
        o->AddComponent<Rigidbody>()->isKinematic = true;
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        // The frames between the moves give the physics steps time to notice the old place and
        // then the new one. Without them the jump in and out could pass unseen.
        RunFrames(2);
        o->transform.SetPosition({0, 0, 0});
        RunFrames(3);
        o->transform.SetPosition({0, 0, -20});
        RunFrames(3);
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
