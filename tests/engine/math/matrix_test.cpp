/*
 * Checks that a composed transform applies its parts in a fixed order, that its inverse takes
 * points back, and what a matrix without an inverse yields. Comparisons carry tolerances because
 * rotation goes through floating point.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Vector3;

TEST(Matrix, TrsScalesThenRotatesThenMoves) {
    // A point one unit right, scaled by 2, turned 90 degrees counter-clockwise, moved by (10, 0).
    Matrix4x4 m = Matrix4x4::trs({10, 0, 0}, 90, {2, 2, 1});
    // (1, 0) scales to (2, 0), turns to (0, 2), then moves to (10, 2).
    EXPECT_TRUE(engine::nearlyEqual(m.multiplyPoint({1, 0, 0}), Vector3{10, 2, 0}));
    // Same as the composed product.
    Matrix4x4 composed = Matrix4x4::translation({10, 0, 0}) * Matrix4x4::rotationZ(90) * Matrix4x4::scale({2, 2, 1});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m.m[i][j], composed.m[i][j], 1e-5f);
    // Vectors ignore the translation.
    EXPECT_TRUE(engine::nearlyEqual(m.multiplyVector({1, 0, 0}), Vector3{0, 2, 0}));
}

TEST(Matrix, InverseUndoesTransforms) {
    // The last row mirrors x and makes two full turns.
    struct Case { Vector3 t; float deg; Vector3 s; } cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}},
        {{3, -4, 1}, 30, {1, 1, 1}},
        {{-2, 5, 0}, -135, {0.5f, 3, 2}},
        {{100, 200, 0}, 720, {-1, 1, 1}},
    };
    for (auto& c : cases) {
        Matrix4x4 m = Matrix4x4::trs(c.t, c.deg, c.s);
        Matrix4x4 inv = m.inverse();
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-7, 0.5f, 0}}) {
            EXPECT_TRUE(engine::nearlyEqual(inv.multiplyPoint(m.multiplyPoint(p)), p, 1e-3f))
                << c.deg << " at " << p.x << "," << p.y;
        }
        // The points went through m first and inv second; this product checks the opposite order.
        Matrix4x4 id = m * inv;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(id.m[i][j], i == j ? 1.f : 0.f, 1e-4f);
    }
}

TEST(Matrix, SingularInverseIsIdentity) {
    Matrix4x4 m = Matrix4x4::scale({0, 1, 1});
    EXPECT_FLOAT_EQ(m.determinant(), 0.f);
    // A zero x scale loses x for good, so inverse falls back to identity.
    EXPECT_EQ(m.inverse(), Matrix4x4::identity());
}
