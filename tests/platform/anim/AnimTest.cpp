/*
 * Exercises the two animation components on objects in a running world. Time moves only through
 * RunSeconds, so each check follows from the clip length, the speed and the seconds run so far.
 * The Animator test covers state playback, events and parameters; the Animation test covers clips
 * that drive a transform.
 */
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"

namespace {

using Anim = AppRun;

TEST_F(Anim, AnimatorRecordsStatesParametersAndFiresStateEvents) {
    SceneObject* o = world().CreateObject("Hero");
    auto* a = o->AddComponent<Animator>();
    a->SetStateLength("MoveFadeAnim", 0.5f);
    int ends = 0;
    a->AddEvent("MoveFadeAnim", 0.5f, [&] { ++ends; });
    a->Play("Surfing");
    a->Play("MoveFadeAnim");
    EXPECT_EQ(a->currentStateName(), "MoveFadeAnim");
    EXPECT_EQ(a->played, (std::vector<std::string>{"Surfing", "MoveFadeAnim"}));
    a->speed = 0.5f;
    // Half a second at half speed is 0.25 s of a 0.5 s state, so the normalized time is 0.5 and
    // the end event is still to come.
    RunSeconds(0.5);
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-3);
    EXPECT_EQ(ends, 0);
    // Another second adds 0.5 s of state time, 0.75 s in all, which passes the event at 0.5 s.
    RunSeconds(1);
    EXPECT_EQ(ends, 1);  // once, at the end of the state

    a->SetInteger("animation", 3);
    a->SetFloat("blendX", -1);
    a->SetTrigger("WalkOnce");
    EXPECT_EQ(a->GetInteger("animation"), 3);
    EXPECT_EQ(a->GetFloat("blendX"), -1);
    EXPECT_FALSE(a->GetBool("missing"));
    // Consuming a trigger reports it and clears it, so it no longer reads as set.
    EXPECT_TRUE(a->ConsumeTrigger("WalkOnce"));
    EXPECT_FALSE(a->IsTriggerSet("WalkOnce"));
    a->SetTrigger("EatOnce");
    a->ResetTrigger("EatOnce");
    EXPECT_FALSE(a->ConsumeTrigger("EatOnce"));
}

TEST_F(Anim, LegacyClipPlaysItsPoseForItsLength) {
    SceneObject* o = world().CreateObject("SkipButton");
    auto* anim = o->AddComponent<Animation>();
    anim->AddClip({"Grow", 0.5f, false, [](Transform& t, float f) { t.SetLocalScale(glm::vec3(f)); }});
    anim->AddClip({"Idle", 1, true, nullptr});
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_TRUE(anim->Play("Grow"));
    // Play applies the first pose at once, before any frame has run, so the scale is already 0.
    EXPECT_EQ(o->transform.localScale(), glm::vec3(0));
    RunSeconds(0.25);
    EXPECT_NEAR(o->transform.localScale().x, 0.5f, 1e-3);
    EXPECT_TRUE(anim->IsPlaying("Grow"));
    // The total of 0.55 s overshoots the 0.5 s clip, yet the pose stops exactly at 1.
    RunSeconds(0.3);
    EXPECT_EQ(o->transform.localScale(), glm::vec3(1));
    EXPECT_FALSE(anim->isPlaying());
    anim->Play("Idle");
    // Three seconds is three times the length of this looping clip, and it has no pose function to
    // call.
    RunSeconds(3);
    EXPECT_TRUE(anim->isPlaying());
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    // Counts "Grow" and "Idle"; the refused "Missing" isn't counted.
    EXPECT_EQ(anim->playCount, 2);
}

}  // namespace
