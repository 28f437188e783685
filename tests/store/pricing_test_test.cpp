/*
 * Checks how a player is put into a pricing group, how that group is saved and loaded, and which
 * product a store record sells for it. FreshRun must come first in a test, as it restarts the
 * engine and creates the pricing test, the event recorder and the change counter that the other
 * helpers use. ProcessGroup then works from the region code, the config section and any group
 * loaded before, with random numbers that are scripted or the engine's own. Results are read from
 * the pricing test, the recorded events and the number of change signals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "platform/native_activity.hpp"
#include "store/price_test/pricing_test.hpp"
#include "store/price_test/pricing_test_iap_id_chooser.hpp"
#include "tests/support/hosted_database_fixture.hpp"

namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;
using Store::PriceTest::PricingTest;

// Draws the given share of the range and counts the draws.
class ScriptedRandom final : public Framework::IRandom {
public:
    explicit ScriptedRandom(float share) : share(share) {}
    // Both float forms go through Draw, so the scripted share applies whichever one the code under
    // test calls.
    float Value() override { return Draw(0.0f, 1.0f); }
    float Range(float min, float max) override { return Draw(min, max); }
    // The integer form ignores the share and returns the lower bound, but it still counts as a
    // draw.
    int Range(int min, int) override {
        ++draws;
        return min;
    }
    float Draw(float min, float max) {
        ++draws;
        // Scales the share to the range: 0.75 of 0 to 1 gives 0.75, and of 0 to 2 gives 1.5.
        return min + share * (max - min);
    }
    float share;
    int draws = 0;
};

class PricingTestTest : public TestSupport::HostedDatabaseTest {
protected:
    // A fresh run for one case: the region code, the "PricingTest" section (none for null), a new test.
    void FreshRun(const std::string& country, const std::optional<nlohmann::json>& section) {
        // The restart drops what the previous case left, so the region code, logger and section
        // are set again before the pricing test is made.
        RestartEngineOn(dataDir());
        auto activity = std::make_shared<Platform::RecordingNativeActivity>();
        activity->SetRegionCode(country);
        Platform::SetCurrentActivity(activity);
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        recorder = std::make_shared<RecordingAnalysticLogger>();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(recorder);
        if (section) UseSection("PricingTest", *section);
        test = std::make_shared<PricingTest>();
        changes = 0;
        // The counter is set to zero before subscribing. The connection is kept in a member, so
        // the next run replaces it.
        changed = test->OnPricingGroupChanged.Subscribe([this] { ++changes; });
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : recorder->Events()) {
            names.push_back(e.eventId);
            // Reading the names also checks that each event is marked one-time and has no
            // parameters, so every caller gets both checks.
            EXPECT_TRUE(e.oneTime) << e.eventId;
            EXPECT_TRUE(e.parameters.empty()) << e.eventId;
        }
        return names;
    }
    // Loads a record with a group but no "Legacy" entry, as a player who already has a group.
    void LoadGroup(int group) {
        auto record = std::make_shared<SaveObject>();
        record->Set("PricingGroup", group);
        test->Load(record, document);
    }

    std::shared_ptr<RecordingAnalysticLogger> recorder;
    std::shared_ptr<PricingTest> test;
    Engine::Connection changed;
    int changes = 0;
    HVFramework::Core::SaveDocument document;
};

static nlohmann::json GermanyDraws(std::vector<int> values, std::vector<float> weights) {
    return {{"Groups", {{{"Values", values}, {"Probabilities", weights}, {"Countries", {"DE"}}}}}};
}

// The section is taken by value, so the added key changes only this copy.
static nlohmann::json WithFallbackFinished(nlohmann::json section, int value) {
    section["FallbackFinishedValue"] = value;
    return section;
}

TEST_F(PricingTestTest, TheGroupIsResolvedByCountryDrawnOnceAndReported) {
    struct Case {
        const char* name;
        std::string country;
        std::optional<nlohmann::json> section;
        int loadedGroup;  // -1: a fresh player
        float share;      // of the weights' total, drawn
        int group;
        bool legacy;
        std::vector<std::string> events;
        int draws;
        int changes;
    };
    // With weights 0.5 and 0.5, a share of 0.25 falls in the first half and picks 1, while 0.75
    // picks 2. With 0.4, 0.4 and 0.2, a share of 0.9 lies past 0.8, in a third weight that has no
    // value, and gives legacy group 5. Weights that are all 0 also give 5, but with no draw and no
    // legacy flag.
    const std::vector<Case> cases = {
        {"the built-in record", "DE", std::nullopt, -1, 0.3f, 5, true, {"ABTest_Pricing_0"}, 1, 1},
        {"DE draws its first value", "DE", GermanyDraws({1, 2}, {0.5f, 0.5f}), -1, 0.25f, 1, false, {"ABTest_Pricing_1"}, 1, 1},
        {"DE draws its second value", "DE", GermanyDraws({1, 2}, {0.5f, 0.5f}), -1, 0.75f, 2, false, {"ABTest_Pricing_2"}, 1, 1},
        {"a draw beyond the values", "DE", GermanyDraws({1, 2}, {0.4f, 0.4f, 0.2f}), -1, 0.9f, 5, true, {"ABTest_Pricing_0"}, 1, 1},
        {"a finished country moves a drawn player", "DE",
         nlohmann::json{{"Finished", {{{"Value", 3}, {"Countries", {"DE"}}}}}, {"Groups", GermanyDraws({1, 2}, {1, 1})["Groups"]}}, 1,
         0.5f, 3, false, {}, 0, 1},
        {"no match with a fallback finished value", "FR", WithFallbackFinished(GermanyDraws({1, 2}, {1, 1}), 4), -1,
         0.5f, 4, false, {}, 0, 1},
        {"all weights 0", "DE", GermanyDraws({1, 2}, {0, 0}), -1, 0.5f, 5, false, {"ABTest_Pricing_5"}, 0, 1},
        {"a drawn player whose country is not finished keeps the group", "DE", GermanyDraws({1, 2}, {0.5f, 0.5f}), 2, 0.1f, 2, false,
         {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun(c.country, c.section);
        if (c.loadedGroup != -1) LoadGroup(c.loadedGroup);
        // Loading a group can raise the change signal as well, so the counter restarts to count
        // only what ProcessGroup does.
        changes = 0;
        ScriptedRandom random(c.share);
        test->ProcessGroup(random);
        EXPECT_EQ(test->PricingGroup(), c.group);
        EXPECT_EQ(test->Legacy(), c.legacy);
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(changes, c.changes);
        // Compares only whether a draw took place; the actual number goes into the message.
        EXPECT_EQ(random.draws > 0, c.draws > 0) << "drawn: " << random.draws;
    }
}

TEST_F(PricingTestTest, TheEnginesDrawPicksAListedValueOnceAndASecondRunChangesAndLogsNothing) {
    FreshRun("DE", GermanyDraws({1, 2}, {0.5f, 0.5f}));
    // No random source is passed, so either listed value may come out, and the expected event name
    // is built from the group actually drawn.
    test->ProcessGroup();
    const int group = test->PricingGroup();
    EXPECT_TRUE(group == 1 || group == 2) << group;
    EXPECT_FALSE(test->Legacy());
    EXPECT_TRUE(test->IsEnabled());
    EXPECT_EQ(Events(), std::vector<std::string>{std::string("ABTest_Pricing_") + std::to_string(group)});
    test->ProcessGroup();
    EXPECT_EQ(test->PricingGroup(), group);
    EXPECT_EQ(recorder->Events().size(), 1u);
    EXPECT_EQ(changes, 1);
}

TEST_F(PricingTestTest, TheChooserSellsTheGroupsVariantElseTheRecordsOwnProductAndACloneTheOwn) {
    FreshRun("DE", std::nullopt);
    Store::BuyableInfo info;
    info._iapId = "own";
    // Group 1 sells "A" and group 2 sells "B". Any other group, including -1 for none, falls back
    // to the record's own id.
    info._abTestIds = {{"A", 1}, {"B", 2}};
    Store::PriceTest::IAP::PricingTestIdChooserFactory factory(test);
    info.SetIdChooser(factory.CreatePricingTestIdChooser());
    struct Case {
        int group;
        std::string product;
    };
    for (const Case& c : std::vector<Case>{{2, "B"}, {1, "A"}, {5, "own"}, {-1, "own"}, {7, "own"}}) {
        SCOPED_TRACE(c.group);
        // The chooser is set once, before the loop, so it has to look up the group each time the
        // id is asked for.
        test->SetPricingGroup(c.group);
        EXPECT_EQ(info.ChosenIapId(), c.product);
    }
    test->SetPricingGroup(2);
    // Group 2 would give "B" on the original, so "own" shows that the copy has lost the variants.
    EXPECT_EQ(info.Clone().ChosenIapId(), "own") << "a copy keeps no variants";
    Store::BuyableInfo plain;
    plain._iapId = "plain";
    plain.SetIdChooser(factory.CreatePricingTestIdChooser());
    EXPECT_EQ(plain.ChosenIapId(), "plain") << "a record without variants";
}

TEST_F(PricingTestTest, TheRecordIsTheGroupThenTheFlagAndAnAbsentGroupLoadsMinusOneThroughTheSetter) {
    FreshRun("DE", std::nullopt);
    test->ProcessGroup();
    auto record = std::dynamic_pointer_cast<SaveObject>(test->Save(document));
    ASSERT_NE(record, nullptr);
    std::vector<std::string> keys;
    for (const auto& entry : *record) keys.push_back(std::string(entry.first));
    // The order is checked as well as the names: the group is written before the flag.
    EXPECT_EQ(keys, (std::vector<std::string>{"PricingGroup", "Legacy"}));
    EXPECT_EQ(SaveValue::AsInt(record->Get("PricingGroup")), 5);
    EXPECT_TRUE(SaveValue::AsBool(record->Get("Legacy")));

    auto reloaded = std::make_shared<PricingTest>();
    reloaded->Load(record, document);
    EXPECT_EQ(reloaded->PricingGroup(), 5);
    EXPECT_TRUE(reloaded->Legacy());
    int reloadedChanges = 0;
    auto c = reloaded->OnPricingGroupChanged.Subscribe([&] { ++reloadedChanges; });
    // An empty record takes the group from 5 to -1 and clears the flag, with one change signal.
    reloaded->Load(std::make_shared<SaveObject>(), document);
    EXPECT_EQ(reloaded->PricingGroup(), -1);
    EXPECT_FALSE(reloaded->Legacy());
    EXPECT_EQ(reloadedChanges, 1);
    // A bare number is not read as a group: 4 is ignored and -1 stays.
    reloaded->Load(SaveValue::From(4), document);
    EXPECT_EQ(reloaded->PricingGroup(), -1) << "anything but an object loads nothing";
}

}  // namespace
