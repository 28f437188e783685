#pragma once
// A 4x4 float matrix acting on column vectors (p' = M * p), stored column by column: element (row, col)
// is m[col * 4 + row]. TRS(t, r, s) scales first, then rotates, then translates.
#include <cassert>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"

namespace Engine {

struct Matrix4x4 {
    float m[16] = {};  // column-major

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return m[col * 4 + row];
    }
    float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4 && "Matrix4x4 index out of range");
        return m[col * 4 + row];
    }
    // The element at a column-major index 0..15.
    float& operator[](int index) {
        assert(index >= 0 && index < 16 && "Matrix4x4 index out of range");
        return m[index];
    }
    float operator[](int index) const {
        assert(index >= 0 && index < 16 && "Matrix4x4 index out of range");
        return m[index];
    }

    Vector4 GetColumn(int col) const {
        return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
    }
    Vector4 GetRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)}; }
    void SetColumn(int col, Vector4 v) {
        for (int r = 0; r < 4; ++r) (*this)(r, col) = v[r];
    }
    void SetRow(int row, Vector4 v) {
        for (int c = 0; c < 4; ++c) (*this)(row, c) = v[c];
    }
    // The translation part (the last column's x, y, z).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    // Projection to clip space in the usual GL convention: the camera looks down -Z of its own space
    // (a world-to-camera matrix flips Z of the engine's forward), clip z from -1 (near) to +1 (far).
    // fov is the vertical field of view in degrees; aspect is width / height.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 transpose() const;
    float determinant() const;
    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& mat) { return mat.inverse(); }
    bool isIdentity() const;
    // The rotation of the upper 3x3 part, assuming it holds a rotation and a positive scale.
    Quaternion rotation() const;
    // The lengths of the first three columns: the scale when the matrix has no shear.
    Vector3 lossyScale() const;

    // A point through the full matrix with the projective divide (by w, when w is not 0).
    Vector3 MultiplyPoint(Vector3 p) const;
    // A point through the affine part only (no divide): faster for transforms without projection.
    // Inline with the next one: every transform's world update goes through both.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    // A direction through the upper 3x3 part (no translation).
    Vector3 MultiplyVector(Vector3 v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i) {
            if (a.m[i] != b.m[i]) return false;
        }
        return true;
    }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

}  // namespace Engine
