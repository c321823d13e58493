#include <cmath>

#include "harness/AppRun.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// A row of targets along +Z (layer 0 box, trigger, layer-2 box) and shaped colliders off to the side.
class RayScene : public AppRun {
protected:
    void SetUp() override {
        AppRun::SetUp();
        MakeBox("A", {0, 0, 5});
        MakeBox("B", {0, 0, 10}, glm::vec3(1), true);
        MakeBox("C", {0, 0, 15}, glm::vec3(1), false, 2);
        // Yaw 45, stretched along its own X.
        MakeObject("Turned", {10, 0, 0}, {0, 45, 0}, {2, 1, 1})->AddComponent<BoxCollider>();
        // Flipped about Z with an offset centre: the box ends up below its origin.
        auto* flipped = MakeObject("Flipped", {20, 0, 0}, {0, 0, 180})->AddComponent<BoxCollider>();
        flipped->SetCenter({0, 0.5f, 0});
        MakeObject("Ball", {30, 0, 0}, glm::vec3(0), glm::vec3(2))->AddComponent<SphereCollider>();
        MakeObject("Pill", {40, 0, 0})->AddComponent<CapsuleCollider>();
    }
};

TEST_F(RayScene, ClosestHitTable) {
    struct Case {
        glm::vec3 origin, dir;
        float maxDistance;
        int mask;
        const char* expect;  // nullptr: no hit
        float distance;
    };
    const int all = Physics::AllLayers, def = Physics::DefaultRaycastLayers;
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 100, def, "A", 4.5f},
        {{0, 0, 0}, {0, 0, 7}, 100, def, "A", 4.5f},     // direction need not be unit
        {{0, 0, 5}, {0, 0, 1}, 100, def, "B", 4.5f},     // starts inside A: A is not reported; the trigger is hit
        {{0, 0, 12}, {0, 0, 1}, 100, def, nullptr, 0},   // layer 2 is skipped by default
        {{0, 0, 12}, {0, 0, 1}, 100, all, "C", 2.5f},
        {{0, 0, 0}, {0, 0, 1}, 100, 1 << 2, "C", 14.5f}, // a mask without layer 0 skips A and B
        {{0, 0, 0}, {0, 0, 1}, 4.4f, def, nullptr, 0},
        {{0, 0, 0}, {0, 0, 1}, 4.5f, def, "A", 4.5f},    // max distance is inclusive
        {{0, 0, 20}, {0, 0, -1}, 100, def, "B", 9.5f},
        {{10, 0, -5}, {0, 0, 1}, 100, def, "Turned", 5.0f - 0.70710678f},
        {{20, 5, 0}, {0, -1, 0}, 100, def, "Flipped", 5.0f},
        {{30, 5, 0}, {0, -1, 0}, 100, def, "Ball", 4.0f},
        {{40, 5, 0}, {0, -1, 0}, 100, def, "Pill", 4.0f},
        {{38, 0.5f, 0}, {1, 0, 0}, 100, def, "Pill", 1.5f},
        {{40, 0.2f, 0}, {1, 0, 0}, 100, def, nullptr, 0},  // inside the capsule
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask);
        SCOPED_TRACE(testing::Message() << "from (" << c.origin.x << "," << c.origin.y << "," << c.origin.z << ")");
        if (!c.expect) {
            EXPECT_FALSE(got) << (got ? hit.collider->gameObject()->name : "");
            continue;
        }
        ASSERT_TRUE(got);
        EXPECT_EQ(hit.collider->gameObject()->name, c.expect);
        EXPECT_EQ(hit.transform, &hit.collider->transform());
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.dir) * c.distance)), 0.0f, 1e-4f);
    }
}

TEST_F(RayScene, NormalsFaceTheRay) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast({10, 0, -5}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.normal.x, -0.7071f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -0.7071f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({30, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
}

TEST_F(RayScene, AllHitsSortedByDistanceWithoutTheStartCollider) {
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject()->name);
        return out;
    };
    // The boxes were made near to far; make the far one first in creation order too.
    MakeBox("Near", {0, 0, 2.5f}, glm::vec3(0.5f));
    auto hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100, Physics::AllLayers);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Near", "A", "B", "C"}));
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    EXPECT_EQ(names(Physics::RaycastAll({0, 0, 5}, {0, 0, 1}, 7)), (std::vector<std::string>{"B"}));
}

TEST_F(RayScene, ChangesCountForTheNextQuery) {
    auto first = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100) ? hit.collider->gameObject()->name : std::string("-");
    };
    SceneObject* a = world().Find("A");
    auto* box = a->GetComponent<BoxCollider>();
    box->SetEnabled(false);
    EXPECT_EQ(first(), "B");
    box->SetEnabled(true);
    EXPECT_EQ(first(), "A");
    a->SetActive(false);
    EXPECT_EQ(first(), "B");
    a->SetActive(true);
    a->layer = 2;
    EXPECT_EQ(first(), "B");
    a->layer = 9;
    EXPECT_EQ(first(), "A");
    a->transform.SetPosition({0, 5, 5});
    EXPECT_EQ(first(), "B");
    RaycastHit high;  // same grid cells, new height
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, high, 100));
    EXPECT_EQ(high.collider->gameObject()->name, "A");
    // Moving a parent moves its child's collider.
    SceneObject* holder = world().CreateObject("Holder");
    a->transform.SetParent(&holder->transform);
    holder->transform.SetPosition({0, -5, -2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name, "A");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    box->SetSize({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
    // A new collider moved before any query is met where it went, by rays and overlaps alike.
    SceneObject* late = MakeBox("Late", {0, 0, 30})->gameObject();
    late->transform.SetPosition({0, 0, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.collider->gameObject()->name, "Late");
    EXPECT_NEAR(hit.distance, 0.5f, 1e-5f);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 30}, 0.6f).empty());
    World::Get().Destroy(late);
    World::Get().Destroy(a);
    RunFrames(1);
    EXPECT_EQ(first(), "B");
}

TEST_F(RayScene, OverlapsUseShapesAndMasks) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject()->name);
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 5.9f}, 0.5f)), V{"A"});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.1f)), (V{"A", "B"}));  // triggers count
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 15}, 1)), V{});                 // layer 2 skipped
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 15}, 1, 1 << 2)), V{"C"});
    // The turned box reaches x = 10.71 along its diagonal only at z = 0.
    EXPECT_EQ(names(Physics::OverlapSphere({11.2f, 0, 0}, 0.45f)), V{"Turned"});
    EXPECT_EQ(names(Physics::OverlapSphere({11.2f, 0, 1}, 0.45f)), V{});
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 7.5f}, {0.1f, 0.1f, 2.1f})), (V{"A", "B"}));
    // A thin box turned 90 degrees about Y spans Z instead of X.
    EXPECT_EQ(names(Physics::OverlapBox({40, 0, 0}, {3, 0.1f, 0.1f}, EulerToQuat({0, 90, 0}))), V{"Pill"});
    EXPECT_EQ(names(Physics::OverlapBox({40, 0, 4}, {3, 0.1f, 0.1f}, EulerToQuat({0, 90, 0}))), V{});
    world().Find("A")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 5.9f}, 0.5f)), V{});
}

TEST_F(AppRun, RaysCrossLargeAndFarColliders) {
    // A floor far larger than a grid cell, and a wall far from the origin.
    MakeBox("Floor", {0, -0.5f, 0}, {1000, 1, 1000});
    MakeBox("Wall", {0, 0, 900}, {10, 10, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Floor");
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
    EXPECT_NEAR(hit.distance, 899.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 2, 2000}, {0, 0, -1}, hit));  // from outside every cell
    EXPECT_NEAR(hit.distance, 1099.5f, 1e-3f);
    // Degenerate queries answer nothing rather than misbehave.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({NAN, 2, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit, -1));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1e9f).size(), 2u);  // clipped to the occupied area
}

}  // namespace
