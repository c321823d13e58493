#include <gtest/gtest.h>

#include "platform/core/Euler.h"
#include "platform/physics/Shape.h"

namespace {

Shape Box(glm::vec3 c, glm::vec3 half, glm::vec3 euler = glm::vec3(0)) {
    return Shape::Box(c, glm::mat3_cast(EulerToQuat(euler)), half);
}
// A unit cube placed and turned, then the whole scene tilted.
Shape Tilted(glm::vec3 c, glm::vec3 euler) {
    const glm::quat tilt = EulerToQuat({20, 30, 0});
    return Shape::Box(tilt * c, glm::mat3_cast(tilt * EulerToQuat(euler)), glm::vec3(0.5f));
}
Shape Ball(glm::vec3 c, float r) { return Shape::Sphere(c, r); }
Shape Pill(glm::vec3 a, glm::vec3 b, float r) { return Shape::Capsule(a, b, r); }

TEST(Shape, OverlapTable) {
    const glm::vec3 h(0.5f);
    struct Case {
        const char* what;
        Shape a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes apart", Box({0, 0, 0}, h), Box({1.1f, 0, 0}, h), false},
        {"boxes touching", Box({0, 0, 0}, h), Box({1.0f, 0, 0}, h), true},
        // Cubes turned 45 degrees about Z and about X, edge over edge, the pair then tilted: every
        // face axis overlaps and so do the bounds; only the cross of the two edges separates them.
        {"edge over edge apart", Tilted({0, 0, 0}, {0, 0, 45}), Tilted({0, 1.5f, 0}, {45, 0, 0}), false},
        {"edge over edge", Tilted({0, 0, 0}, {0, 0, 45}), Tilted({0, 1.35f, 0}, {45, 0, 0}), true},
        {"turned box corner reach", Box({0, 0, 0}, h, {0, 45, 0}), Ball({0.9f, 0, 0}, 0.2f), true},
        {"unturned box does not reach", Box({0, 0, 0}, h), Ball({0.9f, 0, 0}, 0.2f), false},
        {"ball in box", Box({0, 0, 0}, h), Ball({0, 0, 0}, 0.1f), true},
        {"balls apart", Ball({0, 0, 0}, 0.5f), Ball({1.01f, 0, 0}, 0.5f), false},
        {"balls touching", Ball({0, 0, 0}, 0.5f), Ball({0.99f, 0, 0}, 0.5f), true},
        {"ball beside pill", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), Ball({0.9f, 0.8f, 0}, 0.5f), true},
        {"ball past pill end", Pill({0, -1, 0}, {0, 1, 0}, 0.5f), Ball({0.6f, 1.9f, 0}, 0.5f), false},
        {"crossed pills", Pill({-2, 0, 0}, {2, 0, 0}, 0.3f), Pill({0, 0.5f, -2}, {0, 0.5f, 2}, 0.3f), true},
        {"crossed pills apart", Pill({-2, 0, 0}, {2, 0, 0}, 0.3f), Pill({0, 0.7f, -2}, {0, 0.7f, 2}, 0.3f), false},
        {"pill through box", Pill({-3, 0, 0}, {3, 0, 0}, 0.1f), Box({0, 0, 0}, h), true},
        {"pill over box", Pill({-3, 0.7f, 0}, {3, 0.7f, 0}, 0.1f), Box({0, 0, 0}, h), false},
        {"pill end near box corner", Pill({0.7f, 0.7f, 0}, {3, 3, 0}, 0.3f), Box({0, 0, 0}, h), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shape::Overlap(c.a, c.b), c.overlap) << c.what;
        EXPECT_EQ(Shape::Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(Shape, PenetrationPushesOutOfTheShallowSide) {
    glm::vec3 n;
    float depth;
    // A cube sunk 0.1 into a wide floor leaves upward, not sideways.
    ASSERT_TRUE(Shape::Penetration(Box({3, 0.4f, 0}, glm::vec3(0.5f)), Box({0, -0.5f, 0}, {10, 0.5f, 10}), n, depth));
    EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    EXPECT_NEAR(depth, 0.1f, 1e-5f);
    ASSERT_TRUE(Shape::Penetration(Ball({0, 0.3f, 0}, 0.5f), Box({0, -0.5f, 0}, {10, 0.5f, 10}), n, depth));
    EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    EXPECT_NEAR(depth, 0.2f, 1e-5f);
    // The box's side, from the box's point of view: the normal flips.
    ASSERT_TRUE(Shape::Penetration(Box({0, -0.5f, 0}, {10, 0.5f, 10}), Ball({0, 0.3f, 0}, 0.5f), n, depth));
    EXPECT_NEAR(n.y, -1.0f, 1e-5f);
    EXPECT_FALSE(Shape::Penetration(Ball({0, 0.6f, 0}, 0.5f), Box({0, -0.5f, 0}, {10, 0.5f, 10}), n, depth));
}

}  // namespace
