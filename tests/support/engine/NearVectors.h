/*
 * Compares vectors by the length of their difference and, on failure, reports the actual value, so
 * that EXPECT_TRUE prints more than "false".
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <gtest/gtest.h>

namespace Testing {

/// For EXPECT_TRUE.
inline testing::AssertionResult IsNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-3f) {
    // The bound is inclusive, and a NaN distance fails because the comparison is false.
    if (Engine::Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

inline testing::AssertionResult IsNear(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-3f) {
    // The tolerance covers the whole difference, not each component: being off by 0.0008 in both x
    // and y gives about 0.00113, which fails at 0.001.
    if ((actual - expected).Magnitude() <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

inline testing::AssertionResult IsNear(Engine::Vector4 actual, Engine::Vector4 expected, float tolerance = 1e-3f) {
    if ((actual - expected).Magnitude() <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w << ")";
}

} // namespace Testing
