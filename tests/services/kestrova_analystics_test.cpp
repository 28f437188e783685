// The analytics vocabulary's descriptor texts and purchase events.
#include <gtest/gtest.h>

#include "engine/app/player_prefs.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "platform/native_activity.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "tests/support/engine_driver.hpp"

namespace ServicesTests {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;

// Checks the texts, buckets and purchase events of the analytics functions on a bare engine, with
// no game hub behind them. The setup starts the engine and attaches a recording logger, and the
// tests read the recorded events by position. The purchase count is also kept in the player
// preferences, so the funnel test looks for it both in the event and in the stored value.
class KestrovaAnalysticsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
    }
    std::shared_ptr<RecordingAnalysticLogger> analytics = std::make_shared<RecordingAnalysticLogger>();
};

TEST_F(KestrovaAnalysticsTest, PrefixesBucketsAndAbsentLevelsHaveTheirTexts) {
    EXPECT_EQ(KestrovaAnalystics::GetRepetitionPrefix(-1), "Neg");
    EXPECT_EQ(KestrovaAnalystics::GetRepetitionPrefix(0), "R");
    EXPECT_EQ(KestrovaAnalystics::GetRepetitionPrefix(1), "M");
    EXPECT_EQ(KestrovaAnalystics::GetRepetitionPrefix(2), "2");
    // From 1 upwards the buckets double: 3 falls into 2 and 100 into 64, the last step before 128.
    // A value of 0 lies under the first bucket and stays 0.
    const std::pair<int64_t, int64_t> buckets[] = {{0, 0}, {1, 1}, {3, 2}, {8, 8}, {100, 64}};
    for (auto [value, bucket] : buckets) EXPECT_EQ(KestrovaAnalystics::GetBucket(value, 1, 2), bucket) << value;
    EXPECT_EQ(KestrovaAnalystics::GetLevelDesc(nullptr), "None");
    EXPECT_EQ(KestrovaAnalystics::TopLevelDesc(), "None") << "no hub is brought up for a text";
}

TEST_F(KestrovaAnalysticsTest, ThePriceTestsGroupIsAOneTimeEventWithoutParametersAndNothingForMinusOne) {
    KestrovaAnalystics::SetABTestGroup("Pricing", -1);
    KestrovaAnalystics::SetABTestGroup("Pricing", 3);
    // Group -1 logs nothing, so two calls leave one event.
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].eventId, "ABTest_Pricing_3");
    EXPECT_TRUE(analytics->Events()[0].parameters.empty());
    EXPECT_TRUE(analytics->Events()[0].oneTime);
}

TEST_F(KestrovaAnalysticsTest, TheRealMoneyFunnelCarriesItsContextAndKeepsTheRunningTotals) {
    Platform::DefaultRecordingActivity().SetRegionCode("DE");
    KestrovaAnalystics::PurchaseIapStart("kestrova.hard.small");
    KestrovaAnalystics::PurchaseIapFailed("kestrova.hard.small", "UserCancelled");
    // The amount stands twice, as a text with a comma and as the number 2.49; two purchases add
    // the number up to 4.98.
    Platform::PurchaseProduct product{"kestrova.hard.small", Platform::ProductType::Consumable, true, "2,49 €", 2.49, "EUR", "Gems"};
    KestrovaAnalystics::PurchaseIapSucceed(product);
    KestrovaAnalystics::PurchaseIapSucceed(product);
    ASSERT_EQ(analytics->Events().size(), 4u);
    const auto& start = analytics->Events()[0];
    EXPECT_EQ(start.eventId, "IAP_01_Buy");
    EXPECT_EQ(start.parameters.at("LevelDesc"), "None");
    EXPECT_EQ(start.parameters.at("Country"), "DE");
    EXPECT_EQ(start.parameters.at("ItemId"), "kestrova.hard.small");
    const auto& failed = analytics->Events()[1];
    EXPECT_EQ(failed.eventId, "IAP_02_Failed");
    EXPECT_EQ(failed.parameters.at("Reason"), "UserCancelled");
    // The failed event leaves out the level, which the start event carries.
    EXPECT_EQ(failed.parameters.count("LevelDesc"), 0u);
    // Index 3 is the second success, after the start, the failure and the first success. The same
    // product bought twice counts twice.
    const auto& second = analytics->Events()[3];
    EXPECT_EQ(second.eventId, "IAP_02_Succeed");
    EXPECT_EQ(second.parameters.at("IAPsTotal"), 2);
    // The tolerance takes up the floating-point rounding of the sum.
    EXPECT_NEAR(second.parameters.at("IAPsMoney").get<double>(), 4.98, 1e-4);
    EXPECT_EQ(second.parameters.at("Currency"), "EUR");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("TotalIaps"), 2);
}

}  // namespace ServicesTests
