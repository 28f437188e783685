#pragma once
// LayoutGroupDemo: layout checks on a rectangle carrying a vertical layout group. Keys H and V (`KeyH`,
// `KeyV`) lay the group out again now (the engine's groups place both axes in one arrangement). Key C
// (`KeyC`): each active child is given the height of its own active children summed; a grid layout on
// such a child has its horizontal spacing spread so that as many whole cells as fit fill the grid's
// width (padding aside; no spacing with one column); each height is logged, then "total:" with the sum,
// and the rectangle takes the sum as its own height.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/layout_group.hpp"

class LayoutGroupDemo final : public Engine::Behaviour {
public:
    // The group to lay out; the one on this object when not authored.
    Engine::Ref<Engine::UI::VerticalLayoutGroup> layoutGroup;

    void KeyH();
    void KeyV();
    void KeyC();

    static void Reflect(auto& t) {
        t.Field("layoutGroup", &LayoutGroupDemo::layoutGroup)
            .Method("KeyH", &LayoutGroupDemo::KeyH)
            .Method("KeyV", &LayoutGroupDemo::KeyV)
            .Method("KeyC", &LayoutGroupDemo::KeyC);
    }

    // The horizontal spacing that spreads the room left beside whole cells of `cellWidth` across a row
    // `width` wide.
    static float SpreadSpacing(float width, float cellWidth);

private:
    void Relayout();
};
