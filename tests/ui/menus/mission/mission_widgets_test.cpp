// The small pieces of the map: the eased value tween and the text fitter.
#include <gtest/gtest.h>

#include <string>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/engine_driver.hpp"
#include "ui/menus/mission_menus_types.hpp"
#include "ui/menus/mission/ui_tween.hpp"
#include "ui/menus/mission/words_size_control.hpp"

namespace {

using Kestrova::UI::Menus::Mission::UITween;
using Kestrova::UI::Menus::Mission::WordsSizeControl;
using TestSupport::Driver;

// Checks the tween's easing as a plain function, then runs the tween and the font fitter on live
// objects by stepping the engine. Both components do their work in frame updates, so their results
// are read after the driver has advanced.
TEST(UITweenTest, QuadOutEasesOutAndEndsExactlyOnTheEndValue) {
    struct Case {
        float elapsed, expected;
    };
    // Halfway through, 10 + 10 * (1 - 0.5 * 0.5) = 17.5, ahead of the linear 15. At 3 seconds the
    // one-second duration is long over and the value holds at 20.
    const Case cases[] = {{0.0f, 10.0f}, {0.5f, 17.5f}, {1.0f, 20.0f}, {3.0f, 20.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(UITween::QuadOut(10.0f, 20.0f, 1.0f, c.elapsed), c.expected) << c.elapsed;
}

class MissionWidgetsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Kestrova::UI::Menus::RegisterMissionMenusTypes();
    }
};

TEST_F(MissionWidgetsTest, ATweenDrivesItsValueEveryFrameAndFinishesOnceWithTheEndValue) {
    Engine::GameObject* object = Engine::GameObject::Create("Panel");
    std::vector<float> values;
    int finished = 0;
    UITween::ValueTo(*object, {0, 0, 0}, {100, 0, 0}, 0.5f, [&](Engine::Vector3 v) { values.push_back(v.x); }, [&] { ++finished; });
    // Twice the tween's duration, so a second finish call would have time to show.
    Driver::StepSeconds(1.0f);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 100.0f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
    EXPECT_EQ(finished, 1);
    // The component is still attached after finishing; its working flag is what tells that it has
    // stopped.
    EXPECT_FALSE(object->GetComponent<UITween>()->working);
}

// A text that grows past the height loses one point a frame until it fits; one that can never fit
// stops at one point instead of shrinking below zero.
TEST_F(MissionWidgetsTest, TheFitterShrinksTheFontAPointAFrameAndNeverBelowOnePoint) {
    struct Case {
        const char* name;
        float width;
        int startSize;
        bool fitsAtSomeSize;
    };
    const Case cases[] = {
        {"a long text in a narrow box", 300.0f, 20, true},
        {"four hundred lines, taller than the box even at one point", 300.0f, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* object = Engine::GameObject::Create("Label", true);
        object->rectTransform()->set_sizeDelta({c.width, 100});
        auto* text = object->AddComponent<Engine::UI::Text>();
        text->set_wrap(true);
        auto* fitter = object->AddComponent<WordsSizeControl>();
        // Read before the long text goes in, so this is the size the fitter starts from and not
        // one it has already shrunk.
        EXPECT_EQ(fitter->Size(), c.startSize);
        std::string words;
        for (int i = 0; i < 40; ++i) words += "word ";
        std::string lines;
        for (int i = 0; i < 400; ++i) lines += "line\n";
        text->set_text(c.fitsAtSomeSize ? words : lines);
        int previous = fitter->Size();
        // From 20 points down to 1 takes 19 steps at a point a frame, so 40 frames leave room to
        // settle.
        for (int frame = 0; frame < 40; ++frame) {
            Driver::StepFrames(1);
            EXPECT_GE(fitter->Size(), previous - 1) << "one point a frame at most";
            previous = fitter->Size();
        }
        EXPECT_GE(fitter->Size(), WordsSizeControl::SmallestFontSize);
        EXPECT_EQ(text->fontSize(), fitter->Size());
        if (c.fitsAtSomeSize) {
            // Looser than the box's height of 100, so the check does not hang on the exact height
            // at the size reached.
            EXPECT_LT(text->preferredHeight(), 150.0f);
            EXPECT_LT(fitter->Size(), c.startSize);
        } else {
            EXPECT_EQ(fitter->Size(), WordsSizeControl::SmallestFontSize);
        }
        // Removed at once, so the next case starts without this label still being updated.
        Engine::DestroyImmediate(object);
    }
}

}  // namespace
