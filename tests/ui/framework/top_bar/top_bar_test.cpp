/*
 * Tests the top bar on a hierarchy built in code, and the counting label it uses for the soft
 * currency. The fixture sets known profile values, and Build then wires a layout, activates the
 * bar and runs one frame, so the profile is prepared before Build and changed after it to see the
 * bar react. The lock and the view state are static and shared by all bars, which is why some
 * tests set them without a bar. Time is moved by stepping frames, with each expected value worked
 * out from the step length. The counter is also tested alone, including its curve.
 */
#include "tests/support/stand_in_offers.hpp"
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/support/shipped_types.hpp"
#include "ui/framework/top_bar/animated_numerical_text.hpp"
#include "ui/framework/top_bar/ui_top_bar.hpp"
#include "tests/support/stand_in_tournament.hpp"

using namespace Engine;
using Kestrova::UI::AnimatedNumericalText;
using Kestrova::UI::Menus::UITopBar;
using ViewState = UITopBar::CurrentTopBarViewState;

namespace {

// The low colour is handed to the bar in Build. The normal one is not, so it has to match the
// colour the bar uses by itself.
constexpr Color kLow{0.5f, 0.0f, 0.0f, 1.0f};
constexpr Color kNormal{1.0f, 0.84705883f, 0.0f, 1.0f};

// A bar built in code over the hub's profile: five energy slots, the currency and level labels, the
// countdown, the recharge button and a delta label with one tween.
class TopBarTest : public UITest::UIFixture {
protected:
    // Sets the starting point the tests count from: 1000 soft currency, 10 hard currency and 3
    // energy. The two texts registered here are the ones whose keys Build puts into the layout.
    void SetUp() override {
        UIFixture::SetUp();
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
        profile = App::User();
        ASSERT_NE(profile, nullptr);
        Localization::Set("TopBarHardTest", "{0} gems");
        Localization::Set("TopBarLevelTest", "Lv {0}");
        profile->SetSoftCurrency(1000);
        profile->SetHardCurrency(10);
        profile->SetEnergy(3);
    }
    // Completing the first three normal levels of the first region is what makes the profile
    // report the tutorial as done.
    void CompleteTutorial() {
        for (int i = 0; i < 3; ++i) profile->Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
    }
    // Appends to slots and tournamentSlots without clearing them, so a test that builds a second
    // bar must empty both first, or index 0 would still point at the old bar's slot.
    UITopBar* Build() {
        root = Node("TopBar", {0, 0}, {1280, 100}, nullptr, false);
        // The root stays inactive while the parts are added, so the bar is first enabled after
        // Setup has given it its layout.
        root->SetActive(false);
        UITopBar::Layout layout;
        layout.softCurrencyLabel = Node("Soft", {0, 0}, {200, 40}, root, false)->AddComponent<UI::Text>();
        layout.hardCurrencyLabel = Node("Hard", {0, 0}, {200, 40}, root, false)->AddComponent<UI::Text>();
        for (int i = 0; i < 5; ++i) {
            slots.push_back(Node("Slot" + std::to_string(i), {0, 0}, {20, 20}, root));
            if (slotTweens) {
                Tween* fade = slots.back()->AddComponent<Tween>();
                fade->set_kind(TweenKind::Alpha);
                // Ten seconds is far longer than the few frames a test steps, so a fade that has
                // started is still playing when it is checked.
                fade->set_duration(10.0f);
            }
            layout.energySprites.push_back(slots.back());
        }
        for (int i = 0; i < 5; ++i) {
            tournamentSlots.push_back(Node("TournamentSlot" + std::to_string(i), {0, 0}, {20, 20}, root));
            layout.tournamentEnergySprites.push_back(tournamentSlots.back());
        }
        countdown = Node("Countdown", {0, 0}, {100, 40}, root, false)->AddComponent<UI::Text>();
        layout.energyRechargeTimeLabel = countdown;
        energyBg = Node("EnergyBg", {0, 0}, {100, 40}, root);
        layout.energyBg = energyBg;
        level = Node("Level", {0, 0}, {100, 40}, root, false)->AddComponent<UI::Text>();
        layout.xpLevelLabel = level;
        layout.xpLevelText = "TopBarLevelTest";
        layout.hardCurrencyText = "TopBarHardTest";
        delta = Node("Delta", {0, 0}, {100, 40}, root, false)->AddComponent<UI::Text>();
        deltaTween = delta->gameObject()->AddComponent<Tween>();
        deltaTween->set_kind(TweenKind::Alpha);
        deltaTween->set_duration(0.5f);
        layout.energyDeltaLabel = delta;
        layout.lowEnergyThreshold = 1;
        layout.lowEnergyColor = kLow;
        recharge = Node("Recharge", {0, 0}, {40, 40}, root)->AddComponent<UI::Button>();
        layout.energyRechargeButton = recharge;
        defaultElement = Node("XpGroup", {0, 0}, {40, 40}, root);
        layout.defaultElements.push_back(defaultElement);
        // Runs after the standard fields are filled and before the bar exists, so an override can
        // parent its own nodes to root and still reach Setup through the layout.
        Customize(layout);
        bar = root->AddComponent<UITopBar>();
        bar->Setup(layout);
        // Activating the root enables the bar with its complete layout, and the single frame lets
        // its first refresh finish before the test looks.
        root->SetActive(true);
        TestSupport::Driver::StepFrames(1);
        return bar;
    }
    virtual void Customize(UITopBar::Layout&) {}
    std::vector<bool> SlotsShown() const {
        std::vector<bool> shown;
        for (GameObject* slot : slots) shown.push_back(slot->activeSelf());
        return shown;
    }
    Color SlotColor(int i) const { return slots[i]->GetComponent<UI::Image>()->color(); }
    std::string SoftText() const { return bar->AnimatedSoft()->gameObject()->GetComponent<UI::Text>()->text(); }

    ::User::Profile* profile = nullptr;
    GameObject* root = nullptr;
    UITopBar* bar = nullptr;
    // Has to be set before Build, which reads it while making the slots.
    bool slotTweens = false;  // each slot gets a long fade of its own
    std::vector<GameObject*> slots;
    std::vector<GameObject*> tournamentSlots;
    UI::Text* countdown = nullptr;
    GameObject* energyBg = nullptr;
    UI::Text* level = nullptr;
    UI::Text* delta = nullptr;
    Tween* deltaTween = nullptr;
    UI::Button* recharge = nullptr;
    GameObject* defaultElement = nullptr;
};

TEST_F(TopBarTest, ShowsCurrenciesEnergySlotsAndLevel) {
    Build();
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(bar->gameObject()->transform()->Find("Hard")->gameObject()->GetComponent<UI::Text>()->text(), "10 gems");
    EXPECT_EQ(SoftText(), HVFramework::Util::Utils::FormattedString(int64_t{1000}));
    EXPECT_EQ(level->text(), "Lv " + std::to_string(profile->XPLevel()));
    EXPECT_TRUE(energyBg->activeSelf());
    EXPECT_FALSE(countdown->gameObject()->activeSelf()) << "the countdown shows only at zero energy";
    EXPECT_EQ(SlotColor(0), kNormal) << "three units are above the low-energy threshold of 1";
}

TEST_F(TopBarTest, ZeroEnergyShowsTheCountdownAndHidesTheBackground) {
    profile->SetEnergy(0);
    Build();
    // All five slots are off. Energy was zero before the bar was built, so no slot has to leave
    // first.
    EXPECT_EQ(SlotsShown(), (std::vector<bool>(5, false)));
    EXPECT_TRUE(countdown->gameObject()->activeSelf());
    EXPECT_EQ(countdown->text(), HVFramework::Util::Utils::FormatTimeSpan(profile->TimeToNextEnergy()));
    EXPECT_FALSE(energyBg->activeSelf());
}

TEST_F(TopBarTest, LowEnergyColoursTheSlotsAtOrBelowTheThreshold) {
    profile->SetEnergy(1);
    Build();
    // One unit equals the threshold of 1, and the threshold itself counts as low.
    EXPECT_EQ(SlotColor(0), kLow);
    profile->SetEnergy(2);
    // At five units per second the step from 1 to 2 takes 0.2 seconds, so the two seconds stepped
    // here are ample. The colour follows the shown energy, not the profile's value.
    TestSupport::Driver::StepFrames(20, 0.1f);  // the shown energy reaches 2
    EXPECT_EQ(SlotColor(0), kNormal);
    EXPECT_EQ(SlotColor(1), kNormal);
}

TEST_F(TopBarTest, RechargeButtonNeedsTheTutorialAndEnergyBelowTheMaximum) {
    struct Case {
        bool tutorialDone;
        bool atMaximum;
        bool interactable;
    };
    // The cases cover both conditions: only a finished tutorial together with energy below the
    // maximum enables the button.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorialDone << ", at maximum " << c.atMaximum);
        if (c.tutorialDone) CompleteTutorial();
        profile->SetEnergy(c.atMaximum ? profile->MaxEnergy() : 3);
        // Confirms the starting state of the round, so a tutorial left completed by the round
        // before cannot pass unnoticed.
        ASSERT_EQ(profile->IsTutorialCompleted(), c.tutorialDone);
        Build();
        EXPECT_EQ(recharge->interactable(), c.interactable);
        // The third case needs an unfinished tutorial after two rounds that completed it, so the
        // engine is restarted and SetUp fills the profile again. The slot lists still hold the
        // previous bar's objects and are emptied for the next Build.
        RestartEngineOn(dataDir());
        SetUp();
        slots.clear();
        tournamentSlots.clear();
    }
}

TEST_F(TopBarTest, EnergyChangesFlashTheirDeltaWithTheTweenDirection) {
    Build();
    profile->SetEnergy(2);
    // No frame is stepped between the change and the check, so the label is written at once. Each
    // delta is taken from the previous energy: 3 to 2 gives -1, then 2 to 4 gives +2.
    EXPECT_EQ(delta->text(), "-1");
    profile->SetEnergy(4);
    EXPECT_EQ(delta->text(), "+2");
    EXPECT_TRUE(deltaTween->isPlaying());
    EXPECT_FALSE(deltaTween->isBackwards()) << "a gain plays the flash forwards from its beginning";
    // Calls the completion handler directly instead of waiting out the half-second tween. It must
    // leave the label fully transparent.
    bar->OnEnergyDeltalTweenCompleted();
    EXPECT_EQ(delta->color(), (Color{1, 1, 1, 0}));
}

TEST_F(TopBarTest, ASlotLeavingTheShownEnergyPlaysItsTweensButNotOnTheFirstRefresh) {
    slotTweens = true;
    Build();
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true, false, false}));
    // The first refresh hides slots 3 and 4, yet even they must not start their fades.
    for (GameObject* slot : slots) EXPECT_FALSE(slot->GetComponent<Tween>()->isPlaying()) << slot->name();

    root->SetActive(false);
    // Going from 3 to 1 makes slots 1 and 2 leave. Slot 0 stays lit, and slots 3 and 4 were hidden
    // already.
    profile->SetEnergy(1);
    root->SetActive(true);  // enabling refreshes with a new snapshot, no longer the first refresh
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true, false, false})) << "leaving slots stay for their tweens";
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(slots[1]->GetComponent<Tween>()->isPlaying());
    EXPECT_TRUE(slots[2]->GetComponent<Tween>()->isPlaying());
    EXPECT_FALSE(slots[0]->GetComponent<Tween>()->isPlaying());
    EXPECT_FALSE(slots[3]->GetComponent<Tween>()->isPlaying()) << "a hidden slot has nothing to play";
}

TEST_F(TopBarTest, PvpViewHidesDefaultElementsAndRefreshesNoEnergyRow) {
    Build();
    UITopBar::SetViewState(ViewState::Pvp);
    // The view state is a shared value, and the bar takes it up on its next frame.
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(defaultElement->activeSelf());
    profile->SetEnergy(1);
    EXPECT_EQ(delta->text(), "") << "no flash before a view has been built since the change";
    // Moving from 3 to 1 would take 0.4 seconds, so an unchanged row after two seconds shows that
    // it is not refreshed in this view.
    TestSupport::Driver::StepFrames(20, 0.1f);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true, false, false})) << "the slots are left as they were";
    UITopBar::SetViewState(ViewState::Default);
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(defaultElement->activeSelf());
    // The row catches up with the energy set during the other view: one unit, one slot.
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(TopBarTest, TournamentViewShowsTheTournamentEnergyAndHidesTheDefaultElements) {
    auto* tournament = TestSupport::UseStandInTournamentManager();
    ASSERT_NE(tournament, nullptr);
    // Two tournament units against three mission units, so the two rows cannot be mistaken for
    // each other.
    tournament->SetEnergy(2);
    Build();
    UITopBar::SetViewState(ViewState::Tournament);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(defaultElement->activeSelf());
    std::vector<bool> shown;
    for (GameObject* slot : tournamentSlots) shown.push_back(slot->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true, false, false})) << "the mission energy is left as it was";
}

TEST_F(TopBarTest, ShownEnergyMovesAtFiveUnitsPerUnscaledSecond) {
    profile->SetEnergy(10);
    Build();
    Time::set_timeScale(0.0f);  // the move follows unscaled time
    profile->SetEnergy(0);
    std::vector<float> shown;
    for (int frame = 0; frame < 3; ++frame) {
        // A quarter second at five units per second takes off 1.25 each frame: 10, 8.75, 7.5,
        // 6.25.
        TestSupport::Driver::StepFrames(1, 0.25f);
        shown.push_back(bar->Current()->Energy);
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0], 8.75f, 1e-4f);
    EXPECT_NEAR(shown[1], 7.5f, 1e-4f);
    EXPECT_NEAR(shown[2], 6.25f, 1e-4f);
    // The remaining 6.25 units need five frames. The other five show that the value stops at zero
    // and does not go below it.
    TestSupport::Driver::StepFrames(10, 0.25f);
    EXPECT_FLOAT_EQ(bar->Current()->Energy, 0.0f);
    EXPECT_TRUE(countdown->gameObject()->activeSelf());
}

TEST_F(TopBarTest, LockKeepsTheFirstSnapshotAndDropsItWhenCleared) {
    // No bar is built here: the lock is static and takes its snapshot from the profile.
    UITopBar::SetLocked(true);
    // Changed between the two locks, so a snapshot taken again would hold 5000 instead of 1000.
    profile->SetSoftCurrency(5000);
    UITopBar::SetLocked(true);
    ASSERT_TRUE(UITopBar::LockedValues());
    EXPECT_EQ(UITopBar::LockedValues()->SoftCurrency, 1000) << "a second lock keeps the first snapshot";
    UITopBar::SetLocked(false);
    EXPECT_FALSE(UITopBar::LockedValues());
    EXPECT_FALSE(UITopBar::Locked());
}

TEST_F(TopBarTest, BarEnabledUnderLockKeepsTheSnapshotThenCountsUpOnTheCurve) {
    Mission::TopBar().SetLocked(true);  // the mission's face reaches the bars' shared switch
    Build();
    ASSERT_TRUE(UITopBar::Locked());
    profile->SetSoftCurrency(1500);
    profile->SetEnergy(5);
    // Three seconds would be enough for the whole count and for the energy to move, so unchanged
    // values show that the lock holds both.
    TestSupport::Driver::StepFrames(30, 0.1f);
    EXPECT_EQ(SoftText(), HVFramework::Util::Utils::FormattedString(int64_t{1000}));
    EXPECT_FLOAT_EQ(bar->Current()->Energy, 3.0f) << "energy does not move while locked";

    Mission::TopBar().SetLocked(false);
    const float step = Time::fixedDeltaTime();
    float elapsed = 0.0f;
    int frames = 0;
    // The count may not have started right after unlocking, so the frames == 0 part lets the loop
    // step at least once before it trusts Animating.
    while (bar->AnimatedSoft()->Animating() || frames == 0) {
        TestSupport::Driver::StepFrames(1);
        ++frames;
        elapsed += step;
        // The frame that ends the count lands on the goal, so it is not compared with the curve.
        if (!bar->AnimatedSoft()->Animating()) break;
        // Progress is the elapsed part of the three-second count. At one half the curve gives
        // 1250.1, and the counter must hold 1250 because the fraction is cut off.
        const double t = elapsed / 3.0f;
        EXPECT_EQ(bar->AnimatedSoft()->CurrentValue(),
                  static_cast<int64_t>(std::trunc(AnimatedNumericalText::CurveValue(1000, 1500, t))))
            << "frame " << frames;
        // Ends the test if the count never finishes, instead of looping forever.
        ASSERT_LT(frames, 400);
    }
    EXPECT_NEAR(elapsed, 3.0f, 2 * step) << "the count runs 3 seconds of physics steps";
    EXPECT_EQ(SoftText(), HVFramework::Util::Utils::FormattedString(int64_t{1500}));
    TestSupport::Driver::StepFrames(10, 0.1f);
    EXPECT_GT(bar->Current()->Energy, 3.0f) << "energy moves once the lock clears";
}

TEST_F(TopBarTest, BalanceChangesInTheMenusShowOnTheNextFrame) {
    Build();
    TestSupport::Driver::StepFrames(200);  // the first refresh counts 1000 to 1000, using up the time
    // The counter never resets its elapsed time, so with the three seconds already spent the new
    // count from 1000 to 1200 ends on its first frame.
    profile->SetSoftCurrency(1200);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(SoftText(), HVFramework::Util::Utils::FormattedString(int64_t{1200}));
}

TEST_F(TopBarTest, EngineResetClearsTheSharedSwitches) {
    Build();
    UITopBar::SetLocked(true);
    UITopBar::SetViewState(ViewState::Tournament);
    // Static values outlive any single bar, so without this reset a lock or view set in one test
    // would carry over into the next.
    RestartEngineOn(dataDir());
    EXPECT_FALSE(UITopBar::Locked());
    EXPECT_FALSE(UITopBar::LockedValues());
    EXPECT_EQ(UITopBar::ViewState(), ViewState::Default);
}

// The promotion marker over the shop, with its countdown holder.
class TopBarPromotionTest : public TopBarTest {
protected:
    // Build calls this once root exists. The time label sits inside the holder, so hiding the
    // holder hides the countdown too.
    void Customize(UITopBar::Layout& layout) override {
        layout.shopGroup = Node("Shop", {0, 0}, {40, 40}, root);
        marker = Node("Marker", {0, 0}, {40, 40}, layout.shopGroup);
        holder = Node("Holder", {0, 0}, {40, 40}, layout.shopGroup);
        timeLabel = Node("Time", {0, 0}, {40, 40}, holder, false)->AddComponent<UI::Text>();
        layout.offsetObject1 = marker;
        layout.offsetObject2 = holder;
        layout.offSetTime = timeLabel;
    }
    Hub::StandInOffers* Offers() { return TestSupport::UseStandInOffers(); }
    GameObject* marker = nullptr;
    GameObject* holder = nullptr;
    UI::Text* timeLabel = nullptr;
};

TEST_F(TopBarPromotionTest, PromotionAtAnExtremeExpiryShowsTheMarkerWithoutCountdown) {
    ASSERT_NE(Offers(), nullptr);
    // Both ends of the date range are tried because neither gives a remaining time worth counting
    // down. The promotion itself still counts as running.
    for (System::DateTime expiry : {System::DateTime::MinValue(), System::DateTime::MaxValue()}) {
        Offers()->hasPromotion = true;
        Offers()->minExpireTime = expiry;
        Build();
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_FALSE(holder->activeSelf());
        // Switches the old bar off before another is built, and the lists are emptied because
        // Build appends to them.
        root->SetActive(false);
        slots.clear();
        tournamentSlots.clear();
    }
    Offers()->hasPromotion = false;
    Build();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(holder->activeSelf());
}

class AnimatedNumericalTextTest : public UITest::UIFixture {
protected:
    // Puts the counter on the same object as its label. Without a format the label shows the bare
    // formatted number.
    AnimatedNumericalText* Make(const std::string& format = {}) {
        GameObject* go = Node("Count", {0, 0}, {200, 40}, nullptr, false);
        label = go->AddComponent<UI::Text>();
        auto* counter = go->AddComponent<AnimatedNumericalText>();
        counter->SetStringFormat(format);
        return counter;
    }
    // Frames until the count ends (each adds one physics step to the elapsed time).
    int FramesToFinish(AnimatedNumericalText* counter) {
        int frames = 0;
        // The cap keeps a count that never ends from hanging the test. It then returns 1000, which
        // the frame checks reject.
        while (counter->Animating() && frames < 1000) {
            TestSupport::Driver::StepFrames(1);
            ++frames;
        }
        return frames;
    }
    UI::Text* label = nullptr;
};

TEST_F(AnimatedNumericalTextTest, ElapsedTimeIsNeverResetSoLaterShortCountsLandAtOnce) {
    // Fixes the step at 0.02 seconds, so one second is 50 frames. The tolerance of one frame
    // allows for rounding in the summed time.
    Time::set_fixedDeltaTime(0.02f);
    AnimatedNumericalText* counter = Make();
    counter->SetValue(100, 1.0f, 0, false);
    EXPECT_NEAR(FramesToFinish(counter), 50, 1) << "the first count runs its full second";
    EXPECT_EQ(label->text(), HVFramework::Util::Utils::FormattedString(int64_t{100}));

    counter->SetValue(100, 1.0f, 0, false);
    EXPECT_FALSE(counter->Animating()) << "asking for the goal it has does nothing";

    // The elapsed time already stands at about one second, beyond the half second asked for here.
    counter->SetValue(300, 0.5f, 0, false);
    EXPECT_EQ(FramesToFinish(counter), 1) << "a count no longer than the elapsed time ends on the next frame";
    EXPECT_EQ(counter->CurrentValue(), 300);

    // Two seconds less the one already elapsed leaves one second, again about 50 frames.
    counter->SetValue(400, 2.0f, 0, false);
    EXPECT_NEAR(FramesToFinish(counter), 50, 1) << "a longer one runs for the time beyond the elapsed second";
}

TEST_F(AnimatedNumericalTextTest, ExtraAmountFollowsTheGoalAndFormatFillsThePlaceholder) {
    AnimatedNumericalText* counter = Make("{0} coins");
    counter->SetValue(50, 0.1f, 7, false);
    FramesToFinish(counter);
    // The format is applied to the goal and to the extra amount separately, then the two are
    // joined with a plus.
    EXPECT_EQ(label->text(), "50 coins + 7 coins");
    // Sets the number at once and drops the extra amount of 7 from the text.
    counter->SetNonAnimatedValue(9);
    EXPECT_EQ(label->text(), "9 coins");
    counter->SetValue(20, 0.1f, 0, true);
    EXPECT_EQ(counter->CurrentValue(), 0) << "a reset restarts the count from zero";
    EXPECT_TRUE(counter->Animating());
}

// Both ends are exact because the correction vanishes there: 0 and 1 equal their own squares and
// cubes. Halfway it adds 0.1 to the plain midpoint of 1250.
TEST(AnimatedNumericalTextCurve, LeavesTheStartFlatAndEndsOnTheGoal) {
    EXPECT_DOUBLE_EQ(AnimatedNumericalText::CurveValue(1000, 1500, 0.0), 1000.0);
    EXPECT_DOUBLE_EQ(AnimatedNumericalText::CurveValue(1000, 1500, 1.0), 1500.0);
    // Halfway: 1000 * 0.5 + 1500 * 0.5 - 0.8 * (0.125 - 0.25).
    EXPECT_DOUBLE_EQ(AnimatedNumericalText::CurveValue(1000, 1500, 0.5), 1250.1);
}

}  // namespace
