/*
 * Builds, chains, applies and undoes transforms stored row by row, with the translation in the
 * last column. The factories start from an identity matrix and overwrite just the cells they need;
 * products then join them, the right-hand factor acting first. multiplyPoint and multiplyVector
 * carry a position or a direction through the result. determinant and inverse repeat the same
 * twelve 2x2 sub-determinants, so a change to one set has to be mirrored in the other.
 */
#pragma once
// 4x4 float transform (column vectors, m[row][col]): translation, rotation about z, 3D scale.
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {

struct Matrix4x4 {
    // Default construction gives the identity, and the factories rely on it for the cells they
    // leave alone.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 identity() { return {}; }

    static constexpr Matrix4x4 translation(Vector3 t) {
        Matrix4x4 r;
        r.m[0][3] = t.x; r.m[1][3] = t.y; r.m[2][3] = t.z;
        return r;
    }
    // Counter-clockwise for positive degrees (y up).
    static Matrix4x4 rotationZ(float degrees) {
        Matrix4x4 r;
        float c = std::cos(mathf::deg2rad(degrees)), s = std::sin(mathf::deg2rad(degrees));
        r.m[0][0] = c; r.m[0][1] = -s;
        r.m[1][0] = s; r.m[1][1] = c;
        return r;
    }
    static constexpr Matrix4x4 scale(Vector3 s) {
        Matrix4x4 r;
        r.m[0][0] = s.x; r.m[1][1] = s.y; r.m[2][2] = s.z;
        return r;
    }
    // translation * rotationZ * scale: scales first, then rotates, then moves.
    static Matrix4x4 trs(Vector3 t, float degreesZ, Vector3 s) {
        // The product is written out by hand: columns 0 and 1 are the rotated axes stretched by
        // s.x and s.y. With t = (5, 0, 0), 90 degrees and s = (2, 1, 1), the point (1, 0, 0)
        // becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
        float c = std::cos(mathf::deg2rad(degreesZ)), sn = std::sin(mathf::deg2rad(degreesZ));
        Matrix4x4 r;
        r.m[0][0] = c * s.x; r.m[0][1] = -sn * s.y; r.m[0][3] = t.x;
        r.m[1][0] = sn * s.x; r.m[1][1] = c * s.y; r.m[1][3] = t.y;
        r.m[2][2] = s.z; r.m[2][3] = t.z;
        return r;
    }

    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float v = 0;
                // Row i of this matrix times column j of o. The sums go to a separate r, so both
                // operands stay intact throughout.
                for (int k = 0; k < 4; ++k) v += m[i][k] * o.m[k][j];
                r.m[i][j] = v;
            }
        return r;
    }

    // Applies the full transform, with the perspective divide when w != 1.
    constexpr Vector3 multiplyPoint(Vector3 p) const {
        float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
        float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
        float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
        float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
        // The factories leave the bottom row at 0, 0, 0, 1, so w is 1 and the division is skipped.
        // With w at 0 there is nothing to divide by, and the plain sums are returned.
        if (w != 1.f && w != 0.f) return {x / w, y / w, z / w};
        return {x, y, z};
    }
    // Ignores translation.
    constexpr Vector3 multiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }

    constexpr Vector3 getTranslation() const { return {m[0][3], m[1][3], m[2][3]}; }

    float determinant() const;
    // The identity for a singular matrix (a zero scale collapses space; there is nothing to undo).
    Matrix4x4 inverse() const;

    constexpr bool operator==(const Matrix4x4&) const = default;
};

// Expands along row pairs: s0 to s5 are 2x2 determinants from rows 0 and 1, c0 to c5 from rows 2
// and 3. For scale({2, 3, 4}) just s0 = 6 and c5 = 4 are non-zero, giving 24.
inline float Matrix4x4::determinant() const {
    const float(*a)[4] = m;
    float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1], s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3], s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3], s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3], c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2], c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2], c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

inline Matrix4x4 Matrix4x4::inverse() const {
    const float(*a)[4] = m;
    float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1], s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3], s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3], s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3], c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2], c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2], c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The cutoff is absolute, so very small scales count as singular too: a uniform 0.00005 has a
    // determinant near 1.25e-13.
    if (std::fabs(det) < 1e-12f) return identity();
    float inv = 1.f / det;
    Matrix4x4 r;
    // Each entry is a signed cofactor from the transposed position, divided by the determinant.
    // For scale({2, 4, 1}), s0 = 8 and c5 = 1, so det = 8 and r.m[0][0] = 4 * 1 / 8 = 0.5.
    r.m[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * inv;
    r.m[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * inv;
    r.m[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * inv;
    r.m[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * inv;
    r.m[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * inv;
    r.m[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * inv;
    r.m[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * inv;
    r.m[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * inv;
    r.m[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * inv;
    r.m[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * inv;
    r.m[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * inv;
    r.m[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * inv;
    r.m[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * inv;
    r.m[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * inv;
    r.m[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * inv;
    r.m[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * inv;
    return r;
}

}  // namespace engine
