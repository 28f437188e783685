#pragma once
// What the snapping scrollers share: their axis and the way a drag picks the page, and how a content's
// position is read and eased along the axis.
#include <vector>

#include "engine/scene/transform.hpp"
#include "engine/ui/graphic.hpp"

namespace Kestrova::UI::Menus {

enum class ScrollDir { Horizontal = 0, Vertical = 1 };
// Close snaps to the nearest page; Near turns one page per drag.
enum class MoveType { Close = 0, Near = 1 };

namespace ScrollAxis {
// The content's position along the axis (its anchored position, which the scroll view moves).
inline float Get(const Engine::RectTransform* content, ScrollDir dir) {
    return dir == ScrollDir::Vertical ? content->anchoredPosition.y : content->anchoredPosition.x;
}
inline void Set(Engine::RectTransform* content, ScrollDir dir, float value) {
    if (dir == ScrollDir::Vertical)
        content->anchoredPosition.y = value;
    else
        content->anchoredPosition.x = value;
}
inline float Size(const Engine::RectTransform* node, ScrollDir dir) {
    const auto r = node->rect();
    return dir == ScrollDir::Vertical ? r.height : r.width;
}
// One frame of the slide toward `target` at `speed` per second; answers whether it is still sliding
// (the remaining distance is 0.01 or more).
bool Ease(Engine::RectTransform* content, ScrollDir dir, float target, float speed, float frameTime);
// The index of the position nearest to `at` (the first of equally near ones); -1 for none.
int Nearest(const std::vector<float>& positions, float at);
}  // namespace ScrollAxis

}  // namespace Kestrova::UI::Menus

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::ScrollDir> : detail::RangedEnumIO<Kestrova::UI::Menus::ScrollDir, 1> {};
template <>
struct FieldIO<Kestrova::UI::Menus::MoveType> : detail::RangedEnumIO<Kestrova::UI::Menus::MoveType, 1> {};
}  // namespace Engine
