/*
 * Checks paths sampled from control points, first as bare geometry and then through a component
 * attached to a scene object. Queries run in two directions: a distance or time gives a point,
 * direction or rotation, and a point in space gives the nearest distance, time or position on the
 * path. Expected values come from shapes with known answers, such as a line on the z axis or a
 * half circle, and for the hairpin from a brute-force search over the path's own vertices.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "harness/AppRun.h"
#include "platform/math/Rotation.h"
#include "platform/path/PathShape.h"
#include "platform/path/VertexPath.h"

namespace {

constexpr float kPi = 3.14159265f;

// A half circle of radius 10 around the origin, from (10, 0, 0) through (0, 0, 10) to (-10, 0, 0).
std::vector<glm::vec3> HalfCircle(int n = 9) {
    std::vector<glm::vec3> pts;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the last point exactly at the far end, so n must be at least 2.
        // With n = 9 the points are 22.5 degrees apart and i = 4 lands on (0, 0, 10).
        const float a = kPi * static_cast<float>(i) / static_cast<float>(n - 1);
        pts.push_back({10 * std::cos(a), 0, 10 * std::sin(a)});
    }
    return pts;
}

TEST(VertexPath, StraightLineIsEvenlySampled) {
    const VertexPath p = VertexPath::Through({{0, 0, 0}, {0, 0, 10}}, false, 1.0f);
    EXPECT_NEAR(p.length(), 10.0f, 1e-4f);
    // Ten units at a spacing of 1 make ten segments, hence eleven vertices.
    ASSERT_EQ(p.vertices().size(), 11u);
    for (size_t i = 1; i < p.vertices().size(); ++i)
        EXPECT_NEAR(glm::length(p.vertices()[i] - p.vertices()[i - 1]), 1.0f, 1e-4f);
    EXPECT_NEAR(p.PointAt(2.5f).z, 2.5f, 1e-4f);
    EXPECT_NEAR(p.DirectionAt(2.5f).z, 1.0f, 1e-5f);
    EXPECT_NEAR(Rotation::Yaw(p.RotationAt(2.5f)), 0.0f, 1e-3f);
    // The sideways offset of 3 and 7 drops out: the nearest point on the z axis is at 4.2.
    EXPECT_NEAR(p.ClosestDistance({3, 7, 4.2f}), 4.2f, 1e-4f);
    // Points beyond either end clamp to that end, so time stays within 0 to 1.
    EXPECT_NEAR(p.ClosestTime({0, 0, 100}), 1.0f, 1e-6f);
    EXPECT_NEAR(p.ClosestTime({0, 0, -100}), 0.0f, 1e-6f);
}

TEST(VertexPath, CurveThroughControlPoints) {
    const VertexPath p = VertexPath::Through(HalfCircle(), false, 0.05f);
    EXPECT_NEAR(p.length(), 10.0f * kPi, 0.05f);
    // The curve passes through the control points and stays near the circle between them.
    EXPECT_NEAR(glm::length(p.PointAt(0) - glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
    // Stop is needed here because Loop maps a distance equal to the full length back to the start.
    EXPECT_NEAR(glm::length(p.PointAt(p.length(), PathEnd::Stop) - glm::vec3(-10, 0, 0)), 0.0f, 1e-4f);
    for (float d = 0; d < p.length(); d += 1.3f) EXPECT_NEAR(glm::length(p.PointAt(d)), 10.0f, 0.02f);
    // Half of the path's length, which is a quarter turn of the full circle: about 15.7 units,
    // ending at (0, 0, 10).
    const float quarter = p.length() / 2;
    EXPECT_NEAR(glm::length(p.PointAt(quarter) - glm::vec3(0, 0, 10)), 0.0f, 0.02f);
    // Heading west at the top of the arc: yaw 270.
    EXPECT_NEAR(Rotation::Yaw(p.RotationAt(quarter)), 270.0f, 0.5f);
    EXPECT_NEAR(p.ClosestDistance({0, 3, 20}), quarter, 0.05f);
    EXPECT_NEAR(p.ClosestTime({0, 3, 20}), 0.5f, 0.002f);
    EXPECT_NEAR(glm::length(p.ClosestPoint({0, 3, 20}) - glm::vec3(0, 0, 10)), 0.0f, 0.02f);
}

// The nearest point passes over far parts of the path: on a path that turns back beside itself
// (a hairpin, where two lanes lie closer than the step between queries) it must still answer
// what a walk over every segment answers, the first of equally near segments included.
TEST(VertexPath, NearestPointOnAHairpinIsTheOneEverySegmentWouldGive) {
    const VertexPath p = VertexPath::Through({{0, 0, 0}, {0, 0, 20}, {0.6f, 0, 21}, {1.2f, 0, 20}, {1.2f, 0, 0}}, false, 0.1f);
    const std::vector<glm::vec3>& v = p.vertices();
    std::vector<float> along{0};
    // along[i] is the path length from the start to vertex i, summed in vertex order.
    for (size_t i = 1; i < v.size(); ++i) along.push_back(along.back() + glm::length(v[i] - v[i - 1]));
    const auto everySegment = [&](const glm::vec3& q) {
        float best = std::numeric_limits<float>::infinity(), at = 0;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            const glm::vec3 a = v[i], ab = v[i + 1] - a;
            const float len2 = glm::dot(ab, ab);
            // Projects q onto the segment and clamps to its ends; a zero-length segment uses its
            // start, which avoids dividing by zero.
            const float f = len2 > 0 ? std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            const glm::vec3 c = a + ab * f;
            // The strict comparison keeps the earlier segment when two are equally near.
            if (glm::dot(q - c, q - c) < best) {
                best = glm::dot(q - c, q - c);
                at = along[i] + (along[i + 1] - along[i]) * f;
            }
        }
        return at;
    };
    // The grid reaches outside both lanes, which lie at x = 0 and x = 1.2, and past the open ends
    // and the turn.
    for (float x = -1; x <= 2.2f; x += 0.3f)
        for (float z = -2; z <= 23; z += 0.7f) {
            const glm::vec3 q(x, 0.2f, z);
            // Compared exactly, not within a tolerance, so a change in the order of float
            // operations on either side can fail this.
            EXPECT_EQ(p.ClosestDistance(q), everySegment(q)) << x << " " << z;
        }
    // Halfway between the lanes, both as near: the first lane's point.
    EXPECT_LT(p.ClosestDistance({0.6f, 0, 10}), p.length() / 2);
}

TEST(VertexPath, EndRulesMapDistancesPastTheEnds) {
    const VertexPath p = VertexPath::Through({{0, 0, 0}, {0, 0, 10}}, false, 0.5f);
    struct Case {
        float d;
        PathEnd end;
        float z;
    };
    // On a path of length 10, Loop wraps: 12 gives 2 and -3 gives 7. Reverse runs back and forth
    // with a period of 20: 12 gives 20 - 12 = 8, and 23 gives 3. Stop clamps to 0 or 10.
    const Case cases[] = {
        {12, PathEnd::Loop, 2},    {-3, PathEnd::Loop, 7},    {12, PathEnd::Reverse, 8},
        {-3, PathEnd::Reverse, 3}, {23, PathEnd::Reverse, 3}, {12, PathEnd::Stop, 10},
        {-3, PathEnd::Stop, 0},    {10, PathEnd::Loop, 0},    {10, PathEnd::Stop, 10},
    };
    for (const Case& c : cases) EXPECT_NEAR(p.PointAt(c.d, c.end).z, c.z, 1e-4f) << c.d;
    EXPECT_NEAR(p.PointAtTime(0.25f).z, 2.5f, 1e-4f);
}

TEST(VertexPath, ClosedLoopJoinsItsEnds) {
    const std::vector<glm::vec3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // The first corner is not repeated in the list; the closed flag adds the side back to it.
    const VertexPath p = VertexPath::Through(square, true, 0.1f);
    EXPECT_NEAR(glm::length(p.PointAt(p.length(), PathEnd::Stop) - square[0]), 0.0f, 1e-3f);
    EXPECT_GT(p.length(), 30.0f);
    EXPECT_NEAR(glm::length(p.PointAt(p.length() + 0.5f) - p.PointAt(0.5f)), 0.0f, 1e-3f);
}

TEST(VertexPath, DegenerateInputs) {
    const VertexPath none = VertexPath::Through({});
    EXPECT_EQ(none.length(), 0.0f);
    EXPECT_EQ(none.PointAt(5), glm::vec3(0));
    const VertexPath one = VertexPath::Through({{1, 2, 3}});
    EXPECT_EQ(one.PointAt(5), glm::vec3(1, 2, 3));
    // With no length to divide by, the time must be 0; a NaN would fail this comparison.
    EXPECT_EQ(one.ClosestTime({0, 0, 0}), 0.0f);
}

TEST_F(AppRun, PathShapeFollowsItsObjectAndNotifies) {
    SceneObject* o = world().CreateObject("Bridge");
    auto* shape = o->AddComponent<PathShape>();
    shape->SetControlPoints({{0, 0, 0}, {0, 0, 10}});
    int changes = 0;
    const int id = shape->AddListener([&] { ++changes; });
    EXPECT_NEAR(shape->path().PointAt(5).z, 5.0f, 1e-4f);
    // The points were set before the listener was added, and reading the path does not notify by
    // itself.
    EXPECT_EQ(changes, 0);
    o->transform.SetPosition({3, 0, 0});
    o->transform.SetEulerAngles({0, 90, 0});  // local +Z becomes world +X
    // Yaw 90 turns the local point (0, 0, 5) into (5, 0, 0), and the object's position adds 3,
    // giving x = 8.
    const glm::vec3 mid = shape->path().PointAt(5);
    EXPECT_NEAR(mid.x, 8.0f, 1e-4f);
    EXPECT_NEAR(mid.z, 0.0f, 1e-4f);
    EXPECT_NEAR(Rotation::Yaw(shape->path().RotationAt(5)), 90.0f, 1e-2f);
    // Moving and turning the object before reading the path again counts as one change, not two.
    EXPECT_EQ(changes, 1);
    shape->SetControlPoints({{0, 0, 0}, {0, 0, 20}});
    // New control points notify without waiting for the path to be read.
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(shape->path().length(), 20.0f, 1e-3f);
    shape->RemoveListener(id);
    shape->SetControlPoints({{0, 0, 0}, {0, 0, 5}});
    EXPECT_EQ(changes, 2);
}

}  // namespace
