/*
 * Compares floating-point math types with a tolerance for use inside EXPECT_TRUE and ASSERT_TRUE.
 * Each helper returns an AssertionResult instead of a bool, so a failure prints both operands. The
 * vector overloads test component by component, colours are passed on to the four-component
 * overload, and rotations are judged by the angle between them. The functions are inline because
 * several test sources include this header.
 */
#pragma once

#include <cmath>
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Component-wise closeness with a readable failure message.
inline ::testing::AssertionResult Near(const engine::Vector2& a, const engine::Vector2& b,
                                       float tol = 1e-4f) {
    // The tolerance is absolute and inclusive. A NaN component makes its comparison false and so
    // ends in the failure branch.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b,
                                       float tol = 1e-4f) {
    // The limit holds per component, so two vectors that pass may still be up to about 1.73 * tol
    // apart in distance.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

inline ::testing::AssertionResult Near(const engine::Vector4& a, const engine::Vector4& b,
                                       float tol = 1e-4f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol &&
        std::fabs(a.w - b.w) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", " << b.y
           << ", " << b.z << ", " << b.w << ")";
}

inline ::testing::AssertionResult Near(const engine::Color& a, const engine::Color& b, float tol = 1e-4f) {
    // The conversion selects the Vector4 overload, with alpha compared as w; passing the colours
    // unchanged would call this function again.
    return Near(engine::Vector4(a), engine::Vector4(b), tol);
}

// Same rotation (q and -q count as the same), within tolDeg degrees.
inline ::testing::AssertionResult SameRotation(const engine::Quaternion& a, const engine::Quaternion& b,
                                               float tolDeg = 0.05f) {
    float angle = engine::Quaternion::Angle(a, b);
    // The test is written as "within", so a NaN angle is reported as a failure.
    if (angle <= tolDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: (" << a.x << ", " << a.y << ", " << a.z << ", "
           << a.w << ") vs (" << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}
