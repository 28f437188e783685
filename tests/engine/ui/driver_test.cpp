/*
 * Plays a small menu as a player would, through fixture helpers that click, wait and read text by
 * object path. The set-up builds Play and an inactive, transparent Mission under the canvas, then
 * adds a Menu that wires the two together. A click activates Mission and starts its fade, so a
 * test must let frames pass before it can see the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

using namespace Engine;

namespace {

// A menu as game code builds one: Play fades the mission screen in and fills its reward text.
class Menu : public Behaviour {
public:
    Ref<GameObject> mission;
    Connection played;
    void Start() override {
        // Looked up by path, so Play has to exist when Start runs; the fixture adds Menu last.
        auto* play = GameObject::Find("Canvas/Play")->GetComponent<UI::Button>();
        played = play->onClick.Subscribe([this] {
            mission->SetActive(true);
            mission->GetComponentInChildren<UI::Text>()->set_text(Localization::Format("Reward", {15000}));
            mission->GetComponent<Tween>()->PlayForward();
        });
    }
};

class DriverTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Node("Play", {0, -200}, {300, 80})->AddComponent<UI::Button>();
        GameObject* mission = Node("Mission", {0, 0}, {800, 400});
        // Zero matches the tween's start value, so activating the screen does not show it before
        // the fade has run.
        mission->AddComponent<UI::CanvasGroup>()->alpha = 0;
        mission->AddComponent<Tween>()->SetAlphas(0, 1);
        mission->GetComponent<Tween>()->set_duration(0.5f);
        Node("Reward", {0, 0}, {400, 50}, mission, false)->AddComponent<UI::Text>();
        mission->SetActive(false);
        canvasObject->AddComponent<Menu>()->mission = mission;
    }
};

TEST_F(DriverTest, PressPlayWaitForTheMissionScreenReadTheReward) {
    ASSERT_TRUE(Click("Canvas/Play"));
    ASSERT_TRUE(WaitForVisible("Canvas/Mission", 2.0f));
    EXPECT_EQ(Text("Canvas/Mission/Reward"), "REWARD: 15,000");
}

TEST_F(DriverTest, EventsListStepsAndRefusalsInOrder) {
    EXPECT_FALSE(Visible("Canvas/Mission")) << "inactive";
    Click("Canvas/Play");
    EXPECT_FALSE(Visible("Canvas/Mission")) << "active but still transparent";
    // The fade takes 0.5 seconds, so a limit of one second leaves room for it.
    WaitFor([&] { return Visible("Canvas/Mission"); }, 1.0f);
    // The mission screen now covers the Play button (its reward text lies topmost there).
    UI::Driver::Find("Canvas/Play")->rectTransform()->anchoredPosition = {0, 0};
    EXPECT_FALSE(Click("Canvas/Play"));
    EXPECT_FALSE(Click("Canvas/Nowhere"));
    PressBack();
    // The Visible checks and the wait above add no lines; clicks, refusals and back do.
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"click Canvas/Play", "refused Canvas/Play: covered by Reward",
                                                        "refused Canvas/Nowhere: not found", "back"}));
    // A missing path gives a marker string that names it, so a failed comparison shows which path
    // was wrong.
    EXPECT_EQ(Text("Canvas/Nowhere"), "<no text at Canvas/Nowhere>");
    EXPECT_FALSE(WaitFor([] { return false; }, 0.5f));
}

}  // namespace
