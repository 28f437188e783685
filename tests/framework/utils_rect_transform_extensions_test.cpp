/*
 * Checks the helpers that lay out a rectangle inside its parent: docking presets, the choice of
 * size, sizing by pixels or by a share of the parent, and resetting. The fixture builds a parent
 * and an off-centre child, a helper changes the child, and the resulting anchors, pivot, size and
 * position are compared axis by axis. Expected numbers follow from the parent's 1000 × 500 and the
 * child's starting 200 × 100 at (30, 40). The helper that finds the smallest positive value is
 * also tested alone, without a scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/rect_transform_extensions.hpp"
#include "tests/support/engine_driver.hpp"

namespace Rect = HVFramework::Util::RectTransformExtensions;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using HVFramework::Util::LayoutDock;

namespace {

class RectTransformExtensionsTest : public TestSupport::EngineTest {
protected:
    // A 1000 × 500 parent with a child of 200 × 100 placed off-centre.
    RectTransform* MakeChild() {
        GameObject* parent = GameObject::Create("Canvas", true);
        parent->rectTransform()->set_sizeDelta({1000, 500});
        GameObject* child = GameObject::Create("Panel", true);
        child->transform()->SetParent(parent->transform(), false);
        RectTransform* rect = child->rectTransform();
        rect->set_sizeDelta({200, 100});
        // Neither coordinate is zero, so an offset that was kept can be told from one that was
        // cleared.
        rect->anchoredPosition = {30, 40};
        return rect;
    }
};

// Compares each axis with float tolerance and adds the label, so a failure in a table-driven test
// names the case and property.
void ExpectVector(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

}  // namespace

TEST_F(RectTransformExtensionsTest, DocksSetAnchorsPivotAndOffsets) {
    struct Case {
        LayoutDock dock;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        // The size is relative to the span between the anchors. An axis whose anchors are 0 and 1
        // therefore expects 0, meaning exactly the parent's length, while an axis whose anchors
        // coincide expects the preferred length.
        Vector2 sizeDelta;
        Vector2 anchoredPosition;
    };
    // Preferred size 120 × 60; the starting anchored position (30, 40) is kept where offsets are.
    const std::vector<Case> cases = {
        {LayoutDock::CENTER, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}, {30, 40}},
        {LayoutDock::FOURCORNERS, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
        {LayoutDock::UP, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {120, 60}, {30, 40}},
        {LayoutDock::BOTTOMLEFT, {0, 0}, {0, 0}, {0, 0}, {120, 60}, {30, 40}},
        {LayoutDock::UPRIGHT, {1, 1}, {1, 1}, {1, 1}, {120, 60}, {30, 40}},
        // keep y: x offsets become 0 (stretched across), the y offsets stay
        {LayoutDock::HORIZONTALUP, {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 40}},
        {LayoutDock::HORIZONTALCENTER, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 60}, {0, 40}},
        {LayoutDock::HORIZONTALBOTTOM, {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 40}},
        // keep x: y offsets become 0 (stretched down), the x offsets stay
        {LayoutDock::VERTICALRIGHT, {1, 0}, {1, 1}, {1, 0.5f}, {120, 0}, {30, 0}},
        {LayoutDock::VERTICALCENTER, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {120, 0}, {30, 0}},
        {LayoutDock::VERTICALLEFT, {0, 0}, {0, 1}, {0, 0.5f}, {120, 0}, {30, 0}},
    };
    for (const auto& c : cases) {
        // A new child for each case, because docking keeps some of the old position and a reused
        // one would carry over the previous case's values.
        RectTransform* rect = MakeChild();
        // The inner braces give the preferred size first and the screen size second.
        Rect::SetLayoutDock(rect, c.dock, {{120, 60}, {1920, 1080}});
        std::string what = "dock " + std::to_string(static_cast<int>(c.dock));
        ExpectVector(rect->anchorMin(), c.anchorMin, what + " anchorMin");
        ExpectVector(rect->anchorMax(), c.anchorMax, what + " anchorMax");
        ExpectVector(rect->pivot(), c.pivot, what + " pivot");
        ExpectVector(rect->sizeDelta(), c.sizeDelta, what + " sizeDelta");
        ExpectVector(rect->anchoredPosition, c.anchoredPosition, what + " anchoredPosition");
    }
}

TEST_F(RectTransformExtensionsTest, FourCornersStretchesOverTheParentWhateverTheSize) {
    RectTransform* rect = MakeChild();
    // The preferred size is zero here, and the result must not depend on it.
    Rect::SetLayoutDock(rect, LayoutDock::FOURCORNERS, {{0, 0}, {1920, 1080}});
    ExpectVector(rect->offsetMin(), {0, 0}, "offsetMin");
    ExpectVector(rect->offsetMax(), {0, 0}, "offsetMax");
    // The width is the anchor span times the parent's width plus the size delta: 1 × 1000 + 0. The
    // height follows in the same way from 500.
    EXPECT_FLOAT_EQ(rect->rect().width, 1000);
    EXPECT_FLOAT_EQ(rect->rect().height, 500);
}

TEST_F(RectTransformExtensionsTest, SizeComesFromPreferredThenSmallestPositiveOfScreenAndCurrent) {
    struct Case {
        Vector2 preferred;
        Vector2 screen;
        Vector2 sizeDelta;
    };
    // The axes are decided separately. With preferred {0, 60}, the height takes 60 and the width
    // falls back to the smaller of 1920 and 200. Zero or negative screen lengths are passed over,
    // which leaves the current size.
    const std::vector<Case> cases = {
        {{120, 60}, {1920, 1080}, {120, 60}},
        {{0, 60}, {1920, 1080}, {200, 60}},   // current width 200 is smaller than the screen
        {{0, 0}, {150, 80}, {150, 80}},       // the screen is smaller
        {{0, 0}, {0, 0}, {200, 100}},         // no screen size: the current size
        {{0, 0}, {-5, 0}, {200, 100}},
    };
    for (const auto& c : cases) {
        RectTransform* rect = MakeChild();
        Rect::SetLayoutDock(rect, LayoutDock::CENTER, {c.preferred, c.screen});
        ExpectVector(rect->sizeDelta(), c.sizeDelta, "size");
    }

    // Nothing positive to take: 0, not a failure.
    RectTransform* empty = MakeChild();
    // Removes the last positive candidate; otherwise the current 200 × 100 would be chosen.
    empty->set_sizeDelta({0, 0});
    Rect::SetLayoutDock(empty, LayoutDock::CENTER, {{0, 0}, {0, 0}});
    ExpectVector(empty->sizeDelta(), {0, 0}, "empty");
}

TEST_F(RectTransformExtensionsTest, AnUnknownDockOnlySetsTheSize) {
    RectTransform* rect = MakeChild();
    // These anchors match none of the docks in the table above, so a preset applied by mistake
    // would show.
    rect->set_anchorMin({0.1f, 0.2f});
    Rect::SetLayoutDock(rect, static_cast<LayoutDock>(16), {{120, 60}, {1920, 1080}});
    ExpectVector(rect->sizeDelta(), {120, 60}, "size");
    ExpectVector(rect->anchorMin(), {0.1f, 0.2f}, "anchorMin");
    // A value below the enum's range must be handled like one above it, leaving the anchors alone.
    Rect::SetLayoutDock(rect, static_cast<LayoutDock>(-1), {{10, 10}, {1920, 1080}});
    ExpectVector(rect->anchorMin(), {0.1f, 0.2f}, "anchorMin");
}

TEST_F(RectTransformExtensionsTest, SizingResettingAndCentringOnAFraction) {
    RectTransform* rect = MakeChild();
    Rect::SetSizeDeltaInPixels(rect, 64, 32);
    ExpectVector(rect->sizeDelta(), {64, 32}, "pixels");

    // The rates become anchors spread evenly around 0.5. A rate of 0.5 gives 0.5 ± 0.25, so 0.25
    // to 0.75, and a rate of 0.2 gives 0.4 to 0.6.
    Rect::SetSizeDeltaInParentRate(rect, 0.5f, 0.2f);
    ExpectVector(rect->anchorMin(), {0.25f, 0.4f}, "anchorMin");
    ExpectVector(rect->anchorMax(), {0.75f, 0.6f}, "anchorMax");
    // Exactly 0.5 × 1000 and 0.2 × 500, so the 64 × 32 pixels set before must not be added on top.
    EXPECT_FLOAT_EQ(rect->rect().width, 500);
    EXPECT_FLOAT_EQ(rect->rect().height, 100);
    ExpectVector(rect->anchoredPosition, {0, 0}, "centred");

    // Position and scale are moved off their defaults first, so that the reset has something to
    // undo.
    rect->set_localPosition({1, 2, 3});
    rect->set_localScale({2, 2, 2});
    Rect::ResetTransform(rect);
    EXPECT_EQ(rect->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(rect->localScale(), Engine::Vector3::one());
}

TEST(RectTransformMinNonZero, SmallestPositiveValueOrAnError) {
    // 0 and -1 are skipped, then 2.5 wins over 3.5.
    EXPECT_FLOAT_EQ(Rect::MinNonZero({0.0f, 3.5f, -1.0f, 2.5f}), 2.5f);
    EXPECT_EQ(Rect::MinNonZero({7, 0, 3}), 3);
    // Called directly, the helper throws when nothing is positive, whereas docking in the same
    // situation yields a size of 0.
    EXPECT_THROW(Rect::MinNonZero({0.0f, -2.0f}), std::invalid_argument);
    // Bare empty braces carry no element type, so the list's type is spelled out.
    EXPECT_THROW(Rect::MinNonZero(std::initializer_list<int>{}), std::invalid_argument);
}
