/*
 * Builds quaternions from angles, axes and directions, converts them back, and blends between
 * them. Much of the trigonometry runs in double and is narrowed to float at the end. LookRotation
 * passes an orthonormal basis to FromBasis, or falls back to FromToRotation when the up vector is
 * no help. The clamped blends limit t and forward to their unclamped versions, and RotateTowards
 * turns an angle limit into such a t. Directions or quaternions too degenerate to normalize
 * generally give the identity.
 */
#include "engine/math/quaternion.hpp"

#include <cmath>

namespace Engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees (any range, from atan2 or asin) to [0, 360) as a float, so that no rounding to float gives 360.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative angle such as -1e-9 becomes just under 360 in double, then rounds to 360.0f;
    // this brings it back to 0.
    if (f >= 360.0f) f -= 360.0f;
    if (f < 0.0f) f = 0.0f;
    return f;
}

// The rotation whose matrix has the given columns (an orthonormal, right-turning basis).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    double m00 = right.x, m10 = right.y, m20 = right.z;
    double m01 = up.x, m11 = up.y, m21 = up.z;
    double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // In each branch s is four times the component set to 0.25 * s. The tests pick a component
    // whose square is at least about 1/4, so s stays near 2 or above and the divisions are stable.
    // Half a turn about Y has diagonal (-1, 1, -1) and trace -1, reaches the m11 branch with s =
    // 4, and gives qy = 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

}  // namespace

// The axis may have any length. 90 degrees about Z gives (0, 0, 0.7071, 0.7071), since a
// quaternion stores the sine and cosine of half the angle.
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero()) return identity();
    double half = angle * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

// The turn about Z acts first, then X, then Y; eulerAngles assumes the same order.
Quaternion Quaternion::Euler(float x, float y, float z) {
    // The product AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward), written out.
    double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    // Dividing by the length here lets callers pass a quaternion that is not normalized.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n == 0.0 || !std::isfinite(n)) return Vector3::zero();
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    // The rotation matrix is Ry * Rx * Rz; its entries that carry the angles:
    //   m12 = -sin(ax), m10 = cos(ax) sin(az), m11 = cos(ax) cos(az),
    //   m02 = sin(ay) cos(ax), m22 = cos(ay) cos(ax).
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // Never negative, so ax lies in [-90, 90] before wrapping. Other angles may thus come back as
    // an equivalent triple: Euler(100, 0, 0) reads as about (80, 180, 180).
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ax = std::atan2(-m12, cosX);
    double ay, az;
    if (cosX > 1e-6) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: only the sum (or difference) of the turns about Y and Z is
        // defined; give all of it to Y.
        az = 0.0;
        // With X at 90 only Y minus Z survives, so Euler(90, 30, 10) reads as about (90, 20, 0).
        ay = std::atan2(-m20, m00);
    }
    return {WrapDegrees(ax * kRad2Deg), WrapDegrees(ay * kRad2Deg), WrapDegrees(az * kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = Normalize(*this);
    // Rounding can leave w slightly beyond 1, where acos would give NaN. A negative w is kept and
    // gives an angle above 180: w = -0.5 gives 240.
    double qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = static_cast<float>(2.0 * std::acos(qw) * kRad2Deg);
    double s = std::sqrt(1.0 - qw * qw);
    // s is the sine of the half angle. Near 0 there is no axis to recover, so a fixed one is
    // returned.
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    float upLength = upwards.magnitude();
    Vector3 r = Vector3::Cross(upwards, f);
    // The cross product's length is upLength times the sine of the angle to f, so the scaled limit
    // tests the angle alone. If upwards is zero or parallel to f, roll is undefined and the
    // shortest turn is used.
    if (upLength == 0.0f || r.magnitude() <= 1e-6f * upLength) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // f and r are perpendicular unit vectors, so u needs no normalizing.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    double d = Vector3::Dot(a, b);
    // The two cutoffs handle the ends first: near -1 the cross product and 1 + d both vanish,
    // leaving no axis to normalize.
    if (d > 1.0 - 1e-7) return identity();
    if (d < -1.0 + 1e-7) {
        // Opposite directions: half a turn about any axis at right angles to `from`.
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        // The first choice vanishes when `from` lies along X.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::up());
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(a, b);
    // (cross, 1 + dot) is the wanted quaternion times a positive factor that Normalize removes. X
    // to Y gives (0, 0, 1, 1), a quarter turn about Z.
    return Normalize({c.x, c.y, c.z, static_cast<float>(1.0 + d)});
}

// q and -q are the same rotation, so the absolute value keeps the result within 0 to 180.
// Differences below roughly 0.16 degrees read as exactly 0.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

// Dividing by the squared length makes this correct for quaternions that are not unit length too.
Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n == 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    // The squared length can also underflow to 0 or overflow to infinity; both give the identity.
    if (m < Mathf::Epsilon || !std::isfinite(m)) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    // Negating b leaves its rotation unchanged but selects the shorter arc; d must flip with it so
    // theta matches.
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    double wa, wb;
    // This branch also keeps a dot product rounded above 1 away from acos.
    if (d > 0.9995) {
        // Nearly the same rotation: sin(theta) is too small to divide by; the straight line is exact enough.
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(d);
        double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
                      static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Blends the components in a straight line, so the turning speed varies with t, unlike Slerp.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero below. Otherwise 90 degrees apart with a limit of 30 gives t = 1/3,
    // and Min stops at the target. A negative limit turns away from it.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace Engine
