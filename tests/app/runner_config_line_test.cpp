// The runner's "configuration:" line tells where the run's settings came from: "cached from an earlier
// run" only when the cache file the settings name was read under the settings' password; a file that
// is there but cannot be read leaves the run on the built-in defaults, and the line says so.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/crypto/save_file.hpp"
#include "framework/services/remote_config/remote_config_data.hpp"
#include "tests/app/runner_process.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

namespace fs = std::filesystem;
using HVFramework::Core::SaveFile;
using HVFramework::Services::RemoteConfigData;

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class RunnerConfigLineTest : public TestSupport::EngineTest {
protected:
    // The shipped cache settings, as the runner reads them from the shipped content.
    void SetUp() override {
        EngineTest::SetUp();
        const RemoteConfigData& data = RemoteConfigData::Data();
        fileName = data.ConfigFileName();
        secret = data.ConfigSecret();
        salt = data.CacheSalt();
    }

    std::vector<uint8_t> Enciphered(const std::string& password) const {
        std::string error;
        std::vector<uint8_t> bytes = SaveFile::Encipher(password, "{}", *salt, error);
        EXPECT_FALSE(bytes.empty()) << error;
        return bytes;
    }

    std::string fileName, secret;
    std::optional<SaveFile::Salt> salt;
};

TEST_F(RunnerConfigLineTest, OnlyACacheReadUnderTheSettingsNameAndPasswordIsReportedAsCached) {
    ASSERT_FALSE(fileName.empty());
    ASSERT_FALSE(secret.empty());
    ASSERT_TRUE(salt.has_value());
    std::mt19937 generator(7);
    std::vector<uint8_t> random(96);
    for (uint8_t& b : random) b = static_cast<uint8_t>(generator());

    const std::string otherName = fileName + ".other";
    struct Case {
        const char* what;
        std::string contentName;  // the cache file the content's settings name; empty: the shipped settings
        std::string written;      // the file the test writes into the data folder
        std::vector<uint8_t> bytes;
        bool cached;
    };
    const Case cases[] = {
        {"a cache read under the shipped password", "", fileName, Enciphered(secret), true},
        {"random bytes", "", fileName, random, false},
        {"another password", "", fileName, Enciphered("another-password"), false},
        {"an empty file", "", fileName, {}, false},
        {"a good cache under a name the settings do not give", otherName, fileName, Enciphered(secret), false},
        {"a good cache under the name the settings give", otherName, otherName, Enciphered(secret), true},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path data = dataDir() / ("player" + std::to_string(run++));
        fs::create_directories(data);
        WriteBytes(data / c.written, c.bytes);
        std::vector<std::string> arguments = {"--seconds", "1", "--data-dir", data.string()};
        if (!c.contentName.empty()) {
            arguments.push_back("--content");
            arguments.push_back(
                RunnerTest::ContentWithConfigSetting(dataDir() / "content", "_configFileName", c.contentName).string());
        }
        const RunnerTest::RunResult result = RunnerTest::RunKestrova(arguments);
        SCOPED_TRACE(result.output);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.Has("configuration: cached from an earlier run"), c.cached);
        EXPECT_EQ(result.Has("configuration: built-in defaults"), !c.cached);
    }
}

}  // namespace
