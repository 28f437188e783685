/*
 * Checks which widget a pointer reaches, which events it gets and why a press is refused. Input
 * comes in two ways: raw touches through Input, which need a stepped frame to be handled, and
 * UI::Driver calls, which address a widget by path and return a result with a reason. Button
 * handlers and probes write to the fixture's recorder, so a test clears it, acts and compares the
 * lines in order. Positions are offsets from the centre of a 1280 x 720 screen, so x 0, y 0 is the
 * screen point (640, 360).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_driver.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace Engine;
using UI::Driver;

namespace {

class PointerRoutingTest : public UITest::UIFixture {
protected:
    UI::Button* AddButton(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = Node(name, position, size, parent);
        auto* b = go->AddComponent<UI::Button>();
        // The name is captured by value because the handler runs after the parameter is gone. The
        // Connection is kept in the fixture, which holds the subscription through the test body.
        connections.push_back(b->onClick.Subscribe([this, name] { recorder.Add("click " + name); }));
        return b;
    }
    std::vector<Connection> connections;
};

TEST_F(PointerRoutingTest, GeometryFollowsAnchorsPivotAndScale) {
    GameObject* panel = Node("Panel", {100, 50}, {400, 200});
    GameObject* corner = Node("Corner", {10, -10}, {50, 20}, panel);
    auto* rt = corner->rectTransform();
    rt->set_anchorMin({0, 1});
    rt->set_anchorMax({0, 1});
    rt->set_pivot({0, 1});
    Vector3 c[4];
    // Index 1 is the top left and index 3 the bottom right. The offset (10, -10) from the panel's
    // corner gives (550, 500), and the size 50 x 20 then gives (600, 480).
    UI::GetWorldCorners(rt, c);
    // The panel's top left lies at (640 + 100 - 200, 360 + 50 + 100) = (540, 510).
    EXPECT_EQ(c[1], Vector3(550, 500, 0));
    EXPECT_EQ(c[3], Vector3(600, 480, 0));
    // The panel grows about its centre at (740, 410), so its top left moves to (340, 610). The
    // child's offset and size double as well: it spans x 360 to 460 and y 550 to 590.
    panel->transform()->set_localScale({2, 2, 1});
    UI::ScreenRect r = UI::GetScreenRect(rt);
    EXPECT_EQ(r.min, Vector2(740 - 400 + 20, 410 + 200 - 60));
    EXPECT_EQ(r.max, Vector2(740 - 400 + 120, 410 + 200 - 20));

    // A scaler matching a 640 x 360 reference doubles every size on the 1280 x 720 screen.
    panel->transform()->set_localScale({1, 1, 1});
    auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
    scaler->uiScaleMode = UI::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    // A frame has to run before the scaler's new size can be read. The canvas then measures 640 x
    // 360 units, while screen rectangles stay in pixels.
    Engine::Step(1 / 60.f);
    EXPECT_EQ(canvasObject->rectTransform()->sizeDelta(), Vector2(640, 360));
    r = UI::GetScreenRect(panel->rectTransform());
    EXPECT_EQ(r.min, Vector2(640 + 200 - 400, 360 + 100 - 200));
    EXPECT_EQ(r.size(), Vector2(800, 400));
}

TEST_F(PointerRoutingTest, AClickGoesToTheTopmostWidgetAndACoveringOneTakesIt) {
    AddButton("Back", {0, 0}, {200, 100});
    AddButton("Front", {50, 0}, {200, 100});  // a later sibling, drawn over Back's right part
    GameObject* lockedCanvas = GameObject::Create("Popup", true);
    lockedCanvas->AddComponent<UI::Canvas>()->sortOrder = 5;
    UI::Button* modal = AddButton("Modal", {-300, 0}, {200, 100}, lockedCanvas);

    struct Case {
        Vector2 point;
        std::vector<std::string> clicks;
    };
    // On screen Back spans x 540 to 740 and Front 590 to 790, so 560 hits only Back, 660 hits both
    // and 780 only Front.
    const std::vector<Case> cases = {
        {{640 - 80, 360}, {"click Back"}},    // Back's left part, not under Front
        {{640 + 20, 360}, {"click Front"}},   // the overlap
        {{640 + 140, 360}, {"click Front"}},  // Front only
        {{340, 360}, {"click Modal"}},        // the higher canvas
        {{100, 100}, {}},                     // nothing there
    };
    for (const Case& c : cases) {
        recorder.Clear();
        // Press and release are each followed by a frame of their own, so the routing sees the
        // touch go down before it goes up.
        Input::BeginTouch(1, c.point);
        Engine::Step(1 / 60.f);
        Input::EndTouch(1, c.point);
        Engine::Step(1 / 60.f);
        EXPECT_EQ(recorder.lines(), c.clicks) << c.point.x;
        // The two lookups must agree on the same point, the empty one included.
        EXPECT_EQ(UI::EventSystem::Raycast(c.point), UI::EventSystem::RaycastByScan(c.point)) << c.point.x;
    }

    // A non-interactable widget on top still takes the press and refuses it: what lies below hears nothing.
    GameObject* front = Driver::Find("Canvas/Front");
    front->GetComponent<UI::Button>()->set_interactable(false);
    recorder.Clear();
    // Checked by the driver's reason here and by a raw touch below, since the driver could refuse
    // before any event is sent.
    EXPECT_EQ(Driver::Click("Canvas/Front").reason, "not interactable");
    Input::BeginTouch(1, {640 + 20, 360});
    Engine::Step(1 / 60.f);
    Input::EndTouch(1, {640 + 20, 360});
    Engine::Step(1 / 60.f);
    EXPECT_TRUE(recorder.lines().empty());

    // A group that stops blocking raycasts lets the press through to what lies beneath.
    front->AddComponent<UI::CanvasGroup>()->blocksRaycasts = false;
    // The driver presses at Back's centre, x 640, which lies under Front's left part, so this
    // click succeeds only because Front lets it through.
    EXPECT_TRUE(Driver::Click("Canvas/Back"));
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"click Back"});

    // A covered button refuses, naming what covers it; hiding the cover lets the press through.
    (void)modal;
    // A later sibling of Modal in the same canvas, as large as the screen, so it lies over Modal's
    // centre.
    GameObject* cover = Node("Cover", {0, 0}, {1280, 720}, lockedCanvas);
    EXPECT_EQ(Driver::Click("Popup/Modal").reason, "covered by Cover");
    cover->SetActive(false);
    EXPECT_TRUE(Driver::Click("Popup/Modal"));
}

TEST_F(PointerRoutingTest, RefusedPressesChangeNothingAndSayWhy) {
    UI::Button* b = AddButton("Play", {0, 0}, {200, 100});
    struct Case {
        const char* path;
        // Breaks one condition on the shared button. The loop restores the others first, so each
        // refusal has a single cause.
        std::function<void()> prepare;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"Canvas/Missing", [] {}, "not found"},
        {"Canvas/Play", [b] { b->gameObject()->SetActive(false); }, "inactive"},
        {"Canvas/Play", [b] { b->set_enabled(false); }, "disabled"},
        {"Canvas/Play", [b] { b->set_interactable(false); }, "not interactable"},
        {"Canvas/Play", [b] { b->gameObject()->AddComponent<UI::CanvasGroup>()->interactable = false; }, "not interactable"},
        {"Canvas/Play", [b] { b->gameObject()->rectTransform()->anchoredPosition = {2000, 0}; }, "off screen"},
    };
    for (const Case& c : cases) {
        GameObject* go = b->gameObject();
        go->SetActive(true);
        b->set_enabled(true);
        b->set_interactable(true);
        // Removed at once, not at the end of a frame, because the click follows in the same pass
        // and a leftover group would still refuse it.
        if (auto* g = go->GetComponent<UI::CanvasGroup>()) DestroyImmediate(g);
        go->rectTransform()->anchoredPosition = {0, 0};
        c.prepare();
        recorder.Clear();
        // The off screen case puts the centre at x 640 + 2000 = 2640, past the right edge at 1280.
        UI::PressResult r = Driver::Click(c.path);
        EXPECT_FALSE(r.taken) << c.reason;
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_TRUE(recorder.lines().empty()) << c.reason;
    }
}

TEST_F(PointerRoutingTest, AHandlerThatDestroysTheScreenEndsTheRoutingCleanly) {
    UI::Button* b = AddButton("Quit", {0, 0}, {200, 100});
    Ref<GameObject> canvasRef = canvasObject;
    // Subscribed after the recording handler, on the same click: the button and its canvas are
    // destroyed while their own event is still being sent.
    connections.push_back(b->onClick.Subscribe([this] { DestroyImmediate(canvasObject); }));
    EXPECT_TRUE(Driver::Click("Canvas/Quit"));
    // The Ref tests false once its object is destroyed, so this shows that the handler really ran.
    // The click above still reports success.
    EXPECT_FALSE(canvasRef);
    EXPECT_TRUE(recorder.Contains("click Quit"));
}

// Records every pointer event it receives.
class Probe : public Behaviour,
              public UI::IPointerDownHandler,
              public UI::IPointerUpHandler,
              public UI::IPointerEnterHandler,
              public UI::IPointerExitHandler,
              public UI::IBeginDragHandler,
              public UI::IDragHandler,
              public UI::IEndDragHandler,
              public UI::IDropHandler,
              public UI::IPointerClickHandler {
public:
    // Must be set before the first event arrives, since Add uses it without a check.
    TestSupport::Recorder* log = nullptr;
    void Add(const char* what) { log->Add(gameObject()->name() + " " + what); }
    void OnPointerDown(UI::PointerEventData&) override { Add("down"); }
    void OnPointerUp(UI::PointerEventData&) override { Add("up"); }
    void OnPointerEnter(UI::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(UI::PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(UI::PointerEventData&) override { Add("begin drag"); }
    void OnDrag(UI::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(UI::PointerEventData&) override { Add("end drag"); }
    void OnDrop(UI::PointerEventData&) override { Add("drop"); }
    void OnPointerClick(UI::PointerEventData&) override { Add("click"); }
};

TEST_F(PointerRoutingTest, ADragSendsItsEventsInOrderAndNoClick) {
    Node("Source", {-200, 0}, {100, 100})->AddComponent<Probe>()->log = &recorder;
    Node("Target", {200, 0}, {100, 100})->AddComponent<Probe>()->log = &recorder;
    // Fractions of Source's width of 100: 0.5 to 4.5 is 400 pixels in two steps, from x 440 over
    // empty space at 640 to Target at 840.
    Driver::Drag("Canvas/Source", {0.5f, 0.5f}, {4.5f, 0.5f}, 2);
    // Drag, up and end drag keep going to Source after the pointer has left it; only enter, exit
    // and drop follow what lies under the pointer. Drop comes before end drag.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Source enter", "Source down", "Source begin drag", "Source drag",
                                                          "Source exit", "Source drag", "Target enter", "Source up",
                                                          "Target drop", "Source end drag", "Target exit"}));
    recorder.Clear();
    // Moves 0.02 x 100 = 2 pixels, so the press still ends as a click.
    Driver::Drag("Canvas/Source", {0.5f, 0.5f}, {0.52f, 0.5f}, 1);  // below the drag threshold
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Source enter", "Source down", "Source up", "Source click", "Source exit"}));
    EXPECT_FALSE(UI::EventSystem::IsPointerOverGameObject(9));
    Input::BeginTouch(2, {640 - 200, 360});
    // No frame is stepped after BeginTouch, so the answer must already hold for a touch that has
    // just begun. Ids without a touch answer false.
    EXPECT_TRUE(UI::EventSystem::IsPointerOverGameObject(2));
    EXPECT_FALSE(UI::EventSystem::IsPointerOverGameObject(3));
}

TEST_F(PointerRoutingTest, TogglesAndSliders) {
    GameObject* groupObject = Node("Tabs", {0, 200}, {600, 100}, nullptr, false);
    auto* group = groupObject->AddComponent<UI::ToggleGroup>();
    std::vector<UI::Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Node("Tab" + std::to_string(i), {-200.f + 200.f * static_cast<float>(i), 0}, {150, 80}, groupObject);
        auto* t = go->AddComponent<UI::Toggle>();
        // Set silently and before the handler is subscribed, so building the tabs records nothing.
        t->SetIsOnWithoutNotify(i == 0);
        t->set_group(group);
        connections.push_back(t->onValueChanged.Subscribe([this, i](bool on) { recorder.Add("tab" + std::to_string(i) + (on ? " on" : " off")); }));
        tabs.push_back(t);
    }
    EXPECT_TRUE(Driver::SetToggle("Canvas/Tabs/Tab2", true));
    // The tab that goes off reports before the one that goes on, in this case and in the one set
    // from code.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"tab0 off", "tab2 on"}));
    recorder.Clear();
    tabs[1]->set_isOn(true);  // set in code: raised like a tap
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"tab2 off", "tab1 on"}));
    recorder.Clear();
    EXPECT_FALSE(Driver::SetToggle("Canvas/Tabs/Tab1", false)) << "the group keeps one on";
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_TRUE(recorder.lines().empty());

    GameObject* sliderObject = Node("Volume", {0, -200}, {400, 40});
    auto* slider = sliderObject->AddComponent<UI::Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    Driver::Drag("Canvas/Volume", {0.1f, 0.5f}, {0.77f, 0.5f});
    // 0.77 of the range 0 to 10 is 7.7, which whole numbers round to 8.
    EXPECT_FLOAT_EQ(slider->value(), 8.0f);
    // Out of range on purpose: 42 is held at maxValue.
    slider->set_value(42);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

}  // namespace
