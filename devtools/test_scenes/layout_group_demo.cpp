/*
 * Key handlers that either rearrange a vertical layout group or size a rectangle from its
 * contents. The sizing works bottom up: grandchildren's heights give each child's height, and
 * those sums give the rectangle's own.
 */
#include "devtools/test_scenes/layout_group_demo.hpp"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace {

// The axis index that makes SetSizeWithCurrentAnchors set the height.
constexpr int kVertical = 1;

std::string Number(float value) { return fmt::format("{}", value); }

}  // namespace

// Width 350 with cells of 100 fits 3 cells, leaving 50 to share between 2 gaps, so the answer is
// 25. Zero or negative sizes answer 0.
float LayoutGroupDemo::SpreadSpacing(float width, float cellWidth) {
    if (cellWidth <= 0.0f || width <= 0.0f) return 0.0f;
    const float cells = std::floor(width / cellWidth);
    // One cell has no gap, and going on would divide by zero.
    if (cells <= 1.0f) return 0.0f;
    return (width - cells * cellWidth) / (cells - 1.0f);
}

void LayoutGroupDemo::Relayout() {
    // The authored group wins; the one on this object is only looked up without it.
    Engine::UI::VerticalLayoutGroup* group = layoutGroup ? layoutGroup.get() : GetComponent<Engine::UI::VerticalLayoutGroup>();
    if (!group) {
        Engine::Debug::LogError("LayoutGroupDemo: no vertical layout group", this);
        return;
    }
    group->Arrange();
}

void LayoutGroupDemo::KeyH() { Relayout(); }
void LayoutGroupDemo::KeyV() { Relayout(); }

void LayoutGroupDemo::KeyC() {
    Engine::RectTransform* self = gameObject()->rectTransform();
    if (!self) {
        Engine::Debug::LogError("LayoutGroupDemo: the object has no RectTransform", this);
        return;
    }
    float total = 0.0f;
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::Transform* node = self->GetChild(i);
        if (!node->gameObject()->activeSelf()) continue;
        auto* child = dynamic_cast<Engine::RectTransform*>(node);
        if (!child) continue;
        if (auto* grid = child->gameObject()->GetComponent<Engine::UI::GridLayoutGroup>()) {
            // Padding is taken off first, so only the room cells can occupy is shared out; the
            // grid's vertical spacing is kept.
            const float room = child->rect().width - grid->padding().left - grid->padding().right;
            grid->set_spacing({SpreadSpacing(room, grid->cellSize().x), grid->spacing().y});
        }
        float height = 0.0f;
        for (int j = 0; j < child->childCount(); ++j) {
            auto* grandchild = dynamic_cast<Engine::RectTransform*>(child->GetChild(j));
            if (grandchild && grandchild->gameObject()->activeSelf()) height += grandchild->rect().height;
        }
        child->SetSizeWithCurrentAnchors(kVertical, height);
        Engine::Debug::Log(Number(height), this);
        total += height;
    }
    Engine::Debug::Log("total:" + Number(total), this);
    // With no active child the total is 0, and so is the height set here.
    self->SetSizeWithCurrentAnchors(kVertical, total);
}
