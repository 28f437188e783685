// The social network's two settings records: each section's default is its settings asset, read once per
// run; a remote section of the same key goes over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "services/facebook/facebook_gifts_data.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/remote_sections.hpp"

namespace {

using HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsConfig;
using HVFramework::Services::SocialNetworking::Facebook::FacebookManager;

// Reads both settings records through Current() and compares single members, first with no
// authored asset and then with assets put into an in-memory content source. The fixture adds that
// source, still empty, before each test, so a test chooses the defaults by what it sets before its
// first Current(). This order matters because the first read fixes the asset's values for the run,
// while a remote section still takes effect when it arrives later.
class FacebookSettingsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Content::AddSource(source, 10);
    }
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
};

TEST_F(FacebookSettingsTest, TheShippedAssetsHoldTheSectionsDefaults) {
    EXPECT_TRUE(FacebookManager::Current().Enabled);
    EXPECT_FALSE(FacebookManager::Current().SendLogs);
    const FacebookGiftsConfig gifts = FacebookGiftsConfig::Current();
    EXPECT_EQ(gifts.SoftCurrencyGiftCount, 100);
    EXPECT_EQ(gifts.HardCurrencyGiftCount, 2);
    EXPECT_EQ(gifts.EnergyGiftCount, 1);
    EXPECT_EQ(gifts.RequestIntervalHours, 24);
}

TEST_F(FacebookSettingsTest, AnAuthoredAssetIsTheDefaultForTheRunAndARemoteSectionGoesOverIt) {
    // Both assets go in before the first Current() below. Their values differ from the shipped
    // ones (Enabled true to false, coins 100 to 250, interval 24 to 12), so a pass cannot come
    // from the shipped assets.
    source->Set("resources/FacebookData.json", R"({"type": "HVFramework.Services.SocialNetworking.Facebook.FacebookData",
        "fields": {"Config": {"Enabled": false, "SendLogs": true}}})");
    source->Set("resources/FacebookGiftsData.json", R"({"type": "HVFramework.Services.SocialNetworking.Facebook.FacebookGiftsData",
        "fields": {"Config": {"SoftCurrencyGiftCount": 250, "RequestIntervalHours": 12}}})");
    EXPECT_FALSE(FacebookManager::Current().Enabled);
    EXPECT_TRUE(FacebookManager::Current().SendLogs);
    EXPECT_EQ(FacebookGiftsConfig::Current().SoftCurrencyGiftCount, 250);
    EXPECT_EQ(FacebookGiftsConfig::Current().RequestIntervalHours, 12);
    EXPECT_EQ(FacebookGiftsConfig::Current().EnergyGiftCount, 1) << "a member the asset leaves out keeps its default";

    // Read once per run: a changed asset counts from the next run on.
    source->Set("resources/FacebookGiftsData.json", R"({"type": "HVFramework.Services.SocialNetworking.Facebook.FacebookGiftsData",
        "fields": {"Config": {"SoftCurrencyGiftCount": 7}}})");
    EXPECT_EQ(FacebookGiftsConfig::Current().SoftCurrencyGiftCount, 250);

    // The remote sections arrive after the assets were read and still win: Enabled goes from the
    // asset's false back to true, EnergyGiftCount from 1 to 3.
    TestSupport::UseRemoteSection("Facebook", HVFramework::Utilities::JsonValue{{"Enabled", true}});
    TestSupport::UseRemoteSection("FacebookGifts", HVFramework::Utilities::JsonValue{{"EnergyGiftCount", 3}});
    EXPECT_TRUE(FacebookManager::Current().Enabled);
    EXPECT_EQ(FacebookGiftsConfig::Current().EnergyGiftCount, 3);
}

}  // namespace
