// The vocabulary's offer funnel and rewarded items on the real hub.
#include <gtest/gtest.h>

#include <memory>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "tests/game/state/app_hub_fixture.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::AnalysticParameters;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using Source = Mission::ILevelAnalytics::WeaponOfferSource;

// Calls the analytics functions against a running hub and compares the events a recording logger
// collects. The setup starts the hub, attaches the recorder and then gives one weapon and the
// player's two balances fixed values, so that the expected amounts can be worked out by hand. Each
// test then makes its calls and reads the recorder, either by event name or by position. Reading
// by position relies on the setup itself leaving no event in the recorder.
class KestrovaAnalysticsOffersTest : public AppHubTests::AppHubTest {
protected:
    void SetUp() override {
        AppHubTest::SetUp();
        Hub();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(logger);
        for (WeaponDatas::WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->UniqueId() == "weapon_storm") storm = weapon;
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use storm
        // without a null check.
        ASSERT_NE(storm, nullptr);
        // With no discount, 1000 soft and 50 hard against balances of 400 and 10 leave 600 soft
        // and 40 hard missing, which the offer test expects as 600 and as 0.800.
        storm->SetDiscount(0);
        storm->MutableStoreInfo().SetSoftCurrencyCost(1000);
        storm->MutableStoreInfo().SetHardCurrencyCost(50);
        App::User()->SetSoftCurrency(400);
        App::User()->SetHardCurrency(10);
    }
    std::vector<RecordingAnalysticLogger::Event> Named(const std::string& name) const {
        std::vector<RecordingAnalysticLogger::Event> found;
        for (const auto& event : logger->Events())
            if (event.eventId == name) found.push_back(event);
        return found;
    }
    // Keys come in the container's own iteration order, so a comparison with a list checks the
    // order as well as the names.
    static std::vector<std::string> Keys(const AnalysticParameters& parameters) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : parameters) keys.push_back(key);
        return keys;
    }
    std::shared_ptr<RecordingAnalysticLogger> logger = std::make_shared<RecordingAnalysticLogger>();
    WeaponDatas::WeaponData* storm = nullptr;
};

}  // namespace

TEST_F(KestrovaAnalysticsOffersTest, AnOfferShownThriceAndDeclinedTwiceReportsItsDetailsOnce) {
    for (int i = 0; i < 3; ++i) {
        // Without the reset by each showing, the total would be 5 instead of 2: three attempts
        // here and two after the loop.
        KestrovaAnalystics::DeclineOfferAttempt();  // forgotten by the next showing
        KestrovaAnalystics::LogOfferPrint(*storm, Source::OneTimeOffer);
    }
    KestrovaAnalystics::DeclineOfferAttempt();
    KestrovaAnalystics::DeclineOfferAttempt();
    KestrovaAnalystics::DeclineOffer(false);

    ASSERT_EQ(Named("OfferPrint").size(), 3u);
    const auto declined = Named("OfferDeclined");
    // The two attempts log no event of their own; the final decline logs one that carries their
    // count.
    ASSERT_EQ(declined.size(), 1u);
    const AnalysticParameters& p = declined[0].parameters;
    EXPECT_EQ(Keys(p), (std::vector<std::string>{"LevelDesc", "TopLevelDesc", "MoreInfo", "Weapon", "Discount",
                                                 "OfferSource", "TotalMoneyNeeded", "TotalDeclines", "OffersViewed",
                                                 "ConsecutiveLosses", "TotalOfferCost", "OfferType", "OfferDelta"}));
    EXPECT_EQ(p.at("MoreInfo"), false);
    EXPECT_EQ(p.at("Weapon"), storm->Name());
    EXPECT_EQ(p.at("OfferSource"), "OneTimeOffer");
    EXPECT_EQ(p.at("TotalDeclines"), 2);
    EXPECT_EQ(p.at("OffersViewed"), 3) << "the current showing counts";
    EXPECT_EQ(p.at("TotalMoneyNeeded"), 600) << "an undiscounted hard price: the soft price minus the soft balance";
    EXPECT_EQ(p.at("TotalOfferCost"), 50);
    EXPECT_EQ(p.at("OfferType"), "HardCurrency");
    // The missing part of the hard price as text with three decimals: (50 - 10) / 50 = 0.8.
    EXPECT_EQ(p.at("OfferDelta"), "0.800");

    // The offer is gone: a second decline or an accept logs nothing, while attempts still count.
    KestrovaAnalystics::DeclineOffer(true);
    KestrovaAnalystics::AcceptOffer(true);
    KestrovaAnalystics::DeclineOfferAttempt();
    EXPECT_EQ(Named("OfferDeclined").size(), 1u);
    EXPECT_TRUE(Named("OfferAccepted").empty());
    // Two attempts before the decline and one after it: closing the offer does not reset the
    // counter.
    EXPECT_EQ(KestrovaAnalystics::DeclineOfferAttempts(), 3);
}

TEST_F(KestrovaAnalysticsOffersTest, ARewardedItemIsReportedLikeAHardPurchase) {
    KestrovaAnalystics::LogItemRewarded(*storm);
    ASSERT_EQ(logger->Events().size(), 2u);
    EXPECT_EQ(logger->Events()[0].eventId, "HardCurrencyVar");
    EXPECT_EQ(logger->Events()[0].parameters.at("Kind"), "Weapon");
    // The variation is the price with its sign turned, while RewardItem below reports the same 50
    // as positive.
    EXPECT_EQ(logger->Events()[0].parameters.at("Delta"), -50);
    EXPECT_EQ(logger->Events()[1].eventId, "RewardItem");
    EXPECT_EQ(logger->Events()[1].parameters.at("Currency"), "Hard");
    EXPECT_EQ(logger->Events()[1].parameters.at("Kind"), "Weapon");
    EXPECT_EQ(logger->Events()[1].parameters.at("Price"), 50);
    EXPECT_EQ(logger->Events()[1].parameters.at("ItemId"), storm->Name());
}

TEST_F(KestrovaAnalysticsOffersTest, TheVideoBonusEventsCarryTheGiftsItemAndAmountAndNothingWithoutAGift) {
    LongItemData* hard = App::User()->HardCurrencyData();
    ASSERT_NE(hard, nullptr);
    KestrovaAnalystics::VideoBonusShow(hard, 2);
    KestrovaAnalystics::VideoBonusDecline(hard, 2);
    KestrovaAnalystics::VideoBonusAccept(hard, 2);
    KestrovaAnalystics::VideoBonusShow(nullptr, 2);
    KestrovaAnalystics::VideoBonusDecline(nullptr, 0);
    KestrovaAnalystics::VideoBonusAccept(nullptr, 0);
    // Six calls give three events, because the null gift ends each of the last three without
    // logging.
    ASSERT_EQ(logger->Events().size(), 3u);
    const char* names[] = {"VideoBonus", "VideoBonusDecline", "VideoBonusAccept"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(logger->Events()[i].eventId, names[i]);
        EXPECT_EQ(logger->Events()[i].parameters, (AnalysticParameters{{"Item", hard->RawTitle()}, {"Amount", 2}}));
    }
}
