#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/reset_hooks.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace Engine::UI {
namespace {

float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

Vector2 SizeOf(const RectTransform* r) {
    // Anchored at a point (as groups leave their children) the size is the size delta: no walk up.
    if (r->anchorMin == r->anchorMax) return r->sizeDelta;
    auto v = r->rect();
    return {v.width, v.height};
}

int Depth(const Component* c) {
    int d = 0;
    for (const Transform* t = c->transform(); t; t = t->parent()) ++d;
    return d;
}

}  // namespace

void LayoutGroup::Hash(uint64_t& h, float v) {
    h ^= std::bit_cast<uint32_t>(v);
    h *= 1099511628211ull;
}

uint64_t LayoutGroup::Fingerprint() const {
    uint64_t h = 14695981039346656037ull;
    const RectTransform* own = gameObject()->rectTransform();
    if (own) {
        auto r = own->rect();
        Hash(h, r.width);
        Hash(h, r.height);
    }
    Hash(h, padding.left);
    Hash(h, padding.right);
    Hash(h, padding.top);
    Hash(h, padding.bottom);
    Hash(h, static_cast<float>(childAlignment));
    HashFields(h);
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const Transform* c = t->GetChild(i);
        auto* rc = dynamic_cast<const RectTransform*>(c);
        if (!rc || !c->gameObject()->activeSelf()) {
            Hash(h, -1.0f);
            continue;
        }
        Hash(h, static_cast<float>(c->gameObject()->GetInstanceID()));
        Hash(h, rc->sizeDelta.x);
        Hash(h, rc->sizeDelta.y);
        Hash(h, rc->pivot.x);
        Hash(h, rc->pivot.y);
        Hash(h, rc->anchorMin.x - rc->anchorMax.x);
        Hash(h, rc->anchorMin.y - rc->anchorMax.y);
    }
    // Never 0, which stands for "dirty".
    return h == 0 ? 1 : h;
}

bool LayoutGroup::ArrangeIfChanged() {
    if (fingerprint_ != 0 && Fingerprint() == fingerprint_) return false;
    Arrange();
    fingerprint_ = Fingerprint();
    return true;
}

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> out;
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* rc = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (rc && rc->gameObject()->activeSelf()) out.push_back(rc);
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float y, Vector2 size) {
    child->anchorMin = {0, 1};
    child->anchorMax = {0, 1};
    child->sizeDelta = size;
    child->anchoredPosition = {x + size.x * child->pivot.x, -(y + size.y * (1.0f - child->pivot.y))};
}

void LinearLayoutGroup::HashFields(uint64_t& h) const { Hash(h, spacing); }

void LinearLayoutGroup::Arrange() {
    const RectTransform* own = gameObject()->rectTransform();
    if (!own) return;
    auto children = ActiveChildren();
    if (children.empty()) return;
    const Vector2 area{own->rect().width - padding.left - padding.right, own->rect().height - padding.top - padding.bottom};
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float run = 0.0f;
    for (auto* c : children) {
        sizes.push_back(SizeOf(c));
        run += horizontal_ ? sizes.back().x : sizes.back().y;
    }
    run += spacing * static_cast<float>(children.size() - 1);
    float along = horizontal_ ? padding.left + (area.x - run) * AlignX(childAlignment)
                              : padding.top + (area.y - run) * AlignY(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        if (horizontal_) {
            float y = padding.top + (area.y - s.y) * AlignY(childAlignment);
            Place(children[i], along, y, s);
            along += s.x + spacing;
        } else {
            float x = padding.left + (area.x - s.x) * AlignX(childAlignment);
            Place(children[i], x, along, s);
            along += s.y + spacing;
        }
    }
}

Vector2 LinearLayoutGroup::PreferredSize() {
    auto children = ActiveChildren();
    float run = 0.0f, across = 0.0f;
    for (auto* c : children) {
        Vector2 s = SizeOf(c);
        run += horizontal_ ? s.x : s.y;
        across = std::max(across, horizontal_ ? s.y : s.x);
    }
    if (!children.empty()) run += spacing * static_cast<float>(children.size() - 1);
    return horizontal_ ? Vector2{padding.left + padding.right + run, padding.top + padding.bottom + across}
                       : Vector2{padding.left + padding.right + across, padding.top + padding.bottom + run};
}

void GridLayoutGroup::HashFields(uint64_t& h) const {
    Hash(h, cellSize.x);
    Hash(h, cellSize.y);
    Hash(h, spacing.x);
    Hash(h, spacing.y);
    Hash(h, static_cast<float>(constraint));
    Hash(h, static_cast<float>(constraintCount));
}

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
    const int n = std::max(count, 1);
    const int k = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = k;
    } else if (constraint == GridConstraint::FixedRowCount) {
        columns = (n + k - 1) / k;
    } else {
        const RectTransform* own = gameObject()->rectTransform();
        float width = own ? own->rect().width - padding.left - padding.right : 0.0f;
        float step = cellSize.x + spacing.x;
        columns = step > 0.0f ? static_cast<int>(std::floor((width + spacing.x + 1e-3f) / step)) : n;
        columns = std::clamp(columns, 1, n);
    }
    columns = std::max(columns, 1);
    rows = (n + columns - 1) / columns;
}

void GridLayoutGroup::Arrange() {
    const RectTransform* own = gameObject()->rectTransform();
    if (!own) return;
    auto children = ActiveChildren();
    if (children.empty()) return;
    int columns = 1, rows = 1;
    Grid(static_cast<int>(children.size()), columns, rows);
    const int usedColumns = std::min(columns, static_cast<int>(children.size()));
    const Vector2 block{static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const Vector2 area{own->rect().width - padding.left - padding.right, own->rect().height - padding.top - padding.bottom};
    const float x0 = padding.left + (area.x - block.x) * AlignX(childAlignment);
    const float y0 = padding.top + (area.y - block.y) * AlignY(childAlignment);
    for (size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(children[i], x0 + static_cast<float>(col) * (cellSize.x + spacing.x), y0 + static_cast<float>(row) * (cellSize.y + spacing.y),
              cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() {
    const int n = static_cast<int>(ActiveChildren().size());
    int columns = 1, rows = 1;
    Grid(n, columns, rows);
    if (n == 0) rows = 0;
    const int usedColumns = std::min(columns, n);
    return {padding.left + padding.right + static_cast<float>(usedColumns) * cellSize.x +
                static_cast<float>(std::max(usedColumns - 1, 0)) * spacing.x,
            padding.top + padding.bottom + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing.y};
}

void ContentSizeFitter::Fit() {
    RectTransform* own = gameObject()->rectTransform();
    if (!own) return;
    Vector2 preferred;
    if (auto* group = gameObject()->GetComponent<LayoutGroup>(); group && group->enabled()) {
        preferred = group->PreferredSize();
    } else if (auto* text = gameObject()->GetComponent<Text>()) {
        preferred = {text->preferredWidth(), text->preferredHeight()};
    } else {
        return;
    }
    auto r = own->rect();
    if (horizontalFit != FitMode::Unconstrained && r.width != preferred.x) own->SetSizeWithCurrentAnchors(0, preferred.x);
    // The height of wrapped text depends on the width just set.
    if (verticalFit != FitMode::Unconstrained) {
        if (auto* text = gameObject()->GetComponent<Text>(); text && !gameObject()->GetComponent<LayoutGroup>())
            preferred.y = text->preferredHeight();
        if (own->rect().height != preferred.y) own->SetSizeWithCurrentAnchors(1, preferred.y);
    }
}

void LayoutPass(bool force) {
    for (auto* canvas : FindObjectsOfType<Canvas>())
        if (canvas->enabled()) canvas->FitToScreen();
    auto fitters = FindObjectsOfType<ContentSizeFitter>();
    std::stable_sort(fitters.begin(), fitters.end(), [](auto* a, auto* b) { return Depth(a) > Depth(b); });
    for (auto* f : fitters)
        if (f->enabled()) f->Fit();
    auto groups = FindObjectsOfType<LayoutGroup>();
    std::stable_sort(groups.begin(), groups.end(), [](auto* a, auto* b) { return Depth(a) < Depth(b); });
    for (auto* g : groups) {
        if (!g->enabled()) continue;
        if (force) {
            g->Arrange();
        } else {
            g->ArrangeIfChanged();
        }
    }
}

void InstallLayoutPass() {
    static const bool once = [] {
        Frame::Register(Frame::Hook::Layout, "UI.Layout", [] { LayoutPass(); }, 0);
        return true;
    }();
    (void)once;
}

}  // namespace Engine::UI
