#include "engine/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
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
    if (r->anchorMin() == r->anchorMax()) return r->sizeDelta();
    auto v = r->rect();
    return {v.width, v.height};
}

int Depth(const Component* c) {
    int d = 0;
    for (const Transform* t = c->transform(); t; t = t->parent()) ++d;
    return d;
}

// The marked components, as handles: one destroyed before the pass drops out by itself.
struct Pending {
    std::vector<Ref<LayoutGroup>> groups;
    std::vector<Ref<ContentSizeFitter>> fitters;
    std::vector<Ref<Canvas>> canvases;
    // The group placing its children now, and the fitter sizing its node now.
    const Transform* arranging = nullptr;
    const Transform* fitting = nullptr;
    LayoutWork work;
};

Pending& State() {
    static Pending pending;
    return pending;
}

const bool kResetRegistered = RegisterResetHook("UI.Layout", [] { State() = Pending{}; });

void MarkNode(const Transform& node, bool fitter = true) {
    GameObject* go = node.gameObject();
    if (auto* g = go->GetComponent<LayoutGroup>()) g->SetDirty();
    if (fitter) MarkFitterDirty(go);
}

// A node's rectangle changed: its own group and fitter read it, its parent's group and fitter read its
// size, and children stretched between anchors change size with it. The fitter that resized the node
// and the group that placed it have just done so, and are not marked again.
void RectChanged(const Transform& node, bool markParent) {
    const Pending& st = State();
    const Transform* parent = node.parent();
    const bool placedByParent = parent && parent == st.arranging;
    MarkNode(node, &node != st.fitting && !placedByParent);
    if (markParent && parent && !placedByParent) MarkNode(*parent);
    for (const Transform* child : node.children()) {
        auto* rc = dynamic_cast<const RectTransform*>(child);
        if (rc && rc->anchorMin() != rc->anchorMax()) RectChanged(*rc, false);
    }
}

void OnNodeChanged(Transform& node, LayoutChange change) {
    switch (change) {
        case LayoutChange::Rect:
            RectChanged(node, true);
            break;
        case LayoutChange::Children:
            MarkNode(node);
            break;
        case LayoutChange::Activity:
            // The node's own components hear OnEnable; its parent counts its active children.
            if (const Transform* parent = node.parent()) MarkNode(*parent);
            break;
    }
}

// Takes every marked, live entry of `list`, ordered by depth (deepest first for fitters, shallowest
// first for groups; creation order among equals); `list` is left empty for what they mark in turn.
template <class T>
std::vector<Ref<T>> TakeBatch(std::vector<Ref<T>>& list, bool deepestFirst) {
    std::vector<std::pair<int, Ref<T>>> batch;
    batch.reserve(list.size());
    for (auto& ref : list)
        if (T* c = ref.get()) batch.emplace_back(deepestFirst ? -Depth(c) : Depth(c), std::move(ref));
    list.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Ref<T>> out;
    out.reserve(batch.size());
    for (auto& entry : batch) out.push_back(std::move(entry.second));
    return out;
}

// `run` clears the component's mark and answers whether it did any work (it skips one that is off).
// A fit or an arrangement marks others in turn (a fitter the fitters above it, a group the groups of
// its children); each round takes what the one before marked. Sizes settle within the depth of the
// screen; components that keep undoing each other stop here and go on next frame.
constexpr int kMaxRounds = 64;

template <class T, class Run>
bool RunRounds(std::vector<Ref<T>>& pending, bool deepestFirst, const char* what, Run run) {
    bool worked = false;
    for (int round = 0; !pending.empty(); ++round) {
        if (round == kMaxRounds) {
            Debug::LogWarning(fmt::format("UI layout: {} still marked after {} rounds; the rest waits for the next frame", what,
                                          kMaxRounds));
            break;
        }
        for (const Ref<T>& ref : TakeBatch(pending, deepestFirst))
            if (T* c = ref.get()) worked |= run(c);  // absent when an earlier one's work destroyed it
    }
    return worked;
}

}  // namespace

void LayoutGroup::SetDirty() {
    if (dirty_) return;
    dirty_ = true;
    State().groups.emplace_back(this);
}

void LayoutGroup::OnDisable() {
    // A fitter on the node measures its text instead once the group is off.
    MarkFitterDirty(gameObject());
}

void ContentSizeFitter::SetDirty() {
    if (dirty_) return;
    dirty_ = true;
    State().fitters.emplace_back(this);
}

void MarkFitterDirty(GameObject* go) {
    if (!go) return;
    if (auto* f = go->GetComponent<ContentSizeFitter>()) f->SetDirty();
}

void RegisterCanvas(Canvas* canvas) { State().canvases.emplace_back(canvas); }

const LayoutWork& LayoutWorkDone() { return State().work; }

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
    child->set_anchorMin({0, 1});
    child->set_anchorMax({0, 1});
    child->set_sizeDelta(size);
    child->anchoredPosition = {x + size.x * child->pivot().x, -(y + size.y * (1.0f - child->pivot().y))};
}

void LinearLayoutGroup::Arrange() {
    const RectTransform* own = gameObject()->rectTransform();
    if (!own) return;
    auto children = ActiveChildren();
    if (children.empty()) return;
    const Vector2 area{own->rect().width - padding_.left - padding_.right, own->rect().height - padding_.top - padding_.bottom};
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float run = 0.0f;
    for (auto* c : children) {
        sizes.push_back(SizeOf(c));
        run += horizontal_ ? sizes.back().x : sizes.back().y;
    }
    run += spacing_ * static_cast<float>(children.size() - 1);
    float along = horizontal_ ? padding_.left + (area.x - run) * AlignX(childAlignment_)
                              : padding_.top + (area.y - run) * AlignY(childAlignment_);
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        if (horizontal_) {
            float y = padding_.top + (area.y - s.y) * AlignY(childAlignment_);
            Place(children[i], along, y, s);
            along += s.x + spacing_;
        } else {
            float x = padding_.left + (area.x - s.x) * AlignX(childAlignment_);
            Place(children[i], x, along, s);
            along += s.y + spacing_;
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
    if (!children.empty()) run += spacing_ * static_cast<float>(children.size() - 1);
    return horizontal_ ? Vector2{padding_.left + padding_.right + run, padding_.top + padding_.bottom + across}
                       : Vector2{padding_.left + padding_.right + across, padding_.top + padding_.bottom + run};
}

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
    const int n = std::max(count, 1);
    const int k = std::max(constraintCount_, 1);
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = k;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        columns = (n + k - 1) / k;
    } else {
        const RectTransform* own = gameObject()->rectTransform();
        float width = own ? own->rect().width - padding_.left - padding_.right : 0.0f;
        float step = cellSize_.x + spacing_.x;
        columns = step > 0.0f ? static_cast<int>(std::floor((width + spacing_.x + 1e-3f) / step)) : n;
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
    const Vector2 block{static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
                        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    const Vector2 area{own->rect().width - padding_.left - padding_.right, own->rect().height - padding_.top - padding_.bottom};
    const float x0 = padding_.left + (area.x - block.x) * AlignX(childAlignment_);
    const float y0 = padding_.top + (area.y - block.y) * AlignY(childAlignment_);
    for (size_t i = 0; i < children.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(children[i], x0 + static_cast<float>(col) * (cellSize_.x + spacing_.x), y0 + static_cast<float>(row) * (cellSize_.y + spacing_.y),
              cellSize_);
    }
}

Vector2 GridLayoutGroup::PreferredSize() {
    const int n = static_cast<int>(ActiveChildren().size());
    int columns = 1, rows = 1;
    Grid(n, columns, rows);
    if (n == 0) rows = 0;
    const int usedColumns = std::min(columns, n);
    return {padding_.left + padding_.right + static_cast<float>(usedColumns) * cellSize_.x +
                static_cast<float>(std::max(usedColumns - 1, 0)) * spacing_.x,
            padding_.top + padding_.bottom + static_cast<float>(rows) * cellSize_.y + static_cast<float>(std::max(rows - 1, 0)) * spacing_.y};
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
    if (horizontalFit_ != FitMode::Unconstrained && r.width != preferred.x) own->SetSizeWithCurrentAnchors(0, preferred.x);
    // The height of wrapped text depends on the width just set.
    if (verticalFit_ != FitMode::Unconstrained) {
        if (auto* text = gameObject()->GetComponent<Text>(); text && !gameObject()->GetComponent<LayoutGroup>())
            preferred.y = text->preferredHeight();
        if (own->rect().height != preferred.y) own->SetSizeWithCurrentAnchors(1, preferred.y);
    }
}

void LayoutPass(bool force) {
    Pending& st = State();
    std::erase_if(st.canvases, [](const Ref<Canvas>& c) { return !c; });
    for (auto& canvas : st.canvases)
        if (canvas->enabled() && canvas->gameObject()->activeInHierarchy()) canvas->FitToScreen();
    if (force) {
        for (auto* f : FindObjectsOfType<ContentSizeFitter>()) f->SetDirty();
        for (auto* g : FindObjectsOfType<LayoutGroup>()) g->SetDirty();
    }
    if (st.fitters.empty() && st.groups.empty()) return;
    std::vector<int> arranged;
    bool worked = RunRounds(st.fitters, true, "fitters", [&](ContentSizeFitter* f) {
        f->dirty_ = false;
        if (!f->enabled() || !f->gameObject()->activeInHierarchy()) return false;
        st.fitting = f->transform();
        f->Fit();
        st.fitting = nullptr;
        ++st.work.fits;
        return true;
    });
    // Fitters marked while groups arrange fit in the next pass.
    worked |= RunRounds(st.groups, false, "groups", [&](LayoutGroup* g) {
        g->dirty_ = false;
        if (!g->enabled() || !g->gameObject()->activeInHierarchy()) return false;
        st.arranging = g->transform();
        g->Arrange();
        st.arranging = nullptr;
        ++st.work.arranges;
        arranged.push_back(g->gameObject()->GetInstanceID());
        return true;
    });
    if (!worked) return;
    ++st.work.passesWithWork;
    st.work.lastArranged = std::move(arranged);
}

void InstallLayoutPass() {
    static const bool once = [] {
        SetLayoutListener(&OnNodeChanged);
        Frame::Register(Frame::Hook::Layout, "UI.Layout", [] { LayoutPass(); }, 0);
        return true;
    }();
    (void)once;
}

}  // namespace Engine::UI
