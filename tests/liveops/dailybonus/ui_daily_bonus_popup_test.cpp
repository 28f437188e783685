// The daily-bonus popup in the shipped menus scene, opened by the menus' entry for a player past the
// first session at the bonus's start level, with a fake UTC clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_utils.hpp"
#include "liveops/dailybonus/daily_bonus.hpp"
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace DailyBonusTests {
namespace {

using Kestrova::UI::Menus::UIDailyBonusCard;
using Kestrova::UI::Menus::UIDailyBonusPopup;
using PrizeType = DailyBonus::PrizeType;
using State = UIDailyBonusCard::CardState;
using System::DateTime;
using System::DateTimeKind;
using TestSupport::Driver;

// Drives the popup from a pinned UTC time: the fixture readies the player and the bonus, a test
// opens the menus, and the checks read the cards, the follow-up popups and the bonus's own state.
// A test starts with OpenWithPrize, because At and States dereference the popup it brings up. At
// then moves the bonus to a chosen day by loading a record, so a late day needs no run of
// collected prizes. Collecting goes through the button, OnCollect or Dismiss, and shows as a
// change of currency, weapon amount, day or week.
DateTime Utc(int year, int month, int day, int hour = 0) { return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Utc); }

class DailyBonusPopupTest : public MenusSceneTests::MenusSceneTest {
protected:
    // Noon of the same day that At writes as NextPrizeDay at midnight, so that day has already
    // begun when the hub starts.
    void BeforeHub() override { clock.clock().SetUtcNowTicks(Utc(2025, 3, 10, 12).Ticks()); }
    void SetUp() override {
        MenusSceneTest::SetUp();
        // Indexes count from 0, so this completes the fourth normal level. It has to happen before
        // a test opens the menus, when the entry decides whether to show the popup.
        App::User()->Regions().At(0)->NormalLevels()->At(3)->SetIsCompleted(true);
        bonus = DailyBonus::Current();
        ASSERT_NE(bonus, nullptr);
        // A pause of 301 seconds on the test's clock, then a resume, takes the player out of the
        // first session; the assertion below stops the test early if it did not.
        Engine::SetApplicationPause(true);
        Driver::StepSeconds(301.0f, 10.0f);
        Engine::SetApplicationPause(false);
        ASSERT_FALSE(App::IsFirstSession());
    }
    // Opens the menus with today's prize due; the entry shows the popup.
    void OpenWithPrize() {
        OpenMenus();
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(bonus->CanGetPrize());
        // The popup need not be up as soon as the menus open, so this polls with a limit of 120
        // and then lets the scene settle before cards are read.
        ASSERT_TRUE(Driver::StepUntil([] { return Shown(Popup()); }, 120));
        Settle();
    }
    // Puts the bonus at `day` and fills the cards again.
    void At(int32_t day, bool canGetPrize) {
        HVFramework::Core::SaveDocument document;
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        // Days count from 0 here: CurrentDay 6 is the seventh card, whose Day() is 7.
        record->Set("CurrentDay", day);
        record->Set("CurrentWeek", 0);
        record->Set("NextPrizeDay", HVFramework::Core::SaveUtils::SaveDateTime(Utc(2025, 3, 10)));
        record->Set("CanGetPrize", canGetPrize);
        bonus->Load(record, document);
        // Load changes the bonus under an open popup, so the cards have to be filled again or they
        // would still show the earlier day.
        Popup()->RefreshCards();
    }
    // The true argument lets the search find an inactive popup, which the tests still query after
    // it has been hidden.
    static UIDailyBonusPopup* Popup() { return Engine::FindObjectOfType<UIDailyBonusPopup>(true); }
    static Engine::GameObject* GiftPopup() {
        // A null or non-component reference both come out of the cast as null, and the caller then
        // gets a null object.
        auto* gift = dynamic_cast<Engine::Component*>(Popup()->_giftConfigPopup.get());
        return gift ? gift->gameObject() : nullptr;
    }
    // Looks at the whole parent chain, so a popup under an inactive parent is not shown, while
    // Active below reads just the object's own flag.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(const Engine::Ref<Engine::GameObject>& o) { return o && o->activeSelf(); }
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& card : Popup()->_dailyBonusCards) states.push_back(card->State());
        return states;
    }

    // As a member it is constructed before SetUp runs, so BeforeHub can already set it.
    TestSupport::ScopedFakeClock clock;
    DailyBonus* bonus = nullptr;
};

TEST_F(DailyBonusPopupTest, TheEntryShowsOneCardPerDayOfTheWeekEndingInTheWeaponToWin) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPrize());
    const auto& cards = Popup()->_dailyBonusCards;
    ASSERT_EQ(cards.size(), 7u);
    const std::vector<DailyBonus::Bonus>& sequence = bonus->CurrentBonusSequence().Sequence();
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const UIDailyBonusCard& card = *cards[i];
        EXPECT_EQ(card.Day(), static_cast<int32_t>(i) + 1);
        EXPECT_EQ(card._dayLabel->text(), Engine::Localization::Format("DailyBonusDay", {static_cast<int64_t>(i) + 1}));
        // Cards within the sequence take their prize from it by index; a card past its end has no
        // entry there and must show the weapon instead.
        if (i < sequence.size()) {
            EXPECT_EQ(card.PrizeType(), sequence[i].PrizeType());
            EXPECT_EQ(card.PrizeAmount(), sequence[i].PrizeValue());
            EXPECT_EQ(Active(card._softPrize), sequence[i].PrizeType() == PrizeType::Soft);
            EXPECT_EQ(Active(card._hardPrize), sequence[i].PrizeType() == PrizeType::Hard);
            EXPECT_FALSE(Active(card._weaponPrize));
            // Checked for hard prizes too: the soft label carries the value even while its object
            // is inactive.
            EXPECT_EQ(card._softAmount->text(), std::to_string(sequence[i].PrizeValue()));
        } else {
            ASSERT_NE(bonus->CurrentWeaponPrize(), nullptr);
            EXPECT_EQ(card.PrizeType(), PrizeType::Weapon);
            EXPECT_EQ(card.Weapon(), bonus->CurrentWeaponPrize());
            EXPECT_TRUE(Active(card._weaponPrize));
            EXPECT_FALSE(Active(card._softPrize));
            EXPECT_EQ(card._weaponImage->sprite(), bonus->CurrentWeaponPrize()->Icon());
        }
        int activeStates = 0;
        // Active gives 0 or 1, so the sum counts the visible state objects; two overlapping states
        // would give 2 and a blank card 0.
        for (const auto* state : {&card._collect, &card._collected, &card._next, &card._later}) activeStates += Active(*state);
        EXPECT_EQ(activeStates, 1) << "exactly one state object shows";
    }
}

TEST_F(DailyBonusPopupTest, CardStatesFollowTheDayAndWhetherThePrizeIsCollectable) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPrize());
    using S = State;
    struct Case {
        int32_t day;
        bool canGetPrize;
        std::vector<State> states;
    };
    // With day 2, cards 0 and 1 are Collected and card 2 is Collect. Card 3 is Next while the
    // prize can be taken, but Later when it cannot.
    const Case cases[] = {
        {0, true, {S::Collect, S::Next, S::Later, S::Later, S::Later, S::Later, S::Later}},
        {2, true, {S::Collected, S::Collected, S::Collect, S::Next, S::Later, S::Later, S::Later}},
        {2, false, {S::Collected, S::Collected, S::Collect, S::Later, S::Later, S::Later, S::Later}},
        {6, true, {S::Collected, S::Collected, S::Collected, S::Collected, S::Collected, S::Collected, S::Collect}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.canGetPrize ? " collectable" : " not collectable"));
        At(c.day, c.canGetPrize);
        EXPECT_EQ(States(), c.states);
        const UIDailyBonusCard& today = *Popup()->_dailyBonusCards[static_cast<size_t>(c.day)];
        EXPECT_TRUE(Active(today._collect));
    }
}

TEST_F(DailyBonusPopupTest, WithEveryWeaponOwnedTheLastCardShowsTheFallbackAndTheWeaponDayPaysIt) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPrize());
    // Owning the weapons comes before At, because the cards pick weapon or fallback when they are
    // refilled.
    for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons()) weapon->SetAmount(1);
    At(6, true);
    const UIDailyBonusCard& last = *Popup()->_dailyBonusCards.back();
    EXPECT_EQ(last.PrizeType(), bonus->LastBonus().PrizeType());
    EXPECT_EQ(last.PrizeAmount(), bonus->LastBonus().PrizeValue());
    EXPECT_EQ(last.Weapon(), nullptr);
    EXPECT_FALSE(Active(last._weaponPrize));
    EXPECT_TRUE(Active(last._hardPrize));
    EXPECT_EQ(last._hardAmount->text(), "25");

    // The balance is read first and compared as a difference, so the player's starting currency
    // does not matter.
    const int32_t hard = App::User()->HardCurrency();
    Popup()->OnCollect();
    EXPECT_EQ(App::User()->HardCurrency() - hard, 25);
    EXPECT_TRUE(GiftPopup()->activeSelf()) << "a currency prize opens the reward confirmation";
}

TEST_F(DailyBonusPopupTest, CollectThenTheDismissalItCausesPaysOnceAndTheEntryWaitsForTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPrize());
    int collected = 0;
    Engine::Connection listening = bonus->CollectedBonus.Subscribe([&] { ++collected; });
    const int64_t soft = App::User()->SoftCurrency();
    Popup()->_collectButton->Press();
    // Gives the press time to run through the dismissal it sets off, so a second payment from that
    // dismissal would show in the count.
    Driver::StepFrames(30);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(App::User()->SoftCurrency() - soft, bonus->_bonuses[0].Sequence()[0].PrizeValue());
    EXPECT_FALSE(Shown(Popup()));
    ASSERT_NE(GiftPopup(), nullptr);
    EXPECT_TRUE(GiftPopup()->activeSelf());
    EXPECT_FALSE(Popup()->Dismissed()) << "the reward confirmation is still open";
    Popup()->Dismiss(true);
    EXPECT_EQ(collected, 1) << "a further dismissal pays nothing";
    // Closing the confirmation is what finally turns Dismissed() true; the popup's own
    // disappearance was not enough.
    GiftPopup()->SetActive(false);
    EXPECT_TRUE(Popup()->Dismissed());
    EXPECT_EQ(bonus->CurrentDay(), 1);
}

TEST_F(DailyBonusPopupTest, DismissingWithoutTheButtonStillCollectsAndTheWeaponDayOpensTheWeaponThanks) {
    ASSERT_NO_FATAL_FAILURE(OpenWithPrize());
    At(6, true);
    // Kept before the dismissal, since collecting makes this weapon owned and moves the bonus to
    // the next week.
    WeaponDatas::WeaponData* weapon = bonus->CurrentWeaponPrize();
    ASSERT_NE(weapon, nullptr);
    Popup()->Dismiss(true);
    EXPECT_EQ(weapon->Amount(), 1);
    auto* thanks = Popup()->_buyWeaponThanks.get();
    ASSERT_NE(thanks, nullptr);
    EXPECT_TRUE(thanks->gameObject()->activeSelf());
    EXPECT_EQ(thanks->Weapon(), weapon);
    EXPECT_TRUE(thanks->GoToHub());
    EXPECT_FALSE(GiftPopup()->activeSelf());
    // Day 6 is the last of the week, so collecting wraps CurrentDay to 0 and raises CurrentWeek
    // from 0 to 1.
    EXPECT_EQ(bonus->CurrentDay(), 0);
    EXPECT_EQ(bonus->CurrentWeek(), 1);
}

}  // namespace
}  // namespace DailyBonusTests
