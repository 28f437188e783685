/*
 * Checks that layout work is done only where something changed, and that the result equals a full
 * layout. Tests build a list of rows, step a frame so that it settles, make one change and ask
 * FrameArranged which groups the next frame placed. The counters in UI::LayoutWorkDone tell idle
 * frames from working ones. Placements takes a snapshot of positions and sizes, so an incremental
 * pass can be compared with a forced full one. A settled tree is needed before each change, or
 * leftover work would be counted with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace Engine;

namespace {

// A list (vertical group, sized by a fitter) of rows (horizontal groups, each sized by a fitter) of
// fixed-size buttons: the shape of a long menu screen.
class LayoutDirtyTest : public UITest::UIFixture {
public:
    using UIFixture::Node;
    // Appends to the member rows without clearing it, so a caller that builds twice must destroy
    // and clear the old ones first. The 10 x 10 given to list and rows is replaced by their
    // fitters: a row of 3 buttons becomes 3 x 48 + 2 x 2 = 148 wide and 30 high.
    void BuildList(int rows, int columns) {
        list = Node("List", {0, 0}, {10, 10}, nullptr, false);
        auto* v = list->AddComponent<UI::VerticalLayoutGroup>();
        v->set_spacing(2);
        v->set_padding({4, 4, 4, 4});
        Fit(list);
        for (int r = 0; r < rows; ++r) {
            GameObject* row = Node(Named("Row", r), {0, 0}, {10, 10}, list, false);
            row->AddComponent<UI::HorizontalLayoutGroup>()->set_spacing(2);
            Fit(row);
            for (int c = 0; c < columns; ++c) Node(Named("B", c), {0, 0}, {48, 30}, row);
            this->rows.push_back(row);
        }
    }
    static std::string Named(std::string prefix, int index) {
        prefix += std::to_string(index);
        return prefix;
    }
    static void Fit(GameObject* go) {
        auto* fit = go->AddComponent<UI::ContentSizeFitter>();
        fit->set_horizontalFit(UI::FitMode::PreferredSize);
        fit->set_verticalFit(UI::FitMode::PreferredSize);
    }
    static RectTransform* Rect(GameObject* go) { return go->rectTransform(); }

    // Every node's placement under the list, to compare an incremental pass with a full one.
    std::vector<float> Placements() const {
        std::vector<float> out;
        // Held in a std::function so that the lambda can call itself. Parents come before their
        // children, so two snapshots of an unchanged tree line up value by value. Each node needs
        // a RectTransform, as the cast result is used directly.
        std::function<void(const Transform*)> walk = [&](const Transform* t) {
            auto* r = dynamic_cast<const RectTransform*>(t);
            for (float v : {r->anchoredPosition.x, r->anchoredPosition.y, r->sizeDelta().x, r->sizeDelta().y}) out.push_back(v);
            for (const Transform* c : t->children()) walk(c);
        };
        walk(list->transform());
        return out;
    }
    // Runs one frame; answers the ids of the objects whose groups it arranged.
    std::vector<int> FrameArranged() {
        // The counter tells an idle frame from a working one; without it an idle frame would hand
        // back the ids of an earlier pass.
        const int before = UI::LayoutWorkDone().passesWithWork;
        Engine::Step(1 / 60.f);
        if (UI::LayoutWorkDone().passesWithWork == before) return {};
        return UI::LayoutWorkDone().lastArranged;
    }
    static int Id(GameObject* go) { return go->GetInstanceID(); }

    GameObject* list = nullptr;
    // In creation order, which stays the same when a test moves a row among its siblings.
    std::vector<GameObject*> rows;
};

TEST_F(LayoutDirtyTest, AScreenOf500WidgetsWithNoChangeRunsNoLayoutAndOneChangeLaysOutOnlyItsGroupAndTheGroupsItResizes) {
    BuildList(20, 24);  // 20 rows + 480 buttons
    Engine::Step(1 / 60.f);
    // A copy, not a reference, so the later comparisons are against the counts of this first
    // frame.
    const UI::LayoutWork first = UI::LayoutWorkDone();
    EXPECT_EQ(first.arranges, 21) << "the first frame lays out every group once";
    // Width is 8 of padding, 1152 of buttons and 46 of gaps, 1206 in all; height is 8 + 600 + 38 =
    // 646.
    EXPECT_EQ(Rect(list)->sizeDelta(), Vector2(4 + 4 + 24 * 48 + 23 * 2, 4 + 4 + 20 * 30 + 19 * 2));

    for (int i = 0; i < 30; ++i) Engine::Step(1 / 60.f);
    EXPECT_EQ(UI::LayoutWorkDone().passesWithWork, first.passesWithWork) << "nothing changed, nothing laid out";
    EXPECT_EQ(UI::LayoutWorkDone().fits, first.fits);
    EXPECT_EQ(UI::LayoutWorkDone().arranges, first.arranges);

    // One button grows: its row fits and places again, which widens the list, which places its rows;
    // the 19 other rows are left alone.
    Rect(rows[5]->transform()->GetChild(3)->gameObject())->set_sizeDelta({60, 30});
    // The order is part of the check: the list is placed before the row inside it, although the
    // row's new size had to be known first.
    EXPECT_EQ(FrameArranged(), (std::vector<int>{Id(list), Id(rows[5])}));
    EXPECT_FLOAT_EQ(Rect(rows[5])->sizeDelta().x, 24 * 48 + 12 + 23 * 2);
    EXPECT_FLOAT_EQ(Rect(list)->sizeDelta().x, 4 + 4 + 24 * 48 + 12 + 23 * 2);
    EXPECT_EQ(FrameArranged(), std::vector<int>{}) << "and the frame after is idle again";
}

TEST_F(LayoutDirtyTest, EachInputOfAGroupLaysOutWhatItChangesAndMatchesAFullLayout) {
    struct Case {
        const char* what;
        // Takes the fixture by reference to its own class. The helpers and members it uses are
        // public because a test body, which lives in a derived class, could not reach protected
        // ones through such a reference.
        std::function<void(LayoutDirtyTest&)> change;
        // Indexes into {list, row 0, row 1, row 2}.
        std::vector<int> arranged;
    };
    // Index 0 is the list and rows[n] is index n + 1, so {0, 3} means the list and rows[2]. The
    // added button is 40 high and raises its row from 30, so the list has to place its rows again.
    // A button's pivot, or a group switched off and on, leaves the row's size alone, and only that
    // row is arranged.
    const Case cases[] = {
        {"a row deactivated", [](LayoutDirtyTest& t) { t.rows[1]->SetActive(false); }, {0}},
        {"a button added to a row",
         [](LayoutDirtyTest& t) { t.Node("Extra", {0, 0}, {20, 40}, t.rows[2]); }, {0, 3}},
        {"a button deactivated", [](LayoutDirtyTest& t) { t.rows[0]->transform()->GetChild(0)->gameObject()->SetActive(false); },
         {0, 1}},
        {"a row moved first", [](LayoutDirtyTest& t) { t.rows[2]->transform()->SetSiblingIndex(0); }, {0}},
        {"the list's spacing", [](LayoutDirtyTest& t) { t.list->GetComponent<UI::VerticalLayoutGroup>()->set_spacing(9); }, {0}},
        {"a row's pivot (its own rectangle too)", [](LayoutDirtyTest& t) { Rect(t.rows[1])->set_pivot({0, 0}); }, {0, 2}},
        {"a button's pivot", [](LayoutDirtyTest& t) { Rect(t.rows[1]->transform()->GetChild(1)->gameObject())->set_pivot({1, 1}); },
         {2}},
        {"a row's group turned off and on", [](LayoutDirtyTest& t) {
             auto* g = t.rows[0]->GetComponent<UI::HorizontalLayoutGroup>();
             g->set_enabled(false);
             g->set_enabled(true);
         }, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows go before the list, since destroying the list first would take its children along
        // and leave dead pointers here. On the first case both are still empty.
        for (GameObject* row : rows) Engine::DestroyImmediate(row);
        rows.clear();
        if (list) Engine::DestroyImmediate(list);
        BuildList(3, 3);
        Engine::Step(1 / 60.f);
        // A quiet frame here shows that whatever the next one arranges comes from the change
        // alone.
        ASSERT_EQ(FrameArranged(), std::vector<int>{});

        c.change(*this);
        GameObject* nodes[] = {list, rows[0], rows[1], rows[2]};
        std::vector<int> expected;
        for (int i : c.arranged) expected.push_back(Id(nodes[i]));
        EXPECT_EQ(FrameArranged(), expected);
        const std::vector<float> incremental = Placements();
        // Lays out the same tree in full, so a node that the incremental pass failed to move would
        // now differ from the snapshot.
        UI::LayoutPass(true);
        EXPECT_EQ(Placements(), incremental) << "the incremental pass left nothing out of place";
    }
}

TEST_F(LayoutDirtyTest, AFittedTextMeasuresAgainWhenItChangesAndADestroyedChildLeavesItsGroup) {
    BuildList(2, 2);
    GameObject* label = Node("Label", {0, 0}, {10, 10}, list, false);
    auto* text = label->AddComponent<UI::Text>();
    // Without wrapping the preferred width follows the text, so the longer string must give a
    // wider label.
    text->set_wrap(false);
    text->set_fontSize(20);
    text->set_text("ab");
    Fit(label);
    Engine::Step(1 / 60.f);
    const float narrow = Rect(label)->sizeDelta().x;

    text->set_text("abcdef");
    // The label has a fitter but no group of its own, so only the list that places it is reported.
    EXPECT_EQ(FrameArranged(), std::vector<int>{Id(list)});
    EXPECT_GT(Rect(label)->sizeDelta().x, narrow);
    text->set_text("abcdef");
    EXPECT_EQ(FrameArranged(), std::vector<int>{}) << "the same text is no change";

    const float before = Rect(list)->sizeDelta().y;
    Engine::Destroy(rows[0]);
    Engine::Step(1 / 60.f);  // the destroy takes effect at the end of this frame
    EXPECT_EQ(FrameArranged(), std::vector<int>{Id(list)});
    // The lost row takes its height of 30 and one gap of 2 with it.
    EXPECT_FLOAT_EQ(Rect(list)->sizeDelta().y, before - 30 - 2);
}

}  // namespace
