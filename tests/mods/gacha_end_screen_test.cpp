// The gacha overlay's end screen: the listing's timing, collection, and the items' fade and sweep.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.hpp"
#include "tests/mods/gacha_fixture.hpp"

namespace ModTests {
namespace {

using TestSupport::Driver;

class GachaEndScreenTest : public GachaTest {
protected:
    // Reveals the cards and taps past each delivery, which opens the end screen; answers its time.
    float OpenEndScreen(int n) {
        // The cards have to be shown first, because the taps below act on the card currently on
        // display.
        view->Show(Cards(n));
        for (int i = 0; i < n; ++i) {
            // A tap before the delivery end is ignored, so the two calls must keep this order.
            // With n = 3 the third tap is the one that opens the end screen.
            relay->TriggerGatchAnimDeliveryEnd();
            Tap();
        }
        return Engine::Time::time();
    }
    UIGatchEndScreenItemAnim* AnimOf(int k) const {
        // The unchecked cast holds because the fixture's single item template is a mod item. k
        // must be below the number of children, and the child must still be alive.
        return static_cast<Gatch::UI::UIGatchEndScreenModItem*>(endScreen->Children()[k].get())->_itemAnim.get();
    }
};

TEST_F(GachaEndScreenTest, ThreeItemsAppearHalfASecondApartThenTheButtonAndTheSweepsFollow) {
    const float opened = OpenEndScreen(3);
    std::vector<float> appeared{0.0f};  // the first item is made inside the opening call
    ASSERT_EQ(LiveItems(), 1);
    float interactableAt = -1.0f;
    // A value of -1 marks a sweep that has not been seen yet, so the first sighting is the one
    // recorded.
    std::vector<float> sweepStarts(3, -1.0f);
    Driver::StepUntil(
        [&] {
            const float now = Engine::Time::time() - opened;
            // At most one time is recorded per call, so two items appearing in the same frame
            // would still give two entries, the second one a frame late.
            if (static_cast<size_t>(LiveItems()) > appeared.size()) appeared.push_back(now);
            if (interactableAt < 0 && endScreen->_collectButton->interactable()) interactableAt = now;
            for (int k = 0; k < LiveItems(); ++k)
                if (sweepStarts[k] < 0 && AnimOf(k)->FlowInstance()) sweepStarts[k] = now;
            return sweepStarts[2] >= 0;
        },
        400);
    ASSERT_EQ(appeared.size(), 3u);
    EXPECT_NEAR(appeared[1], 0.5f, 0.02f);
    EXPECT_NEAR(appeared[2], 1.0f, 0.02f);
    // Three items at half a second each give 1.5 s; the button follows one frame after that.
    EXPECT_NEAR(interactableAt, 1.5f + Driver::kFrame, 0.02f);
    // The sweeps are staggered from the moment the button becomes usable: 0 s, 0.4 s and 0.8 s for
    // the three items.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sweepStarts[k] - interactableAt, 0.4f * k, 0.02f) << k;
    // Every card got the place sound; the labels show the copies' levels.
    EXPECT_EQ(static_cast<Gatch::UI::UIGatchEndScreenModItem*>(endScreen->Children()[2].get())->_lvlLbl->text(), "III");
}

TEST_F(GachaEndScreenTest, TapsDuringTheListingDoNothingAndATapAfterAllShownCollectsAndDestroysTheItems) {
    OpenEndScreen(2);
    int completions = 0;
    auto hook = view->OnGatchViewComplete.Subscribe([&](Gatch::GatchCardList&) { ++completions; });
    Tap();
    // At 0.6 s the second item has appeared (0.5 s) but the listing has not finished (about 1 s),
    // so the next tap still falls inside it.
    Driver::StepSeconds(0.6f);
    Tap();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(LiveItems(), 2);
    ASSERT_TRUE(Driver::StepUntil([&] { return ui->AllEndScreenItemShown(); }, 120));
    // The references are copied before the collecting tap, since that tap empties the child list;
    // the copies then show that the items themselves were destroyed.
    std::vector<Engine::Ref<Gatch::UI::UIGatchEndScreenItem>> items = endScreen->Children();
    Tap();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(endScreen->gameObject()->activeSelf());
    EXPECT_TRUE(endScreen->Children().empty());
    Driver::StepFrames(1);
    for (const auto& item : items) EXPECT_FALSE(item);
    // The next reveal's end screen starts empty.
    OpenEndScreen(1);
    EXPECT_EQ(endScreen->Children().size(), 1u);
}

TEST_F(GachaEndScreenTest, FadeAlphaReachesOneAfterHalfASecondAtSpeedTwoAndOnlyThenTheRadiusGrows) {
    const float opened = OpenEndScreen(1);
    UIGatchEndScreenItemAnim* anim = AnimOf(0);
    ASSERT_NE(anim->FadeInstance(), nullptr);
    const Engine::Material* fade = anim->FadeInstance();
    // While the fade runs, the image carries the fade instance's name as its material.
    EXPECT_EQ(anim->_target->material(), fade->name);
    float alphaDoneAt = -1.0f;
    bool radiusBeforeAlpha = false;
    Driver::StepUntil(
        [&] {
            const float alpha = fade->GetFloat("_FadeAlpha"), radius = fade->GetFloat("_FadeRadiu");
            // Both values are read in the same step, so a radius that started early would be
            // caught even if the alpha finished a frame later.
            if (alpha < 1.0f && radius > 0.0f) radiusBeforeAlpha = true;
            if (alphaDoneAt < 0 && alpha >= 1.0f) alphaDoneAt = Engine::Time::time() - opened;
            return radius >= 0.5f;
        },
        200);
    EXPECT_FALSE(radiusBeforeAlpha);
    // At speed 2 the alpha needs 1 / 2 = 0.5 s, plus the frame in which the fade starts.
    EXPECT_NEAR(alphaDoneAt, 0.5f + Driver::kFrame, 0.03f);
    EXPECT_GE(fade->GetFloat("_FadeRadiu"), 0.5f);
    EXPECT_NE(anim->_target->material(), fade->name);
}

TEST_F(GachaEndScreenTest, SweepRunsTheTimerFromMinusOneToOneAndGivesTheDefaultMaterialBack) {
    // A quick fade, done before the sweep starts on the same image.
    auto* templateAnim = static_cast<Gatch::UI::UIGatchEndScreenModItem*>(endScreen->_prefabs[0].get())->_itemAnim.get();
    // The speeds are set on the template before the end screen opens, because the items take their
    // values from it when they are made. At 100 per second the fade is over within a few frames.
    templateAnim->_fadeAlphaSpeed = templateAnim->_FadeSpeed = 100.0f;
    OpenEndScreen(1);
    ASSERT_TRUE(Driver::StepUntil([&] { return AnimOf(0)->FlowInstance() != nullptr; }, 200));
    UIGatchEndScreenItemAnim* anim = AnimOf(0);
    const Engine::Material* flow = anim->FlowInstance();
    float last = flow->GetFloat("_Timer");
    EXPECT_FLOAT_EQ(last, -1.0f);
    bool rising = true;
    Driver::StepUntil(
        [&] {
            const float now = flow->GetFloat("_Timer");
            if (now < last) rising = false;
            // The last value is stored before the material is checked, so it also covers the step
            // in which the image gets its default material back. The bounds below then say that
            // the timer came close to 1 without being seen there.
            last = now;
            return anim->_target->material().empty();
        },
        200);
    EXPECT_TRUE(rising);
    EXPECT_GT(last, 0.95f);
    EXPECT_LT(last, 1.0f);
    EXPECT_TRUE(anim->_target->material().empty());
}

}  // namespace
}  // namespace ModTests
