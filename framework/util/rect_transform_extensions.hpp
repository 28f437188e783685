#pragma once
// Helpers for UI rectangles: resetting, sizing, centring on a fraction of the parent, and docking to
// an edge or corner of the parent.
#include <initializer_list>
#include <span>

#include "engine/math/vector2.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/layout_dock.hpp"

namespace HVFramework::Util::RectTransformExtensions {

// As Utils::ResetLocal.
void ResetTransform(Engine::RectTransform* trans);

// The smallest value greater than 0; throws std::invalid_argument when there is none.
float MinNonZero(std::span<const float> values);
int MinNonZero(std::span<const int> values);
inline float MinNonZero(std::initializer_list<float> values) { return MinNonZero(std::span<const float>(values.begin(), values.size())); }
inline int MinNonZero(std::initializer_list<int> values) { return MinNonZero(std::span<const int>(values.begin(), values.size())); }

// Size (sizeDelta) of (width, height).
void SetSizeDeltaInPixels(Engine::RectTransform* trans, float width, float height);

// Centres the rectangle on its parent, covering the fractions `width` and `height` of it: anchors at
// 0.5 ± half the fraction on each axis, zero offsets.
void SetSizeDeltaInParentRate(Engine::RectTransform* trans, float width, float height);

// What docking reads from the UI layout and the screen, in pixels.
struct LayoutDockSizes {
    Engine::Vector2 preferred;  // the rectangle's preferred layout size; 0 where it has none
    Engine::Vector2 screen;     // the screen's size
};

// Docks the rectangle:
// 1. size: the preferred width, or when that is 0 the smallest positive of the screen width and the
//    current width (0 when neither is positive); the height likewise;
// 2. a dock outside CENTER..VERTICALLEFT stops here;
// 3. anchors, pivot and offsets of the dock: corners and edge centres keep the offsets, FOURCORNERS
//    zeroes them, the horizontal docks stretch across (x offsets 0, y kept), the vertical ones
//    stretch down (y offsets 0, x kept).
void SetLayoutDock(Engine::RectTransform* trans, LayoutDock layoutDock, const LayoutDockSizes& sizes);

}  // namespace HVFramework::Util::RectTransformExtensions
