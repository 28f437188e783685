#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/config_push/all_config_settings.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using TestSupport::HostedDatabaseServer;
using TestSupport::LogCapture;

// The keys the game's modules read their sections under, in the order the operator publishes them.
const std::vector<std::string> kKeysInOrder = {"WeaponSale",    "OneTimeOffer",   "VideoBonus",  "StartupBanner",
                                               "BuyPanel",      "DailyObjective", "SpecialPage", "PricingTest"};

class AllConfigSettingsTest : public TestSupport::HostedDatabaseTest {
protected:
    // The uploader's address points at the stand-in; the game's own configuration is fetched from it too,
    // as a document of every stored section. The asset is read once per run, when a service first reads it.
    void AddContent() override {
        nlohmann::json asset = {{"type", "HVFramework.Services.RemoteConfigData"},
                                {"fields",
                                 {{"_uploaderURL", database.ConfigsUrl()},
                                  {"_serverURL", database.RootUrl() + "configs.json"},
                                  {"_configSecret", "test-cache-password"}}}};
        source->Set("resources/RemoteConfigData.json", asset.dump());
        Engine::Content::AddSource(source, 1);
    }

    AllConfigSettings& Shipped() {
        AllConfigSettings* asset = AllConfigSettings::LoadAsset();
        EXPECT_NE(asset, nullptr);
        return *asset;
    }

    // The PUTs the stand-in received: (path, body), in order.
    std::vector<TestSupport::LoopbackRequest> Puts() const {
        // The requests are copied out, and the list covers the whole test so far rather than the
        // last push. A test that pushes more than once has to compare sizes before and after.
        // Requests with other methods are dropped, so a test that must rule those out looks at
        // database.Requests() itself.
        std::vector<TestSupport::LoopbackRequest> puts;
        for (auto& request : database.Requests())
            if (request.method == "PUT") puts.push_back(request);
        return puts;
    }

    static bool LogHoldsAToken() {
        // Two marks are searched because a token can leak in two ways: inside a logged address,
        // where the auth parameter precedes it, or on its own, where the usual first characters of
        // a JSON Web Token give it away.
        for (const auto& e : LogCapture::Get().entries())
            if (e.message.find("auth=") != std::string::npos || e.message.find("eyJ") != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>("push settings");
};

TEST_F(AllConfigSettingsTest, PublishConfigPutsTheEightShippedRecordsInOrderUnderTheirModulesKeys) {
    AllConfigSettings& asset = Shipped();
    // The bodies are taken before the push and listed in the order of kKeysInOrder, since the loop
    // below pairs key, request and body by one index. A new record has to go to the same position
    // in both lists.
    const std::vector<std::string> expectedBodies = {
        asset._weaponSaleConfig.Json(),    asset._oneTimeOfferConfig.Json(),   asset._videoBonusConfig.Json(),
        asset._startupBannerConfig.Json(), asset._buyPanelConfig.Json(),       asset._dailyObjectiveConfig.Json(),
        asset._speicalPageConfig.Json(),   asset._pricingConfig.Json()};

    asset.PublishConfig();

    auto puts = Puts();
    ASSERT_EQ(puts.size(), kKeysInOrder.size());
    // Equal totals mean that the push sent nothing but its eight PUTs, for instance no read of the
    // old record first.
    EXPECT_EQ(database.Requests().size(), kKeysInOrder.size());
    for (std::size_t i = 0; i < puts.size(); ++i) {
        SCOPED_TRACE(kKeysInOrder[i]);
        EXPECT_EQ(puts[i].path, "/configs/" + kKeysInOrder[i] + ".json");
        ASSERT_NE(puts[i].Param("auth"), nullptr);
        std::string uid;
        // The token is checked against the shared secret rather than merely for presence, and the
        // identity inside it must be the fixture's own.
        EXPECT_TRUE(HostedDatabaseServer::VerifyToken(*puts[i].Param("auth"), kSecret, &uid));
        EXPECT_EQ(uid, kIdentity);
        // Without this check an empty expected body would match an empty request and the
        // comparison below would prove nothing.
        ASSERT_FALSE(expectedBodies[i].empty());
        EXPECT_EQ(puts[i].body, expectedBodies[i]);
        EXPECT_TRUE(nlohmann::json::parse(puts[i].body).is_object());
        // The stored text must equal the sent text exactly; a record that was never stored
        // compares unequal instead of failing on access.
        EXPECT_EQ(database.Record("configs/" + kKeysInOrder[i] + ".json"), expectedBodies[i]);
    }
    EXPECT_FALSE(LogHoldsAToken());
}

TEST_F(AllConfigSettingsTest, TheShippedRecordsAreTheModulesBuiltInOnes) {
    // The shipped asset publishes what the game runs on without a fetched section, so a push of the
    // shipped content changes nothing for players until the operator edits a record.
    AllConfigSettings& asset = Shipped();
    struct Case {
        const char* key;
        std::string shipped;
        std::string builtIn;
    };
    // The built-in side is a default-constructed config turned into JSON text. The library's
    // default object type keeps its keys sorted, so the order in which a config writes its fields
    // does not matter, but a differing value, a missing field or an extra one changes the text.
    const std::vector<Case> cases = {
        {"WeaponSale", asset._weaponSaleConfig.Json(), nlohmann::json(Store::Offer::WeaponSaleConfig{}).dump()},
        {"OneTimeOffer", asset._oneTimeOfferConfig.Json(), nlohmann::json(Store::Offer::OneTimeOfferConfig{}).dump()},
        {"VideoBonus", asset._videoBonusConfig.Json(), nlohmann::json(VideoBonusConfig{}).dump()},
        {"StartupBanner", asset._startupBannerConfig.Json(),
         nlohmann::json(Store::Offer::StartupBanner::StartupBannerConfig{}).dump()},
        {"BuyPanel", asset._buyPanelConfig.Json(), nlohmann::json(Kestrova::UI::Menus::Buy::UIBuyPanel::Config{}).dump()},
        {"DailyObjective", asset._dailyObjectiveConfig.Json(), nlohmann::json(DailyObjective::DailyObjectiveConfig{}).dump()},
        {"SpecialPage", asset._speicalPageConfig.Json(),
         nlohmann::json(Kestrova::UI::Menus::UISpecialPage::UISpecialPageConfig{}).dump()},
        {"PricingTest", asset._pricingConfig.Json(), nlohmann::json(Store::PriceTest::PricingConfig{}).dump()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.shipped, c.builtIn);
    }

    // The asset holds the eight records and nothing else: no address, no credential of its own.
    std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/resources/AllConfigSettings.json");
    // A file that cannot be opened or parsed throws here and so fails the test, instead of passing
    // as an asset without fields.
    nlohmann::json authored = nlohmann::json::parse(file);
    std::vector<std::string> fields;
    for (const auto& [name, value] : authored.at("fields").items()) fields.push_back(name);
    // The expected names below are written in sorted order to match; a new record's field has to
    // be inserted at its alphabetical place.
    std::sort(fields.begin(), fields.end());
    EXPECT_EQ(fields, (std::vector<std::string>{"_buyPanelConfig", "_dailyObjectiveConfig", "_oneTimeOfferConfig",
                                                "_pricingConfig", "_speicalPageConfig", "_startupBannerConfig",
                                                "_videoBonusConfig", "_weaponSaleConfig"}));
}

TEST_F(AllConfigSettingsTest, ARefusedUploadDoesNotStopTheOnesAfterIt) {
    // The path is a pattern, hence the escaped dot. Only the first record's upload is answered
    // with 401, which leaves seven later uploads to show that the push goes on.
    database.http().AnswerStatus("PUT", "/configs/WeaponSale\\.json", 401, "{\"error\":\"Permission denied\"}",
                                 "application/json");
    TestSupport::ExpectError("Upload WeaponSale to firebase error!status 401");

    Shipped().PublishConfig();

    auto puts = Puts();
    // The refused upload still counts as a received request, so eight PUTs arrive although seven
    // records are stored.
    ASSERT_EQ(puts.size(), kKeysInOrder.size());
    EXPECT_FALSE(database.Record("configs/WeaponSale.json").has_value());
    // Index 0 is the refused WeaponSale, checked above, so the loop starts at 1.
    for (std::size_t i = 1; i < kKeysInOrder.size(); ++i) {
        SCOPED_TRACE(kKeysInOrder[i]);
        EXPECT_EQ(puts[i].path, "/configs/" + kKeysInOrder[i] + ".json");
        EXPECT_TRUE(database.Record("configs/" + kKeysInOrder[i] + ".json").has_value());
    }
    // One error in total: the refusal is logged once and the seven accepted uploads add none.
    EXPECT_EQ(LogCapture::Get().Count(Engine::LogType::Error), 1);
    EXPECT_FALSE(LogHoldsAToken());
}

TEST_F(AllConfigSettingsTest, AnUnsetRecordSendsNothingAndTheOthersStillGo) {
    AllConfigSettings& asset = Shipped();
    asset._buyPanelConfig.value.reset();
    asset._pricingConfig.value.reset();
    // Lines logged while the asset was loading are dropped, so that the empty log checked below
    // speaks for the push alone.
    LogCapture::Get().Clear();

    asset.PushBuyPanel();
    // An unset record is skipped silently: no request, and no log line either. Sending an empty
    // body instead would overwrite the section already stored.
    EXPECT_TRUE(database.Requests().empty());
    EXPECT_TRUE(LogCapture::Get().entries().empty());

    asset.PublishConfig();
    std::vector<std::string> paths;
    for (auto& put : Puts()) paths.push_back(put.path);
    // Eight records less the two unset ones leave six, still in their usual order.
    EXPECT_EQ(paths, (std::vector<std::string>{"/configs/WeaponSale.json", "/configs/OneTimeOffer.json",
                                               "/configs/VideoBonus.json", "/configs/StartupBanner.json",
                                               "/configs/DailyObjective.json", "/configs/SpecialPage.json"}));
}

TEST_F(AllConfigSettingsTest, EachOperationPublishesItsOwnRecordAlone) {
    AllConfigSettings& asset = Shipped();
    const auto& operations = AllConfigSettings::Operations();
    // The table holds the eight single operations in key order, followed by PublishConfig, which
    // makes nine.
    ASSERT_EQ(operations.size(), kKeysInOrder.size() + 1);
    for (std::size_t i = 0; i < kKeysInOrder.size(); ++i) {
        SCOPED_TRACE(operations[i].name);
        // Puts() grows over the whole loop, so each operation is judged by its own increase of
        // one. PublishConfig stays outside the loop because it would add eight.
        auto before = Puts().size();
        (asset.*operations[i].run)();
        auto puts = Puts();
        ASSERT_EQ(puts.size(), before + 1);
        EXPECT_EQ(puts.back().path, "/configs/" + kKeysInOrder[i] + ".json");
    }
    EXPECT_STREQ(operations.back().name, "PublishConfig");
}

TEST_F(AllConfigSettingsTest, APushedDailyObjectiveRecordIsWhatTheGameReadsAfterItsNextFetch) {
    AllConfigSettings& asset = Shipped();
    DailyObjective::DailyObjectiveConfig pushed;
    pushed.Enabled = false;
    pushed.LevelStart = 12;
    pushed.TotalPerDay = 3;
    pushed.AllowReroll = false;
    // The empty entry in the middle checks that a gap in the list survives the trip with its
    // position kept.
    pushed.ObjectiveBonus = {DailyObjective::DailyObjectiveBonus("coins", 250, 7.5f), std::nullopt,
                             DailyObjective::DailyObjectiveBonus(DailyObjective::DailyObjectiveConfig::HardCurrencyId, 4, 2)};
    pushed.DefaultBonus = DailyObjective::DailyObjectiveBonus("coins", 90, 1);
    asset._dailyObjectiveConfig.value = pushed;

    asset.PushDailyObjectives();
    auto stored = database.Record("configs/DailyObjective.json");
    ASSERT_TRUE(stored.has_value());

    // The game's fetch reads the whole configuration document, every stored section by its key.
    database.http().Route("GET", "/configs\\.json", [this](const TestSupport::LoopbackRequest&) {
        TestSupport::LoopbackReply reply;
        reply.contentType = "application/json";
        // The reply is put together when the fetch arrives, from the text the push stored, so the
        // game reads exactly what was uploaded. A missing record would be served as null, which
        // keeps the document valid JSON.
        reply.body = "{\"DailyObjective\":" + database.Record("configs/DailyObjective.json").value_or("null") + "}";
        return reply;
    });
    int initialized = 0;
    // The subscription comes before Initialize(), so the event cannot be missed however soon the
    // fetch finishes.
    auto connection = HVFramework::Services::RemoteConfig::Initialized().Subscribe([&] { ++initialized; });
    HVFramework::Services::RemoteConfig::Initialize();
    ASSERT_TRUE(PlayUntil([&] { return initialized > 0; }));

    DailyObjective::DailyObjectiveConfig read = DailyObjective::DailyObjectiveConfig::Current();
    EXPECT_EQ(read.Enabled, pushed.Enabled);
    EXPECT_EQ(read.LevelStart, pushed.LevelStart);
    EXPECT_EQ(read.TotalPerDay, pushed.TotalPerDay);
    EXPECT_EQ(read.AllowReroll, pushed.AllowReroll);
    ASSERT_EQ(read.ObjectiveBonus.size(), pushed.ObjectiveBonus.size());
    for (std::size_t i = 0; i < pushed.ObjectiveBonus.size(); ++i) {
        SCOPED_TRACE(i);
        // Both sides must agree on whether the entry is a gap; only then may the gap be skipped
        // and the other entries be dereferenced.
        ASSERT_EQ(read.ObjectiveBonus[i].has_value(), pushed.ObjectiveBonus[i].has_value());
        if (!pushed.ObjectiveBonus[i]) continue;
        EXPECT_EQ(read.ObjectiveBonus[i]->BonusItemId(), pushed.ObjectiveBonus[i]->BonusItemId());
        EXPECT_EQ(read.ObjectiveBonus[i]->Amount(), pushed.ObjectiveBonus[i]->Amount());
        EXPECT_FLOAT_EQ(read.ObjectiveBonus[i]->Percentage(), pushed.ObjectiveBonus[i]->Percentage());
    }
    EXPECT_EQ(read.DefaultBonus.BonusItemId(), "coins");
    EXPECT_EQ(read.DefaultBonus.Amount(), 90);
    EXPECT_FLOAT_EQ(read.DefaultBonus.Percentage(), 1.0f);
    // The total is 7.5 + 2 = 9.5: the gap adds nothing, and the default bonus's weight of 1 is not
    // part of it, or the sum would be 10.5.
    EXPECT_FLOAT_EQ(read.TotalBonusWeight(), 9.5f);
}

}  // namespace
