/*
 * Tests two components that slide a scroll view's content until an item or page sits in place:
 * UIScrollToMiddle and ScrollRectCenter. The shared fixture builds a view, a content strip and
 * equal items. The tests then drag, click or turn pages, let the slide run out and compare the
 * content's position with the snap positions the component computed. Those positions come from the
 * layout, so items must be laid out before they are read. They run negative for a row and positive
 * for a column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_driver.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "ui/framework/widgets/scroll_rect_center.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"

using namespace Engine;
using Kestrova::UI::Menus::MoveType;
using Kestrova::UI::Menus::ScrollDir;
using Kestrova::UI::Menus::ScrollRectCenter;
using Kestrova::UI::Menus::UIScrollToMiddle;

namespace {

// A scroll view at the canvas centre over a content object anchored at the view's leading edge (left
// for a row, top for a column), holding equal items laid out by a list group.
class ScrollerTest : public UITest::UIFixture {
protected:
    void Build(ScrollDir dir, Vector2 viewSize, int items, Vector2 itemSize, float spacing) {
        const bool vertical = dir == ScrollDir::Vertical;
        view = Node("View", {0, 0}, viewSize);
        // The strip is exactly as long as its items and the gaps between them: five items of 100
        // with gaps of 20 make 5 * 100 + 4 * 20 = 580.
        const float along = (vertical ? itemSize.y : itemSize.x) * items + spacing * (items - 1);
        content = Node("Content", {0, 0}, vertical ? Vector2(itemSize.x, along) : Vector2(along, itemSize.y), view);
        RectTransform* crt = content->rectTransform();
        // Anchors and pivot share one point on the leading edge, so an anchored position of 0
        // means the first item is flush with the start of the view. The snap positions are
        // measured from there.
        crt->set_anchorMin(vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f));
        crt->set_anchorMax(crt->anchorMin());
        crt->set_pivot(crt->anchorMin());
        UI::LinearLayoutGroup* list = vertical ? static_cast<UI::LinearLayoutGroup*>(content->AddComponent<UI::VerticalLayoutGroup>())
                                               : content->AddComponent<UI::HorizontalLayoutGroup>();
        list->set_spacing(spacing);
        // Build appends to itemObjects and does not clear it; a test that replaces the view has to
        // empty the list itself.
        for (int i = 0; i < items; ++i) itemObjects.push_back(Node("Item" + std::to_string(i), {0, 0}, itemSize, content));
        scroll = view->AddComponent<UI::ScrollRect>();
        scroll->set_content(crt);
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        scroll->inertia = false;  // the glide would only add to the slide; the snap is what is tested
    }
    // Gives the content's offset along the scrolling axis, in the same units and sign as
    // ChildrenPos and TargetPos.
    float ContentAt(ScrollDir dir) const {
        return dir == ScrollDir::Vertical ? content->rectTransform()->anchoredPosition.y : content->rectTransform()->anchoredPosition.x;
    }
    // Three seconds are enough for the slides in these tests to end; a position read sooner may be
    // caught halfway.
    void Settle() { TestSupport::Driver::StepSeconds(3.0f); }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    std::vector<GameObject*> itemObjects;
    UI::ScrollRect* scroll = nullptr;
};

class ScrollToMiddleTest : public ScrollerTest {
protected:
    // Five items 100 wide with gaps of 20 in a view one item wide; the owner fills the list, lets it be
    // laid out, then asks for the positions.
    void SetUp() override {
        ScrollerTest::SetUp();
        Build(ScrollDir::Horizontal, {120, 100}, 5, {100, 100}, 20);
        snap = view->AddComponent<UIScrollToMiddle>();
        snap->SetScrollView(scroll);
        // The step lets the layout group place the items. ResetChildPos reads their places, so
        // calling it first would measure items not yet laid out.
        Engine::Step(1 / 60.f);
        snap->ResetChildPos();
    }
    UIScrollToMiddle* snap = nullptr;
};

TEST_F(ScrollToMiddleTest, PositionsStepByItemAndGapTowardNegativeValuesAndClickAgreesWithThem) {
    // The step is one item plus one gap, 100 + 20, and the sign is negative because the content
    // moves left to reveal later items.
    EXPECT_EQ(snap->ChildrenPos(), (std::vector<float>{0, -120, -240, -360, -480}));
    EXPECT_EQ(snap->ShowNum(), 1) << "floor((120 + 20) / (100 + 20))";

    // Click counts from 1, while CurCenterChildIndex counts from 0: Click(3) goes to (3 - 1) *
    // -120 = -240.
    snap->Click(3);
    EXPECT_FLOAT_EQ(snap->TargetPos(), -240.0f) << "the third item's drag position";
    Settle();
    EXPECT_NEAR(ContentAt(ScrollDir::Horizontal), -240.0f, 0.01f);
    EXPECT_FALSE(snap->IsCentering());

    itemObjects[3]->SetActive(false);
    // The positions are a stored list, so hiding an item shows up only after they are computed
    // again.
    snap->ResetChildPos();
    EXPECT_EQ(snap->ChildrenPos(), (std::vector<float>{0, -120, -240, -360})) << "a hidden item has no position";
}

TEST_F(ScrollToMiddleTest, ADragEndsOnTheNearestItemAndTellsTheSetCallbacksInOrder) {
    std::vector<std::string> calls;
    snap->WeaponChoiceMove = [&](int i) { calls.push_back("weapon " + std::to_string(i)); };
    snap->PackagesChoiceMove = [&](int i) { calls.push_back("packages " + std::to_string(i)); };
    snap->DailyTaskChoiceMove = [&](int i) { calls.push_back("daily task " + std::to_string(i)); };

    // About 80 units to the left: nearer to the second item (-120) than to the first.
    UI::Driver::Drag("Canvas/View", {0.9f, 0.5f}, {0.1f, 0.5f});
    // The callbacks run as the drag ends, before the slide has settled, and the two left unset are
    // skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"weapon 1", "packages 1", "daily task 1"}));
    EXPECT_EQ(snap->CurCenterChildIndex(), 1);
    Settle();
    EXPECT_NEAR(ContentAt(ScrollDir::Horizontal), -120.0f, 0.01f);

    snap->UpgradeChoiceMove = [&](int i) { calls.push_back("upgrade " + std::to_string(i)); };
    snap->BulletSkinChoiceMove = [&](int i) { calls.push_back("bullet skin " + std::to_string(i)); };
    calls.clear();
    // A short drag back to the right stays nearest to the second item.
    UI::Driver::Drag("Canvas/View", {0.4f, 0.5f}, {0.6f, 0.5f});
    // The order is fixed by the component and not by when a callback was assigned: upgrade and
    // bullet skin were set last, yet they run second and fourth.
    EXPECT_EQ(calls, (std::vector<std::string>{"weapon 1", "upgrade 1", "packages 1", "bullet skin 1", "daily task 1"}));
    Settle();
    EXPECT_NEAR(ContentAt(ScrollDir::Horizontal), -120.0f, 0.01f);

    view->SetActive(false);
    EXPECT_EQ(snap->CurCenterChildIndex(), 0) << "switched off, it forgets the chosen item";
}

TEST_F(ScrollerTest, AScrollToMiddleOverOneItemHasGapZeroAndOnePosition) {
    // A lone item has no neighbour to measure a gap from, so the spacing of 20 must not count.
    // With it, ShowNum would be floor(270 / 100) = 2 instead of 3.
    Build(ScrollDir::Vertical, {100, 250}, 1, {100, 80}, 20);
    auto* snap = view->AddComponent<UIScrollToMiddle>();
    snap->Dir = ScrollDir::Vertical;
    snap->SetScrollView(scroll);
    Engine::Step(1 / 60.f);
    snap->ResetChildPos();
    EXPECT_EQ(snap->ChildrenPos(), (std::vector<float>{0}));
    EXPECT_EQ(snap->ShowNum(), 3) << "floor(250 / 80) with no gap";
    // The target comes from the item size, (2 - 1) * 80, and not from the list of positions, which
    // holds only 0.
    snap->Click(2);
    EXPECT_FLOAT_EQ(snap->TargetPos(), 80.0f) << "a vertical list runs upward";
}

class ScrollRectCenterTest : public ScrollerTest {
protected:
    // Needs a view from Build or the test itself. Waking the view makes the pager compute its
    // pages, so they can be read as soon as this returns. The callback is attached after waking
    // and counts page reports in pageChanges.
    ScrollRectCenter* Pager(ScrollDir dir, MoveType type, int showNum) {
        // Authored fields are in place before the component wakes and finds its pages.
        view->SetActive(false);
        auto* pager = view->AddComponent<ScrollRectCenter>();
        pager->Setup(dir, type, showNum);
        view->SetActive(true);
        pager->OnSalePageChanged = [this] { ++pageChanges; };
        return pager;
    }
    int pageChanges = 0;
};

TEST_F(ScrollRectCenterTest, NearModeTurnsOnePagePerLongDragAndNeverPastTheEnds) {
    Build(ScrollDir::Horizontal, {100, 100}, 4, {100, 100}, 0);
    ScrollRectCenter* pager = Pager(ScrollDir::Horizontal, MoveType::Near, 1);
    ASSERT_EQ(pager->ChildrenPos(), (std::vector<float>{0, -100, -200, -300}));

    struct Case {
        float from, to;  // along the view's width
        int page;
        const char* why;
    };
    // The cases form one sequence, each starting on the page where the last one ended. The view is
    // 100 wide, so a drag from 0.9 to 0.1 covers 80 units and one from 0.7 to 0.4 covers 30.
    const Case cases[] = {
        {0.7f, 0.4f, 0, "30 units to the left slides back"},
        {0.9f, 0.1f, 1, "80 units to the left turns one page"},
        {0.9f, 0.1f, 2, "and one more"},
        {0.9f, 0.1f, 3, "to the last page"},
        {0.9f, 0.1f, 3, "not past the last page"},
        {0.3f, 0.6f, 3, "30 units to the right slides back"},
        {0.1f, 0.9f, 2, "80 units to the right turns back one page"},
    };
    int drags = 0;
    for (const Case& c : cases) {
        UI::Driver::Drag("Canvas/View", {c.from, 0.5f}, {c.to, 0.5f});
        ++drags;
        Settle();
        EXPECT_EQ(pager->CurCenterChildIndex(), c.page) << c.why;
        EXPECT_NEAR(ContentAt(ScrollDir::Horizontal), -100.0f * c.page, 0.01f) << c.why;
    }
    // The count includes the drags that slid back or hit an end, so a report does not mean that
    // the page differs.
    EXPECT_EQ(pageChanges, drags) << "the owner hears of every drag";

    // The drags ended on page 2, so two of these calls reach page 0 and the third already meets
    // the end.
    for (int i = 0; i < 3; ++i) pager->TurnLeft();
    EXPECT_EQ(pager->CurCenterChildIndex(), 0);
    pager->TurnLeft();
    EXPECT_EQ(pager->CurCenterChildIndex(), 0) << "the left arrow does nothing on the first page";
    EXPECT_FLOAT_EQ(pager->TargetPos(), 0.0f);
    pager->SetTargetIndex(3);
    pager->TurnRight();
    EXPECT_EQ(pager->CurCenterChildIndex(), 3) << "the right arrow does nothing on the last page";
    EXPECT_FLOAT_EQ(pager->TargetPos(), -300.0f);
    // Valid indexes here are 0 to 3. One outside leaves the page as it was and is not clamped;
    // clamping would turn -1 into page 0.
    pager->SetTargetIndex(4);
    pager->SetTargetIndex(-1);
    EXPECT_EQ(pager->CurCenterChildIndex(), 3) << "indexes outside the pages are ignored";
    EXPECT_EQ(pager->CurCenterChildItem(), itemObjects[3]);
}

TEST_F(ScrollRectCenterTest, AVerticalListInNearModeAdvancesOnAnUpwardDrag) {
    Build(ScrollDir::Vertical, {100, 100}, 3, {100, 100}, 10);
    ScrollRectCenter* pager = Pager(ScrollDir::Vertical, MoveType::Near, 1);
    // The step is 100 + 10, positive because a column's content moves up to reveal later items.
    ASSERT_EQ(pager->ChildrenPos(), (std::vector<float>{0, 110, 220}));
    UI::Driver::Drag("Canvas/View", {0.5f, 0.1f}, {0.5f, 0.9f});
    Settle();
    EXPECT_EQ(pager->CurCenterChildIndex(), 1);
    EXPECT_NEAR(ContentAt(ScrollDir::Vertical), 110.0f, 0.01f);
    UI::Driver::Drag("Canvas/View", {0.5f, 0.9f}, {0.5f, 0.1f});
    Settle();
    EXPECT_EQ(pager->CurCenterChildIndex(), 0) << "a downward drag goes back";
}

TEST_F(ScrollRectCenterTest, CloseModeSnapsToTheNearestPageWhenLetGo) {
    Build(ScrollDir::Horizontal, {100, 100}, 4, {100, 100}, 0);
    ScrollRectCenter* pager = Pager(ScrollDir::Horizontal, MoveType::Close, 1);
    UI::Driver::Drag("Canvas/View", {0.9f, 0.5f}, {0.1f, 0.5f});
    // Letting go near -80 is closer to -100 than to 0, so page 1 is chosen at once; the content
    // arrives there only after the slide.
    EXPECT_EQ(pager->CurCenterChildIndex(), 1);
    Settle();
    EXPECT_NEAR(ContentAt(ScrollDir::Horizontal), -100.0f, 0.01f);
    // The drag moves the content 20 units, from -100 to about -80, still nearer to page 1.
    UI::Driver::Drag("Canvas/View", {0.4f, 0.5f}, {0.6f, 0.5f});
    Settle();
    EXPECT_EQ(pager->CurCenterChildIndex(), 1) << "a short drag lets it settle back";
    EXPECT_EQ(pageChanges, 2);

    view->SetActive(false);
    view->SetActive(true);
    // Page 0 is reached by a slide and not a jump, so it needs time before the position is
    // checked.
    Settle();
    EXPECT_EQ(pager->CurCenterChildIndex(), 0) << "switched off and on, it slides back to page 0";
    EXPECT_NEAR(ContentAt(ScrollDir::Horizontal), 0.0f, 0.01f);
}

TEST_F(ScrollRectCenterTest, PagesFollowTheLayoutAndTheViewSize) {
    // A row of fewer items than fit in the view has only page 0.
    Build(ScrollDir::Horizontal, {300, 100}, 2, {100, 100}, 0);
    // Two items in a view meant for three leave nothing to scroll to, so the only position is the
    // start.
    EXPECT_EQ(Pager(ScrollDir::Horizontal, MoveType::Close, 3)->ChildrenPos(), (std::vector<float>{0}));
    Engine::DestroyImmediate(view);
    // The items went away with the view, so the pointers kept here are no longer valid.
    itemObjects.clear();

    // A grid showing one item at a time takes the view's size for its cells, so each page is one cell.
    view = Node("Grid", {0, 0}, {200, 150});
    content = Node("Cells", {0, 0}, {600, 150}, view);
    auto* grid = content->AddComponent<UI::GridLayoutGroup>();
    grid->set_spacing({10, 10});
    grid->set_constraint(UI::GridConstraint::FixedRowCount);
    grid->set_constraintCount(1);
    // The 50 x 50 size is replaced by the grid's cell size, which the pager sets to the view's 200
    // x 150 as it wakes.
    for (int i = 0; i < 3; ++i) Node("Cell" + std::to_string(i), {0, 0}, {50, 50}, content);
    view->AddComponent<UI::ScrollRect>()->set_content(content->rectTransform());
    ScrollRectCenter* pager = Pager(ScrollDir::Horizontal, MoveType::Close, 1);
    EXPECT_EQ(grid->cellSize(), Vector2(200, 150));
    EXPECT_EQ(pager->ShowNum(), 1);
    // One page is a cell plus its spacing, 200 + 10 = 210.
    EXPECT_EQ(pager->ChildrenPos(), (std::vector<float>{0, -210, -420}));
}

TEST_F(ScrollRectCenterTest, AMissingLayoutOrAMismatchedOneIsLoggedAndLeavesPageZero) {
    Build(ScrollDir::Horizontal, {100, 100}, 3, {100, 100}, 0);
    // The expected message is registered first, because the pager logs it while waking inside
    // Pager.
    TestSupport::ExpectError("does not match the scroll direction");
    EXPECT_EQ(Pager(ScrollDir::Vertical, MoveType::Close, 1)->ChildrenPos(), (std::vector<float>{0}))
        << "a row cannot page vertically";

    Engine::DestroyImmediate(content->GetComponent<UI::HorizontalLayoutGroup>());
    TestSupport::ExpectError("no layout group");
    // Without a layout group no position is computed, so the list is empty, unlike the mismatched
    // layout above, which still yields the single position 0.
    EXPECT_TRUE(Pager(ScrollDir::Horizontal, MoveType::Close, 1)->ChildrenPos().empty());

    GameObject* bare = Node("Bare", {0, 0}, {100, 100});
    TestSupport::ExpectError("no scroll view");
    // The object is already active, so the component wakes and logs during AddComponent, with no
    // step needed.
    bare->AddComponent<ScrollRectCenter>();
}

}  // namespace
