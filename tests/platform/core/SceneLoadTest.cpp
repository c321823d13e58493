// Scene reloads: end-of-frame work lands first, asks coalesce, kept objects and static events survive.
#include "harness/AppRun.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"

namespace {

// Lives at file scope, so a scene load does not destroy it; World::Reset takes its listeners away.
Event<int> g_onPing;
// Counts how often the scene builder has run. Reset puts it back to its initial 0.
Static<int> g_builds{0};

struct Counter : Component {
    // Points at a variable of the test, so the result can still be read after the component has
    // been destroyed with its scene.
    int* saved = nullptr;
    int level = 1;
    bool survived = false;
    Routine LevelUpAtEndOfFrame() {
        co_await WaitForEndOfFrame();
        ++level;
        if (saved) *saved = level;
    }
    Routine Forever() {
        for (;;) co_await NextFrame();
    }
};

class SceneLoadTest : public AppRun {
protected:
    // LoadSceneNow runs the builder at once, so a test starts with one SceneThing and g_builds at
    // 1.
    void SetUp() override {
        AppRun::SetUp();
        world().RegisterScene(0, "Game", [] {
            g_builds = g_builds + 1;
            World::Get().CreateObject("SceneThing")->AddComponent<Counter>();
        });
        world().LoadSceneNow(0);
    }
};

TEST_F(SceneLoadTest, EndOfFrameRoutinesRunBeforeTheLoadAndAsksCoalesce) {
    int saved = 0;
    Counter* c = world().FindObjectOfType<Counter>();
    // The Ref turns false when its object is destroyed, which lets the test ask about the old
    // counter without touching the raw pointer.
    Ref<Counter> old(c);
    c->saved = &saved;
    c->StartRoutine(c->LevelUpAtEndOfFrame());
    // Never ends by itself, so it is still waiting when the scene is swapped.
    c->StartRoutine(c->Forever());
    // LoadScene only records the wish; the builder has not run again until a frame does.
    world().LoadScene(0);
    world().LoadScene(0);
    EXPECT_EQ(g_builds.value, 1);
    RunFrames(1);
    EXPECT_EQ(saved, 2);          // the end-of-frame step landed before the swap
    EXPECT_EQ(g_builds.value, 2);  // two asks, one load
    EXPECT_EQ(world().sceneLoadCount(), 2);
    EXPECT_FALSE(old);
    EXPECT_NE(world().FindObjectOfType<Counter>(), nullptr);
    RunFrames(3);  // the old scene's routines are gone with it (asan would catch a resume)
}

TEST_F(SceneLoadTest, KeptObjectsAndStaticEventsSurvive) {
    SceneObject* kept = world().CreateObject("Kept");
    world().DontDestroyOnLoad(kept);
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> sceneRef(world().Find("SceneThing"));
    int pings = 0;
    g_onPing.Add([&pings](int) { ++pings; });
    world().LoadScene(0);
    RunFrames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(sceneRef);
    ASSERT_NE(world().Find("SceneThing"), nullptr);
    g_onPing.Raise(1);
    EXPECT_EQ(pings, 1);
}

TEST_F(SceneLoadTest, ResetStartsAFreshAppRun) {
    g_onPing.Add([](int) {});
    world().DontDestroyOnLoad(world().CreateObject("Kept"));
    // Reset goes further than a load: it also removes kept objects and static listeners.
    world().Reset();
    EXPECT_FALSE(g_onPing.HasListeners());
    EXPECT_EQ(g_builds.value, 0);
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST(EventTest, RaiseCallsASnapshotInOrderSkippingRemovedListeners) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Captured by reference, because the first listener is added before the second one's id is
    // known.
    int idB = 0;
    ev.Add([&](int) {
        calls.push_back("A");
        ev.Remove(idB);                                   // removed before its turn: skipped
        ev.Add([&](int) { calls.push_back("late"); });  // added during the raise: next raise
    });
    idB = ev.Add([&](int) { calls.push_back("B"); });
    // The second argument is an owner key, which RemoveOwner uses below to drop this listener.
    ev.Add([&](int v) { calls.push_back("C" + std::to_string(v)); }, &calls);
    ev.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C7"}));
    calls.clear();
    ev.RemoveOwner(&calls);
    ev.Raise(1);
    // The first raise added one "late", and that one runs now. A adds another during this raise,
    // which again has to wait, so "late" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "late"}));
}

}  // namespace
