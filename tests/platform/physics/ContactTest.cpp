#include "harness/AppRun.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// Moves its object by setting the position each frame.
class Mover : public Component {
public:
    glm::vec3 velocity{0.0f};
    void Update() override { transform().SetPosition(transform().position() + velocity * Time::deltaTime); }
};

// A kinematic body with a small sphere, and its log.
struct Runner {
    SceneObject* obj;
    Mover* mover;
    ContactLog* log;
};

Runner MakeRunner(const glm::vec3& pos, float radius = 0.05f) {
    SceneObject* o = MakeObject("Runner", pos);
    o->AddComponent<SphereCollider>()->SetRadius(radius);
    o->AddComponent<Rigidbody>()->isKinematic = true;
    return {o, o->AddComponent<Mover>(), o->AddComponent<ContactLog>()};
}

ContactLog* MakeTrigger(const std::string& name, const glm::vec3& pos, const glm::vec3& size = glm::vec3(1)) {
    return MakeBox(name, pos, size, true)->gameObject()->AddComponent<ContactLog>();
}

TEST_F(AppRun, FastKinematicMoverReportsEachThinTriggerOnce) {
    // 75 u/s at 60 fps, and 100 u/s (2 units per 0.02 s step); a discrete check would miss the
    // 1-unit trigger for a 0.05 sphere at these speeds.
    for (float speed : {75.0f, 100.0f}) {
        world().Reset();
        Runner r = MakeRunner({0, 0, 0});
        r.mover->velocity = {0, 0, speed};
        ContactLog* near = MakeTrigger("Near", {0, 0, 20.3f});
        ContactLog* far = MakeTrigger("Far", {0, 0, 41.7f});
        RunSeconds(1.0);
        SCOPED_TRACE(speed);
        for (const char* name : {"Near", "Far"}) {
            EXPECT_EQ(r.log->Count(std::string("Enter:") + name), 1);
            EXPECT_EQ(r.log->Count(std::string("Exit:") + name), 1);
        }
        EXPECT_EQ(near->Count("Enter:Runner"), 1);
        EXPECT_EQ(near->Count("Exit:Runner"), 1);
        EXPECT_EQ(far->Count("Enter:Runner"), 1);
        EXPECT_EQ(far->Count("Exit:Runner"), 1);
    }
}

TEST_F(AppRun, TriggerLifecycleEnterStayExit) {
    Runner r = MakeRunner({0, 0, -3}, 0.25f);
    ContactLog* zone = MakeTrigger("Zone", {0, 0, 0}, {4, 1, 2});
    RunFrames(3);
    EXPECT_TRUE(r.log->events.empty());
    r.obj->transform.SetPosition({0, 0, 0});  // teleport in: the pose is tested, not a path
    RunFrames(3);
    ASSERT_GE(r.log->events.size(), 2u);
    EXPECT_EQ(r.log->events[0], "Enter:Zone");
    EXPECT_EQ(r.log->events[1], "Stay:Zone");
    EXPECT_EQ(zone->events[0], "Enter:Runner");
    r.obj->transform.SetPosition({0, 0, 30});
    RunFrames(2);
    EXPECT_EQ(r.log->Count("Exit:Zone"), 1);
    EXPECT_EQ(r.log->Count("Enter:Zone"), 1);
}

TEST_F(AppRun, PlacementsAreNotSwept) {
    // A trigger between where a body is made and where it is put before its first step, and one
    // between where a fallen body lies and where it is put back as it turns kinematic.
    MakeTrigger("OnTheWayIn", {0, 0, 2});
    MakeTrigger("OnTheWayBack", {0, 0, -2});
    Runner r = MakeRunner({0, 0, 0});
    r.obj->transform.SetPosition({0, 0, 4});
    RunFrames(3);
    auto* rb = r.obj->GetComponent<Rigidbody>();
    rb->isKinematic = false;
    rb->useGravity = false;
    r.obj->transform.SetPosition({0, 0, -4});  // as a fall would move it
    RunFrames(3);
    rb->isKinematic = true;
    r.obj->transform.SetPosition({0, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(r.log->events.empty()) << r.log->events.front();
}

TEST_F(AppRun, ExitsComeBeforeEntersInOneStep) {
    Runner r = MakeRunner({0, 0, 0}, 0.25f);
    MakeTrigger("First", {0, 0, 0}, {2, 1, 2});
    MakeTrigger("Second", {0, 0, 2}, {2, 1, 2});
    RunFrames(2);
    r.log->events.clear();
    r.obj->transform.SetPosition({0, 0, 2.5f});
    RunFrames(2);
    ASSERT_GE(r.log->events.size(), 2u);
    EXPECT_EQ(r.log->events[0], "Exit:First");
    EXPECT_EQ(r.log->events[1], "Enter:Second");
}

TEST_F(AppRun, PairsNeedARigidBody) {
    ContactLog* a = MakeTrigger("A", {0, 0, 0});
    SceneObject* b = MakeObject("B", {0.5f, 0, 0});
    b->AddComponent<BoxCollider>();
    ContactLog* blog = b->AddComponent<ContactLog>();
    RunFrames(5);
    EXPECT_TRUE(a->events.empty());
    EXPECT_TRUE(blog->events.empty());
    // A body added later makes the overlap a pair, found at the next step without any move.
    b->AddComponent<Rigidbody>()->isKinematic = true;
    RunFrames(2);
    EXPECT_EQ(a->Count("Enter:B"), 1);
    EXPECT_EQ(blog->Count("Enter:A"), 1);
}

TEST_F(AppRun, DisablingOrDestroyingDropsPairsWithoutExit) {
    Runner r = MakeRunner({0, 0, 0}, 0.25f);
    ContactLog* zone = MakeTrigger("Zone", {0, 0, 0}, {2, 1, 2});
    auto* zoneBox = zone->gameObject()->GetComponent<BoxCollider>();
    RunFrames(2);
    EXPECT_EQ(r.log->Count("Enter:Zone"), 1);
    zoneBox->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(r.log->Count("Exit:Zone"), 0);
    zoneBox->SetEnabled(true);  // a fresh overlap
    RunFrames(2);
    EXPECT_EQ(r.log->Count("Enter:Zone"), 2);
    r.obj->SetActive(false);
    RunFrames(2);
    r.obj->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(r.log->Count("Enter:Zone"), 3);
    EXPECT_EQ(r.log->Count("Exit:Zone"), 0);
    World::Get().Destroy(zone->gameObject());
    RunFrames(3);
    EXPECT_EQ(r.log->Count("Exit:Zone"), 0);
}

// Disables the other collider from inside its enter callback.
class Eater : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider* c) override {
        ++enters;
        c->SetEnabled(false);
    }
};

TEST_F(AppRun, CallbacksReachChildAndBodyObjectsAndMayDisableColliders) {
    // The body sits on the root, the collider on a child: both objects hear the contact, the
    // collider's own object first.
    SceneObject* root = MakeObject("Root", {0, 0, 0});
    root->AddComponent<Rigidbody>()->isKinematic = true;
    ContactLog* rootLog = root->AddComponent<ContactLog>();
    auto* eater = root->AddComponent<Eater>();
    SceneObject* child = World::Get().CreateObject("Child", &root->transform);
    child->AddComponent<SphereCollider>();
    ContactLog* childLog = child->AddComponent<ContactLog>();
    // The eater disables each puck on enter, so the puck's own side never hears of it.
    ContactLog* puck1 = MakeTrigger("Puck1", {0, 0, 0.2f});
    ContactLog* puck2 = MakeTrigger("Puck2", {0, 0, -0.2f});
    RunFrames(3);
    EXPECT_EQ(eater->enters, 2);
    EXPECT_EQ(childLog->events, (std::vector<std::string>{"Enter:Puck1", "Enter:Puck2"}));
    EXPECT_EQ(rootLog->events, (std::vector<std::string>{"Enter:Puck1", "Enter:Puck2"}));
    EXPECT_TRUE(puck1->events.empty());
    EXPECT_TRUE(puck2->events.empty());
    EXPECT_EQ(child->GetComponent<SphereCollider>()->attachedRigidbody(), root->GetComponent<Rigidbody>());
}

TEST_F(AppRun, DynamicBodiesFallAndRest) {
    struct Case {
        const char* name;
        bool sphere;
        float restY;  // floor top is y 0
    };
    const Case cases[] = {{"box", false, 0.5f}, {"sphere", true, 0.5f}};
    for (const Case& c : cases) {
        world().Reset();
        SCOPED_TRACE(c.name);
        // The floor is made of two tiles: the body lands across their seam.
        MakeBox("TileL", {-0.5f, -0.5f, 0}, {1, 1, 1});
        MakeBox("TileR", {0.5f, -0.5f, 0}, {1, 1, 1});
        SceneObject* o = MakeObject("Body", {0, 3, 0});
        if (c.sphere) {
            o->AddComponent<SphereCollider>();
        } else {
            o->AddComponent<BoxCollider>();
        }
        auto* rb = o->AddComponent<Rigidbody>();
        ContactLog* log = o->AddComponent<ContactLog>();
        RunSeconds(0.3);
        EXPECT_GT(o->transform.position().y, 2.0f);
        EXPECT_LT(o->transform.position().y, 3.0f);
        RunSeconds(2.0);
        EXPECT_NEAR(o->transform.position().y, c.restY, 0.01f);
        EXPECT_NEAR(o->transform.position().x, 0.0f, 1e-4f);
        EXPECT_NEAR(rb->velocity.y, 0.0f, 0.25f);
        RunSeconds(1.0);
        EXPECT_NEAR(o->transform.position().y, c.restY, 0.01f);
        EXPECT_EQ(log->Count("CollisionEnter:TileL") + log->Count("CollisionEnter:TileR"), 2);
        EXPECT_EQ(log->Count("CollisionExit:TileL") + log->Count("CollisionExit:TileR"), 0);
    }
}

TEST_F(AppRun, BodyFlagsAndConstraints) {
    SceneObject* frozen = MakeObject("Frozen", {0, 3, 0});
    frozen->AddComponent<BoxCollider>();
    frozen->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
    SceneObject* floating = MakeObject("Floating", {5, 3, 0});
    floating->AddComponent<BoxCollider>();
    auto* rb = floating->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->velocity = {1, 0, 0};
    SceneObject* kinematic = MakeObject("Kinematic", {10, 3, 0});
    kinematic->AddComponent<Rigidbody>()->isKinematic = true;
    RunSeconds(1.0);
    EXPECT_EQ(frozen->transform.position().y, 3.0f);
    EXPECT_NEAR(floating->transform.position().x, 6.0f, 0.03f);
    EXPECT_EQ(floating->transform.position().y, 3.0f);
    EXPECT_EQ(kinematic->transform.position().y, 3.0f);
    Physics::gravity = {0, -20, 0};
    rb->useGravity = true;
    RunSeconds(0.5);
    EXPECT_LT(rb->velocity.y, -9.0f);
}

}  // namespace
