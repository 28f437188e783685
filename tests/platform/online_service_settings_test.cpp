/*
 * Checks where the online credentials come from and how they are turned into a signed token. The
 * settings are read from environment variables and from an optional file that one of the variables
 * names, with a variable taking precedence field by field. Because the environment and the current
 * settings belong to the whole process, the fixture clears both around each test. The token tests
 * decode the result with libjwt, so the format is checked by a separate implementation.
 */
#include <gtest/gtest.h>

#include <jwt.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/online_service_settings.hpp"
#include "platform/token_generator.hpp"
#include "tests/support/fake_clock.hpp"

namespace {

using Platform::OnlineServiceSettings;
using Platform::TokenGenerator;

// The variables the settings read, cleared for the test and restored after it.
class OnlineServiceSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) unsetenv(name);
        // The variables are removed first, then the current settings are dropped, so values taken
        // from an earlier environment do not carry over.
        Platform::SetCurrentOnlineServiceSettings(nullptr);
    }
    void TearDown() override {
        for (const char* name : kNames) unsetenv(name);
        Platform::SetCurrentOnlineServiceSettings(nullptr);
        std::filesystem::remove(file);
    }
    static constexpr const char* kNames[] = {"KESTROVA_DATABASE_SECRET", "KESTROVA_SERVICE_IDENTITY",
                                             "KESTROVA_ONLINE_SETTINGS_FILE"};
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kestrova-online-" + std::to_string(::getpid()) + ".txt");
};

TEST_F(OnlineServiceSettingsTest, NothingIsSetByDefault) {
    const OnlineServiceSettings& settings = Platform::CurrentOnlineServiceSettings();
    EXPECT_EQ(settings.databaseSecret, "");
    EXPECT_EQ(settings.serviceIdentity, "");
    EXPECT_FALSE(settings.HasCredentials());
}

TEST_F(OnlineServiceSettingsTest, TheOperatorFileIsReadAndAVariableWinsOverIt) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Its lines cover a comment, blanks around key and value, an unknown key and a line
    // without an equals sign; the last two must not disturb the rest.
    std::ofstream(file) << "# operator settings\n  database_secret = from-file \nservice_identity=svc-file\nother=x\nnoequals\n";
    setenv("KESTROVA_ONLINE_SETTINGS_FILE", file.c_str(), 1);
    OnlineServiceSettings fromFile = Platform::LoadOnlineServiceSettings();
    EXPECT_EQ(fromFile.databaseSecret, "from-file");
    EXPECT_EQ(fromFile.serviceIdentity, "svc-file");
    // Only the identity is overridden: the secret still comes from the file, which shows that the
    // sources are merged for each field.
    setenv("KESTROVA_SERVICE_IDENTITY", "svc-env", 1);
    OnlineServiceSettings both = Platform::LoadOnlineServiceSettings();
    EXPECT_EQ(both.databaseSecret, "from-file");
    EXPECT_EQ(both.serviceIdentity, "svc-env");
    EXPECT_TRUE(both.HasCredentials());
}

TEST_F(OnlineServiceSettingsTest, AMissingOperatorFileLeavesTheSettingsEmpty) {
    // The variable names a file that does not exist, which must count as no settings and not as an
    // error.
    setenv("KESTROVA_ONLINE_SETTINGS_FILE", (file.string() + ".absent").c_str(), 1);
    EXPECT_FALSE(Platform::LoadOnlineServiceSettings().HasCredentials());
}

TEST(TokenGeneratorTest, TheTokenIsAnHs256TokenOfTheClaimsSignedWithTheSecret) {
    TestSupport::ScopedFakeClock clock;  // 2020-01-01T00:00:00Z
    std::optional<std::string> token = TokenGenerator::CreateToken({{"uid", "svc"}}, "s3cret");
    ASSERT_TRUE(token.has_value());
    jwt_t* raw = nullptr;
    // Decoding with a key also verifies the signature; 6 is the length of the secret without its
    // terminating zero.
    ASSERT_EQ(jwt_decode(&raw, token->c_str(), reinterpret_cast<const unsigned char*>("s3cret"), 6), 0);
    std::unique_ptr<jwt_t, void (*)(jwt_t*)> jwt(raw, jwt_free);
    EXPECT_EQ(jwt_get_alg(jwt.get()), JWT_ALG_HS256);
    EXPECT_STREQ(jwt_get_grant(jwt.get(), "uid"), "svc");
    // The issue time is the fake clock's start in seconds since 1970, not in ticks.
    EXPECT_EQ(jwt_get_grant_int(jwt.get(), "iat"), 1577836800);

    jwt_t* other = nullptr;
    EXPECT_NE(jwt_decode(&other, token->c_str(), reinterpret_cast<const unsigned char*>("wrong"), 5), 0);
    // The failed decode is expected to leave other null; the check frees the token in case one was
    // returned after all.
    if (other) jwt_free(other);
    EXPECT_EQ(token->find("s3cret"), std::string::npos);
}

TEST(TokenGeneratorTest, AnEmptySecretGivesNoToken) {
    std::string error;
    // The error text is an optional output, which the call in the test above leaves out.
    EXPECT_FALSE(TokenGenerator::CreateToken({{"uid", "svc"}}, "", &error).has_value());
    EXPECT_EQ(error, "no database secret is set");
}

}  // namespace
