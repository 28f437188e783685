// The analytics sinks made from the settings asset, over the recording outside channels.
#include <gtest/gtest.h>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/analystics_data.hpp"
#include "platform/analytics_services.hpp"
#include "services/analytics/analystics_loggers.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "services/services_start_up.hpp"
#include "tests/support/engine_driver.hpp"

namespace ServicesTests {

using namespace HVFramework::Services::Analystics;
using HVFramework::Core::Singleton;
using Platform::AnalyticsCall;

namespace {

// Starts a bare engine with the sink types registered. A test then either makes the manager from
// its own settings through CreateManager or runs the services' start-up, which uses the shipped
// ones.
class AnalysticsLoggersTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The settings refer to sinks by type name, so the types must be registered before a
        // manager is created from them.
        RegisterAnalysticsLoggers();
    }
    static AnalysticManager& CreateManager(std::vector<AnalysticsData::AnalysticsLogger> settings) {
        // The settings go in before Create, which makes the sinks from them; set afterwards, they
        // would come too late for this manager.
        AnalysticsData::UseLoggersForTests(std::move(settings));
        AnalysticManager::Create();
        return *Singleton<AnalysticManager>::Instance();
    }
};

}  // namespace

TEST_F(AnalysticsLoggersTest, TheSettingsGiveTheirSinksInOrderWhichWriteOnceTheCrashReporterStarts) {
    // Four entries give two sinks: the first is disabled, "Nope" is enabled but names no known
    // type, and the crash reporter, listed twice, is made twice because duplicates are not merged.
    AnalysticManager& manager = CreateManager({{EngineLogger::kTypeName, false},
                                               {"Nope", true},
                                               {CrashReportLogger::kTypeName, true},
                                               {CrashReportLogger::kTypeName, true}});
    ASSERT_EQ(manager.Loggers().size(), 2u);
    for (const auto& logger : manager.Loggers()) EXPECT_NE(dynamic_cast<CrashReportLogger*>(logger.get()), nullptr);

    const AnalysticParameters parameters{{"a", 1}, {"b", true}};
    manager.LogEvent("X", parameters, true);
    EXPECT_TRUE(Platform::CrashReporting().Calls().empty()) << "dropped while the crash reporter is down, not queued";
    EXPECT_TRUE(Platform::EngineAnalytics().Calls().empty()) << "the disabled engine sink was never made";

    Platform::CrashReporting().Start();
    manager.LogEvent("X", parameters, true);
    // The third argument of LogEvent, true here, adds ",Timed" after the name. Each parameter
    // takes a line of its own in the given order, and a boolean is written as "True".
    const AnalyticsCall line{"log", "X,Timed\nParameters:\na: 1\nb: True\n", {}, 0, {}};
    // Two equal lines, one from each of the two sinks. Had the first event been kept, there would
    // be four.
    EXPECT_EQ(Platform::CrashReporting().Calls(), (std::vector<AnalyticsCall>{line, line}));
}

TEST_F(AnalysticsLoggersTest, AllFourSinksTakeAnEventWithoutParametersAndTheirPurchases) {
    KestrovaServices::StartUp();
    AnalysticManager& manager = *Singleton<AnalysticManager>::Instance();
    ASSERT_EQ(manager.Loggers().size(), 4u) << "the shipped settings list the four sinks, enabled";

    manager.LogEvent("PressedStartMissionFromRecommended", {}, false);
    // The crash reporter receives two calls for one event: the text line its own sink writes, as
    // in the test above, and an "event" from another of the four. Without parameters the line
    // still ends with its "Parameters:" heading.
    EXPECT_EQ(Platform::CrashReporting().Calls(),
              (std::vector<AnalyticsCall>{{"event", "PressedStartMissionFromRecommended", {}, 0, {}},
                                          {"log", "PressedStartMissionFromRecommended\nParameters:\n", {}, 0, {}}}));
    EXPECT_EQ(Platform::EngineAnalytics().Calls(),
              (std::vector<AnalyticsCall>{{"event", "PressedStartMissionFromRecommended", {}, 0, {}}}));
    EXPECT_TRUE(Platform::SocialAppEvents().Calls().empty()) << "no social session yet";

    const AnalysticParameters pairs{{"ItemId", "hard.small"}, {"IAPsMoney", 1.5}, {"Paid", false}};
    // Called directly on the sink, not through the manager. With no social session it is dropped
    // for good: the 1.99 does not turn up in the calls compared below.
    FacebookLogger::LogPurchase(1.99f, "EUR", pairs);
    EXPECT_TRUE(Platform::SocialAppEvents().Calls().empty());
    Platform::SocialAppEvents().SetInitialized(true);
    manager.LogEvent("Won", pairs, false);
    FacebookLogger::LogPurchase(2.0f, "EUR", pairs);
    EventServiceLogger::LogPurchase(2.0, "EUR", pairs);
    // The attributes are all text: the number 1.5 becomes "1.5" and false becomes "False".
    const Platform::AnalyticsAttributes texts{{"ItemId", "hard.small"}, {"IAPsMoney", "1.5"}, {"Paid", "False"}};
    EXPECT_EQ(Platform::SocialAppEvents().Calls(),
              (std::vector<AnalyticsCall>{{"event", "Won", texts, 0, {}}, {"purchase", {}, texts, 2.0, "EUR"}}));
    // Only the last call is compared, because the earlier events are recorded on this channel too.
    EXPECT_EQ(Platform::CrashReporting().Calls().back(), (AnalyticsCall{"purchase", {}, texts, 2.0, "EUR"}));
}

TEST_F(AnalysticsLoggersTest, ARealMoneyPurchaseGoesToBothPurchaseReportsWithItsEventsMap) {
    KestrovaServices::StartUp();
    Platform::SocialAppEvents().SetInitialized(true);
    Platform::PurchaseProduct product;
    product.id = "kestrova.hard.small";
    product.localizedPrice = 0.99;
    product.isoCurrencyCode = "EUR";
    KestrovaAnalystics::PurchaseIapSucceed(product);

    std::vector<AnalyticsCall> purchases;
    Platform::AnalyticsAttributes logged;
    for (const AnalyticsCall& call : Platform::CrashReporting().Calls()) {
        // The purchases of both channels go into one list, while the map of the "IAP_02_Succeed"
        // event is kept aside as the value both must match.
        if (call.kind == "purchase") purchases.push_back(call);
        if (call.kind == "event" && call.name == "IAP_02_Succeed") logged = call.attributes;
    }
    for (const AnalyticsCall& call : Platform::SocialAppEvents().Calls())
        if (call.kind == "purchase") purchases.push_back(call);
    // One purchase from each channel; a repeated or missing report changes the count.
    ASSERT_EQ(purchases.size(), 2u);
    // Without this, a missing event would leave the map empty and purchases with no attributes
    // would still match it.
    ASSERT_FALSE(logged.empty());
    for (const AnalyticsCall& purchase : purchases) {
        EXPECT_EQ(purchase.currency, "EUR");
        // Compared with a tolerance since 0.99 has no exact binary form, and a float copy of it
        // differs from the double by about 1e-8. The 2.0 of the test above is exact in both, so it
        // can be compared directly.
        EXPECT_NEAR(purchase.price, 0.99, 1e-6);
        EXPECT_EQ(purchase.attributes, logged) << "the event's own map";
    }
}

}  // namespace ServicesTests
