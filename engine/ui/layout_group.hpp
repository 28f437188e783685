#pragma once
// Layout groups place the active children of their node; ContentSizeFitter sizes its node to what it
// holds. They are laid out in the frame's Layout phase (before the end of the frame), not when a field
// changes: sizes bottom-up first (fitters, deepest node first), then positions top-down (groups,
// shallowest first). A group is laid out again only when something it reads changed (its fields, its
// size, the number, activity, sizes and pivots of its children): `LayoutPass` keeps a fingerprint of
// those per group; `SetDirty` forces a pass.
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

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions the active children now.
    virtual void Arrange() = 0;
    // The size the group's content asks for, padding included.
    virtual Vector2 PreferredSize() = 0;

    void SetDirty() { fingerprint_ = 0; }
    // Lays out when what the group reads changed since the last time; answers whether it did.
    bool ArrangeIfChanged();
    uint64_t Fingerprint() const;

    void OnEnable() override { SetDirty(); }

    static void Reflect(auto& t) { t.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment); }

protected:
    // Adds the group's own fields to the fingerprint.
    virtual void HashFields(uint64_t& h) const = 0;
    static void Hash(uint64_t& h, float v);
    // Places `child` with its top left corner at (x, y) from the group's top left (y downwards).
    static void Place(RectTransform* child, float x, float y, Vector2 size);
    std::vector<RectTransform*> ActiveChildren() const;

private:
    uint64_t fingerprint_ = 0;
};

// Lays out in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    void Arrange() override;
    Vector2 PreferredSize() override;
    static void Reflect(auto& t) {
        LayoutGroup::Reflect(t);
        t.Field("spacing", &LinearLayoutGroup::spacing);
    }

protected:
    void HashFields(uint64_t& h) const override;
    explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

private:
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
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    Vector2 PreferredSize() override;
    // Columns and rows for `count` children at the group's current width.
    void Grid(int count, int& columns, int& rows) const;

protected:
    void HashFields(uint64_t& h) const override;

public:

    static void Reflect(auto& t) {
        LayoutGroup::Reflect(t);
        t.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("constraint", &GridLayoutGroup::constraint)
            .Field("constraintCount", &GridLayoutGroup::constraintCount);
    }
};

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Behaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // Sets the node's size from the layout group or text on it.
    void Fit();
    static void Reflect(auto& t) {
        t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
    }
};

// The layout phase: fitters bottom-up, then groups top-down. `force` lays out every group whatever its
// fingerprint says (the naive way, for comparison).
void LayoutPass(bool force = false);
// Registers the pass in the Layout hook ("Layout:UI.Layout"); once.
void InstallLayoutPass();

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
