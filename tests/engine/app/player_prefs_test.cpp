/*
 * Checks PlayerPrefs against real files in a folder made fresh for each test. Values are set in
 * memory, written by Save as JSON with one section per type, and read again after Reload has
 * dropped the memory. The fixture's helpers also touch prefs.json directly, so tests can plant
 * damaged input or compare exact bytes. Reading is lazy: the file is loaded on the first access
 * after the folder is set, so log expectations are registered before that access.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/support/log_capture.hpp"

using Engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kestrova-prefs-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real path afterwards. A fatal failure here keeps the test body from
        // running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        PlayerPrefs::ResetForTests();
        // Has to follow ResetForTests, which forgets the folder and would send the file to the
        // persistent data path.
        PlayerPrefs::SetStorageFolder(folder_.string());
    }
    void TearDown() override {
        PlayerPrefs::ResetForTests();
        Engine::Application::ResetForTests();
        std::error_code ec;
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        fs::remove_all(folder_, ec);
    }

    fs::path file() const { return folder_ / "prefs.json"; }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next call reads it.
    void WriteFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string ReadFile() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Drops memory and reads the same folder again, as a new run would.
    void Reload() const { PlayerPrefs::SetStorageFolder(folder_.string()); }
    // directory_iterator gives no fixed order, so comparing the result with a list is reliable
    // only for a single entry, as the tests here do.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path folder_;
};

}  // namespace

TEST_F(PlayerPrefsTest, ValuesAndTheirTypesSurviveTheFile) {
    const float inf = std::numeric_limits<float>::infinity();
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    // 0.1 has no exact binary form. The later check uses EXPECT_EQ and not a tolerance, so the
    // file must carry enough digits to give back the very same float.
    PlayerPrefs::SetFloat("tenth", 0.1f);
    // Below the smallest normal float, about 1.18e-38, so this also covers a subnormal value that
    // must not turn into zero.
    PlayerPrefs::SetFloat("tiny", 1e-38f);
    // JSON has no number for infinity or NaN, so these two need a form of their own in the file; a
    // NaN is read from the text "NaN".
    PlayerPrefs::SetFloat("inf", inf);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // Quote, newline and backslash need escaping in JSON, and the \xC3\xA9 pairs are two-byte
    // UTF-8 characters.
    PlayerPrefs::SetString("quoted", "say \"hi\"\n\\ \xC3\xA9t\xC3\xA9");
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("emptyValue", "");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();

    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), inf);
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("quoted"), "say \"hi\"\n\\ \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(PlayerPrefs::HasKey("emptyValue"));
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("emptyValue", "default"), "");
}

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherTypeGivesTheDefaultBeforeAndAfterTheFile) {
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "7");
    // The first round reads from memory, the second from the file, so the type must be stored
    // along with the value. Nothing is converted: the int 3 is not served as 3.0f, nor the string
    // "7" as 7.
    for (bool reloaded : {false, true}) {
        if (reloaded) {
            ASSERT_TRUE(PlayerPrefs::Save());
            Reload();
        }
        EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1) << "reloaded " << reloaded;
        EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1) << "reloaded " << reloaded;
        EXPECT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f) << "reloaded " << reloaded;
        EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none") << "reloaded " << reloaded;
        EXPECT_EQ(PlayerPrefs::GetInt("count"), 3) << "reloaded " << reloaded;
        EXPECT_EQ(PlayerPrefs::GetInt("missing", 11), 11) << "reloaded " << reloaded;
    }
    // Setting another type replaces the key and its type.
    PlayerPrefs::SetString("count", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("count"), "three");
}

TEST_F(PlayerPrefsTest, SaveReplacesTheFileAtomicallyAndLeavesNoTemporaryFile) {
    // Written after SetUp has already set the folder, yet "old" is still merged with "new",
    // because loading waits for the first access, here SetInt.
    WriteFile(R"({"ints": {"old": 1}})");
    PlayerPrefs::SetInt("new", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
    nlohmann::json doc = nlohmann::json::parse(ReadFile());
    EXPECT_EQ(doc["ints"]["old"], 1);
    EXPECT_EQ(doc["ints"]["new"], 2);

    // A temporary file left by a crash during an earlier write is replaced, never read.
    std::ofstream(folder_ / "prefs.json.tmp") << "garbage";
    // Forces a fresh load while the leftover is present, so reading the garbage would lose the 2.
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 2);
    PlayerPrefs::SetInt("new", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The leftover has to be gone after the save, not merely ignored.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PlayerPrefsTest, UnsavedChangesStayInMemoryOnlyAndDeletionsPersist) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("a", 100);
    Reload();  // without Save the change is gone
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    PlayerPrefs::DeleteKey("b");
    // Deleting a key that does not exist is allowed and changes nothing.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, AnEngineResetDropsTheValuesInMemoryLikeTheEndOfAProcessAndKeepsTheFolder) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Memory now differs from the file in two ways, a changed value and a new key, and the reset
    // must drop both without writing them.
    PlayerPrefs::SetInt("a", 100);
    PlayerPrefs::SetString("unsaved", "x");
    const std::string savedText = ReadFile();

    Engine::Reset();

    EXPECT_EQ(PlayerPrefs::storageFolder(), folder_.string());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "read again from the file";
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    // Saving unchanged values has to give the same bytes, so the output must not depend on
    // anything but the stored values.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(), savedText) << "nothing of the earlier run is written by the next";
}

TEST_F(PlayerPrefsTest, ADamagedFileReadsAsEmptyWithAWarning) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The binary case passes its length of 4. Without it the string would end at the leading zero
    // byte and repeat the empty case.
    const std::vector<Case> cases = {
        {"truncated", R"({"ints": {"a": 1)"},
        {"empty", ""},
        {"not an object", "[1, 2, 3]"},
        {"binary", std::string("\x00\xff\x13\x37", 4)},
    };
    for (const Case& c : cases) {
        WriteFile(c.text);
        TestSupport::ExpectWarning("is damaged");
        // Drops the result of the previous case; the first HasKey then loads the new text and
        // gives the warning expected above.
        Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("a")) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5) << c.name;
    }
    // The next save replaces the damaged file with a good one.
    PlayerPrefs::SetInt("a", 9);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 9);
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreSkippedAndTheRestKept) {
    // Each bad entry fails for its own reason: 1.5 is not whole, 99999999999 is above the int
    // maximum of 2147483647, and the others have the wrong JSON type for their section.
    WriteFile(R"({
        "ints": {"ok": 4, "fraction": 1.5, "huge": 99999999999, "text": "7"},
        "floats": {"f": 0.25, "bad": true, "nan": "NaN"},
        "strings": {"s": "x", "number": 12},
        "unknown": {"z": 1}
    })");
    // "z" is not in this list, because a section with an unknown name is passed over with no
    // warning expected.
    for (const char* key : {"fraction", "huge", "text", "bad", "number"}) {
        TestSupport::ExpectWarning(std::string("\"") + key + "\"");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("s"), "x");
    for (const char* key : {"fraction", "huge", "text", "bad", "number", "z"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    // A section of the wrong kind costs only its own entries; the strings beside it are still
    // read.
    WriteFile(R"({"ints": [1, 2], "strings": {"s": "kept"}})");
    TestSupport::ExpectWarning("section \"ints\" is not an object");
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("s"), "kept");
}

TEST_F(PlayerPrefsTest, AFailedSaveIsAnErrorAndKeepsTheValuesInMemory) {
    // The storage folder's place is taken by a plain file, so nothing can be written there.
    fs::path blocked = folder_ / "blocked";
    // A folder cannot be made below a plain file. Unlike taking away write permission, this also
    // blocks a user with full rights.
    std::ofstream(blocked) << "x";
    PlayerPrefs::SetStorageFolder((blocked / "sub").string());
    PlayerPrefs::SetInt("score", 5);
    TestSupport::ExpectError("PlayerPrefs: saving failed");
    EXPECT_FALSE(PlayerPrefs::Save());
    // A failed save must not empty the store, so the caller can go on and try again.
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 5);
}

TEST_F(PlayerPrefsTest, WithoutAFolderSetTheFileLivesInThePersistentDataPath) {
    // Undoes the folder set in SetUp, so the path falls back to the persistent data path of
    // Application.
    PlayerPrefs::ResetForTests();
    Engine::Application::set_persistentDataPath((folder_ / "persistent").string());
    EXPECT_EQ(PlayerPrefs::filePath(), (folder_ / "persistent" / "prefs.json").string());
    PlayerPrefs::SetString("where", "persistent");
    // The persistent folder does not exist yet, so Save has to create it.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(folder_ / "persistent" / "prefs.json"));

    // Another persistent folder is another set of preferences.
    Engine::Application::set_persistentDataPath((folder_ / "other").string());
    // No PlayerPrefs call announced the new path: the store has to notice the change on access and
    // drop the values of the old folder.
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    Engine::Application::set_persistentDataPath((folder_ / "persistent").string());
    EXPECT_EQ(PlayerPrefs::GetString("where"), "persistent");
}
