/*
 * Follows a single tween through its playing states: forwards, backwards, delayed, paused,
 * restarted and turned around midway. The fixture builds an image whose alpha the tween drives,
 * and counts each finished pass through onStepComplete. Tests call a play method, step an exact
 * number of frames, then compare alpha, the playing state and the count. One frame is a sixtieth
 * of a second, so the one-second pass ends on its 60th frame, and many checks stop one frame short
 * to catch a pass that ends early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using TestSupport::Driver;

namespace {

// An image with an alpha tween from 0 to 1 over one second (60 frames), counting completions.
class TweenTest : public TestSupport::EngineTest {
protected:
    // The base set-up runs before any object is created. The image starts at alpha 0, the tween's
    // own start value, so an untouched image and a rewound tween read the same.
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Cover", true);
        image = go->AddComponent<UI::Image>();
        image->set_color(Color(1, 1, 1, 0));
        tween = go->AddComponent<Tween>();
        tween->SetAlphas(0, 1);
        tween->set_duration(1.0f);
        connection = tween->onStepComplete.Subscribe([this] { ++completions; });
    }
    // Reads the fixture's own image, so it says nothing about a tween that has been given another
    // target.
    float alpha() const { return image->color().a; }

    GameObject* go = nullptr;
    UI::Image* image = nullptr;
    Tween* tween = nullptr;
    // Kept as a member so that the subscription lasts for the whole test and not just for SetUp.
    Connection connection;
    int completions = 0;
};

}  // namespace

TEST_F(TweenTest, AForwardPassMovesTheValueFrameByFrameAndCompletesOnceAtItsEnd) {
    // Nothing plays in this frame: the tween has not been told to, so the 60 frames are counted
    // from PlayForward.
    Driver::StepFrames(1);  // Start
    tween->PlayForward();
    Driver::StepFrames(30);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(tween->isPlaying());
    Driver::StepFrames(29);
    EXPECT_EQ(completions, 0) << "59 of 60 frames";
    Driver::StepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_TRUE(tween->atEnd());
    // A further full pass length, long enough for an unwanted second pass to show up in the count.
    Driver::StepFrames(60);
    EXPECT_EQ(completions, 1) << "a finished pass completes once";
}

TEST_F(TweenTest, PlayingTowardsTheEndItStandsAtDoesNothingAndCompletesNothing) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> prepare;  // puts the tween where the case starts
        std::function<void(Tween&)> play;
        float alphaAfter;
    };
    auto toEnd = [](Tween& t) {
        t.PlayForward();
        Driver::StepFrames(60);
    };
    // Two kinds of call are covered: plays towards the end the tween already stands at, and a
    // Rewind, which moves the value back to 0 without counting as a finished pass.
    const std::vector<Case> cases = {
        {"backwards at the start", [](Tween&) {}, [](Tween& t) { t.PlayBackwards(); }, 0.0f},
        {"forwards at the end", toEnd, [](Tween& t) { t.PlayForward(); }, 1.0f},
        {"rewind after the end", toEnd, [](Tween& t) { t.Rewind(); }, 0.0f},
        {"backwards after a rewind", [](Tween& t) { t.Rewind(); }, [](Tween& t) { t.PlayBackwards(); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tween, so each begins from a rewound state, whatever the one before
        // left.
        tween->Rewind();
        c.prepare(*tween);
        // Cleared after the preparation, because toEnd finishes a pass and adds a completion of
        // its own.
        completions = 0;
        c.play(*tween);
        EXPECT_FALSE(tween->isPlaying());
        // Longer than the 60-frame pass, so a pass started by mistake would have finished and been
        // counted.
        Driver::StepFrames(90);
        EXPECT_EQ(completions, 0);
        EXPECT_FLOAT_EQ(alpha(), c.alphaAfter);
    }
}

TEST_F(TweenTest, PlayingBackwardsMidwayTurnsAroundFromWhereItStands) {
    tween->PlayForward();
    Driver::StepFrames(45);
    tween->PlayBackwards();
    EXPECT_TRUE(tween->isBackwards());
    // 45 frames forwards bring alpha to 0.75; 44 back leave it one frame short of the start, at
    // 1/60.
    Driver::StepFrames(44);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(alpha(), 1.0f / 60.0f, 1e-4f);
    Driver::StepFrames(1);
    // The forward pass was abandoned at three quarters and is not counted; the one completion
    // belongs to the way back.
    EXPECT_EQ(completions, 1) << "45 frames back to the start";
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(tween->atStart());
}

TEST_F(TweenTest, ADelayIsWaitedBeforeAForwardPassFromTheStartOnly) {
    tween->set_delay(0.5f);
    tween->PlayForward();
    // The delay is 0.5 s, or 30 frames, and the tween counts as playing throughout it. The 60
    // frames after that are the pass itself.
    Driver::StepFrames(30);
    EXPECT_NEAR(alpha(), 0.0f, 1e-4f) << "still in the delay";
    EXPECT_TRUE(tween->isPlaying());
    Driver::StepFrames(60);
    EXPECT_EQ(completions, 1);
    tween->PlayBackwards();
    // One frame is enough to show movement; with 59 more the way back takes 60 frames, without the
    // 30 of the delay.
    Driver::StepFrames(1);
    EXPECT_LT(alpha(), 1.0f) << "no delay backwards";
    Driver::StepFrames(59);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ScaledTimeStopsWithTheTimeScaleAndRealTimeGoesOn) {
    Time::set_timeScale(0.0f);
    tween->PlayForward();
    Driver::StepFrames(120);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_EQ(completions, 0);
    // Switched while the pass is under way: the tween held at 0 until now and runs on without a
    // second play call.
    tween->set_ignoreTimeScale(true);
    Driver::StepFrames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(TweenTest, RestartAppliesTheStartAtOnceAndPlaysAnotherPass) {
    tween->PlayForward();
    Driver::StepFrames(60);
    ASSERT_EQ(completions, 1);
    // Unlike PlayForward, which does nothing at the end, Restart goes back to the start first. The
    // value is written within the call, so alpha is checked before any frame is stepped.
    tween->Restart();
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(tween->isPlaying());
    Driver::StepFrames(60);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ADisabledTweenHoldsWhereItStands) {
    tween->PlayForward();
    Driver::StepFrames(30);
    tween->set_enabled(false);
    Driver::StepFrames(60);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    tween->set_enabled(true);
    // 30 frames before the pause and 30 after it make the full 60; the 60 disabled frames count
    // for nothing.
    Driver::StepFrames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EachKindWritesItsValueOnTheTarget) {
    GameObject* other = GameObject::Create("Other", true);
    auto* otherImage = other->AddComponent<UI::Image>();
    // From here on the tween writes to another object, while the component itself stays on the
    // fixture's object.
    tween->set_target(other);
    tween->set_duration(0.5f);

    // Each of these setters also changes what the tween drives, so one component can serve for
    // colour, position and scale in turn.
    tween->SetColors(Color(0, 0, 0, 0), Color(0, 0, 1, 1));
    tween->Restart();
    Driver::StepFrames(15);
    EXPECT_EQ(otherImage->color(), Color(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(image->color(), Color(1, 1, 1, 0)) << "its own image is not the target";

    tween->SetPositions({0, 0, 0}, {10, 20, 0});
    // Needed because the colour pass was left halfway, at 15 of 30 frames; Restart begins the new
    // kind from its start value.
    tween->Restart();
    Driver::StepFrames(30);
    EXPECT_EQ(other->transform()->localPosition(), Vector3(10, 20, 0));

    tween->SetScales({1, 1, 1}, {3, 3, 3});
    tween->Restart();
    // Half of the 30-frame pass, so a scale from 1 to 3 stands at 2.
    Driver::StepFrames(15);
    EXPECT_EQ(other->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, AColourTweenWithoutAnImageWarnsOnceAndStillCompletes) {
    // Created without the UI flag and without an image, so the alpha tween finds nothing to write
    // to.
    GameObject* bare = GameObject::Create("Bare");
    tween->set_target(bare);
    TestSupport::ExpectWarning("Tween: \"Bare\" has no UI graphic to colour");
    tween->PlayForward();
    Driver::StepFrames(60);
    EXPECT_EQ(completions, 1);
    // The pass takes 60 steps and each lacks a graphic, yet a single warning is logged.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Warning), 1);
}

TEST_F(TweenTest, AZeroDurationPassEndsAtItsFirstStep) {
    tween->set_duration(0.0f);
    tween->PlayForward();
    // A pass without length still takes one frame in either direction, and each direction counts
    // as a completion.
    Driver::StepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    tween->PlayBackwards();
    Driver::StepFrames(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST(TweenEase, EasesMapTheLinearFraction) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Fractions outside 0 to 1 are clamped first: InQuad at 1.5 gives 1 and not 2.25, and OutQuad
    // at -1 gives 0 and not -3. The two InOutQuad rows cover both halves of the curve.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},    {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InQuad, 1.5f, 1.0f},
        {Ease::OutQuad, -1.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Evaluate(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << " at " << c.t;
}

// The counterpart to playing towards an end from rest: here a pass has already been started, so
// turning it back leaves a playing tween that ends, and is counted, at the next step.
TEST_F(TweenTest, APassTurnedBackBeforeItLeftItsEndEndsThereAtItsNextStep) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> prepare;  // at rest where the case starts
        std::function<void(Tween&)> turn;     // a play, then the other way before the tween has moved
        float alphaAfter;
    };
    auto toEnd = [](Tween& t) {
        t.PlayForward();
        Driver::StepFrames(60);
    };
    const std::vector<Case> cases = {
        {"backwards from the end, then forwards", toEnd,
         [](Tween& t) {
             t.PlayBackwards();
             t.PlayForward();
         },
         1.0f},
        {"forwards from the start, then backwards", [](Tween&) {},
         [](Tween& t) {
             t.PlayForward();
             t.PlayBackwards();
         },
         0.0f},
        {"forwards in its delay, then backwards", [](Tween& t) { t.set_delay(0.5f); },
         [](Tween& t) {
             t.PlayForward();
             // 10 of the delay's 30 frames, so the tween is playing but its value has not left the
             // start.
             Driver::StepFrames(10);
             t.PlayBackwards();
         },
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tween->Rewind();
        // Cleared because a case may set a delay. With 0.5 s left over, the 60 frames of toEnd
        // would stop halfway through the pass.
        tween->set_delay(0.0f);
        c.prepare(*tween);
        completions = 0;
        c.turn(*tween);
        // Still playing after the turn, although it already stands where it is heading; the single
        // frame below ends it.
        EXPECT_TRUE(tween->isPlaying());
        Driver::StepFrames(1);
        EXPECT_EQ(completions, 1) << "the turned pass ends where it stands";
        EXPECT_FALSE(tween->isPlaying());
        // Shows that the pass is not counted again and the first play is not taken up later.
        Driver::StepFrames(90);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(alpha(), c.alphaAfter);
    }
}
