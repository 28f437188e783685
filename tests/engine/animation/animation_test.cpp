/*
 * Plays clips on an Animation component frame by frame and checks the state's time, whether it
 * still plays, and the colour the fade writes into the Image on the same object. SetUp moves both
 * clips into Resources and keeps plain pointers for the tests. A default step is a sixtieth of a
 * second, so 30 frames make half a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using TestSupport::Driver;

namespace {

// A player with a one-second fade clip (clear to black) and a half-second looping clip.
class AnimationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto fadeClip = std::make_unique<AnimationClip>("Fade", 1.0f, WrapMode::Once);
        fadeClip->SetColorTrack(Color::clear(), Color::black());
        // The pointer is taken before the move, which leaves the unique_ptr empty.
        fade = fadeClip.get();
        Resources::RegisterAsset("Fade", std::move(fadeClip));
        auto loopClip = std::make_unique<AnimationClip>("Spin", 0.5f, WrapMode::Loop);
        loop = loopClip.get();
        Resources::RegisterAsset("Spin", std::move(loopClip));

        go = GameObject::Create("Overlay", true);
        image = go->AddComponent<UI::Image>();
        image->set_color(Color::clear());
        animation = go->AddComponent<Animation>();
        // This clip is the one Play() starts when no name is given; the clip added next can be
        // reached by its name.
        animation->set_clip(fade);
        animation->AddClip(loop);
    }

    AnimationClip* fade = nullptr;
    AnimationClip* loop = nullptr;
    GameObject* go = nullptr;
    UI::Image* image = nullptr;
    Animation* animation = nullptr;
};

}  // namespace

TEST_F(AnimationTest, AOnceClipAdvancesWithScaledTimeSamplesItsEndAndStops) {
    EXPECT_EQ(animation->GetClipCount(), 2);
    ASSERT_TRUE(animation->Play("Fade"));
    AnimationState* state = animation->GetState("Fade");
    ASSERT_NE(state, nullptr);
    EXPECT_FLOAT_EQ(state->length(), 1.0f);
    Driver::StepFrames(30);
    EXPECT_NEAR(state->time(), 0.5f, 1e-4f);
    // The fade runs from alpha 0 to 1 over one second, so the alpha equals the state's time.
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
    EXPECT_TRUE(animation->isPlaying());
    // These frames complete the full second. The clip has to write its last colour first and then
    // rewind, or the image would be left short of black.
    Driver::StepFrames(30);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(state->time(), 0.0f) << "a stopped state goes back to its start";
    EXPECT_EQ(image->color(), Color::black()) << "the end was sampled before stopping";
}

TEST_F(AnimationTest, SpeedScalesTheAdvanceAndTheTimeScaleHoldsIt) {
    struct Case {
        float speed;
        float timeScale;
        float expectedTime;
    };
    const std::vector<Case> cases = {{1.0f, 1.0f, 0.25f}, {2.0f, 1.0f, 0.5f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", time scale " << c.timeScale);
        // Stopping rewinds the state, so each case measures its time from 0.
        animation->Stop();
        Time::set_timeScale(c.timeScale);
        ASSERT_TRUE(animation->Play("Fade"));
        animation->GetState("Fade")->set_speed(c.speed);
        // 15 frames are 0.25 s, multiplied by both speed and time scale: at speed 2 the state
        // reaches 0.5. No case gets to the end of the clip, and one that stands still counts as
        // playing too.
        Driver::StepFrames(15);
        EXPECT_NEAR(animation->GetState("Fade")->time(), c.expectedTime, 1e-4f);
        EXPECT_TRUE(animation->IsPlaying("Fade"));
    }
}

TEST_F(AnimationTest, ALoopClipWrapsAroundAndKeepsPlaying) {
    ASSERT_TRUE(animation->Play("Spin"));
    Driver::StepFrames(45);  // 0.75 s into a 0.5 s clip
    // 0.75 - 0.5 = 0.25: the rest is carried into the next lap and not dropped.
    EXPECT_NEAR(animation->GetState("Spin")->time(), 0.25f, 1e-4f);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
}

TEST_F(AnimationTest, PlayStopsTheOtherClipsAndAnUnknownNameIsRefusedWithAWarning) {
    ASSERT_TRUE(animation->Play());  // the default clip
    EXPECT_TRUE(animation->IsPlaying("Fade"));
    ASSERT_TRUE(animation->Play("Spin"));
    EXPECT_FALSE(animation->IsPlaying("Fade"));
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    TestSupport::ExpectWarning("The animation state Nothing could not be played because it couldn't be found!");
    // The refusal must come before the other clips are stopped, since Spin has to go on playing.
    EXPECT_FALSE(animation->Play("Nothing"));
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_EQ(animation->GetState("Nothing"), nullptr);
}

TEST_F(AnimationTest, ATimeSetFromOutsideIsSampledByTheNextUpdateOrBySample) {
    ASSERT_TRUE(animation->Play("Fade"));
    AnimationState* state = animation->GetState("Fade");
    // At speed 0 an update adds nothing, so the colour shows exactly the time set here.
    state->set_speed(0.0f);
    state->set_time(0.25f);
    Driver::StepFrames(1);
    EXPECT_NEAR(image->color().a, 0.25f, 1e-4f);
    // Past the clip's length of 1 s, which would end a Once clip that was moving.
    state->set_time(1.5f);
    Driver::StepFrames(1);
    EXPECT_TRUE(animation->isPlaying()) << "a state that does not advance does not end on its own";
    state->set_time(0.75f);
    // Writes the colour immediately; no frame runs between setting the time and the check.
    animation->Sample();
    EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);
}
