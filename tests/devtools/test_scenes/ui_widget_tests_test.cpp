// The developer scenes' widget checks: the scroll view's pinned marker, the pivot check and the layout
// demo's sums, on a 1280 x 720 canvas built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/test_scenes/layout_group_demo.hpp"
#include "devtools/test_scenes/scroll_view_test.hpp"
#include "devtools/test_scenes/ui_pivot_test.hpp"
#include "devtools/test_scenes/vector_text.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_driver.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using Engine::GameObject;
using Engine::Vector2;

// The plain log lines written since the capture began, in order.
std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    // Keeps plain log entries and drops the other types, so the exact comparisons below look at
    // nothing but what the demo components print.
    for (const auto& e : TestSupport::LogCapture::Get().entries())
        if (e.type == Engine::LogType::Log) lines.push_back(e.message);
    return lines;
}

// Puts a ScrollViewTest on an element inside a scroll view and gives it a marker to pin. The
// content is 1200 tall in a 300 tall view, which leaves 900 units to scroll.
class ScrollViewTestTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A 400 x 300 view in the middle of the screen (y 210 to 510) over 1200 units of content.
        view = Node("View", {0, 0}, {400, 300});
        content = Node("Content", {0, 0}, {400, 1200}, view);
        Engine::RectTransform* crt = content->rectTransform();
        // With anchors and pivot on the content's top centre, anchoredPosition.y is the distance
        // scrolled: 0 shows the top, 900 the bottom.
        crt->set_anchorMin({0.5f, 1});
        crt->set_anchorMax({0.5f, 1});
        crt->set_pivot({0.5f, 1});
        scroll = view->AddComponent<Engine::UI::ScrollRect>();
        scroll->set_content(crt);
        scroll->horizontal = false;
        // Without inertia the content rests where a drag or a set position leaves it.
        scroll->inertia = false;
        // The element's top (its pivot) 600 units below the content's top.
        item = Node("Item", {0, -600}, {400, 60}, content);
        // The same top-centre anchoring makes the item's y a plain distance below the content's
        // top, so its screen y is 510 - 600 + the scroll offset.
        item->rectTransform()->set_anchorMin({0.5f, 1});
        item->rectTransform()->set_anchorMax({0.5f, 1});
        item->rectTransform()->set_pivot({0.5f, 1});
        // The offset of 40, 40 is deliberately not zero: pinning has to clear it, and the test
        // below checks that it does.
        marker = Node("Marker", {40, 40}, {400, 60}, view);
        marker->SetActive(false);
        pinned = item->AddComponent<ScrollViewTest>();
        pinned->scrollRect = scroll;
        pinned->marker = marker->rectTransform();
        // Components added after creation need their OnEnable subscription: re-enable.
        pinned->set_enabled(false);
        pinned->set_enabled(true);
        // The first layout pass gives the root canvas the screen's size.
        Engine::Step(1 / 60.f);
    }
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    GameObject* item = nullptr;
    GameObject* marker = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
    ScrollViewTest* pinned = nullptr;
};

TEST_F(ScrollViewTestTest, TheMarkerIsPinnedBelowOrAboveTheViewportAndHiddenWhileTheElementIsInside) {
    struct Case {
        float normalizedY;  // 1 shows the content's top
        const char* where;
        bool shown;
        Vector2 corner;
    };
    // Content offset 0, 450, 900: the element's pivot at screen y -90, 360, 810.
    const Case cases[] = {
        {0.5f, "inside", false, {}},
        {1.0f, "below the bottom edge", true, {0, 0}},
        {0.0f, "above the top edge", true, {0, 1}},
        {0.5f, "inside again", false, {}},
    };
    // The order of the cases matters because they share one marker. Each moves the content away
    // from where the last one left it, and the final case starts with the marker shown, so it
    // proves that the marker is hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Cleared before the scroll, so the comparison covers this one move: exactly one OnScroll,
        // whether or not the marker is shown.
        TestSupport::LogCapture::Get().Clear();
        scroll->set_normalizedPosition({0, c.normalizedY});
        EXPECT_EQ(LogLines(), std::vector<std::string>{"OnScroll"});
        EXPECT_EQ(marker->activeSelf(), c.shown);
        // The corner in a hidden case is only a filler, so the placement is not checked there.
        if (!c.shown) continue;
        Engine::RectTransform* m = marker->rectTransform();
        // Pivot and both anchors on the same corner with a zero position lay the marker's own
        // corner on the view's corner. For {0, 1} that is top left on top left, which keeps the
        // marker inside the view.
        EXPECT_EQ(m->pivot(), c.corner);
        EXPECT_EQ(m->anchorMin(), c.corner);
        EXPECT_EQ(m->anchorMax(), c.corner);
        EXPECT_EQ(m->anchoredPosition, Vector2(0, 0));
    }
}

TEST_F(ScrollViewTestTest, ADragOnTheElementIsLoggedAndStillScrollsTheView) {
    // Halfway down, the item covers screen y 300 to 360, inside the view's 210 to 510, and the
    // content can still move 450 units either way.
    scroll->set_normalizedPosition({0, 0.5f});
    const float before = content->rectTransform()->anchoredPosition.y;
    TestSupport::LogCapture::Get().Clear();
    // The drag starts on the item, whose component handles the drag events itself. The scroll view
    // above it must receive them too, or the content would stay still.
    ASSERT_TRUE(Engine::UI::Driver::Drag("Canvas/View/Content/Item", {0.5f, 0.2f}, {0.5f, 0.8f}, 3));
    EXPECT_GT(content->rectTransform()->anchoredPosition.y, before) << "the view followed the finger up";

    std::vector<std::string> drags;
    // Scroll lines may fall between the drag lines, so they are taken out before the order of the
    // drag lines is checked.
    for (const std::string& line : LogLines())
        if (line != "OnScroll") drags.push_back(line);
    // At least a begin, one move and an end; front() and back() below also need a list that is not
    // empty.
    ASSERT_GE(drags.size(), 3u);
    EXPECT_EQ(drags.front(), "OnBeginDrag");
    EXPECT_EQ(drags.back(), "OnEndDrag");
    // Looks at everything between the first and last line. rfind with position 0 matches only at
    // the start of the text, so the logged coordinates are left open.
    for (size_t i = 1; i + 1 < drags.size(); ++i) EXPECT_EQ(drags[i].rfind("OnDrag:(", 0), 0u) << drags[i];
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OnScroll"), lines.end());
}

class UIPivotTestTest : public UITest::UIFixture {};

TEST_F(UIPivotTestTest, KeyXCentresThePivotOnTheReferencePlusOffsetAndPullsAFarLeftEdgeBack) {
    struct Case {
        const char* what;
        Vector2 reference;
        Vector2 offset;
        float width;
        Vector2 pivot;
    };
    // Canvas 1280 wide: an edge more than 640 left of the middle moves the pivot.
    Engine::Step(1 / 60.f);  // the canvas takes the screen's size
    // The pivot moves just enough to bring the left edge back to -640. In the second case it
    // becomes -0.2, and -700 + 0.2 x 300 = -640. In the third the edge is at -540 - 100 = -640
    // already, so the pivot stays centred.
    const Case cases[] = {
        // position -300: left offset -300 - 150 = -450, within half the canvas.
        {"within", {-100, 0}, {-200, 0}, 300, {0.5f, 0.5f}},
        // position -700: left offset -850; 0.5 + (640 - 850) / 300 = -0.2.
        {"beyond", {-500, 20}, {-200, 5}, 300, {-0.2f, 0.5f}},
        // exactly at -640 stays.
        {"at the limit", {-440, 0}, {-100, 0}, 200, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The nodes of earlier cases stay in the scene, so each name carries its case.
        GameObject* reference = Node(std::string("Reference ") + c.what, c.reference, {50, 50});
        GameObject* node = Node(std::string("Pivot ") + c.what, {0, 0}, {c.width, 100});
        // Starts off centre on both axes, so a centred result can only come from KeyX.
        node->rectTransform()->set_pivot({0, 1});
        auto* check = node->AddComponent<UIPivotTest>();
        check->reference = reference->rectTransform();
        check->offset = c.offset;
        TestSupport::LogCapture::Get().Clear();
        check->KeyX();
        EXPECT_EQ(node->rectTransform()->anchoredPosition, c.reference + c.offset);
        // A small tolerance, because -0.2 is the result of a float division and is not exact.
        EXPECT_NEAR(node->rectTransform()->pivot().x, c.pivot.x, 1e-5f);
        EXPECT_FLOAT_EQ(node->rectTransform()->pivot().y, c.pivot.y);
        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 1u);
        const Vector2 position = c.reference + c.offset;
        // The logged offsets are those of the centred pivot, before any pull back. For the second
        // case offsetMin.x is -700 - 150 = -850, while the pivot of -0.2 would give -640, so
        // logging after the shift would fail here.
        const std::string expected = "anchorMin:(0.50, 0.50) anchorMax:(0.50, 0.50) anchoredPosition:" +
                                     DevTools::VectorText(position) + " offsetMin:" +
                                     DevTools::VectorText({position.x - c.width / 2, position.y - 50}) + " offsetMax:" +
                                     DevTools::VectorText({position.x + c.width / 2, position.y + 50});
        EXPECT_EQ(lines[0], expected);
    }
}

TEST_F(UIPivotTestTest, TheKeysAreOperationsAScenesButtonOrMessageCallsByName) {
    Engine::Step(1 / 60.f);
    GameObject* node = Node("Pivot", {0, 0}, {200, 100});
    node->rectTransform()->set_pivot({0, 0});
    node->AddComponent<UIPivotTest>()->offset = {10, 20};
    // The method is found by its text name, so renaming KeyX would still compile and show up only
    // in the checks below.
    node->SendMessage("KeyX");
    EXPECT_EQ(node->rectTransform()->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(node->rectTransform()->anchoredPosition, Vector2(10, 20)) << "no reference: the offset alone";

    GameObject* demo = Node("Demo", {0, 0}, {400, 10}, nullptr, false);
    demo->AddComponent<Engine::UI::VerticalLayoutGroup>();
    demo->AddComponent<LayoutGroupDemo>();
    // The child's own height of 70 must not count: KeyC adds up the heights one level further
    // down, where there is nothing, so the demo shrinks from 10 to 0.
    Node("Empty", {0, 0}, {400, 70}, demo, false);
    for (const char* key : {"KeyH", "KeyV", "KeyC"}) demo->SendMessage(key);
    EXPECT_FLOAT_EQ(demo->rectTransform()->rect().height, 0.0f) << "C summed a child without children";
}

class LayoutGroupDemoTest : public UITest::UIFixture {};

// Rows gives 40 + 60 = 100 and Grid 120 + 120 = 240, together 340. The inactive row of 500 is left
// out of its sum, and the inactive child gets neither a log line nor a share in the total.
TEST_F(LayoutGroupDemoTest, KeyCSumsTheActiveGrandchildrenSpreadsGridSpacingAndLogsEachHeightAndTheTotal) {
    GameObject* demo = Node("Demo", {0, 0}, {400, 10}, nullptr, false);
    demo->AddComponent<Engine::UI::VerticalLayoutGroup>();
    auto* c = demo->AddComponent<LayoutGroupDemo>();

    GameObject* rows = Node("Rows", {0, 0}, {400, 0}, demo, false);
    Node("Row1", {0, 0}, {400, 40}, rows, false);
    Node("Row2", {0, 0}, {400, 60}, rows, false);
    Node("HiddenRow", {0, 0}, {400, 500}, rows, false)->SetActive(false);

    // 430 units of room (padding 10 and 0 aside: 420) hold three cells of 120; 60 left over in 2 gaps.
    GameObject* gridObject = Node("Grid", {0, 0}, {430, 0}, demo, false);
    auto* grid = gridObject->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->set_cellSize({120, 120});
    grid->set_spacing({5, 7});
    grid->set_padding({10, 0, 0, 0});
    Node("Cell1", {0, 0}, {120, 120}, gridObject, false);
    // Two cells although three fit: the spacing follows from the room in the grid, not from the
    // number of children. Both would fit in one row, yet their heights are added, and the row
    // spacing of 7 is not.
    Node("Cell2", {0, 0}, {120, 120}, gridObject, false);

    Node("HiddenChild", {0, 0}, {400, 30}, demo, false)->SetActive(false);

    TestSupport::LogCapture::Get().Clear();
    c->KeyC();
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"100", "240", "total:340"}));
    EXPECT_FLOAT_EQ(rows->rectTransform()->rect().height, 100.0f);
    EXPECT_FLOAT_EQ(gridObject->rectTransform()->rect().height, 240.0f);
    EXPECT_FLOAT_EQ(demo->rectTransform()->rect().height, 340.0f);
    EXPECT_FLOAT_EQ(grid->spacing().x, 30.0f);
    EXPECT_FLOAT_EQ(grid->spacing().y, 7.0f) << "only the row spacing is spread";
}

TEST_F(LayoutGroupDemoTest, SpreadSpacingLeavesNoGapWithOneCellOrNone) {
    struct Case {
        float width, cell, spacing;
    };
    // 420 holds three cells of 120, and the 60 left over go into two gaps of 30. 360 is filled
    // exactly. 200 holds one cell and 100 none, so there is no gap to divide by, and a cell size
    // of 0 must not be divided by either.
    const Case cases[] = {{420, 120, 30}, {360, 120, 0}, {100, 120, 0}, {200, 120, 0}, {500, 0, 0}, {0, 120, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LayoutGroupDemo::SpreadSpacing(c.width, c.cell), c.spacing) << c.width << " / " << c.cell;
}

TEST_F(LayoutGroupDemoTest, KeysHAndVLayTheGroupOutNow) {
    GameObject* demo = Node("Demo", {0, 0}, {400, 300}, nullptr, false);
    auto* group = demo->AddComponent<Engine::UI::VerticalLayoutGroup>();
    auto* c = demo->AddComponent<LayoutGroupDemo>();
    // The frame runs before the children exist, so it cannot be what arranges them.
    Engine::Step(1 / 60.f);
    GameObject* first = Node("First", {0, 0}, {400, 50}, demo, false);
    GameObject* second = Node("Second", {0, 0}, {400, 50}, demo, false);
    group->set_spacing(10);
    for (auto key : {&LayoutGroupDemo::KeyH, &LayoutGroupDemo::KeyV}) {
        // Both children go back to one shared spot before each key, so a difference between them
        // proves that this key did the layout.
        first->rectTransform()->anchoredPosition = {77, 77};
        second->rectTransform()->anchoredPosition = {77, 77};
        (c->*key)();
        EXPECT_NE(first->rectTransform()->anchoredPosition, second->rectTransform()->anchoredPosition)
            << "arranged at once, without a frame";
        // One child's height of 50 plus the spacing of 10; the first child is the higher one.
        EXPECT_NEAR(first->rectTransform()->anchoredPosition.y - second->rectTransform()->anchoredPosition.y, 60.0f, 1e-3f);
    }
}

}  // namespace
