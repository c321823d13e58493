/*
 * Pins the numeric behaviour of the scalar, vector, integer and rotation helpers to fixed values.
 * The edge cases matter most: clamped blends, ties and saturation in conversion, 32-bit wrap, zero
 * vectors and quaternions of opposite sign. Each test calls the helpers directly and shares no
 * state with the others; the damping functions alone carry state between calls, in a velocity the
 * caller passes by reference.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Euler.h"
#include "platform/math/Int32.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vec.h"

namespace {

TEST(SmoothDamp, CriticallyDampedStepMatchesReferenceValues) {
    float v = 0.0f;
    const float out = Scalar::SmoothDamp(0.0f, 1.0f, v, 0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(out, 0.044459f, 1e-6f);
    EXPECT_NEAR(v, 4.777704f, 1e-5f);

    glm::vec3 vv(0.0f);
    const glm::vec3 o = Vec::SmoothDamp(glm::vec3(0), glm::vec3(1, 0, 0), vv, 0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(o.x, 0.044459f, 1e-6f);
    EXPECT_NEAR(vv.x, 4.777704f, 1e-5f);
}

TEST(SmoothDamp, NeverOvershootsAndLimitsSpeed) {
    // A large velocity toward the goal would carry past it: the step stops at the goal.
    float v = 1000.0f;
    EXPECT_EQ(Scalar::SmoothDamp(0.0f, 1.0f, v, 0.1f, 1.0f / 60.0f), 1.0f);
    EXPECT_EQ(v, 0.0f);
    // With current at the goal, a drift away is kept only in the positive direction.
    v = 1.0f;
    EXPECT_GT(Scalar::SmoothDamp(0.0f, 0.0f, v, 0.1f, 1.0f / 60.0f), 0.0f);
    v = -1.0f;
    EXPECT_EQ(Scalar::SmoothDamp(0.0f, 0.0f, v, 0.1f, 1.0f / 60.0f), 0.0f);
    EXPECT_EQ(v, 0.0f);
    // maxSpeed 1 with smooth time 0.1 limits the considered distance to 0.1.
    v = 0.0f;
    const float limited = Scalar::SmoothDamp(0.0f, 100.0f, v, 0.1f, 1.0f / 60.0f, 1.0f);
    // A tenth of the 0.044459 from the unlimited step over distance 1.
    EXPECT_NEAR(limited, 0.0044459f, 1e-6f);
}

TEST(MoveTowards, StepsAndStopsAtTarget) {
    EXPECT_EQ(Scalar::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(Scalar::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    EXPECT_EQ(Scalar::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    // The distance is 5, so a step of 1 goes a fifth of the way, to (0.6, 0.8). A step of exactly
    // 5 lands on the target itself.
    const glm::vec3 a = Vec::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 1.0f);
    EXPECT_NEAR(a.x, 0.6f, 1e-6f);
    EXPECT_NEAR(a.y, 0.8f, 1e-6f);
    EXPECT_EQ(Vec::MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 5.0f), glm::vec3(3, 4, 0));
}

TEST(Scalar, LerpsClampT) {
    EXPECT_EQ(Scalar::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Scalar::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Scalar::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Scalar::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(Scalar::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);
}

// Ties round to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Values outside
// int32 stop at its limits and NaN becomes 0, where a plain cast would be undefined.
TEST(Scalar, RoundingAndConversionTable) {
    struct Case {
        float in;
        int32_t round, trunc;
    };
    const Case cases[] = {
        {0.5f, 0, 0},
        {1.5f, 2, 1},
        {2.5f, 2, 2},
        {-2.5f, -2, -2},
        {1.5000001f, 2, 1},  // 45 * float(1/60) travel
        {4.5000003f, 5, 4},
        {3e9f, INT32_MAX, INT32_MAX},
        {-3e9f, INT32_MIN, INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {std::numeric_limits<float>::infinity(), INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scalar::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Scalar::ToInt(c.in), c.trunc) << c.in;
    }
}

TEST(Int32, ArithmeticWraps) {
    EXPECT_EQ(Int32::Add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(Int32::Sub(INT32_MIN, 1), INT32_MAX);
    // The product is 2^32, whose low 32 bits are zero; INT32_MAX * 2 is 2^32 - 2, which reads as
    // -2.
    EXPECT_EQ(Int32::Mul(65536, 65536), 0);
    EXPECT_EQ(Int32::Mul(INT32_MAX, 2), -2);
    EXPECT_EQ(Int32::Neg(INT32_MIN), INT32_MIN);
}

TEST(Rotation, LookRotationTurnsForwardAndKeepsUp) {
    // (0, 1, 0) is parallel to the up axis, where a cross product with up vanishes, yet it must
    // give a usable rotation too.
    const glm::vec3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 0, 1}, {0, 1, 0}, {0.3f, -0.5f, 0.8f}};
    for (const glm::vec3& d : dirs) {
        const glm::quat q = Rotation::LookRotation(d);
        const glm::vec3 f = q * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(f - glm::normalize(d)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(q * glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), 0.0f, 1e-5f);  // no roll
    }
    EXPECT_NEAR(Rotation::Yaw(Rotation::LookRotation({1, 0, 0})), 90.0f, 1e-3f);
    // Yaw is reported as 270 here, not -90.
    EXPECT_NEAR(Rotation::Yaw(Rotation::LookRotation({-1, 0, 0})), 270.0f, 1e-3f);
    const glm::quat id = Rotation::LookRotation(glm::vec3(0));
    EXPECT_EQ(id, glm::quat(1, 0, 0, 0));
}

TEST(Rotation, BlendsTakeTheShortArc) {
    const glm::quat a = EulerToQuat({0, 10, 0});
    // The dot product of a and b is negative. Blending them as they stand would go the long way
    // round, to 210 degrees instead of 30.
    const glm::quat b = -EulerToQuat({0, 50, 0});  // same rotation, opposite sign
    EXPECT_NEAR(Rotation::Yaw(Rotation::Slerp(a, b, 0.5f)), 30.0f, 1e-3f);
    EXPECT_NEAR(Rotation::Yaw(Rotation::Nlerp(a, b, 0.5f)), 30.0f, 1e-3f);
    EXPECT_NEAR(Rotation::Yaw(Rotation::Nlerp(a, b, 2.0f)), 50.0f, 1e-3f);
    EXPECT_NEAR(Rotation::Angle(a, b), 40.0f, 1e-2f);
    EXPECT_NEAR(Vec::Angle({1, 0, 0}, {0, 0, 2}), 90.0f, 1e-4f);
    EXPECT_EQ(Vec::Angle({0, 0, 0}, {0, 0, 2}), 0.0f);
}

}  // namespace
