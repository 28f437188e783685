/*
 * Names the sixteen docking positions and lists them as an array in numeric order.
 */
#pragma once
// Where a UI rectangle docks on its parent (RectTransformExtensions::SetLayoutDock).
#include <array>

namespace HVFramework::Util {

// SetLayoutDock uses these numbers as row indexes into its table, so a new or renumbered member
// needs a matching row and bounds check there.
enum class LayoutDock : int {
    CENTER = 0,
    FOURCORNERS = 1,
    UP = 2,
    BOTTOM = 3,
    RIGHT = 4,
    LEFT = 5,
    UPRIGHT = 6,
    UPLEFT = 7,
    BOTTOMRIGHT = 8,
    BOTTOMLEFT = 9,
    HORIZONTALUP = 10,
    HORIZONTALCENTER = 11,
    HORIZONTALBOTTOM = 12,
    VERTICALRIGHT = 13,
    VERTICALCENTER = 14,
    VERTICALLEFT = 15,
};

// The unnamed parameter only selects the overload by type; its value is ignored.
constexpr std::array<LayoutDock, 16> AllEnumMembers(LayoutDock) {
    return {LayoutDock::CENTER,           LayoutDock::FOURCORNERS,      LayoutDock::UP,
            LayoutDock::BOTTOM,           LayoutDock::RIGHT,            LayoutDock::LEFT,
            LayoutDock::UPRIGHT,          LayoutDock::UPLEFT,           LayoutDock::BOTTOMRIGHT,
            LayoutDock::BOTTOMLEFT,       LayoutDock::HORIZONTALUP,     LayoutDock::HORIZONTALCENTER,
            LayoutDock::HORIZONTALBOTTOM, LayoutDock::VERTICALRIGHT,    LayoutDock::VERTICALCENTER,
            LayoutDock::VERTICALLEFT};
}

}  // namespace HVFramework::Util
