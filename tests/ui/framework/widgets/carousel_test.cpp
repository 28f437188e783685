/*
 * Drives the two carousels and the centred selector through whole frames and reads the result from
 * which objects are active and which fades are playing. The fixture builds a banner of inactive
 * pictures, hands their tweens to a carousel and only then activates the banner. Time moves in
 * quarter-second steps, so the expected picture can be written down frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tween.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "ui/framework/widgets/ui_carousel.hpp"
#include "ui/framework/widgets/ui_centered_selector.hpp"

using namespace Engine;
using Kestrova::UI::Menus::UICarouselPicture;
using Kestrova::UI::Menus::UICarouselTween;
using Kestrova::UI::Menus::UICenteredSelector;

namespace {

constexpr float kFrame = 0.25f;  // exact in binary, so the interval counts down to exactly 0

// A banner of pictures, each an image with its own half-second fade, cycling every second.
class CarouselTest : public UITest::UIFixture {
protected:
    // Carousel may be any component with SetPictures(tweens, interval), which lets one builder
    // serve both kinds. The pictures start inactive, so whichever one shows later was brought up
    // by the carousel.
    template <class Carousel>
    Carousel* Build(int count) {
        GameObject* banner = Node("Banner", {0, 0}, {300, 100});
        banner->SetActive(false);  // started once the pictures are in place
        std::vector<Tween*> tweens;
        for (int i = 0; i < count; ++i) {
            GameObject* picture = Node("Picture" + std::to_string(i), {0, 0}, {300, 100}, banner);
            picture->SetActive(false);
            Tween* fade = picture->AddComponent<Tween>();
            fade->set_kind(TweenKind::Alpha);
            fade->set_target(picture);
            fade->set_from({0, 0, 0, 0});
            fade->set_to({1, 1, 1, 1});
            fade->set_duration(0.5f);
            pictures.push_back(picture);
            tweens.push_back(fade);
        }
        auto* carousel = banner->AddComponent<Carousel>();
        carousel->SetPictures(tweens, 1.0f);
        banner->SetActive(true);
        return carousel;
    }
    // Returns the index of the active picture, or -1 if none is active. With several active, the
    // check fails for each one after the first and the last index is returned.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one picture at a time";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    std::vector<GameObject*> pictures;
};

TEST_F(CarouselTest, ShowsPictureZeroForOneFrameThenEachPictureForItsInterval) {
    auto* carousel = Build<UICarouselPicture>(3);
    std::vector<int> shown;
    // Thirteen steps cover more than a full round: picture 0 on step 1, picture 1 on steps 2 to 6,
    // picture 2 on steps 7 to 11, then picture 0 again from step 12.
    for (int frame = 0; frame < 13; ++frame) {
        Engine::Step(kFrame);
        shown.push_back(Shown());
    }
    // One second counts down over four frames; the picture moves on at the frame after.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0}));
    // Picture 0 came back on step 12, so its half-second fade is still under way after step 13.
    EXPECT_TRUE(pictures[0]->GetComponent<Tween>()->isPlaying());
    EXPECT_FALSE(pictures[0]->GetComponent<Tween>()->isBackwards()) << "the following picture fades in";

    carousel->SetLock(true);
    TestSupport::Driver::StepFrames(20, kFrame);
    EXPECT_EQ(Shown(), 0) << "a locked carousel stands still";
    carousel->SetLock(false);
    // The lock froze the countdown as well as the picture. Picture 0 had used two of its five
    // frames, so the fourth step after unlocking is the one that moves on to picture 1.
    TestSupport::Driver::StepFrames(4, kFrame);
    EXPECT_EQ(Shown(), 1);

    carousel->set_enabled(false);
    TestSupport::Driver::StepFrames(20, kFrame);
    EXPECT_EQ(Shown(), 1) << "switched off, it stops";
}

TEST_F(CarouselTest, OnePictureReRunsItsTweenEveryInterval) {
    for (bool tweenKind : {false, true}) {
        SCOPED_TRACE(tweenKind ? "UICarouselTween" : "UICarouselPicture");
        // The pointers of the previous pass belong to a banner destroyed at the end of the loop,
        // and Shown would read them.
        pictures.clear();
        if (tweenKind)
            Build<UICarouselTween>(1);
        else
            Build<UICarouselPicture>(1);
        Tween* fade = pictures[0]->GetComponent<Tween>();
        Engine::Step(kFrame);
        Engine::Step(kFrame);  // the second frame brings the picture up again and plays it in
        EXPECT_EQ(Shown(), 0);
        EXPECT_TRUE(fade->isPlaying());
        TestSupport::Driver::StepFrames(3, kFrame);
        EXPECT_FALSE(fade->isPlaying()) << "half a second in, the fade has finished";
        // These steps reach the seventh frame, five after the fade began on the second, which is
        // the same five-frame rhythm as with several pictures.
        TestSupport::Driver::StepFrames(2, kFrame);
        EXPECT_TRUE(fade->isPlaying()) << "after the interval it runs again";
        EXPECT_EQ(Shown(), 0);
        Engine::DestroyImmediate(canvasObject->transform()->Find("Banner")->gameObject());
    }
}

TEST_F(CarouselTest, ACenteredSelectorShowsOneOfItsTwoLooks) {
    GameObject* item = Node("Item", {0, 0}, {100, 100});
    GameObject* plain = Node("Plain", {0, 0}, {100, 100}, item);
    GameObject* centred = Node("Centred", {0, 0}, {100, 100}, item);
    auto* selector = item->AddComponent<UICenteredSelector>();
    selector->Setup(plain, centred);
    EXPECT_EQ(selector->ActiveObject(), plain) << "plain until centred";
    selector->SetIsCenter(true);
    EXPECT_TRUE(centred->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(selector->ActiveObject(), centred);
    selector->SetIsCenter(false);
    EXPECT_FALSE(centred->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    EXPECT_EQ(selector->ActiveObject(), plain);
}

}  // namespace
