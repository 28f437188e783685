#pragma once
// Layout groups place the active children of their node; ContentSizeFitter sizes its node to what it
// holds. They are laid out in the frame's Layout phase (before the end of the frame), not when a field
// changes: sizes bottom-up first (fitters, deepest node first), then positions top-down (groups,
// shallowest first).
//
// Only what changed is laid out. A group or fitter is marked dirty when one of its inputs changes: the
// node's own rectangle, a child added, removed, moved, activated or deactivated, a child's anchors, pivot
// or size, the component's own settings, its enabling, and for a fitter the preferred size of the text on
// its node. The scene tells the pass of node changes through its layout listener; a frame with nothing
// marked does no layout work. A group placing its children does not mark itself again.
//
// Children are anchored to the group's top left corner; a group reads each child's size from its
// RectTransform (a grid sets it to `cellSize`). Padding is inside the group's rectangle; `spacing` lies
// between neighbours; `childAlignment` (TextAnchor numbering) places the run of children in the space
// left over.
//
// Authored fields: "padding" ([left, right, top, bottom]), "spacing" (a number; [x, y] for the grid),
// "childAlignment"; grid "cellSize", "constraint" (0 Flexible, 1 FixedColumnCount, 2 FixedRowCount),
// "constraintCount"; fitter "horizontalFit", "verticalFit" (0 Unconstrained, 1 MinSize, 2 PreferredSize;
// both sizes are the preferred one here).
#include <cstdint>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/math/vector4.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/text.hpp"

namespace Engine::UI {

// Marks the fitter on `go` (if any) dirty: what it measures on its node changed (text, for one).
void MarkFitterDirty(GameObject* go);

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Behaviour {
public:
    const Padding& padding() const { return padding_; }
    void set_padding(Padding p) { Set(padding_, p); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor a) { Set(childAlignment_, a); }

    // Positions the active children now.
    virtual void Arrange() = 0;
    // The size the group's content asks for, padding included.
    virtual Vector2 PreferredSize() = 0;

    // Lays the group out in the next pass.
    void SetDirty();
    bool IsDirty() const { return dirty_; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("padding", &LayoutGroup::padding_).Field("childAlignment", &LayoutGroup::childAlignment_);
    }

protected:
    // A setting changes the placement and the preferred size a fitter on the node reads.
    template <class V>
    void Set(V& field, const V& value) {
        if (field == value) return;
        field = value;
        SetDirty();
        MarkFitterDirty(gameObject());
    }
    // Places `child` with its top left corner at (x, y) from the group's top left (y downwards).
    static void Place(RectTransform* child, float x, float y, Vector2 size);
    std::vector<RectTransform*> ActiveChildren() const;

    Padding padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    friend void LayoutPass(bool);
    bool dirty_ = false;
};

// Lays out in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void set_spacing(float s) { Set(spacing_, s); }
    void Arrange() override;
    Vector2 PreferredSize() override;
    static void Reflect(auto& t) {
        LayoutGroup::Reflect(t);
        t.Field("spacing", &LinearLayoutGroup::spacing_);
    }

protected:
    explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
    float spacing_ = 0.0f;
    bool horizontal_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cellSize_; }
    void set_cellSize(Vector2 v) { Set(cellSize_, v); }
    Vector2 spacing() const { return spacing_; }
    void set_spacing(Vector2 v) { Set(spacing_, v); }
    GridConstraint constraint() const { return constraint_; }
    void set_constraint(GridConstraint c) { Set(constraint_, c); }
    int constraintCount() const { return constraintCount_; }
    void set_constraintCount(int n) { Set(constraintCount_, n); }

    void Arrange() override;
    Vector2 PreferredSize() override;
    // Columns and rows for `count` children at the group's current width.
    void Grid(int count, int& columns, int& rows) const;

    static void Reflect(auto& t) {
        LayoutGroup::Reflect(t);
        t.Field("cellSize", &GridLayoutGroup::cellSize_)
            .Field("spacing", &GridLayoutGroup::spacing_)
            .Field("constraint", &GridLayoutGroup::constraint_)
            .Field("constraintCount", &GridLayoutGroup::constraintCount_);
    }

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit() const { return horizontalFit_; }
    void set_horizontalFit(FitMode m) { Set(horizontalFit_, m); }
    FitMode verticalFit() const { return verticalFit_; }
    void set_verticalFit(FitMode m) { Set(verticalFit_, m); }

    // Sets the node's size from the layout group or text on it.
    void Fit();
    // Fits the node in the next pass.
    void SetDirty();
    bool IsDirty() const { return dirty_; }

    void OnEnable() override { SetDirty(); }

    static void Reflect(auto& t) {
        t.Field("horizontalFit", &ContentSizeFitter::horizontalFit_).Field("verticalFit", &ContentSizeFitter::verticalFit_);
    }

private:
    friend void LayoutPass(bool);
    void Set(FitMode& field, FitMode value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    bool dirty_ = false;
};

class Canvas;
// Adds a canvas to those the pass fits to the screen each frame (a canvas does so when it wakes).
void RegisterCanvas(Canvas* canvas);

// The layout phase: root canvases take the screen's size, then the dirty fitters bottom-up, then the
// dirty groups top-down. `force` fits and lays out everything whatever is marked (the naive way, for
// comparison).
void LayoutPass(bool force = false);
// Registers the pass in the Layout hook ("Layout:UI.Layout"), and its listener of node changes; once.
void InstallLayoutPass();

// What the layout passes did, since the engine started or was last reset (for tests and benchmarks).
struct LayoutWork {
    int passesWithWork = 0;  // passes that fitted or arranged anything
    int fits = 0;            // fitter runs, all passes
    int arranges = 0;        // group arrangements, all passes
    // The instance ids of the objects whose groups the last pass with work arranged, in order.
    std::vector<int> lastArranged;
};
const LayoutWork& LayoutWorkDone();

}  // namespace Engine::UI

namespace Engine {
template <>
struct FieldIO<UI::GridConstraint> : detail::RangedEnumIO<UI::GridConstraint, 2> {};
template <>
struct FieldIO<UI::FitMode> : detail::RangedEnumIO<UI::FitMode, 2> {};
template <>
struct FieldIO<UI::Padding> {
    static bool Read(const FieldValue& j, UI::Padding& p, FieldContext&, std::string& e) {
        float v[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats(j, v, 4, e)) return false;
        p = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static void Copy(UI::Padding& t, const UI::Padding& s, const RemapFunction&) { t = s; }
};
}  // namespace Engine
