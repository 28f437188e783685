/*
 * Checks the numbers that layout groups, fitters, text measuring and scrolling produce, and how
 * their fields load from JSON. Layout tests build nodes under the fixture's canvas, step a frame
 * and compare anchored positions, where y is negative going down from a group's top. The scroll
 * test drags with the UI driver and then steps time to follow the inertia. The loading tests put
 * descriptions in a MemorySource, announce the errors they expect and then load a template. Many
 * expected values are sums of padding, spacing and child sizes, so changing one size in a set-up
 * shifts several of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_driver.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;

namespace {

using LayoutTest = UITest::UIFixture;

Vector2 Anchored(GameObject* go) { return go->rectTransform()->anchoredPosition; }

TEST_F(LayoutTest, GroupsPlaceActiveChildrenWithPaddingAndSpacing) {
    // Anchored positions are of each child's centre (pivot 0.5) from the group's top left corner.
    GameObject* row = Node("Row", {0, 0}, {500, 100}, nullptr, false);
    auto* h = row->AddComponent<UI::HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, so A starts at x 10 and y 5.
    h->set_padding({10, 20, 5, 15});
    h->set_spacing(8);
    GameObject* a = Node("A", {0, 0}, {100, 40}, row);
    GameObject* hidden = Node("Hidden", {0, 0}, {70, 70}, row);
    GameObject* b = Node("B", {0, 0}, {50, 60}, row);
    GameObject* c = Node("C", {0, 0}, {30, 20}, row);
    // Still a child between A and B, but it takes neither width nor a gap: B starts at 10 + 100 +
    // 8 = 118.
    hidden->SetActive(false);

    GameObject* column = Node("Column", {0, 0}, {300, 400}, nullptr, false);
    auto* v = column->AddComponent<UI::VerticalLayoutGroup>();
    v->set_padding({10, 10, 20, 0});
    v->set_spacing(5);
    // The area is 300 - 20 = 280 wide. D starts at 10 + 90 and E at 10 + 100, so both have their
    // centre at 150.
    v->set_childAlignment(UI::TextAnchor::UpperCenter);
    GameObject* d = Node("D", {0, 0}, {100, 50}, column);
    GameObject* e = Node("E", {0, 0}, {80, 30}, column);

    GameObject* grid = Node("Grid", {0, 0}, {330, 200}, nullptr, false);
    auto* g = grid->AddComponent<UI::GridLayoutGroup>();
    g->set_padding({10, 10, 10, 10});
    // Padding leaves 310, and 3 x 100 + 2 x 5 = 310 fits exactly three columns. The fourth cell
    // opens a second line at y 10 + 50 + 6 = 66, with its centre at 91.
    g->set_cellSize({100, 50});
    g->set_spacing({5, 6});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Node("Cell", {0, 0}, {1, 1}, grid));

    Engine::Step(1 / 60.f);
    struct Case {
        GameObject* go;
        Vector2 anchored;
    };
    const std::vector<Case> cases = {
        {a, {60, -25}},   {b, {143, -35}},  {c, {191, -15}},                   // row: x 10, 118, 176; y 5
        {d, {150, -45}},  {e, {150, -90}},                                      // column, centred across
        {cells[0], {60, -35}}, {cells[2], {270, -35}}, {cells[3], {60, -91}}, {cells[4], {165, -91}},  // 3 columns
    };
    for (const Case& k : cases) EXPECT_EQ(Anchored(k.go), k.anchored) << k.go->name() << " " << Anchored(k.go).x;
    // The grid sets the size of its cells too, replacing the 1 x 1 they were created with.
    EXPECT_EQ(cells[4]->rectTransform()->sizeDelta(), Vector2(100, 50));

    // Right alignment in the row uses the space left over.
    h->set_childAlignment(UI::TextAnchor::MiddleRight);
    // Middle also centres children down the row: A, 40 high in an area of 80, gets 20 above it, so
    // its centre lies at 5 + 20 + 20 = 45.
    Engine::Step(1 / 60.f);
    // run = 100 + 50 + 30 + 2 x 8 = 196; area 470 wide, 80 high: starts at 10 + 274.
    EXPECT_EQ(Anchored(a), Vector2(334, -(5 + 20 + 20)));

    // A group is not laid out again while nothing it reads changed: a child moved by hand stays.
    d->rectTransform()->anchoredPosition = {1, 1};
    Engine::Step(1 / 60.f);
    EXPECT_EQ(Anchored(d), Vector2(1, 1));
    // A change of a child's size lays it out again.
    d->rectTransform()->set_sizeDelta({100, 60});
    Engine::Step(1 / 60.f);
    // D keeps its top at 20, so its centre drops to 20 + 30 = 50, and E follows to 20 + 60 + 5 +
    // 15 = 100.
    EXPECT_EQ(Anchored(d), Vector2(150, -50));
    EXPECT_EQ(Anchored(e), Vector2(150, -100));
}

TEST_F(LayoutTest, FittersSizeNestedGroupsBottomUpBeforeTheyArePlaced) {
    GameObject* list = Node("List", {0, 0}, {300, 10}, nullptr, false);
    auto* v = list->AddComponent<UI::VerticalLayoutGroup>();
    v->set_spacing(10);
    v->set_padding({0, 0, 5, 5});
    // Only the height is fitted; the width stays at the authored 300.
    list->AddComponent<UI::ContentSizeFitter>()->set_verticalFit(UI::FitMode::PreferredSize);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Node("Row", {0, 0}, {10, 10}, list, false);
        row->AddComponent<UI::HorizontalLayoutGroup>()->set_spacing(4);
        auto* fit = row->AddComponent<UI::ContentSizeFitter>();
        fit->set_horizontalFit(UI::FitMode::PreferredSize);
    fit->set_verticalFit(UI::FitMode::PreferredSize);
        // Row i gets i + 1 items of height 30 + 10 x i, so the rows differ in both width and
        // height.
        for (int j = 0; j <= i; ++j) Node("Item", {0, 0}, {20, 30 + 10.f * static_cast<float>(i)}, row);
        rows.push_back(row);
    }
    // One frame has to settle both levels: the list's height counts the fitted rows of 30, 40 and
    // 50, not the 10 each was created with.
    Engine::Step(1 / 60.f);
    EXPECT_EQ(rows[2]->rectTransform()->sizeDelta(), Vector2(68, 50));  // 3 x 20 + 2 x 4
    // 5 + 30 + 10 + 40 + 10 + 50 + 5
    EXPECT_FLOAT_EQ(list->rectTransform()->sizeDelta().y, 150.0f);
    // Row 1 is 2 x 20 + 4 = 44 wide, which puts its centre at x 22.
    EXPECT_EQ(Anchored(rows[1]), Vector2(22, -(5 + 30 + 10 + 20)));

    // Text measures with its fixed glyph table; a fitter takes that size.
    GameObject* label = Node("Label", {0, 0}, {100, 20}, nullptr, false);
    auto* text = label->AddComponent<UI::Text>();
    text->set_fontSize(20);
    text->set_text("Hi all");  // H 0.7, i 0.3, space 0.3, a 0.55, l 0.3, l 0.3
    // The glyph widths add up to 2.45, and 2.45 x 20 = 49.
    EXPECT_NEAR(text->preferredWidth(), 49.0f, 1e-4f);
    EXPECT_NEAR(text->preferredHeight(), 23.0f, 1e-4f);
    // Twice 49 plus a space of 0.3 x 20 = 6 makes the 104.
    text->set_text("Hi all Hi all");  // 104 wide: wraps at 100 into two lines
    EXPECT_NEAR(text->preferredHeight(), 46.0f, 1e-4f);
    auto* fit = label->AddComponent<UI::ContentSizeFitter>();
    fit->set_horizontalFit(UI::FitMode::PreferredSize);
    fit->set_verticalFit(UI::FitMode::PreferredSize);
    // The height is measured at the newly fitted width of 104, not at the old 100, so the text no
    // longer wraps and 46 becomes 23.
    Engine::Step(1 / 60.f);
    EXPECT_NEAR(label->rectTransform()->sizeDelta().x, 104.0f, 1e-3f);
    EXPECT_NEAR(label->rectTransform()->sizeDelta().y, 23.0f, 1e-3f) << "one line at the width it was given";
}

TEST_F(LayoutTest, ScrollInertiaRunsOnUnscaledTimeAndStopsAtTheEdge) {
    GameObject* view = Node("View", {0, 0}, {400, 300});
    GameObject* content = Node("Content", {0, 0}, {400, 1200}, view);
    auto* crt = content->rectTransform();
    // With anchors and pivot at the top centre, y is 0 when scrolled to the top and grows as the
    // content moves up. The furthest it can go is 1200 - 300 = 900.
    crt->set_anchorMin({0.5f, 1});
    crt->set_anchorMax({0.5f, 1});
    crt->set_pivot({0.5f, 1});
    auto* scroll = view->AddComponent<UI::ScrollRect>();
    scroll->set_content(crt);
    scroll->horizontal = false;
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 1)) << "starts at the top";

    Time::set_timeScale(0.0f);  // a paused game still scrolls
    // The points are fractions of the view's rectangle: from 0.2 to 0.5 of a height of 300 is 90
    // pixels.
    UI::Driver::Drag("Canvas/View", {0.5f, 0.2f}, {0.5f, 0.5f}, 6);
    const float afterDrag = crt->anchoredPosition.y;
    // 90 pixels of finger travel in steps of 15; the content follows from where the drag began (15).
    EXPECT_NEAR(afterDrag, 75.0f, 1e-3f);
    const float v0 = scroll->velocity().y;
    ASSERT_GT(v0, 0.0f) << "an upward flick keeps moving";
    Engine::Step(0.1f);
    EXPECT_GT(crt->anchoredPosition.y, afterDrag);
    // Velocity falls to 0.135 of itself per second, so after 0.1 seconds about 0.82 of v0 is left.
    EXPECT_NEAR(scroll->velocity().y, v0 * std::pow(0.135f, 0.1f), v0 * 1e-3f);
    TestSupport::Driver::StepFrames(600);
    // Exactly zero, not just small: the decay has an end, so a further whole second moves nothing.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    const float rest = crt->anchoredPosition.y;
    Engine::Step(1.0f);
    EXPECT_FLOAT_EQ(crt->anchoredPosition.y, rest);

    // A hard flick stops at the bottom edge: 900 units of overflow.
    scroll->set_velocity({0, 100000});
    TestSupport::Driver::StepFrames(60);
    EXPECT_FLOAT_EQ(crt->anchoredPosition.y, 900.0f);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 0));
    // Normalized y runs from 1 at the top to 0 at the bottom, so 0.5 is half of the 900.
    scroll->set_normalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(crt->anchoredPosition.y, 450.0f);
}

TEST_F(LayoutTest, MalformedWidgetFieldsAreErrorsNamingFileAndFieldAndTheRestLoads) {
    auto source = std::make_shared<MemorySource>();
    Content::AddSource(source, 10);
    // Each component mixes refused fields with a good one, to show that a bad field does not cost
    // its neighbours. Padding is refused because it has two numbers where the setter takes four.
    source->Set("resources/BadScreen.json", R"({"object": {"name": "Screen", "rect": true, "components": [
        {"type": "Engine.UI.Canvas", "fields": {"renderMode": 7, "sortOrder": 3}},
        {"type": "Engine.UI.GridLayoutGroup", "fields": {"constraint": "many", "cellSize": [50, 60], "padding": [1, 2]}},
        {"type": "Engine.UI.Text", "fields": {"alignment": 12, "text": "kept", "fontSize": "big"}}]}})");
    TestSupport::ExpectError("BadScreen.json");
    // Announced before the load, as the errors are logged while it runs.
    for (const char* field : {"renderMode", "constraint", "padding", "alignment", "fontSize"}) TestSupport::ExpectError(field);
    GameObject* t = Resources::LoadTemplate("BadScreen");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetComponent<UI::Canvas>()->sortOrder, 3);
    EXPECT_EQ(t->GetComponent<UI::Canvas>()->renderMode, UI::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(t->GetComponent<UI::GridLayoutGroup>()->cellSize(), Vector2(50, 60));
    EXPECT_EQ(t->GetComponent<UI::Text>()->text(), "kept");
    // A refused field keeps its default, here 14, as renderMode keeps the overlay mode above.
    EXPECT_EQ(t->GetComponent<UI::Text>()->fontSize(), 14);
}

TEST_F(LayoutTest, ACanvasKeepsItsAuthoredSortingOverrideAndLayer) {
    auto source = std::make_shared<MemorySource>();
    Content::AddSource(source, 10);
    source->Set("resources/Lifted.json", R"({"object": {"name": "Lifted", "rect": true, "components": [
        {"type": "Engine.UI.Canvas", "fields": {"overrideSorting": true, "sortingLayerName": "UI After Particle"}}]}})");
    source->Set("resources/Plain.json", R"({"object": {"name": "Plain", "rect": true, "components": [
        {"type": "Engine.UI.Canvas", "fields": {"overrideSorting": "yes", "sortOrder": 2}}]}})");
    GameObject* lifted = Resources::LoadTemplate("Lifted");
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->GetComponent<UI::Canvas>()->overrideSorting);
    EXPECT_EQ(lifted->GetComponent<UI::Canvas>()->sortingLayerName, "UI After Particle");

    // Announced only after Lifted has loaded, so the expectation belongs to the malformed file
    // alone.
    TestSupport::ExpectError("overrideSorting");
    GameObject* plain = Resources::LoadTemplate("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->GetComponent<UI::Canvas>()->overrideSorting) << "a malformed flag keeps the default";
    // Plain names no layer, so this is the default. The sort order after it shows that the field
    // following the bad flag is still read.
    EXPECT_EQ(plain->GetComponent<UI::Canvas>()->sortingLayerName, "Default");
    EXPECT_EQ(plain->GetComponent<UI::Canvas>()->sortOrder, 2);
}

}  // namespace
