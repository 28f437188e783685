#pragma once
// Component-wise comparison of vectors for the math tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/vector3.hpp"

namespace MathTests {

inline void ExpectNear(Engine::Vector3 got, Engine::Vector3 want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

}  // namespace MathTests
