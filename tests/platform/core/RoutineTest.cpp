// Routine timing at 60 fps and the ways a routine dies.
#include <vector>

#include "harness/AppRun.h"
#include "platform/core/Time.h"

namespace {

// Test component whose routines log the frame in which they resume. Tests compare the log with
// exact frame numbers, so a wait that ends one frame early or late shows up.
struct Runner : Component {
    std::vector<int64_t> resumes;  // frame numbers at which the routine went on
    bool finished = false;

    Routine WaitSeconds(double s) {
        co_await WaitForSeconds(s);
        resumes.push_back(Time::frameCount);
        finished = true;
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            resumes.push_back(Time::frameCount);
        }
        finished = true;
    }
    Routine EndOfFrameThenFrame() {
        co_await WaitForEndOfFrame();
        resumes.push_back(Time::frameCount);
        co_await NextFrame();
        resumes.push_back(Time::frameCount);
    }
    Routine Child() {
        co_await WaitForSeconds(0.05);
        resumes.push_back(Time::frameCount);
    }
    // The frame number is multiplied by 100 to tell the parent's entry from the child's in the
    // shared log: a child ending at frame 3 leaves 3, then the parent leaves 300 or more.
    Routine Parent() {
        co_await Child();
        resumes.push_back(Time::frameCount * 100);
    }
};

class RoutineTest : public AppRun {
protected:
    Runner* MakeRunner() { return world().CreateObject("R")->AddComponent<Runner>(); }
};

// At 60 fps, 0.04 s is 2.4 frames, so the routine resumes on frame 3; 0.03 s is 1.8 frames, so
// frame 2; 0.5 s is exactly frame 30. A wait of zero still gives way until frame 1.
TEST_F(RoutineTest, SecondsResumeOnTheFirstFrameWhoseElapsedTimeReachesTheWait) {
    struct Case {
        double seconds;
        int64_t frame;
    } cases[] = {{0.04, 3}, {0.03, 2}, {0.5, 30}, {0.0, 1}};
    for (const Case& c : cases) {
        // The expected frame numbers count from the start of a run, so each case needs a run of
        // its own.
        SetUp();
        Runner* r = MakeRunner();
        r->StartRoutine(r->WaitSeconds(c.seconds));
        RunFrames(40);
        ASSERT_EQ(r->resumes.size(), 1u) << c.seconds;
        EXPECT_EQ(r->resumes[0], c.frame) << c.seconds;
        TearDown();
    }
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Frames(3));
    r->StartRoutine(r->EndOfFrameThenFrame());
    EXPECT_TRUE(r->resumes.empty());  // both ran synchronously up to their first wait
    // Frames logs 1, 2 and 3; the other routine logs the end of frame 1 and then frame 2.
    RunFrames(4);
    // End of frame before any frame ran resumes at frame 1's end; next-frame waits never resume twice a frame.
    EXPECT_EQ(r->resumes, (std::vector<int64_t>{1, 1, 2, 2, 3}));
}

TEST_F(RoutineTest, StopByHandleStopAllAndDeactivation) {
    Runner* r = MakeRunner();
    RoutineHandle h = r->StartRoutine(r->WaitSeconds(0.1));
    r->StopRoutine(h);
    RunFrames(10);
    EXPECT_FALSE(r->finished);

    r->StartRoutine(r->Frames(5));
    r->StopAllRoutines();
    r->StartRoutine(r->WaitSeconds(0.02));  // started after the stop: survives
    RunFrames(10);
    EXPECT_TRUE(r->finished);

    // The previous step left the flag true, so it must be cleared for the next check to mean
    // something.
    r->finished = false;
    r->StartRoutine(r->Frames(5));
    // Switching the object off ends its routines for good. Five frames of waiting would fit in the
    // ten run below, so a routine that came back would set the flag.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    RunFrames(10);
    EXPECT_FALSE(r->finished);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefusedWithAnError) {
    Runner* r = MakeRunner();
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->StartRoutine(r->Frames(1)));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, AwaitingASubRoutineWaitsForItsEnd) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Parent());
    RunFrames(10);
    ASSERT_EQ(r->resumes.size(), 2u);
    // 0.05 s is three frames at 60 fps. The parent may go on in that frame or later, hence the
    // looser check below.
    EXPECT_EQ(r->resumes[0], 3);
    EXPECT_GE(r->resumes[1], 300);
}

TEST_F(RoutineTest, DestroyedOwnerKillsItsRoutines) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Frames(100));
    RunFrames(2);
    Destroy(r->gameObject());
    RunFrames(5);  // a resumed dead routine would touch freed memory (caught under asan)
    SUCCEED();
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
    struct Real : Component {
        bool scaled = false, real = false;
        Routine A() {
            co_await WaitForSeconds(0.1);
            scaled = true;
        }
        Routine B() {
            co_await WaitForSecondsRealtime(0.1);
            real = true;
        }
    };
    Real* c = world().CreateObject("T")->AddComponent<Real>();
    c->StartRoutine(c->A());
    c->StartRoutine(c->B());
    // Both waits have already begun here. Twenty frames are about 0.33 s of real time, well past
    // 0.1 s, while scaled time stands still.
    Time::timeScale = 0;
    RunFrames(20);
    EXPECT_FALSE(c->scaled);
    EXPECT_TRUE(c->real);
}

TEST_F(RoutineTest, InvokesOnceRepeatingAndCancelled) {
    struct Inv : Component {
        int once = 0, repeat = 0;
    };
    Inv* c = world().CreateObject("I")->AddComponent<Inv>();
    c->Invoke("Once", 0.1f, [c] { ++c->once; });
    c->InvokeRepeating("Tick", 0.0f, 0.25f, [c] { ++c->repeat; });
    EXPECT_TRUE(c->IsInvoking("Tick"));
    RunSeconds(1.0);
    EXPECT_EQ(c->once, 1);
    EXPECT_EQ(c->repeat, 5);  // at 0, 0.25, 0.5, 0.75 and 1.0
    c->CancelInvoke("Tick");
    RunSeconds(1.0);
    EXPECT_EQ(c->repeat, 5);
    EXPECT_FALSE(c->IsInvoking("Tick"));
}

}  // namespace
