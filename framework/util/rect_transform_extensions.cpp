/*
 * Sizes, resets and docks UI rectangles by writing their anchors, pivot and offsets. SetLayoutDock
 * first settles a size through DockedLength, then applies one row of the kDocks table, whose last
 * column says which offsets to clear. The functions that write sizes or anchors here return
 * without effect when the rectangle is not alive.
 */
#include "framework/util/rect_transform_extensions.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/util/utils_scene.hpp"

namespace HVFramework::Util::RectTransformExtensions {

namespace {

// Gives nullopt for an empty span or one with nothing above 0, leaving each caller to choose
// between throwing and a fallback. A NaN fails the comparison and is skipped.
template <class T>
std::optional<T> SmallestPositive(std::span<const T> values) {
    std::optional<T> smallest;
    for (T value : values)
        if (value > T{0} && (!smallest || value < *smallest)) smallest = value;
    return smallest;
}

// How docking treats the offsets: KeepY clears x and keeps y, KeepX does the reverse.
enum class Offsets { Unchanged, Zero, KeepY, KeepX };

struct Dock {
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    Engine::Vector2 pivot;
    Offsets offsets;
};

// Rows must stay in the numeric order of LayoutDock, since the enum value is the index. Where the
// two anchors differ on an axis, such as x from 0 to 1, the rectangle stretches along it.
constexpr Dock kDocks[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, Offsets::Unchanged},  // CENTER
    {{0, 0}, {1, 1}, {0.5f, 0.5f}, Offsets::Zero},                   // FOURCORNERS
    {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, Offsets::Unchanged},           // UP
    {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, Offsets::Unchanged},           // BOTTOM
    {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, Offsets::Unchanged},           // RIGHT
    {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, Offsets::Unchanged},           // LEFT
    {{1, 1}, {1, 1}, {1, 1}, Offsets::Unchanged},                    // UPRIGHT
    {{0, 1}, {0, 1}, {0, 1}, Offsets::Unchanged},                    // UPLEFT
    {{1, 0}, {1, 0}, {1, 0}, Offsets::Unchanged},                    // BOTTOMRIGHT
    {{0, 0}, {0, 0}, {0, 0}, Offsets::Unchanged},                    // BOTTOMLEFT
    {{0, 1}, {1, 1}, {0.5f, 1}, Offsets::KeepY},                     // HORIZONTALUP
    {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, Offsets::KeepY},            // HORIZONTALCENTER
    {{0, 0}, {1, 0}, {0.5f, 0}, Offsets::KeepY},                     // HORIZONTALBOTTOM
    {{1, 0}, {1, 1}, {1, 0.5f}, Offsets::KeepX},                     // VERTICALRIGHT
    {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, Offsets::KeepX},            // VERTICALCENTER
    {{0, 0}, {0, 1}, {0, 0.5f}, Offsets::KeepX},                     // VERTICALLEFT
};

// Only an exact 0 counts as having no preference, so a negative preferred length is returned
// unchanged. With no preference, a screen of 1920 and a current length of 300 give 300; a current
// length of 0 gives 1920.
float DockedLength(float preferred, float screen, float current) {
    if (preferred != 0.0f) return preferred;
    const float candidates[] = {screen, current};
    // A rectangle with no positive size to take keeps 0 rather than failing.
    return SmallestPositive(std::span<const float>(candidates)).value_or(0.0f);
}

}  // namespace

void ResetTransform(Engine::RectTransform* trans) { Utils::ResetLocal(trans); }

float MinNonZero(std::span<const float> values) {
    if (auto smallest = SmallestPositive(values)) return *smallest;
    throw std::invalid_argument("MinNonZero: no value greater than 0");
}

int MinNonZero(std::span<const int> values) {
    if (auto smallest = SmallestPositive(values)) return *smallest;
    throw std::invalid_argument("MinNonZero: no value greater than 0");
}

void SetSizeDeltaInPixels(Engine::RectTransform* trans, float width, float height) {
    if (!Engine::IsAlive(trans)) return;
    trans->set_sizeDelta({width, height});
}

void SetSizeDeltaInParentRate(Engine::RectTransform* trans, float width, float height) {
    if (!Engine::IsAlive(trans)) return;
    // A width of 0.5 puts the x anchors at 0.25 and 0.75, the middle half of the parent.
    trans->set_anchorMin({0.5f - width / 2.0f, 0.5f - height / 2.0f});
    trans->set_anchorMax({0.5f + width / 2.0f, 0.5f + height / 2.0f});
    // Zero offsets place the edges exactly on the anchors, so the fractions alone decide the size.
    trans->set_offsetMin({0, 0});
    trans->set_offsetMax({0, 0});
}

void SetLayoutDock(Engine::RectTransform* trans, LayoutDock layoutDock, const LayoutDockSizes& sizes) {
    if (!Engine::IsAlive(trans)) return;
    // Read before the size is written, because the current size is one of the fallback candidates.
    Engine::RectTransform::RectValue current = trans->rect();
    float width = DockedLength(sizes.preferred.x, sizes.screen.x, current.width);
    float height = DockedLength(sizes.preferred.y, sizes.screen.y, current.height);
    SetSizeDeltaInPixels(trans, width, height);

    auto index = static_cast<int>(layoutDock);
    // An enum with a fixed underlying type can hold any int, so this guards the table, whose last
    // row is 15.
    if (index < 0 || index > 15) return;
    const Dock& dock = kDocks[index];
    trans->set_anchorMin(dock.anchorMin);
    trans->set_anchorMax(dock.anchorMax);
    trans->set_pivot(dock.pivot);
    // Read after the anchors and pivot are set, so the components kept below are those in force
    // under the new dock.
    Engine::Vector2 min = trans->offsetMin();
    Engine::Vector2 max = trans->offsetMax();
    switch (dock.offsets) {
        case Offsets::Unchanged:
            break;
        case Offsets::Zero:
            trans->set_offsetMin({0, 0});
            trans->set_offsetMax({0, 0});
            break;
        case Offsets::KeepY:
            // Clearing x on both corners pins the left and right edges to the anchors at 0 and 1,
            // spanning the parent's width.
            trans->set_offsetMin({0, min.y});
            trans->set_offsetMax({0, max.y});
            break;
        case Offsets::KeepX:
            trans->set_offsetMin({min.x, 0});
            trans->set_offsetMax({max.x, 0});
            break;
    }
}

}  // namespace HVFramework::Util::RectTransformExtensions
