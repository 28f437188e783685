/*
 * Runs small text scripts against a menu scene loaded from JSON and checks what the script runner
 * does with good, refused, failing and unreadable lines. The fixture puts the scene into an
 * in-memory content source and loads it before the test body, so widgets are found by paths such
 * as Canvas/Play. Each test registers the log messages it expects before running its script, then
 * compares the result counters, the reported steps and the state of the widgets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_driver.hpp"
#include "engine/ui/ui_script.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;

namespace {

// A test scene described as content: a canvas with a button, a locked button, a toggle and a label.
constexpr const char* kMenuScene = R"({"objects": [
  {"name": "Canvas", "rect": true, "components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"name": "Play", "rect": true, "rectTransform": {"anchoredPosition": [0, -100], "sizeDelta": [300, 80]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
    {"name": "Locked", "rect": true, "rectTransform": {"anchoredPosition": [0, 100], "sizeDelta": [300, 80]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "fields": {"interactable": false}}]},
    {"name": "Sound", "rect": true, "rectTransform": {"anchoredPosition": [400, 0], "sizeDelta": [80, 80]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Toggle", "fields": {"isOn": true}}]},
    {"name": "Title", "rect": true, "components": [{"type": "Engine.UI.Text", "fields": {"localizationKey": "Play"}}]}
  ]}]})";

class ScriptTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = std::make_shared<MemorySource>();
        // The source must hold the scene before LoadScene asks for "Menu", which is found as
        // scenes/Menu.json.
        source->Set("scenes/Menu.json", kMenuScene);
        Content::AddSource(source, 10);
        ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    }
    std::shared_ptr<MemorySource> source;
};

TEST_F(ScriptTest, AScriptPressesWidgetsOfADescribedSceneAndChecksWhatItReads) {
    int clicks = 0;
    auto c = UI::Driver::Find("Canvas/Play")->GetComponent<UI::Button>()->onClick.Subscribe([&] { ++clicks; });
    std::vector<std::string> steps;
    TestSupport::ExpectWarning("script menu.txt line 3: refused Canvas/Locked: not interactable");
    // The scene gives the label the key "Play" but it reads "PLAY": the step compares the shown
    // text, not the key.
    TestSupport::ExpectError("script menu.txt line 6: the text at Canvas/Title is \"PLAY\", not \"STOP\"");
    TestSupport::ExpectError("script menu.txt line 7: cannot read \"jump Canvas/Play\"");
    TestSupport::ExpectError("script menu.txt line 8: Canvas/Nowhere was not visible within 0.1 s");
    UI::ScriptResult r = UI::RunScript("# a session\n"
                                       "click Canvas/Play\n"
                                       "click Canvas/Locked\n"
                                       "toggle Canvas/Sound off\n"
                                       "expect-text Canvas/Title PLAY\n"
                                       "expect-text Canvas/Title STOP\n"
                                       "jump Canvas/Play\n"
                                       "wait-visible Canvas/Nowhere 0.1\n"
                                       "expect-visible Canvas/Play\r\n"
                                       "wait 0.5\n",
                                       "menu.txt", 1 / 30.f, [&](const std::string& s) { steps.push_back(s); });
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(UI::Driver::Find("Canvas/Sound")->GetComponent<UI::Toggle>()->isOn());
    // A refused widget counts apart from a failure: the locked button gives the one refusal, while
    // the wrong text, the unreadable line and the timed-out wait give the three failures.
    EXPECT_EQ(r.refusals, 1);
    EXPECT_EQ(r.failures, 3);
    // Nine lines are not comments; the unreadable jump line is left out, which gives 8. Failed and
    // refused steps still count.
    EXPECT_EQ(r.steps, 8);
    EXPECT_EQ(steps.front(), "click Canvas/Play");
    EXPECT_EQ(steps.back(), "wait 0.5");
}

TEST_F(ScriptTest, ACallersStepsRunInOrderWithTheBuiltInOnesAndTheirErrorsAreFailedSteps) {
    std::vector<std::string> heard;
    // Returning false means the words are not known here, so "reload" ends up as a line that
    // cannot be read. Returning true claims the step, and an error text set along with it makes
    // the step a failed one.
    auto extra = [&](const std::vector<std::string>& words, std::string& error) {
        if (words.front() != "fire") return false;
        heard.push_back(words.size() > 1 ? words[1] : "");
        if (words.size() > 1 && words[1] == "jammed") error = "the gun is jammed";
        return true;
    };
    TestSupport::ExpectError("script play.txt line 3: the gun is jammed");
    TestSupport::ExpectError("script play.txt line 4: cannot read \"reload\"");
    int clicks = 0;
    auto c = UI::Driver::Find("Canvas/Play")->GetComponent<UI::Button>()->onClick.Subscribe([&] { ++clicks; });
    std::vector<std::string> steps;
    UI::ScriptResult r = UI::RunScript("fire once\nclick Canvas/Play\nfire jammed\nreload\n", "play.txt", 1 / 30.f,
                                       [&](const std::string& s) { steps.push_back(s); }, extra);
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "jammed"}));
    EXPECT_EQ(clicks, 1) << "a built-in step is never handed to the caller";
    // "fire jammed" is both a step and a failure because the callback claimed it; "reload" is a
    // failure without being a step.
    EXPECT_EQ(r.steps, 3);
    EXPECT_EQ(r.failures, 2);
    EXPECT_EQ(steps, (std::vector<std::string>{"fire once", "click Canvas/Play", "fire jammed"}));
}

}  // namespace
