#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "framework/services/geo/geo_services.hpp"
#include "framework/services/http/hosted_database.hpp"
#include "framework/services/geo/region.hpp"
#include "platform/native_activity.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using HVFramework::Services::Geo::GeoInfo;
using HVFramework::Services::Geo::GeoServices;
using HVFramework::Services::Geo::Region;

struct Answer {
    int calls = 0;
    std::optional<GeoInfo> info;
};

class GeoServicesTest : public TestSupport::HostedDatabaseTest {
protected:
    void SetUp() override {
        HostedDatabaseTest::SetUp();
        GeoServices::SetServiceURL(database.GeoUrl());
    }
    void TearDown() override {
        GeoServices::SetServiceURL("");
        HostedDatabaseTest::TearDown();
    }
    std::shared_ptr<Answer> Ask() {
        auto answer = std::make_shared<Answer>();
        GeoServices::GetGeo([answer](const std::optional<GeoInfo>& info) {
            ++answer->calls;
            answer->info = info;
        });
        PlayUntil([&] { return answer->calls > 0; });
        return answer;
    }
};

TEST_F(GeoServicesTest, AFullAnswerMapsEveryMember) {
    database.SetGeoAnswer(200,
                          "  {\"ip\":\"203.0.113.9\",\"country_code\":\"FR\",\"country_code3\":\"FRA\",\"country\":\"France\","
                          "\"region_code\":\"IDF\",\"region\":\"Ile-de-France\",\"city\":\"Paris\",\"postal_code\":\"75001\","
                          "\"continent_code\":\"EU\",\"latitude\":48.8566,\"longitude\":2.3522,\"dma_code\":\"0\","
                          "\"area_code\":\"0\",\"organization\":\"AS64500 Example\",\"timezone\":\"Europe/Paris\","
                          "\"offset\":\"1\",\"unknown\":[1]}\n");
    auto answer = Ask();
    ASSERT_EQ(answer->calls, 1);
    ASSERT_TRUE(answer->info.has_value());
    const GeoInfo& g = *answer->info;
    EXPECT_EQ(g.ip, "203.0.113.9");
    EXPECT_EQ(g.country_code, "FR");
    EXPECT_EQ(g.country_code3, "FRA");
    EXPECT_EQ(g.country, "France");
    EXPECT_EQ(g.region_code, "IDF");
    EXPECT_EQ(g.region, "Ile-de-France");
    EXPECT_EQ(g.city, "Paris");
    EXPECT_EQ(g.postal_code, "75001");
    EXPECT_EQ(g.continent_code, "EU");
    EXPECT_FLOAT_EQ(g.latitude, 48.8566f);
    EXPECT_FLOAT_EQ(g.longitude, 2.3522f);
    EXPECT_EQ(g.dma_code, "0");
    EXPECT_EQ(g.area_code, "0");
    EXPECT_EQ(g.organization, "AS64500 Example");
    EXPECT_EQ(g.timezone, "Europe/Paris");
    EXPECT_EQ(g.offset, "1");
    ASSERT_EQ(database.Requests().size(), 1u);
    EXPECT_EQ(database.Requests()[0].path, "/geoip");
}

TEST_F(GeoServicesTest, AnAnswerWithOnlyTheCountryLeavesTheRestAbsent) {
    database.SetGeoAnswer(200, "{\"country_code\":\"BR\",\"city\":null}");
    auto answer = Ask();
    ASSERT_TRUE(answer->info.has_value());
    EXPECT_EQ(answer->info->country_code, "BR");
    EXPECT_FALSE(answer->info->country.has_value());
    EXPECT_FALSE(answer->info->city.has_value());
    EXPECT_FALSE(answer->info->ip.has_value());
    EXPECT_EQ(answer->info->latitude, 0.0f);
    EXPECT_EQ(answer->info->longitude, 0.0f);
}

TEST_F(GeoServicesTest, FailedOrMisshapenAnswersGiveNoRecord) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"error status", 500, "{\"country_code\":\"FR\"}", nullptr},
        {"not found", 404, "", nullptr},
        {"not JSON", 200, "<html>rate limited</html>", "it is not a JSON object"},
        {"a list", 200, "[\"FR\"]", "it is not a JSON object"},
        {"empty body", 200, "", "it is not a JSON object"},
        {"a text member that is a number", 200, "{\"country_code\":33}", "\"country_code\" is not a text"},
        {"a coordinate that is a text", 200, "{\"latitude\":\"north\"}", "\"latitude\" is not a number"},
        {"a coordinate beyond a float", 200, "{\"longitude\":1e300}", "\"longitude\" is out of range"},
        {"above the limit", 200, "{\"city\":\"" + std::string(HVFramework::Services::Http::HostedDatabase::kMaxReplyBytes, 'x') + "\"}",
         "above the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.SetGeoAnswer(c.status, c.body);
        if (c.warning) TestSupport::ExpectWarning(c.warning);
        auto answer = Ask();
        EXPECT_EQ(answer->calls, 1);
        EXPECT_FALSE(answer->info.has_value());
    }
}

TEST_F(GeoServicesTest, WithoutAnAddressNothingIsAsked) {
    GeoServices::SetServiceURL("");
    TestSupport::ExpectWarning("no geolocation address is set");
    auto answer = Ask();
    EXPECT_EQ(answer->calls, 1);
    EXPECT_FALSE(answer->info.has_value());
    EXPECT_TRUE(database.Requests().empty());
}

class RegionTest : public TestSupport::EngineTest {};

TEST_F(RegionTest, OffAndroidTheRegionIsUSAndTheRestAbsent) {
    Engine::Application::set_platform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Region::Id(), "US");
    EXPECT_FALSE(Region::TimeZone().has_value());
    EXPECT_FALSE(Region::Local().has_value());
}

TEST_F(RegionTest, OnAndroidTheDeviceFactsAreReadOnceFromTheNativeLayer) {
    Engine::Application::set_platform(Engine::RuntimePlatform::Android);
    auto device = std::make_shared<Platform::RecordingNativeActivity>();
    device->SetRegionCode("FR");
    device->SetTimeZoneName("Europe/Paris");
    device->SetLanguageCode("fr");
    Platform::SetCurrentActivity(device);
    EXPECT_EQ(Region::TimeZone(), "Europe/Paris");
    EXPECT_EQ(Region::Id(), "FR");
    EXPECT_EQ(Region::Local(), "fr");
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Region:FR"));
    device->SetRegionCode("DE");  // read once per run
    EXPECT_EQ(Region::Id(), "FR");
}

}  // namespace
