/*
 * Plays missions against the hub's piggy bank and checks how it fills, sells, expires and saves. A
 * won mission deposits 25 up to the current stage's maximum, and a break, made directly or by
 * buying the stage's product, pays the amount out and moves to the next stage. Deposits count only
 * after the opening missions, so tests that need coins complete those levels first. The deadline
 * and the popup counter react to the app's menu and level load events, with time moved by a fake
 * clock. State builds up within a test, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "platform/purchases/recording_purchase_service.hpp"
#include "store/buy_item_iap.hpp"
#include "store/iap/iap.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/reward_popup.hpp"
#include "store/store.hpp"
#include "tests/store/piggy_bank_fixture.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using Store::PiggyBank::PiggyBankIndicator;
using System::DateTime;
using System::TimeSpan;

using PiggyBankTests::FakeLevelController;
using PiggyBankTests::PiggyBankTest;

TEST_F(PiggyBankTest, WonNormalAndSpecialMissionsFillTheFirstStageAndNothingElseDeposits) {
    PastTheFirstMissions();
    EXPECT_EQ(bank->MaxAmount(), 300);
    WinNormalMissions(11);
    // The twelfth win comes from a special level, so the total of 300 proves that both kinds of
    // level deposit the same 25.
    PlayMission(Special().At(0), true);
    EXPECT_EQ(bank->CurrentAmount(), 300) << "12 x 25";
    EXPECT_TRUE(bank->IsFull());
    PlayMission(Normal().At(0), true);
    EXPECT_EQ(bank->CurrentAmount(), 300) << "the 13th win deposits nothing";

    auto* other = Engine::Resources::Load<LevelData>("Tests/Other");
    ASSERT_NE(other, nullptr);
    // Emptied first because a full bank refuses every deposit, which would hide a wrong one. After
    // the break the next stage has room, so an amount of 0 can only mean that the mission did not
    // count.
    bank->BreakPiggyBank();
    ASSERT_EQ(bank->CurrentAmount(), 0);
    PlayMission(Normal().At(0), false);
    EXPECT_EQ(bank->CurrentAmount(), 0) << "a lost mission";
    // The same level, which belongs to no region, is retyped for each round, so the type is the
    // only thing that changes between the wins.
    for (auto type : {LevelData::Type::WorldTour, LevelData::Type::Daily, LevelData::Type::Repetition}) {
        SCOPED_TRACE(System::EnumToString(type));
        other->SetLevelType(type);
        PlayMission(other, true);
        EXPECT_EQ(bank->CurrentAmount(), 0);
    }
}

TEST_F(PiggyBankTest, TheFirstMissionsDepositNothingUntilPastTopNormalThirteenOrTheFirstSpecial) {
    // Thirteen completed levels is the last count that still blocks deposits; the fourteenth opens
    // the bank.
    CompleteNormal(13);
    ASSERT_EQ(Normal().Top()->Number(), 13);
    WinNormalMissions(1);
    EXPECT_EQ(bank->CurrentAmount(), 0) << "top normal 13, first special not completed";
    Special().At(0)->SetIsCompleted(true);
    WinNormalMissions(1);
    EXPECT_EQ(bank->CurrentAmount(), 25) << "the first special level completed";
    // Takes the special level back so that the second condition is tested alone. The 25 already
    // deposited stays, which is why the next win brings the amount to 50.
    Special().At(0)->SetIsCompleted(false);
    CompleteNormal(14);
    WinNormalMissions(1);
    EXPECT_EQ(bank->CurrentAmount(), 50) << "top normal 14";
}

TEST_F(PiggyBankTest, BuyingTheStagesProductPaysTheContentOnceAndMovesToTheNextStage) {
    PastTheFirstMissions();
    WinNormalMissions(12);
    ASSERT_EQ(bank->CurrentAmount(), 300);
    ASSERT_EQ(bank->GetCurrentTier()->PiggyBankBreakTier(), 0);
    int broken = 0;
    auto c = bank->BrokenPiggyBank.Subscribe([&] { ++broken; });
    // Drops the fill events logged by the twelve deposits, leaving only what the purchase logs.
    analytics->Clear();

    EXPECT_EQ(BuyCurrentTier(), Store::BuyResult::Succeeded);
    // The fixture starts the player with 10 hard currency, so the break adds 300 to reach 310.
    EXPECT_EQ(App::User()->HardCurrency(), 310);
    EXPECT_EQ(bank->TimesBroken(), 1);
    EXPECT_EQ(bank->MaxAmount(), 3000);
    EXPECT_EQ(bank->LastBreakPaidAmount(), 300) << "kept for the thank-you popups";
    EXPECT_EQ(App::PiggyBankIndicator()->LastBreakPaidAmount(), 300);
    EXPECT_EQ(bank->CurrentAmount(), 0) << "the paid coins leave the bank";
    EXPECT_EQ(bank->AmountExpireDate(), DateTime::MinValue());
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(bank->GetCurrentTier()->PiggyBankBreakTier(), 1);
    ASSERT_EQ(EventNames(), std::vector<std::string>{"BrokePiggyBank"});
    const auto& parameters = analytics->Events().back().parameters;
    EXPECT_EQ(parameters.at("AmountAwarded"), 300);
    // The ratio is measured against the stage that was broken, 300 / 300 = 1. Against the new
    // maximum of 3000 it would be 0.1. TimesBroken, in contrast, already includes this break.
    EXPECT_FLOAT_EQ(parameters.at("FillRatio").get<float>(), 1.0f);
    EXPECT_EQ(parameters.at("TimesBroken"), 1);

    EXPECT_EQ(App::Store()->CanBuy(bank->GetCurrentTier(), Store::Currency::Iap, 1), Store::BuyResult::FailedCantBuyApply)
        << "an empty bank is not sold";
    // An empty bank can't be bought, so one win has to come before each further purchase. This one
    // pays 25 on top of 310.
    WinNormalMissions(1);
    EXPECT_EQ(BuyCurrentTier(), Store::BuyResult::Succeeded);
    EXPECT_EQ(App::User()->HardCurrency(), 335) << "the second break pays only what came in since";
    WinNormalMissions(1);
    EXPECT_EQ(BuyCurrentTier(), Store::BuyResult::Succeeded);
    EXPECT_EQ(bank->TimesBroken(), 3);
    EXPECT_FALSE(bank->CanBreakPiggy());
    WinNormalMissions(1);
    EXPECT_EQ(bank->CurrentAmount(), 0) << "no deposits after the last break";
    // Three breaks use up the stages 0, 1 and 2. The count of 3 has no stage of its own, so the
    // tier stays at 2 and remains readable, while deposits, sales and breaks are all refused.
    EXPECT_EQ(bank->GetCurrentTier()->PiggyBankBreakTier(), 2) << "beyond the list: the highest listed stage";
    EXPECT_EQ(App::Store()->CanBuy(bank->GetCurrentTier(), Store::Currency::Iap, 1), Store::BuyResult::FailedCantBuyApply);
    const int hard = App::User()->HardCurrency();
    // Calling the break directly bypasses the store's check, so the bank itself must refuse: no
    // payout and no higher count.
    bank->BreakPiggyBank();
    EXPECT_EQ(App::User()->HardCurrency(), hard);
    EXPECT_EQ(bank->TimesBroken(), 3);
}

TEST_F(PiggyBankTest, EveryDepositFromHalfFullLogsItsFillBand) {
    PastTheFirstMissions();
    struct Case {
        int before;  // of a maximum of 300; one deposit of 25 follows
        std::vector<std::string> events;
    };
    // The band follows the ratio after the deposit, and its lower bound is included: 125 / 300 is
    // below half and logs nothing, 150 / 300 = 0.5, 225 / 300 = 0.75 and 270 / 300 = 0.9 each land
    // exactly on a bound. Only the highest band reached is logged, and 300 / 300 still counts as
    // the 90 band.
    const std::vector<Case> cases = {
        {100, {}}, {125, {"PiggyBank50Full"}}, {200, {"PiggyBank75Full"}}, {245, {"PiggyBank90Full"}}, {275, {"PiggyBank90Full"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        auto record = std::make_shared<SaveObject>();
        auto content = std::make_shared<SaveObject>();
        content->Set("CurrentAmount", c.before);
        record->Set("PiggyBank", content);
        // Loading a record sets the starting amount without playing missions. The record holds
        // only the amount, so the break count stays at 0 and the maximum at 300 for each case.
        bank->Load(record, document);
        analytics->Clear();
        WinNormalMissions(1);
        EXPECT_EQ(bank->CurrentAmount(), c.before + 25);
        EXPECT_EQ(EventNames(), c.events);
        if (!c.events.empty()) {
            const auto& parameters = analytics->Events().back().parameters;
            EXPECT_FLOAT_EQ(parameters.at("FillRatio").get<float>(), (c.before + 25) / 300.0f);
            EXPECT_EQ(parameters.at("TimesBroken"), 0);
        }
    }
}

TEST_F(PiggyBankTest, TheDeadlineStartsWithTheFirstDepositAndMovesOnOrEmptiesTheBank) {
    PastTheFirstMissions();
    std::vector<DateTime> deadlines;
    auto c = bank->AmountExpirationChanged.Subscribe([&](DateTime d) { deadlines.push_back(d); });
    const DateTime start = Now();
    WinNormalMissions(1);
    EXPECT_EQ(bank->AmountExpireDate(), start + TimeSpan::FromDays(7));
    WinNormalMissions(1);
    EXPECT_EQ(bank->AmountExpireDate(), start + TimeSpan::FromDays(7)) << "only the first deposit starts it";

    Advance(TimeSpan::FromDays(6));
    App::MenusLoaded().Invoke();
    EXPECT_EQ(bank->AmountExpireDate(), start + TimeSpan::FromDays(7)) << "not due yet";
    // This puts the clock five minutes past the deadline. The extra minutes show that the new
    // deadline is one day from the moment the lapse is noticed, not one day from the old deadline.
    Advance(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(5));
    const DateTime lapse = Now();
    App::MenusLoaded().Invoke();
    EXPECT_EQ(bank->AmountExpireDate(), lapse + TimeSpan::FromDays(1));
    EXPECT_EQ(bank->CurrentAmount(), 50) << "with the defaults the amount stays";
    Advance(TimeSpan::FromDays(2));
    // A level load checks the deadline just as a menu load does.
    App::LevelLoaded().Invoke("Mission", 0);
    EXPECT_EQ(bank->AmountExpireDate(), Now() + TimeSpan::FromDays(1));
    // One change for the first deposit and one for each of the two extensions. The second deposit
    // and the check before the deadline raise none.
    EXPECT_EQ(deadlines.size(), 3u);
}

TEST_F(PiggyBankTest, ARealTimeoutEmptiesTheBankAndClearsTheDeadline) {
    // With this switch a lapsed deadline takes the coins instead of being moved on by a day.
    UseConfig({{"IsTimeoutReal", true}});
    PastTheFirstMissions();
    const DateTime start = Now();
    WinNormalMissions(2);
    EXPECT_EQ(bank->AmountExpireDate(), start + TimeSpan::FromDays(7));
    // The clock now stands exactly on the deadline, and that already counts as passed.
    Advance(TimeSpan::FromDays(7));
    App::LevelLoaded().Invoke("Mission", 0);
    EXPECT_EQ(bank->CurrentAmount(), 0);
    EXPECT_EQ(bank->AmountExpireDate(), DateTime::MinValue());
    App::MenusLoaded().Invoke();
    EXPECT_EQ(bank->CurrentAmount(), 0) << "an unset deadline counts as passed and changes nothing more";
}

TEST_F(PiggyBankTest, ThePopupCounterCountsLevelLoadsAroundTheDelay) {
    UseConfig({{"UseEndLevelPopup", true}});
    std::vector<int> counts;
    std::vector<bool> popups;
    for (int i = 0; i < 7; ++i) {
        App::LevelLoaded().Invoke("Mission", 0);
        counts.push_back(bank->PopupDelayCounter());
        popups.push_back(bank->MustShowPiggyPopup());
    }
    // Each level load advances the counter, which wraps to 0 after 5, so the popup is due on every
    // sixth load. No mission is won here, so an empty bank does not hold the popup back.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(popups, (std::vector<bool>{false, false, false, false, false, true, false}));
}

TEST_F(PiggyBankTest, TheRecordRoundTripsItsTagsAndALoadClampsToTheLoadedStage) {
    PastTheFirstMissions();
    WinNormalMissions(3);
    // Raises the popup counter to 1, so the saved LevelsPlayedCount differs from a fresh bank's
    // value and the load below has something to restore.
    App::LevelLoaded().Invoke("Mission", 0);
    auto record = std::dynamic_pointer_cast<SaveObject>(bank->Save(document));
    ASSERT_NE(record, nullptr);
    std::vector<std::string> keys;
    for (const auto& entry : *record) keys.push_back(std::string(entry.first));
    EXPECT_EQ(keys, (std::vector<std::string>{"TimesBroken", "LevelsPlayedCount", "PiggyBank", "AmountExpireDate"}));
    auto piggy = std::dynamic_pointer_cast<SaveObject>(record->Get("PiggyBank"));
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(SaveValue::AsInt(piggy->Get("CurrentAmount")), 75);
    const DateTime deadline = bank->AmountExpireDate();

    int changes = 0;
    auto c = bank->StoredAmountChanged.Subscribe([&](int, int) { ++changes; });
    // Breaking changes the break count, the amount and the deadline, so the checks after the load
    // can pass only if the record restores them. The change counter is then reset to count the
    // load alone.
    bank->BreakPiggyBank();
    changes = 0;
    bank->Load(record, document);
    EXPECT_EQ(bank->TimesBroken(), 0);
    EXPECT_EQ(bank->PopupDelayCounter(), 1);
    EXPECT_EQ(bank->CurrentAmount(), 75);
    EXPECT_EQ(bank->AmountExpireDate(), deadline);
    EXPECT_EQ(changes, 0) << "a load raises nothing";

    auto full = std::make_shared<SaveObject>();
    auto content = std::make_shared<SaveObject>();
    // This record has no break count, so the bank keeps the 0 from the previous load. That makes
    // stage 0 the one to clamp to, and 500 becomes 300.
    content->Set("CurrentAmount", 500);
    full->Set("PiggyBank", content);
    bank->Load(full, document);
    EXPECT_EQ(bank->CurrentAmount(), 300) << "500 at stage 0";
    EXPECT_EQ(bank->AmountExpireDate(), deadline) << "an absent tag keeps what was there";

    // The break clears the deadline, and an unset deadline is left out of the record instead of
    // being written as a minimum date.
    bank->BreakPiggyBank();
    auto empty = std::dynamic_pointer_cast<SaveObject>(bank->Save(document));
    EXPECT_FALSE(empty->Has("AmountExpireDate")) << "no deadline, no tag";
    EXPECT_EQ(bank->RemoteSettingKey(), "PiggyBankConfig");
    EXPECT_EQ(nlohmann::json::parse(bank->RemoteSettingContent()).at("MaxAmountPerBreakList"),
              (nlohmann::json{300, 3000, 6000}));
}

// The menus' gift popup as the store sees it, recording the hard currency of each reward shown.
class RecordingRewardPopup : public Engine::Behaviour, public Store::IRewardPopup {
public:
    void ShowReward(const RewardsData::Info& reward) override { hard.push_back(reward.HardCurrency()); }
    std::vector<int32_t> hard;
};

TEST_F(PiggyBankTest, TheRealMoneyButtonThanksABrokenBankWithTheGiftOfWhatTheBreakPaid) {
    PastTheFirstMissions();
    WinNormalMissions(12);
    ASSERT_EQ(bank->CurrentAmount(), 300);
    Engine::GameObject* host = Engine::GameObject::Create("PiggyBankBuy");
    Engine::GameObject* thanksObject = Engine::GameObject::Create("Thanks");
    // Starts inactive so the test can tell that the gift popup is shown in place of this one: it
    // must still be inactive after the purchase.
    thanksObject->SetActive(false);
    auto* thanks = thanksObject->AddComponent<Kestrova::UI::Menus::UIBuyThanks>();
    auto* button = host->AddComponent<Store::BuyItemIap>();
    auto* gift = host->AddComponent<RecordingRewardPopup>();
    button->_buyThanks = thanks;
    button->_giftPopup = gift;
    IAP::Get();
    // Gives the purchase bridge time to initialise before the button is used, as BuyCurrentTier
    // does.
    TestSupport::Driver::StepFrames(2);
    std::vector<bool> answers;
    button->Set(bank->GetCurrentTier(), [&](bool bought) { answers.push_back(bought); }, 1);
    button->CompleteBuyIap();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The break has emptied the bank before the gift is shown, so the 300 has to come from the
    // amount remembered at the break.
    EXPECT_EQ(gift->hard, std::vector<int32_t>{300}) << "what the break paid, the bank being empty now";
    EXPECT_EQ(bank->CurrentAmount(), 0);
    EXPECT_FALSE(thanksObject->activeSelf());

    // Without a thank-you popup the gift is not shown either.
    WinNormalMissions(12);
    button->_buyThanks = nullptr;
    // Set again because the first purchase moved the bank to its next stage, whose product is a
    // different tier. Twelve more wins put 300 in the bank, since an empty one would not be sold.
    button->Set(bank->GetCurrentTier(), [&](bool bought) { answers.push_back(bought); }, 1);
    button->CompleteBuyIap();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // The purchase itself still succeeds and answers true; the single entry left from the first
    // round shows that only the gift was skipped.
    EXPECT_EQ(gift->hard.size(), 1u);
}

}  // namespace
