// The count-up label: its eased count by the fixed step, the tick on every counting frame, the goal with
// its extra amount at the end, and end handlers that stay attached.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/mission/ui/ui_animated_numerical_text.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText;
using HVFramework::Util::Utils::FormattedString;

class CountUpLabelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        auto source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        const nlohmann::json scene = {{"objects", {{
            {"id", "label"}, {"name", "Label"}, {"rect", true},
            {"components", {{{"type", "Engine.UI.Text"}, {"fields", {{"text", "kept"}}}},
                            {{"type", "Engine.AudioSource"}},
                            {{"type", "Kestrova.UI.Game.GameScreen.UIAnimatedNumericalText"},
                             {"fields", {{"_gainAduioClip", "@Audio/ButtonPress"}, {"_audioSource", "#label:Engine.AudioSource"}}}}}},
        }}}};
        source->Set("scenes/CountUp.json", scene.dump());
        ASSERT_TRUE(Engine::SceneManager::LoadScene("CountUp", Engine::LoadSceneMode::Additive));
        Engine::GameObject* object = Engine::GameObject::Find("Label");
        ASSERT_NE(object, nullptr);
        label = object->GetComponent<UIAnimatedNumericalText>();
        text = object->GetComponent<Engine::UI::Text>();
        ASSERT_NE(label, nullptr);
        Engine::Audio::ClearPlays();
    }
    static int Ticks() {
        int ticks = 0;
        for (const Engine::AudioPlay& play : Engine::Audio::Plays())
            if (play.kind == Engine::AudioPlay::Kind::OneShot && play.source == "Label") ++ticks;
        return ticks;
    }
    // Frames until the count ends (at most `limit`).
    int FramesToEnd(int limit = 200) {
        int frames = 0;
        while (label->Animating() && frames < limit) {
            TestSupport::Driver::StepFrames(1);
            ++frames;
        }
        return frames;
    }

    UIAnimatedNumericalText* label = nullptr;
    Engine::UI::Text* text = nullptr;
};

TEST_F(CountUpLabelTest, NothingToCountRaisesTheEndAtOnceAndLeavesTheText) {
    int ends = 0;
    label->SetValue(0, 1.0f, 5, false, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(label->Animating());
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(text->text(), "kept");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Ticks(), 0);

    // With a reset the goal compared against is 0 as well, whatever is shown.
    label->SetNonAnimatedValue(40);
    label->SetValue(0, 1.0f, 0, true);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(text->text(), FormattedString(40));
}

TEST_F(CountUpLabelTest, CountsAlongTheEasedCurveByTheFixedStepTickingEachFrameThenShowsTheGoal) {
    int ends = 0;
    label->SetValue(1000, 1.0f, 0, false, [&] { ++ends; });
    // Ten frames of any length advance the count by ten fixed steps: t = 0.2, 1000 × 0.104 + 0.0256.
    TestSupport::Driver::StepFrames(10, 0.5f);
    EXPECT_EQ(label->CurrentValue(), 104);
    EXPECT_EQ(text->text(), FormattedString(104));
    EXPECT_EQ(Ticks(), 10);
    EXPECT_EQ(ends, 0);

    const int more = FramesToEnd();
    EXPECT_GE(10 + more, 50);
    EXPECT_LE(10 + more, 51);
    EXPECT_EQ(text->text(), FormattedString(1000));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Ticks(), 10 + more - 1) << "the closing frame does not tick";
}

TEST_F(CountUpLabelTest, CountsOnWhileTheGameIsStopped) {
    Engine::Time::set_timeScale(0.0f);
    label->SetValue(300, 0.1f, 0, false);
    EXPECT_LE(FramesToEnd(10), 6);
    EXPECT_EQ(text->text(), FormattedString(300));
    Engine::Time::set_timeScale(1.0f);
}

TEST_F(CountUpLabelTest, TheExtraAmountFollowsTheGoalOnlyWhenItIsNotZero) {
    struct Case {
        int64_t extra;
        std::string shown;
    };
    for (const Case& c : {Case{25, FormattedString(100) + " + " + FormattedString(25)}, Case{0, FormattedString(100)}}) {
        // A time of 0 ends on the first frame.
        label->SetValue(100, 0.0f, c.extra, true);
        EXPECT_TRUE(label->Animating());
        TestSupport::Driver::StepFrames(1);
        EXPECT_FALSE(label->Animating()) << c.extra;
        EXPECT_EQ(text->text(), c.shown);
        label->SetNonAnimatedValue(0);
    }
}

TEST_F(CountUpLabelTest, EndHandlersStayAttachedAndASecondCountOfTheSameLengthEndsOnItsFirstFrame) {
    int first = 0, second = 0;
    label->SetValue(100, 0.2f, 0, false, [&] { ++first; });
    FramesToEnd();
    ASSERT_EQ(first, 1);

    // The time counted is not reset without resetGoal: the next frame shows the new goal.
    label->SetValue(300, 0.2f, 0, false, [&] { ++second; });
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(label->Animating());
    EXPECT_EQ(text->text(), FormattedString(300));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(CountUpLabelTest, AResetCountStartsFromTheShownValue) {
    label->SetValue(100, 0.0f, 0, false);
    FramesToEnd();
    label->SetValue(200, 1.0f, 0, true);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(label->CurrentValue(), 100);
    FramesToEnd();
    EXPECT_EQ(text->text(), FormattedString(200));
}

TEST_F(CountUpLabelTest, AnAuthoredFormatShapesEveryShownValue) {
    label->SetStringFormat("{0} $");
    label->SetNonAnimatedValue(7);
    EXPECT_EQ(text->text(), "7 $");
    label->SetValue(20, 0.0f, 3, false);
    FramesToEnd();
    EXPECT_EQ(text->text(), "20 $ + 3 $");
}

TEST_F(CountUpLabelTest, AGoalAtTheTopOfTheRangeCountsWithoutLeavingIt) {
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    label->SetValue(top, 0.1f, 0, false);
    while (label->Animating()) {
        TestSupport::Driver::StepFrames(1);
        EXPECT_GE(label->CurrentValue(), 0);
    }
    EXPECT_EQ(label->CurrentValue(), top);
}

}  // namespace
