/*
 * Checks the upload of configuration sections to a test database by three things: the record
 * stored, the requests received and the lines logged. The settings asset is served from memory and
 * carries the database address and one possible secret, while the fixture's credentials supply the
 * identity and another. A successful upload is a PUT whose token travels as a query parameter, so
 * the log is searched for token text after success and failure alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "framework/bundles/bundles_config.hpp"
#include "framework/services/remote_config/remote_config_uploader.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using HVFramework::Services::RemoteConfigUploader;
using TestSupport::LogCapture;

class RemoteConfigUploaderTest : public TestSupport::HostedDatabaseTest {
protected:
    // The publishing tool's settings asset, served in front of the shipped one; the asset is read once
    // per run, when the configuration service starts.
    void AddContent() override {
        nlohmann::json asset = {{"type", "HVFramework.Services.RemoteConfigData"},
                                {"fields", {{"_uploaderURL", database.ConfigsUrl()}, {"_uploaderSecret", assetSecret}}}};
        source->Set("resources/RemoteConfigData.json", asset.dump());
        Engine::Content::AddSource(source, 1);
    }
    // AddContent copies this into the asset text, so it has to be set before the content is added;
    // a value assigned in a test body would come too late.
    std::string assetSecret;
    // Searches for the query parameter and also for "eyJ", the Base64 form of the opening {" of a
    // JSON token header, so a token logged without its parameter name is still found.
    static bool LogHoldsAToken() {
        for (const auto& e : LogCapture::Get().entries())
            if (e.message.find("auth=") != std::string::npos || e.message.find("eyJ") != std::string::npos) return true;
        return false;
    }
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>("uploader settings");
};

TEST_F(RemoteConfigUploaderTest, ASectionIsPublishedAndTheLogNamesItsAddressWithoutTheToken) {
    RemoteConfigUploader::Upload("BundlesConfig", "{\"Version\":3,\"Name\":\"caf\xC3\xA9\"}");
    EXPECT_EQ(database.Record("configs/BundlesConfig.json"), "{\"Version\":3,\"Name\":\"caf\xC3\xA9\"}");
    auto requests = database.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(*requests[0].Header("Content-Type"), "application/json");
    // The length counts bytes, not characters: the text has 27 characters, but the accented letter
    // takes two bytes in UTF-8.
    EXPECT_EQ(*requests[0].Header("Content-Length"), "28");
    std::string uid;
    ASSERT_NE(requests[0].Param("auth"), nullptr);
    EXPECT_TRUE(TestSupport::HostedDatabaseServer::VerifyToken(*requests[0].Param("auth"), kSecret, &uid));
    EXPECT_EQ(uid, kIdentity);
    EXPECT_TRUE(LogCapture::Get().Contains(Engine::LogType::Log, database.ConfigsUrl() + "BundlesConfig.json"));
    EXPECT_TRUE(LogCapture::Get().Contains(Engine::LogType::Log, "更新成功 :\n{\"Version\":3"));
    EXPECT_FALSE(LogHoldsAToken());
}

TEST_F(RemoteConfigUploaderTest, AnEmptyKeyOrTextDoesNothingAtAll) {
    // Drops lines logged while the fixture started, so the empty log below speaks for these two
    // calls alone.
    LogCapture::Get().Clear();
    RemoteConfigUploader::Upload("", "{}");
    RemoteConfigUploader::Upload("Store", "");
    EXPECT_TRUE(database.Requests().empty());
    EXPECT_TRUE(LogCapture::Get().entries().empty());
}

TEST_F(RemoteConfigUploaderTest, FailuresAreOneErrorLineNamingTheKeyAndNeverTheToken) {
    struct Case {
        const char* name;
        std::string key;
        std::string clientSecret;
        // 0 forces no answer and leaves the database to judge the token itself; any other value is
        // the status it is told to return.
        int status;
        bool sent;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"token refused by the database", "BundlesConfig", "another-secret", 0, true, nullptr},
        {"server failure", "BundlesConfig", kSecret, 500, true, nullptr},
        {"a key that is a path", "../users/p1", kSecret, 0, false, nullptr},
        {"no credentials", "BundlesConfig", "", 0, false, "no database secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseCredentials(c.clientSecret, kIdentity);
        database.SetDatabaseStatus(c.status, c.status ? "down" : "");
        // The cases share one server, so the growth of the request list is compared, not its size.
        auto before = database.Requests().size();
        LogCapture::Get().Clear();
        TestSupport::ExpectError("Upload " + c.key + " to firebase error!");
        if (c.warning) TestSupport::ExpectWarning(c.warning);
        RemoteConfigUploader::Upload(c.key, "{\"a\":1}");
        EXPECT_EQ(database.Requests().size(), before + (c.sent ? 1 : 0));
        // The expected error above proves the text; this count proves that no second error line
        // came with it.
        EXPECT_EQ(LogCapture::Get().Count(Engine::LogType::Error), 1);
        EXPECT_FALSE(LogHoldsAToken());
        EXPECT_FALSE(database.Record("configs/BundlesConfig.json").has_value());
    }
}

// Sets the secret in the constructor, which GoogleTest runs before SetUp, so it is in place when
// the asset text is built.
class RemoteConfigUploaderAssetSecretTest : public RemoteConfigUploaderTest {
protected:
    RemoteConfigUploaderAssetSecretTest() { assetSecret = kSecret; }
};

TEST_F(RemoteConfigUploaderAssetSecretTest, TheAssetsSecretSignsWhenItIsSet) {
    // The database would refuse a token signed with this secret, so the stored record shows that
    // the asset's secret took precedence.
    UseCredentials("platform-secret-the-database-does-not-know", kIdentity);
    RemoteConfigUploader::Upload("Store", "{\"Sale\":true}");
    EXPECT_EQ(database.Record("configs/Store.json"), "{\"Sale\":true}");
}

TEST_F(RemoteConfigUploaderTest, TheBundleSettingsArePublishedUnderTheirSectionKey) {
    HVFramework::Core::BundlesConfig config;
    HVFramework::Core::BundlesConfig::BundlesConfigData data;
    data.MaxConnection = 7;
    config.SetData(data);
    config.PublishConfig();
    auto record = database.Record("configs/BundlesConfig.json");
    ASSERT_TRUE(record.has_value());
    // Both sides are parsed so that spacing and key order do not matter; the check for 7 then
    // shows that the data set above really reached the record.
    auto stored = nlohmann::json::parse(*record);
    EXPECT_EQ(stored, nlohmann::json::parse(config.ConfigJson()));
    EXPECT_EQ(stored["MaxConnection"], 7);
    EXPECT_FALSE(LogHoldsAToken());
}

}  // namespace
