#pragma once
// An axis-aligned 2D rectangle by its corner (x, y) and size (width, height), y growing upwards (screen
// and UI space). Contains treats the minimum edges as inside and the maximum edges as outside.
#include "engine/math/mathf.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 position() const { return {x, y}; }
    void set_position(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    void set_size(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle so its centre is c; the size stays.
    void set_center(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    // min() and max() are the (x, y) and (x + width, y + height) corners; with a negative size min is
    // not the smaller corner.
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Setting one edge keeps the opposite edge where it was.
    void set_xMin(float v) {
        float oldMax = xMax();
        x = v;
        width = oldMax - x;
    }
    void set_yMin(float v) {
        float oldMax = yMax();
        y = v;
        height = oldMax - y;
    }
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }
    void set_min(Vector2 v) {
        set_xMin(v.x);
        set_yMin(v.y);
    }
    void set_max(Vector2 v) {
        set_xMax(v.x);
        set_yMax(v.y);
    }

    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // With allowInverse, a rectangle of negative width or height is taken as the area it spans.
    bool Contains(Vector3 point, bool allowInverse = false) const {
        Vector2 p{point.x, point.y};
        if (!allowInverse) return Contains(p);
        return Normalized().Contains(p);
    }
    // True when the interiors meet (touching edges do not overlap).
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const {
        if (!allowInverse) return Overlaps(other);
        return Normalized().Overlaps(other.Normalized());
    }

    // The point at the normalised coordinates (0..1 across, clamped) of the rectangle.
    static Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized) {
        return {Mathf::Lerp(r.x, r.xMax(), normalized.x), Mathf::Lerp(r.y, r.yMax(), normalized.y)};
    }
    // The normalised coordinates (clamped to 0..1) of a point; 0 along an axis of zero size.
    static Vector2 PointToNormalized(const Rect& r, Vector2 point) {
        return {Mathf::InverseLerp(r.x, r.xMax(), point.x), Mathf::InverseLerp(r.y, r.yMax(), point.y)};
    }

    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }

private:
    Rect Normalized() const {
        Rect r = *this;
        if (r.width < 0.0f) {
            r.x += r.width;
            r.width = -r.width;
        }
        if (r.height < 0.0f) {
            r.y += r.height;
            r.height = -r.height;
        }
        return r;
    }
};

}  // namespace Engine
