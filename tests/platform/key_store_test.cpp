/*
 * Checks the two key stores behind the current-store accessor: the one that writes through to the
 * player preferences, and a recorder that keeps a list of calls. The first is tested against a
 * real file in a temporary folder, where setting the storage folder again stands for a new run.
 * The second is installed by hand and must be taken out again, because the current store is shared
 * by the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "platform/key_store.hpp"

namespace fs = std::filesystem;

namespace {

class PlayerPrefsKeyStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrova-keystore-XXXXXX").string();
        // mkdtemp creates the folder and writes its real name over the X characters in place, so
        // pattern holds the finished path only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Engine::PlayerPrefs::ResetForTests();
        Engine::PlayerPrefs::SetStorageFolder(folder_.string());
    }
    void TearDown() override {
        // The store and the preferences let go of the folder before it is deleted. The error_code
        // form of remove_all reports a failure without throwing out of the teardown.
        Platform::SetCurrentKeyStore(nullptr);
        Engine::PlayerPrefs::ResetForTests();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

}  // namespace

TEST_F(PlayerPrefsKeyStoreTest, SetStringIsOnDiskBeforeItReturns) {
    Platform::KeyStore& store = Platform::CurrentKeyStore();
    EXPECT_NE(dynamic_cast<Platform::PlayerPrefsKeyStore*>(&store), nullptr);
    EXPECT_EQ(store.GetString("userId"), "");
    store.SetString("userId", "0f3c");
    ASSERT_TRUE(fs::exists(folder_ / "prefs.json"));
    // A new run (memory dropped, the file read again) sees the value without any Flush.
    Engine::PlayerPrefs::SetStorageFolder(folder_.string());
    EXPECT_EQ(store.GetString("userId"), "0f3c");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("userId"), "0f3c");

    // Flush also saves values other code set in the preferences.
    Engine::PlayerPrefs::SetString("other", "v");
    store.Flush();
    Engine::PlayerPrefs::SetStorageFolder(folder_.string());
    EXPECT_EQ(store.GetString("other"), "v");

    // A preference of another type is not a key-store text.
    Engine::PlayerPrefs::SetInt("number", 4);
    // Reading an integer as text gives the same empty string as a missing key, not "4".
    EXPECT_EQ(store.GetString("number"), "");
}

TEST(RecordingKeyStore, RecordsSetsAndFlushesAndKnowsWhatAFlushWouldKeep) {
    auto store = std::make_shared<Platform::RecordingKeyStore>();
    Platform::SetCurrentKeyStore(store);
    Platform::KeyStore& current = Platform::CurrentKeyStore();
    current.SetString("a", "1");
    current.Flush();
    current.SetString("b", "2");
    current.SetString("a", "3");
    current.SetString("b", "4");

    EXPECT_EQ(current.GetString("a"), "3");
    EXPECT_EQ(current.GetString("missing"), "");
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->FlushCount(), 1);
    // The flush is counted among the four sets, so it sits at index 1 and the second value of a at
    // index 3.
    ASSERT_EQ(store->calls().size(), 5u);
    EXPECT_EQ(store->calls()[1].kind, Platform::KeyStoreCall::Kind::Flush);
    EXPECT_EQ(store->calls()[3].key, "a");
    EXPECT_EQ(store->calls()[3].value, "3");
    // Only sets after the last flush count. Since then b, a and b were set, yet each key is listed
    // once and a comes first.
    EXPECT_EQ(store->UnflushedKeys(), (std::vector<std::string>{"a", "b"}));
    current.Flush();
    EXPECT_TRUE(store->UnflushedKeys().empty());
    Platform::SetCurrentKeyStore(nullptr);
    EXPECT_NE(dynamic_cast<Platform::PlayerPrefsKeyStore*>(&Platform::CurrentKeyStore()), nullptr);
}
