// The lifecycle order contract: wake inside creation, first activation, Start draining.
#include <string>
#include <vector>

#include "harness/AppRun.h"

namespace {

// Shared by all probes, so events from different objects line up in the one order in which they
// happened.
std::vector<std::string> g_trace;

// Writes "id.Callback" to the trace at each lifecycle call. The hooks run after their own entry is
// written, so whatever a hook sets off appears behind it in the trace.
struct Probe : Component {
    std::string id;
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;
    void Awake() override {
        g_trace.push_back(id + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_trace.push_back(id + ".OnEnable"); }
    void Start() override {
        g_trace.push_back(id + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override { g_trace.push_back(id + ".Update"); }
    void OnDisable() override { g_trace.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_trace.push_back(id + ".OnDestroy"); }
};

// The id is set after AddComponent, so outside a build scope the component has already woken and
// its first entries have an empty id. Tests that check the wake therefore create probes inside a
// scope, and the others throw those entries away with Take.
Probe* AddProbe(SceneObject* o, const std::string& id) {
    Probe* p = o->AddComponent<Probe>();
    p->id = id;
    return p;
}

class LifecycleTest : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        // Cleared after the base set-up, so the test begins with an empty trace whatever ran
        // before.
        g_trace.clear();
    }
    // Returns the trace and empties it, so each expectation covers only what happened since the
    // previous call.
    std::vector<std::string> Take() { return std::exchange(g_trace, {}); }
};

using Trace = std::vector<std::string>;

TEST_F(LifecycleTest, SceneStartWakesInCreationOrderAndStartsBeforeFirstUpdate) {
    world().RegisterScene(0, "S", [] {
        // Fields are set before the wake because the scene is built inside a build scope.
        AddProbe(World::Get().CreateObject("A"), "A");
        AddProbe(World::Get().CreateObject("B"), "B");
    });
    world().LoadSceneNow(0);
    // Loading wakes the objects at once but starts none of them; Start waits for the next frame.
    EXPECT_EQ(Take(), (Trace{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InstantiateInsideAwakeWakesTheNewObjectInline) {
    SceneObject* a = nullptr;
    {
        World::BuildScope build;
        a = world().CreateObject("A");
        // The hook can still be set here because the build scope holds back A's Awake until the
        // closing brace.
        AddProbe(a, "A")->onAwake = [](Probe&) {
            Instantiate([](Transform* parent) {
                SceneObject* b = World::Get().CreateObject("B", parent);
                AddProbe(b, "B");
                return b;
            });
        };
    }
    // B's wake and enable both fall between A's Awake and A's OnEnable, so B is already running
    // before A is enabled.
    EXPECT_EQ(Take(), (Trace{"A.Awake", "B.Awake", "B.OnEnable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivation) {
    SceneObject* parent = nullptr;
    {
        World::BuildScope build;
        parent = world().CreateObject("P");
        // The inactive parent holds back its child too, although the child itself is never
        // switched off.
        parent->SetActive(false);
        AddProbe(parent, "P");
        AddProbe(world().CreateObject("C", &parent->transform), "C");
    }
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    // Switching off and on again repeats only OnDisable and OnEnable. Awake ran once and isn't
    // called again.
    EXPECT_EQ(Take(), (Trace{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(Take(), (Trace{"P.Start", "C.Start", "P.Update", "C.Update"}));
}

TEST_F(LifecycleTest, StartsQueuedWhileStartsDrainRunInTheSameFrame) {
    SceneObject* a = world().CreateObject("A");
    // Setting this hook after the object has woken is early enough, since Start runs only in the
    // next frame.
    AddProbe(a, "A")->onStart = [](Probe&) {
        World::BuildScope build;
        AddProbe(World::Get().CreateObject("B"), "B");
    };
    Take();
    RunFrames(1);
    // B is created while A starts, yet it wakes, starts and updates in the same frame, and its
    // Start still comes before the first Update.
    EXPECT_EQ(Take(), (Trace{"A.Start", "B.Awake", "B.OnEnable", "B.Start", "A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    SceneObject* a = world().CreateObject("A");
    Probe* p = AddProbe(a, "A");
    p->SetEnabled(false);
    // Drops the wake entries, along with whatever the switch to disabled logged.
    Take();
    RunFrames(2);
    EXPECT_EQ(Take(), (Trace{}));
    p->SetEnabled(true);
    RunFrames(1);
    // Enabling late brings the Start that was held back, and it comes before the component's first
    // Update.
    EXPECT_EQ(Take(), (Trace{"A.OnEnable", "A.Start", "A.Update"}));
}

TEST_F(LifecycleTest, ObjectDestroyedDuringWakeNeverStarts) {
    {
        World::BuildScope build;
        AddProbe(world().CreateObject("A"), "A")->onAwake = [](Probe& p) { Destroy(p.gameObject()); };
    }
    RunFrames(2);
    // The object is destroyed from its own Awake but is still enabled, then disabled and
    // destroyed. Neither Start nor Update appears, even with two frames run.
    EXPECT_EQ(Take(), (Trace{"A.Awake", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
    SceneObject* a = world().CreateObject("Target");
    Probe* p = AddProbe(a, "A");
    // The Ref turns false once its target is gone, which a plain pointer such as `p` can't show.
    Ref<Probe> ref(p);
    RunFrames(1);
    Take();
    Destroy(a);
    EXPECT_EQ(world().Find("Target"), a);  // still found this frame
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world().Find("Target"), nullptr);
    // The object still gets its Update in the frame after the call to Destroy, and is disabled and
    // destroyed after that.
    EXPECT_EQ(Take(), (Trace{"A.Update", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, FindsFollowHierarchyOrderAndSkipInactive) {
    SceneObject* a = world().CreateObject("A");
    SceneObject* b = world().CreateObject("B", &a->transform);
    SceneObject* c = world().CreateObject("C");
    b->tag = "Pick";
    c->tag = "Pick";
    AddProbe(b, "pb");
    AddProbe(c, "pc");
    // Hierarchy order is A, A/B, C, so the probe on B comes before the one on C.
    EXPECT_EQ(world().FindObjectOfType<Probe>()->id, "pb");
    EXPECT_EQ(world().FindGameObjectsWithTag("Pick"), (std::vector<SceneObject*>{b, c}));
    EXPECT_EQ(world().Find("A/B"), b);
    // Switching off A hides its child B from the searches as well, and the next probe found is
    // C's.
    a->SetActive(false);
    EXPECT_EQ(world().FindObjectOfType<Probe>()->id, "pc");
    // Passing true takes in inactive objects, which brings B's probe back to the front.
    EXPECT_EQ(world().FindObjectOfType<Probe>(true)->id, "pb");
    EXPECT_EQ(world().Find("B"), nullptr);
    // The search begins at the object itself, so C, which has no parent, finds its own probe.
    EXPECT_EQ(c->GetComponentInParent<Probe>()->id, "pc");
}

}  // namespace
