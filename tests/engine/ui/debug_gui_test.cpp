/*
 * Draws debug buttons in real frames, then checks the list of drawn buttons and the queue of
 * simulated presses. The fixture steps one frame before each test body, because a press is
 * accepted only for a button already in the list. Press just queues; the panel's counter rises
 * when a later frame draws the matching button. Tests therefore press, step and then read the
 * counters.
 */
#include "engine/ui/debug_gui.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Engine::Rect;
using Engine::UI::DebugGui;

// A panel drawing its buttons every frame while enabled and counting the presses each one answered.
class Panel : public Engine::Behaviour {
public:
    std::vector<std::string> labels = {"Open", "Save", "Open"};
    // Indexed like labels, so a test may shorten labels but must not give it more than three
    // entries without growing this too.
    std::vector<int> pressed = std::vector<int>(3, 0);
    void Update() override {
        // Rows sit 100 apart from y 20, so index 2, the second Open, is drawn at y 220.
        for (size_t i = 0; i < labels.size(); ++i)
            if (DebugGui::Button(Rect(10.0f, 20.0f + 100.0f * static_cast<float>(i), 80.0f, 40.0f), labels[i])) ++pressed[i];
    }
};

class DebugGuiTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = Engine::GameObject::Create("Panel")->AddComponent<Panel>();
        TestSupport::Driver::StepFrames(1);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& b : DebugGui::Buttons()) out.push_back(b.label);
        return out;
    }
    Panel* panel = nullptr;
};

TEST_F(DebugGuiTest, TheListHoldsTheButtonsOfTheLastFrameDrawnWithTheirRectangles) {
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Open", "Save", "Open"}));
    // Occurrence counts from zero among equal labels: 1 skips the first Open and finds the third
    // button drawn.
    const DebugGui::DrawnButton* second = DebugGui::Find("Open", 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->rect.x, 10.0f);
    EXPECT_EQ(second->rect.y, 220.0f);
    EXPECT_EQ(second->rect.width, 80.0f);
    EXPECT_EQ(second->rect.height, 40.0f);
    EXPECT_EQ(DebugGui::Find("Open", 2), nullptr);
    EXPECT_EQ(DebugGui::Find("Close"), nullptr);

    // Drawn again, the list starts over instead of growing; a panel that stops drawing leaves its last list.
    panel->labels = {"Save"};
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Save"});
    panel->set_enabled(false);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Save"});
}

TEST_F(DebugGuiTest, APressIsAnsweredOnceByTheButtonOfThatLabelAndOccurrence) {
    struct Case {
        const char* label;
        int occurrence;
        std::vector<int> pressed;
    };
    const std::vector<Case> cases = {
        {"Open", 0, {1, 0, 0}},
        {"Open", 1, {0, 0, 1}},
        {"Save", 0, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " #" + std::to_string(c.occurrence));
        panel->pressed.assign(3, 0);
        ASSERT_TRUE(DebugGui::Press(c.label, c.occurrence));
        EXPECT_EQ(DebugGui::PendingPresses(), 1);
        // Several frames, so that a press answered again in a later one would show as a count of
        // 2.
        TestSupport::Driver::StepFrames(3);
        EXPECT_EQ(panel->pressed, c.pressed);
        EXPECT_EQ(DebugGui::PendingPresses(), 0);
    }
}

TEST_F(DebugGuiTest, APressOfAButtonNotInTheListIsRefusedAndQueuesNothing) {
    EXPECT_FALSE(DebugGui::Press("Close"));
    EXPECT_FALSE(DebugGui::Press("Save", 1));
    EXPECT_FALSE(DebugGui::Press("Open", -1));
    EXPECT_EQ(DebugGui::PendingPresses(), 0);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(panel->pressed, std::vector<int>(3, 0));
}

TEST_F(DebugGuiTest, TheListAndQueuedPressesDoNotOutliveTheRun) {
    // A disabled panel draws nothing that could take the press, so it is still queued at the
    // restart. Press accepts it because the last list is kept.
    panel->set_enabled(false);
    ASSERT_TRUE(DebugGui::Press("Save"));
    RestartEngineOn(dataDir());
    EXPECT_TRUE(DebugGui::Buttons().empty());
    EXPECT_EQ(DebugGui::PendingPresses(), 0);
}

}  // namespace
