/*
 * Steps two screen covers frame by frame, at 60 frames per second, and checks when a fade starts,
 * when it is reported as over and what colour it leaves. The newer cover plays one tween forwards
 * to cover and backwards to uncover; the older one plays a separate animation clip for each
 * direction and also shows or hides an input blocker. A fade is observed in two ways, by the
 * coroutine it returns and by the cover's busy flag, and both must end together or a waiting
 * caller would hang. The image is switched on or off by its alpha in the cover's frame update, so
 * that change can come a frame after the colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/scene_transition/screen_overlay.hpp"
#include "framework/scene_transition/ui_screen_overlay.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using HVFramework::Framework::SceneTransition::Transition;
using HVFramework::Framework::SceneTransition::UIScreenOverlay;
using TestSupport::Driver;

namespace {

// The game's cover as authored: an image, a colour tween from clear to black over half a second (30
// frames), and the overlay over both.
class UIOverlayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("ScreenOverlay", true);
        image = go->AddComponent<UI::Image>();
        tween = go->AddComponent<Tween>();
        tween->SetColors(Color(0, 0, 0, 0), Color(0, 0, 0, 1));
        tween->set_duration(0.5f);
        overlay = go->AddComponent<UIScreenOverlay>();
        // Image and tween are assigned before the first frame is stepped, because the overlay's
        // Start runs in that frame.
        overlay->set_texture(image);
        overlay->set_tween(tween);
        cover = overlay;
        // This also makes the frame count 1 at the start of each test, which the template test
        // relies on.
        Driver::StepFrames(1);  // first frame: Start
    }
    float alpha() const { return image->color().a; }

    UI::Image* image = nullptr;
    Tween* tween = nullptr;
    UIScreenOverlay* overlay = nullptr;
    // The same object as overlay, seen through its base type, so the tests call the transitions as
    // a caller without the concrete type would.
    Transition* cover = nullptr;  // as the application base holds it
};

}  // namespace

TEST_F(UIOverlayTest, AtRestTheCoverIsTransparentWhiteAndItsImageDisabled) {
    EXPECT_EQ(overlay->Color(), Color(1, 1, 1, 0));
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(cover->IsTrasitioning());
    // Setting a colour leaves the image's enabled state to the next frame, hence the step before
    // each check.
    overlay->SetColor(Color(0, 0, 0, 0.5f));
    Driver::StepFrames(1);
    EXPECT_TRUE(image->enabled()) << "enabled by its alpha, frame by frame";
    overlay->SetColor(Color(0, 0, 0, 0));
    Driver::StepFrames(1);
    EXPECT_FALSE(image->enabled());
}

TEST_F(UIOverlayTest, CoveringAfterADelayStartsTheTweenOneSecondLaterAndReportsUntilItsEnd) {
    Coroutine task = cover->TransitionIn(1.0f);
    EXPECT_TRUE(cover->IsTrasitioning()) << "from the call";
    Driver::StepFrames(60);  // the delay ends in frame 60, after the tween's update
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_TRUE(tween->isPlaying());
    Driver::StepFrames(1);
    EXPECT_GT(alpha(), 0.0f);
    Driver::StepFrames(1);
    EXPECT_TRUE(image->enabled()) << "the raised alpha enables the cover by the next frame";
    // Frames 61 to 89 are 29 of the tween's 30, so the fade must still be reported as running.
    Driver::StepFrames(27);
    EXPECT_TRUE(cover->IsTrasitioning());
    EXPECT_FALSE(task.done());
    Driver::StepFrames(1);  // the tween's 30th frame
    EXPECT_FALSE(cover->IsTrasitioning());
    EXPECT_TRUE(task.done());
    EXPECT_EQ(overlay->Color(), Color(0, 0, 0, 1)) << "fully covered";
    EXPECT_TRUE(image->enabled());
}

TEST_F(UIOverlayTest, UncoveringPlaysTheTweenBackwardsToTransparent) {
    // The returned coroutine is dropped; the transition runs on without a holder, as the wait
    // below needs.
    cover->TransitionIn(0.0f);
    ASSERT_TRUE(Driver::StepUntil([&] { return !cover->IsTrasitioning(); }, 100));
    cover->BeforeTransitionOut();
    Coroutine task = cover->TransitionOut(0.0f);
    EXPECT_TRUE(cover->IsTrasitioning());
    // Without a delay the tween moves from the first step, so it ends in the 30th frame and not a
    // frame later as after a delay.
    Driver::StepFrames(29);
    EXPECT_TRUE(cover->IsTrasitioning());
    EXPECT_GT(alpha(), 0.0f);
    Driver::StepFrames(1);
    EXPECT_FALSE(cover->IsTrasitioning());
    EXPECT_TRUE(task.done());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    Driver::StepFrames(1);
    EXPECT_FALSE(image->enabled());
}

TEST_F(UIOverlayTest, TheDelayFollowsTheGameTimeScale) {
    Time::set_timeScale(0.5f);
    cover->TransitionIn(1.0f);
    // At half speed one game second takes 120 frames, so after 119 the tween must still be
    // waiting.
    Driver::StepFrames(119);
    EXPECT_FALSE(tween->isPlaying()) << "one game second is two real seconds";
    Driver::StepFrames(1);
    EXPECT_TRUE(tween->isPlaying());
}

TEST_F(UIOverlayTest, APlayThatFindsTheCoverAlreadyWhereItAsksEndsAtOnce) {
    // Uncovering a transparent cover, and covering a covered one: the tween has nothing to play and would
    // never report an end, so waiting for one would hold the caller (a scene load, the quit fade) forever.
    Coroutine out = cover->TransitionOut(0.0f);
    EXPECT_FALSE(cover->IsTrasitioning());
    EXPECT_TRUE(out.done());

    cover->TransitionIn(0.0f);
    ASSERT_TRUE(Driver::StepUntil([&] { return !cover->IsTrasitioning(); }, 100));
    // The delay is honoured even though there is nothing to play: 30 frames for 0.5 s, then the
    // transition ends without any tween frames.
    Coroutine again = cover->TransitionIn(0.5f);
    EXPECT_TRUE(cover->IsTrasitioning()) << "during its delay";
    Driver::StepFrames(30);
    EXPECT_FALSE(cover->IsTrasitioning());
    EXPECT_TRUE(again.done());
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(UIOverlayTest, AnUncoverStartedWhileCoveringTurnsTheTweenAndBothEndAtItsNextEnd) {
    Coroutine in = cover->TransitionIn(0.0f);
    Driver::StepFrames(10);
    Coroutine out = cover->TransitionOut(0.0f);
    EXPECT_TRUE(tween->isBackwards());
    // The tween had run 10 frames forwards, so it needs 10 to get back: still busy after 9, over
    // after the next. The covering coroutine waits for the same end and finishes with it.
    Driver::StepFrames(9);
    EXPECT_FALSE(in.done());
    EXPECT_TRUE(cover->IsTrasitioning());
    Driver::StepFrames(1);
    EXPECT_TRUE(in.done());
    EXPECT_TRUE(out.done());
    EXPECT_FALSE(cover->IsTrasitioning());
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(UIOverlayTest, TwoOppositePlaysInOneFrameBothEndAtTheSecondOnesEnd) {
    // The second call turns the tween before it has moved: whoever waits on either play must see it end,
    // and the cover must end where the last call asked.
    using Fade = UIScreenOverlay::Fade;
    struct Case {
        const char* name;
        // When set, a full cover is run first, so that the uncover has something to play.
        bool startCovered;
        float tweenDelay;
        // The second play is the opposite of this one, and alphaAfter is the alpha that the second
        // asks for.
        Fade first;
        float alphaAfter;
    };
    const std::vector<Case> cases = {
        {"uncover, then cover again", true, 0.0f, Fade::Out, 1.0f},
        {"cover, then uncover during the tween's own delay", false, 0.2f, Fade::In, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tween and one cover, so the tween's position, its delay and the
        // colour are put back before each.
        tween->Rewind();
        tween->set_delay(c.tweenDelay);
        overlay->SetColor(Color(0, 0, 0, 0));
        if (c.startCovered) {
            cover->TransitionIn(0.0f);
            ASSERT_TRUE(Driver::StepUntil([&] { return !cover->IsTrasitioning(); }, 100));
        }
        const bool firstIn = c.first == Fade::In;
        Coroutine first = firstIn ? cover->TransitionIn(0.0f) : cover->TransitionOut(0.0f);
        Coroutine second = firstIn ? cover->TransitionOut(0.0f) : cover->TransitionIn(0.0f);
        EXPECT_TRUE(cover->IsTrasitioning());
        // The tween has not moved between the two calls, so it is already where the second play
        // wants it and one frame is enough to end both, even with the 0.2 s tween delay.
        Driver::StepFrames(1);
        EXPECT_TRUE(first.done());
        EXPECT_TRUE(second.done());
        EXPECT_FALSE(cover->IsTrasitioning());
        // One second is longer than the 0.2 s delay plus the 0.5 s tween, so a play left running
        // would have changed the alpha by now.
        Driver::StepFrames(60);
        EXPECT_FLOAT_EQ(alpha(), c.alphaAfter);
    }
}

TEST_F(UIOverlayTest, AfterUncoveringTheHookLeavesBlackWithAlphaZero) {
    // A visible red, so the check proves that the hook replaces the colour channels as well as the
    // alpha.
    overlay->SetColor(Color(1, 0, 0, 0.3f));
    cover->AfterTransitionOut();
    EXPECT_EQ(overlay->Color(), Color(0, 0, 0, 0));
}

TEST_F(UIOverlayTest, WithoutATweenAPlayIsAnErrorAndEndsAtOnce) {
    overlay->set_tween(nullptr);
    TestSupport::ExpectError("UIScreenOverlay: no tween to play");
    Coroutine task = cover->TransitionIn(0.0f);
    // Done on return, without a frame: a caller waiting for the fade goes on despite the logged
    // error.
    EXPECT_TRUE(task.done());
    EXPECT_FALSE(cover->IsTrasitioning());
}

TEST_F(UIOverlayTest, AnOverlayCopiedFromATemplateBindsItsAuthoredTween) {
    Resources::RegisterTemplate("Cover", [](GameObject& root) {
        auto* i = root.AddComponent<UI::Image>();
        auto* t = root.AddComponent<Tween>();
        t->SetAlphas(0, 1);
        t->set_duration(0.25f);
        auto* o = root.AddComponent<UIScreenOverlay>();
        o->set_texture(i);
        o->set_tween(t);
    });
    GameObject* copy = Instantiate(Resources::LoadTemplate("Cover"));
    auto* o = copy->GetComponent<UIScreenOverlay>();
    // If the copy kept the template's tween, playing it would not change the copy's image.
    ASSERT_EQ(o->tween(), copy->GetComponent<Tween>()) << "references into the template point at the copy";
    Coroutine task = o->TransitionIn(0.0f);
    ASSERT_TRUE(Driver::StepUntil([&] { return task.done(); }, 20));
    EXPECT_FLOAT_EQ(o->Color().a, 1.0f);
    // One frame from SetUp plus 15 for the 0.25 s tween. The copy gets no frame of its own before
    // the transition, so it has to work from the moment it is made.
    EXPECT_EQ(Time::frameCount(), 1 + 15);
}

// ---- the older cover ----------------------------------------------------------------------------------------

namespace {

// An overlay with one-second fade clips (clear to black and back) and an input blocker.
class LegacyOverlayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto toBlack = std::make_unique<AnimationClip>("FadeToBlack", 1.0f);
        toBlack->SetColorTrack(Color::clear(), Color::black());
        auto fromBlack = std::make_unique<AnimationClip>("FadeFromBlack", 1.0f);
        fromBlack->SetColorTrack(Color::black(), Color::clear());
        // Taken before the moves below, which leave the unique pointers empty. The registry owns
        // the clips from then on and these pointers merely refer to them.
        AnimationClip* to = toBlack.get();
        AnimationClip* from = fromBlack.get();
        Resources::RegisterAsset("FadeToBlack", std::move(toBlack));
        Resources::RegisterAsset("FadeFromBlack", std::move(fromBlack));

        blocker = GameObject::Create("InputBlocker");
        // Built inactive so the authored fields are in place when the overlay wakes.
        GameObject* go = GameObject::Create("LegacyOverlay", true);
        go->SetActive(false);
        auto* animation = go->AddComponent<Animation>();
        animation->AddClip(to);
        animation->AddClip(from);
        overlay = go->AddComponent<::Framework::ScreenOverlay>();
        overlay->set_fadeToBlackClip(to);
        overlay->set_fadeFromBlackClip(from);
        overlay->set_inputBlocker(blocker);
        go->SetActive(true);
        // Fetched after activation, because the overlay adds the image itself when it wakes.
        image = go->GetComponent<UI::Image>();
        // Gives the tests a transparent start, which the check for an untouched cover compares
        // against.
        overlay->SetColor(Color::clear());
    }

    GameObject* blocker = nullptr;
    ::Framework::ScreenOverlay* overlay = nullptr;
    UI::Image* image = nullptr;
};

}  // namespace

TEST_F(LegacyOverlayTest, WakingAddsAnImageWithTheDefaultTextureHidesTheBlockerAndTheFirstFrameFillsTheScreen) {
    ASSERT_NE(image, nullptr) << "added when missing";
    EXPECT_EQ(image->sprite(), ::Framework::ScreenOverlay::kDefaultTextureName);
    // Checked before any frame is stepped: the image, its texture and the hidden blocker come from
    // waking, while the layout below needs the first frame.
    EXPECT_FALSE(blocker->activeSelf());
    Driver::StepFrames(1);
    RectTransform* rect = overlay->gameObject()->rectTransform();
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    // Anchors at opposite corners with no extra size make the rectangle exactly as large as its
    // parent.
    EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));
    EXPECT_FALSE(image->enabled()) << "transparent";
}

TEST_F(LegacyOverlayTest, FadingToBlackWithTheGamePausedEndsAfterTheClipsLengthInRealSeconds) {
    Time::set_timeScale(0.0f);
    Coroutine task = overlay->FadeToBlack(0.0f);
    EXPECT_TRUE(overlay->IsFading());
    EXPECT_TRUE(blocker->activeSelf()) << "shown from the start of a fade to black";
    Driver::StepFrames(30);
    // Thirty frames are half of the one-second clip; the tolerance leaves room for the fade being
    // a frame ahead or behind.
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    EXPECT_TRUE(image->enabled());
    Driver::StepFrames(30);  // the clip's time reaches its length
    EXPECT_TRUE(overlay->IsFading());
    // The end is noticed one frame after the clip has reached its length, so a 60-frame clip takes
    // 61 frames.
    Driver::StepFrames(1);
    EXPECT_FALSE(overlay->IsFading());
    EXPECT_TRUE(task.done());
    EXPECT_EQ(image->color(), Color::black()) << "the clip's last frame";
    EXPECT_FALSE(overlay->GetComponent<Animation>()->isPlaying());
}

TEST_F(LegacyOverlayTest, FadingFromBlackWaitsItsDelayInGameTimeAndHidesTheBlockerAtOnce) {
    overlay->FadeToBlack(0.0f);
    ASSERT_TRUE(Driver::StepUntil([&] { return !overlay->IsFading(); }, 100));
    Coroutine task = overlay->FadeFromBlack(0.5f);
    // The blocker goes at the call and not when the delay is over, although the screen is still
    // black.
    EXPECT_FALSE(blocker->activeSelf());
    Driver::StepFrames(30);
    EXPECT_EQ(image->color(), Color::black()) << "still in the delay";
    // After the 30 frames of delay come 60 for the clip and one more in which its end is noticed.
    Driver::StepFrames(61);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(image->color(), Color::clear());
    Driver::StepFrames(1);
    EXPECT_FALSE(image->enabled());
}

TEST_F(LegacyOverlayTest, AFadeWithoutItsClipEndsAtOnceAndLeavesTheCoverAlone) {
    struct Case {
        const char* name;
        // True takes the clip away, which is logged as an error. False sets a registered clip that
        // was not added to the animation, which gives a warning from the player instead.
        bool clearClip;  // else: a clip the player does not hold
        const char* errorText;
        const char* warningText;
    };
    const std::vector<Case> cases = {
        {"no clip set", true, "ScreenOverlay: no clip for the fade to black", nullptr},
        {"clip not on the player", false, nullptr, "The animation state Stray could not be played"},
    };
    auto stray = std::make_unique<AnimationClip>("Stray", 1.0f);
    AnimationClip* strayClip = stray.get();
    Resources::RegisterAsset("Stray", std::move(stray));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overlay->set_fadeToBlackClip(c.clearClip ? nullptr : strayClip);
        // A null text means that the case expects no message of that kind.
        if (c.errorText) TestSupport::ExpectError(c.errorText);
        if (c.warningText) TestSupport::ExpectWarning(c.warningText);
        overlay->FadeToBlack(0.0f);
        // No frame is stepped after the call, so the fade must already be over when it returns.
        EXPECT_FALSE(overlay->IsFading());
        EXPECT_EQ(image->color(), Color::clear());
    }
}
