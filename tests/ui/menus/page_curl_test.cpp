/*
 * Drives a page-curl widget on a hand-built 800 x 600 book and checks its geometry, its turns and
 * its refusals. The fixture wires the faces, clipping plane and shadows by hand, then steps one
 * frame so that the widget can set itself up. Most tests call the drag methods directly with
 * points in the book's own space, where the spine is x = 0 and the corners lie at ±400, ±300. A
 * turn is announced only after its tween, so time has to be stepped between a release and the
 * check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "ui/menus/widgets/ui_page_curl.hpp"

using Kestrova::UI::Menus::Mission::FlipMode;
using Kestrova::UI::Menus::Mission::UIPageCurl;

namespace {

class PageCurlTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Centred on the origin, so the right page's bottom corner is (400, -300) and the foot of
        // the spine is (0, -300). The points used in the tests follow from this size.
        book = Node("Book", {0, 0}, {800, 600});
        auto face = [&](const char* name) {
            Engine::GameObject* node = Node(name, {0, 0}, {400, 600}, book);
            node->AddComponent<Engine::UI::CanvasGroup>()->alpha = 0;
            return node->GetComponent<Engine::UI::Image>();
        };
        curl = book->AddComponent<UIPageCurl>();
        curl->BookPanel = book->rectTransform();
        curl->front = face("Front");
        curl->back = face("Back");
        curl->ClippingPlane = Node("Clip", {0, 0}, {10, 10}, book)->GetComponent<Engine::UI::Image>();
        curl->Shadow = Node("Shadow", {0, 0}, {10, 10}, book)->GetComponent<Engine::UI::Image>();
        curl->ShadowLTR = Node("ShadowLTR", {0, 0}, {10, 10}, book)->GetComponent<Engine::UI::Image>();
        // Halfway between the spine and the right edge, the centre of the 400-wide right page.
        curl->_oringinPosition = Node("Rest", {200, 0}, {0, 0}, book, false)->transform();
        flips = curl->OnFilp.Subscribe([this](FlipMode m) { this->flips_.push_back(m); });
        TestSupport::Driver::StepFrames(1);
    }
    // Converts a world position to the book's space, so that x can be compared with the spine at 0
    // wherever the book stands.
    Engine::Vector2 Local(Engine::Transform* t) const {
        const Engine::Vector3 p = book->transform()->InverseTransformPoint(t->position());
        return {p.x, p.y};
    }
    Engine::GameObject* book = nullptr;
    UIPageCurl* curl = nullptr;
    Engine::Connection flips;
    std::vector<FlipMode> flips_;
};

TEST_F(PageCurlTest, TheBooksGeometryFollowsItsRectangle) {
    // radius1 is half the book's width, 800 / 2 = 400. radius2 is the diagonal of one page: the
    // square root of 400² + 600² is about 721.11.
    EXPECT_FLOAT_EQ(curl->radius1, 400.0f);
    EXPECT_NEAR(curl->radius2, 721.11f, 0.01f);
    EXPECT_EQ(curl->ClippingPlane->gameObject()->rectTransform()->sizeDelta(), (Engine::Vector2{2200, 3000}));
    // The left corner (-400, -300) pulled in by 2%: 400 x 0.98 = 392 and 300 x 0.98 = 294.
    EXPECT_EQ(curl->f, (Engine::Vector2{-392, -294})) << "resting at the bottom-left corner";
}

TEST_F(PageCurlTest, AReleaseNearTheStartingCornerFallsBackAndOneAtTheSpineTurnsThePage) {
    curl->OnMouseDragRightPage();
    // Only 10 units from the page's own corner at (400, -300), so the release must drop the page
    // back.
    curl->DragRightPageToPoint({390, -300});
    curl->OnMouseRelease();
    // Longer than the 0.3 s of a full turn, so a turn started by mistake would have been
    // announced.
    TestSupport::Driver::StepSeconds(0.4f);
    EXPECT_TRUE(flips_.empty()) << "the corner is still by its own corner";
    EXPECT_TRUE(curl->front->gameObject()->activeSelf());
    EXPECT_FALSE(curl->back->gameObject()->activeSelf());

    curl->OnMouseDragRightPage();
    curl->DragRightPageToPoint({0, -300});
    EXPECT_EQ(curl->c, (Engine::Vector2{0, -300}));
    curl->OnMouseRelease();
    TestSupport::Driver::StepSeconds(0.25f);
    EXPECT_TRUE(flips_.empty()) << "the turn takes 0.3 s";
    // 0.25 + 0.1 = 0.35 s in all, just past the end of the 0.3 s turn.
    TestSupport::Driver::StepSeconds(0.1f);
    EXPECT_EQ(flips_, std::vector<FlipMode>{FlipMode::RightToLeft});
    EXPECT_FALSE(curl->front->gameObject()->activeSelf());
    EXPECT_FALSE(curl->ClippingPlane->gameObject()->activeSelf());
    EXPECT_FALSE(curl->pageDragging);
}

TEST_F(PageCurlTest, TheCornerStaysOnItsCirclesAndTheFoldOnItsSideOfTheSpine) {
    curl->OnMouseDragRightPage();
    // Two pointers far outside the book on opposite sides, then one inside it. The corner may not
    // simply follow the pointer: it has to stay within radius1 of sb and within radius2 of st, or
    // the paper would appear to stretch.
    for (Engine::Vector2 pointer : {Engine::Vector2{5000, 5000}, Engine::Vector2{-3000, -900}, Engine::Vector2{-300, -300}}) {
        curl->UpdateBookRTLToPoint(pointer);
        EXPECT_LE(Engine::Vector2::Distance(curl->c, curl->sb), curl->radius1 + 0.01f) << pointer.x;
        EXPECT_LE(Engine::Vector2::Distance(curl->c, curl->st), curl->radius2 + 0.01f) << pointer.x;
        EXPECT_GE(Local(curl->ClippingPlane->transform()).x, -0.01f) << "the fold's foot never crosses the spine";
    }
}

TEST_F(PageCurlTest, VetoesAndAnInactiveBookStartNothing) {
    Engine::UI::PointerEventData drag;
    drag.position = {1000, 360};  // the right half of the book on the 1280 x 720 screen
    curl->CanDragRight = [] { return false; };
    curl->OnBeginDrag(drag);
    EXPECT_FALSE(curl->pageDragging);
    // Closes the refused gesture, so that the next attempt starts without anything left over from
    // it.
    curl->OnEndDrag(drag);
    curl->CanDragRight = nullptr;
    curl->interactable = false;
    curl->OnBeginDrag(drag);
    EXPECT_FALSE(curl->pageDragging);
    curl->OnEndDrag(drag);
    curl->interactable = true;
    // The same event now starts a drag. This shows that the refusals above came from the veto and
    // the flag, not from a pointer that missed the page.
    curl->OnBeginDrag(drag);
    EXPECT_TRUE(curl->pageDragging);
    EXPECT_EQ(curl->mode, FlipMode::RightToLeft);
}

}  // namespace
