/*
 * Runs tweens and sequences through whole frames and compares the animated values at chosen
 * moments with values worked out by hand. A tween advances by itself once made, so a test builds
 * it, runs frames or seconds and then reads the target, the counters and the logs its callbacks
 * fill. Frame counts rest on 60 frames a second: 6 frames are 0.1 s and 30 are 0.5 s. Values
 * midway are compared on linear tweens, where progress equals the share of time passed.
 */
#include <cmath>
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "platform/core/Euler.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {

using Tweens = AppRun;

TEST(Eases, StartAtZeroEndAtOneAndMatchSamples) {
    // The loop goes by enumerator value, so an ease placed after InOutBounce would not be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-6);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-6);
    }
    struct Sample {
        Ease ease;
        float t, value;
    };
    // Expected values come from the usual formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125,
    // InExpo at 0.5 is 2 to the power -5 = 0.03125, and InBounce at 0.5 mirrors OutBounce: 1 -
    // 0.765625 = 0.234375. The Back eases leave the range 0 to 1 on purpose.
    const Sample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},  {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(static_cast<int>(s.ease));
        EXPECT_NEAR(EaseValue(s.ease, s.t), s.value, 1e-5);
    }
    // Elastic overshoots past the end before settling.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.1f), 1.25f, 1e-5);
}

TEST_F(Tweens, MoveRunsAfterItsDelayAndCompletesOnce) {
    SceneObject* o = world().CreateObject("O");
    int done = 0;
    Tween t = Tween::Move(o->transform, {0, 0, 12}, 0.5f).SetEase(Ease::Linear).SetDelay(0.1f).OnComplete([&] { ++done; });
    o->transform.SetPosition({0, 0, 2});  // start values are read when the tween starts
    RunFrames(6);                          // the delay
    EXPECT_NEAR(o->transform.position().z, 2, 1e-4);
    RunFrames(15);
    // 15 frames are half of the 0.5 s, so z is 2 + 10 / 2 = 7. A start read when the tween was
    // made would give 6.
    EXPECT_NEAR(o->transform.position().z, 7, 1e-3);
    EXPECT_TRUE(t.IsPlaying());
    RunFrames(15);
    // Compared exactly: the last step has to land on the target itself, whatever rounding the
    // frame times carry.
    EXPECT_EQ(o->transform.position(), glm::vec3(0, 0, 12));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
    RunFrames(5);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, LoopsRestartYoyoIncrementalAndEndless) {
    struct Case {
        LoopType type;
        int loops;
        float endValue;
    };
    // An even number of yoyo loops ends back at 0 and an odd number at 10. Incremental loops each
    // start where the last one ended, so three of them reach 30.
    const Case cases[] = {{LoopType::Restart, 3, 10}, {LoopType::Yoyo, 2, 0}, {LoopType::Yoyo, 3, 10},
                          {LoopType::Incremental, 3, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // The callbacks below hold references to these locals, so a tween must finish within its
        // own turn of the loop.
        float v = -1;
        int steps = 0, done = 0;
        Tween::Float(0, 10, 0.5f, [&](float x) { v = x; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++done; });
        RunFrames(45);  // 1.5 loops
        // Half way through the second loop, incremental stands at 10 + 5, restart at 5 and yoyo at
        // 10 - 5.
        const float mid = c.type == LoopType::Incremental ? 15 : 5;  // yoyo is half way back
        EXPECT_NEAR(v, mid, 1e-3);
        // 105 frames are 1.75 s, past the 1.5 s that three loops take.
        RunFrames(60);
        EXPECT_FLOAT_EQ(v, c.endValue);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(done, 1);
    }
    // Endless, relative and incremental: a turn per second about Z for as long as it lives.
    SceneObject* o = world().CreateObject("Spinner");
    Tween spin = Tween::LocalRotate(o->transform, {0, 0, 360}, 1, RotateMode::FastBeyond360)
                     .SetRelative()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
    RunSeconds(100.25);
    // 100.25 s make 100 whole turns and a quarter: 90 degrees. The tolerance leaves room for
    // rounding over so many frames.
    EXPECT_NEAR(o->transform.localEulerAngles().z, 90, 0.05);
    EXPECT_TRUE(spin.IsPlaying());
    EXPECT_EQ(Tween::Complete(o->transform), 0);  // endless tweens do not complete
    // The counts tell how many tweens were affected: completing passes the endless one over, and
    // killing reaches it.
    EXPECT_EQ(Tween::Kill(o->transform), 1);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(Tweens, SequenceLaysItemsOnOneTimeline) {
    // The toast: grow for 0.2 s, hold 1.3 s, shrink for 1 s, then a callback.
    SceneObject* toast = world().CreateObject("Toast");
    toast->transform.SetLocalScale(glm::vec3(0));
    std::vector<std::string> log;
    // The start callback is added last yet runs first, since its place on the timeline is its time
    // 0 and not the order of the calls.
    Sequence::Create()
        .Append(Tween::Scale(toast->transform, 1, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(1.3f)
        .Append(Tween::Scale(toast->transform, 0, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("end"); })
        .InsertCallback(0, [&] { log.push_back("start"); });
    RunFrames(6);
    EXPECT_NEAR(toast->transform.localScale().x, 0.5f, 1e-3);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    RunFrames(84);  // 1.5 s: the shrink starts from the grown size
    EXPECT_NEAR(toast->transform.localScale().x, 1, 1e-3);
    RunFrames(30);
    EXPECT_NEAR(toast->transform.localScale().x, 0.5f, 1e-3);
    RunFrames(29);
    // 6 + 84 + 30 + 29 = 149 frames, one short of the 2.5 s at which the end callback is due.
    EXPECT_EQ(log.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end"}));

    // Join starts with the last item, Insert at a time, Prepend before all.
    float a = 0, b = 0, c = 0, d = 0;
    auto lin = [](float& out, float dur) { return Tween::Float(0, 1, dur, [&out](float x) { out = x; }).SetEase(Ease::Linear); };
    Sequence s = Sequence::Create();
    // The prepended 0.5 s shifts everything added before it: d runs from 0 to 0.5, a from 0.5 to
    // 1.5, b from 0.5 to 1 and c from 2 to 2.5. That makes the whole 2.5 s long.
    s.Append(lin(a, 1)).Join(lin(b, 0.5f)).Insert(1.5f, lin(c, 0.5f)).Prepend(lin(d, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    RunSeconds(0.25);
    EXPECT_NEAR(d, 0.5f, 1e-3);
    EXPECT_EQ(a, 0);
    RunSeconds(0.5);  // 0.75
    // Both began at 0.5. After 0.25 s, a has done a quarter of its 1 s and b half of its 0.5 s.
    EXPECT_NEAR(a, 0.25f, 1e-3);
    EXPECT_NEAR(b, 0.5f, 1e-3);
    RunSeconds(1.5);  // 2.25
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(c, 0.5f, 1e-3);
}

TEST_F(Tweens, SequenceYoyoPlaysBackAndRestartReplays) {
    for (LoopType type : {LoopType::Yoyo, LoopType::Restart}) {
        float v = 0;
        int calls = 0;
        Sequence::Create()
            .Append(Tween::Float(0, 1, 0.5f, [&](float x) { v = x; }).SetRelative().SetEase(Ease::Linear))
            .InsertCallback(0.25f, [&] { ++calls; })
            .SetLoops(2, type);
        RunSeconds(0.75);
        // 0.75 s is the middle of the second loop, where both kinds read 0.5: one on its way back,
        // the other on its way up again.
        EXPECT_NEAR(v, 0.5f, 1e-3);
        RunSeconds(0.3);
        EXPECT_NEAR(v, type == LoopType::Yoyo ? 0 : 1, 1e-6);
        // The callback is due once in each loop, also when a yoyo loop passes it backwards.
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(Tweens, KillAndCompleteByTargetAndId) {
    SceneObject* o = world().CreateObject("O");
    std::vector<std::string> log;
    Tween::Move(o->transform, {5, 0, 0}, 1).OnComplete([&] { log.push_back("move done"); }).OnKill([&] { log.push_back("move killed"); });
    Tween::Scale(o->transform, 2, 1).OnComplete([&] { log.push_back("scale done"); });
    Tween::Float(0, 1, 1, [](float) {}).SetId("ui").OnComplete([&] { log.push_back("value done"); });
    RunFrames(10);
    EXPECT_TRUE(Tween::IsTweening(o->transform));
    // Move and Scale share the transform as their target; the Float tween has only an id and keeps
    // running.
    EXPECT_EQ(Tween::Complete(o->transform), 2);
    EXPECT_EQ(o->transform.position(), glm::vec3(5, 0, 0));
    EXPECT_EQ(o->transform.localScale(), glm::vec3(2));
    EXPECT_FALSE(Tween::IsTweening(o->transform));
    EXPECT_EQ(Tween::KillById("ui"), 1);
    // Completing also ends a tween, so its OnKill follows its OnComplete. KillById without
    // completion leaves "value done" out.
    EXPECT_EQ(log, (std::vector<std::string>{"move done", "move killed", "scale done"}));

    // Killing with completion, and a kill from inside a callback.
    log.clear();
    Tween::MoveX(o->transform, 9, 1).OnComplete([&] { log.push_back("x done"); });
    // This tween ends at 0.1 s and its callback kills the 1 s move while tweens are being updated,
    // so the move must never log its completion.
    Tween::Float(0, 1, 0.1f, [](float) {}).OnComplete([&] { Tween::Kill(o->transform); });
    RunSeconds(0.2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Tween::runningCount(), 0);
    Tween t = Tween::MoveX(o->transform, 7, 1).OnComplete([&] { log.push_back("x done"); });
    // Kill with true first jumps to the end value and runs the completion callback.
    t.Kill(true);
    EXPECT_EQ(o->transform.position().x, 7);
    EXPECT_EQ(log, std::vector<std::string>{"x done"});
}

TEST_F(Tweens, ObjectTweensCompleteWithCallbacksAndSceneTweenStops) {
    // A collected diamond: its running tweens complete at once, its scene tween stops.
    SceneObject* diamond = world().CreateObject("Diamond");
    auto* spin = diamond->AddComponent<TweenAnimation>();
    spin->make = [](Transform& t) {
        return Tween::LocalRotate(t, {0, 360, 0}, 1, RotateMode::FastBeyond360).SetRelative().SetLoops(-1, LoopType::Incremental);
    };
    int piles = 0;
    Tween::Jump(diamond->transform, {0, 0, 3}, 3, 1, 0.7f).SetEase(Ease::Linear).OnComplete([&] { ++piles; });
    RunFrames(2);  // the scene tween starts at the first frame
    EXPECT_TRUE(spin->isPlaying());
    // Asking by object reaches the tweens of its transform. The count is 1 because the endless
    // spin cannot complete and is left for Stop.
    EXPECT_EQ(Tween::Complete(diamond), 1);
    EXPECT_EQ(piles, 1);
    EXPECT_EQ(diamond->transform.position(), glm::vec3(0, 0, 3));
    spin->Stop();
    EXPECT_FALSE(spin->isPlaying());
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(Tweens, DestroyedTargetEndsSilently) {
    SceneObject* o = world().CreateObject("O");
    SceneObject* img = world().CreateObject("Img");
    auto* image = img->AddComponent<Image>();
    int calls = 0;
    // Counts completion and kill alike, as neither may run once the target is gone.
    Tween::Move(o->transform, {1, 1, 1}, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Tween::Fade(image, 0, 1).OnComplete([&] { ++calls; });
    // A value tween has no object of its own; SetTarget ties its life to this one.
    Tween::Float(0, 1, 1, [&](float) { ++calls; }).SetTarget(o);
    // A sequence keeps going when one of its tweens loses its target.
    bool seqDone = false;
    Sequence::Create().Append(Tween::Scale(img->transform, 3, 0.5f)).AppendCallback([&] { seqDone = true; });
    Destroy(o);
    Destroy(img);
    RunFrames(1);  // the objects live until the end of this frame
    // The setter above may still have run during the frame in which the objects were alive, so
    // counting starts afresh here.
    calls = 0;
    // Another 60 frames go past the end of every tween above, so a late completion would show.
    RunFrames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(seqDone);
    EXPECT_EQ(Tween::runningCount(), 0);
}

TEST_F(Tweens, PauseSpeedRelativeAndRealTime) {
    SceneObject* o = world().CreateObject("O");
    o->transform.SetPosition({1, 0, 0});
    // Speed-based reads the last number as units per second: a path of 10 units at speed 10 takes
    // 1 s. Relative adds the path to the start, giving the end (1, 0, 10).
    Tween t = Tween::Move(o->transform, {0, 0, 10}, 10).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(o->transform.position().z, 5, 1e-3);
    EXPECT_FLOAT_EQ(t.Duration(), 1);
    t.Pause();
    RunSeconds(1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_NEAR(o->transform.position().z, 5, 1e-3);
    t.Play();
    Time::timeScale = 0;  // scaled tweens stand still, real-time ones run
    auto* group = world().CreateObject("G")->AddComponent<CanvasGroup>();
    Tween::Fade(group, 0, 0.5f).SetUpdate(true).SetEase(Ease::Linear);
    RunSeconds(0.25);
    EXPECT_NEAR(o->transform.position().z, 5, 1e-3);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
    Time::timeScale = 1;
    // Half of the move was left before the pause; neither the paused second nor the time at scale
    // 0 counted towards it.
    RunSeconds(0.6);
    EXPECT_EQ(o->transform.position(), glm::vec3(1, 0, 10));
}

TEST_F(Tweens, TransformAndWidgetTweensFollowTheirPaths) {
    SceneObject* o = world().CreateObject("O");
    // One jump of height 3: half way along, x is 2 and y is at its peak, and it lands back at
    // height 0.
    Tween::Jump(o->transform, {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(o->transform.position().x, 2, 1e-3);
    EXPECT_NEAR(o->transform.position().y, 3, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(o->transform.position(), glm::vec3(4, 0, 0));

    o->transform.SetLocalScale(glm::vec3(1));
    Tween::ShakeScale(o->transform, 0.4f, glm::vec3(1), 10, 90, true);
    Tween::PunchPosition(o->transform, {0, 1, 0}, 0.3f);
    RunSeconds(0.1);
    EXPECT_NE(o->transform.localScale(), glm::vec3(1));
    // 0.45 s in all, past the 0.4 s shake and the 0.3 s punch. Both must give back the exact
    // starting values, or repeated effects would make the object drift.
    RunSeconds(0.35);
    EXPECT_EQ(o->transform.localScale(), glm::vec3(1));
    EXPECT_EQ(o->transform.position(), glm::vec3(4, 0, 0));

    // Rotations: the short way to an Euler target, and a turn added about the object's own X axis.
    SceneObject* r = world().CreateObject("R");
    r->transform.SetEulerAngles({0, 0, 90});
    Tween::Rotate(r->transform, {0, 90, 90}, 1).SetEase(Ease::Linear);
    SceneObject* roll = world().CreateObject("Roll");
    roll->transform.SetEulerAngles({0, 90, 0});
    Tween::LocalRotate(roll->transform, {360, 0, 0}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(r->transform.eulerAngles().y, 45, 0.01);
    // Multiplying on the right turns about the object's own X axis after the 90 degree heading;
    // the other order would turn about the parent's axis.
    const glm::quat halfRoll = EulerToQuat({0, 90, 0}) * EulerToQuat({180, 0, 0});
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared, with 1 meaning equal. A full turn may well end on the negative one.
    EXPECT_NEAR(std::abs(glm::dot(roll->transform.rotation(), halfRoll)), 1, 1e-4);
    RunSeconds(0.5);
    EXPECT_NEAR(std::abs(glm::dot(roll->transform.rotation(), EulerToQuat({0, 90, 0}))), 1, 1e-4);

    // Colour and alpha of a widget.
    auto* img = world().CreateObject("Img")->AddComponent<Image>();
    img->color = Color(1, 0, 0, 1);
    Tween::Fade(img, 0, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(img->color.a, 0.5f, 1e-3);
    EXPECT_EQ(img->color.r, 1);
    // The fade still has 0.5 s to go and ends together with this tween. The fade leads to alpha 0
    // and this one to alpha 1; the check below expects the one made later to win.
    Tween::ColorTo(img, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_EQ(img->color, Color(0, 0, 1, 1));
}

}  // namespace
