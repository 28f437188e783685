/*
 * Writes small zip archives to disk and checks that BundleArchive::Open and
 * AssetBundle::LoadFromFile take well-formed ones and refuse the others with a reason. An archive
 * carries an index, bundle.json, that lists its assets and scenes, and each listed asset needs its
 * file under resources/. While a bundle is loaded its files are served through Engine::Content,
 * which is how assets and scenes are found by name. A refusal is an empty result plus a text in
 * error, of which the tests match a fragment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_archive.hpp"
#include "engine/content/content_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using namespace BundleTest;
using Engine::AssetBundle;
using Engine::BundleArchive;
using Engine::BundleLimits;

class BundleArchiveTest : public TestSupport::EngineTest {
protected:
    fs::path Path(const std::string& name) { return dataDir() / "archives" / name; }
};

TEST_F(BundleArchiveTest, AValidBundleIsReadableByUnzipAndServesItsAssetsAsAContentSource) {
    fs::path file = Path("Weapons");
    WriteZip(file, AssetBundleEntries("Weapons", {"RifleA", "RifleB"}));
    // Runs the external unzip tool in its test mode, so the tool must be installed where the tests
    // run. The single quotes keep a path with spaces in one piece.
    ASSERT_EQ(std::system(("unzip -tqq '" + file.string() + "'").c_str()), 0);

    std::string error;
    // The CRC is taken from the file just written, and the empty braces ask for the default
    // limits.
    auto bundle = AssetBundle::LoadFromFile(file.string(), Crc(file), {}, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->name(), "Weapons");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"RifleA", "RifleB"}));
    EXPECT_TRUE(Engine::Content::Exists("resources/RifleA.json"));
    Engine::GameObject* rifle = bundle->LoadAsset<Engine::GameObject>("RifleA");
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->name(), "RifleA");
    // A name that is not in the bundle gives null.
    EXPECT_EQ(bundle->LoadAsset<Engine::GameObject>("NotListed"), nullptr);

    // Unloading leaves the content sources but keeps what was taken.
    bundle->Unload(false);
    EXPECT_FALSE(Engine::Content::Exists("resources/RifleA.json"));
    EXPECT_EQ(rifle->name(), "RifleA");
    EXPECT_FALSE(bundle->isLoaded());
}

TEST_F(BundleArchiveTest, EveryShippedBundleIsAValidArchiveTheStandardToolReads) {
    // The folder is a macro set by the build, so this test reads the real content and not files
    // made by the fixture.
    const fs::path content = KESTROVA_CONTENT_DIR;
    for (const fs::path& file : {content / "Bundles" / "Core", content / "BundleServer" / "Weapons", content / "BundleServer" / "Desert"}) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(std::system(("unzip -tqq '" + file.string() + "' > /dev/null").c_str()), 0);
        std::string error;
        // With nullopt there is no checksum to compare, so only the structure of the archive is
        // checked.
        auto archive = BundleArchive::Open(file.string(), std::nullopt, {}, error);
        ASSERT_TRUE(archive) << error;
        // The name in the index has to equal the file name, so renaming a shipped bundle means
        // changing its index too.
        EXPECT_EQ(archive->index().name, file.filename().string());
    }
}

TEST_F(BundleArchiveTest, AnArchiveWithAnyFaultIsRefusedWithItsReason) {
    // The index lists asset A, and the cases keep the rest of the archive well-formed, so each one
    // has a single fault and the reason can be pinned to it.
    const std::string index = Index("Bad", {"A"});
    const std::string asset = R"({"object": {"name": "A"}})";
    struct Case {
        const char* what;
        Entries entries;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"parent segment", {{"bundle.json", index}, {"resources/A.json", asset}, {"../evil.txt", "x"}}, "not a safe"},
        {"inner parent segment", {{"bundle.json", index}, {"resources/A.json", asset}, {"resources/../../x", "x"}}, "not a safe"},
        {"absolute path", {{"bundle.json", index}, {"resources/A.json", asset}, {"/etc/evil", "x"}}, "not a safe"},
        {"backslash", {{"bundle.json", index}, {"resources/A.json", asset}, {"resources\\evil", "x"}}, "not a safe"},
        {"no index", {{"resources/A.json", asset}}, "no index entry"},
        {"index not JSON", {{"bundle.json", "{nope"}, {"resources/A.json", asset}}, "not a JSON object"},
        {"index names a missing asset", {{"bundle.json", index}}, "has no file"},
        {"expands beyond the limit", {{"bundle.json", index}, {"resources/A.json", asset}, {"resources/big.bytes", std::string(5000, 'z')}},
         "beyond the limit"},
    };
    BundleLimits limits;
    // The 5000 bytes of big.bytes alone pass 4096, while the other cases stay far below it, so the
    // limit does not hide their own reasons.
    limits.maxExpandedBytes = 4096;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = Path("bad.zip");
        WriteZip(file, c.entries);
        std::string error;
        // The CRC matches the faulty file, so the refusal has to come from its contents and not
        // from the checksum.
        EXPECT_FALSE(BundleArchive::Open(file.string(), Crc(file), limits, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(BundleArchiveTest, ATruncatedOrAlteredFileFailsItsChecks) {
    fs::path good = Path("good.zip");
    WriteZip(good, AssetBundleEntries("Good", {"A"}));
    std::string bytes = ReadAll(good);
    // Taken from the intact file, as a manifest would hold it, and compared with the altered bytes
    // below.
    std::uint32_t crc = Crc(good);

    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::uint32_t> crc;
        std::string reason;
    };
    std::string flipped = bytes;
    // XOR with a value other than zero is sure to change the byte. The length stays the same, so
    // only the checksum can give the change away.
    flipped[40] = static_cast<char>(flipped[40] ^ 0x5a);
    // The checksum is compared before the zip is read, so half a file reports a mismatch and not
    // an unreadable archive. Without a CRC, cutting 10 bytes damages the end record that a zip
    // reader looks for first. The "hello" case passes its own matching CRC and so gets as far as
    // the zip reader.
    std::vector<Case> cases = {
        {"truncated, against the manifest CRC", bytes.substr(0, bytes.size() / 2), crc, "CRC-32 mismatch"},
        {"truncated, no CRC known", bytes.substr(0, bytes.size() - 10), std::nullopt, "not a readable bundle archive"},
        {"one byte changed", flipped, crc, "CRC-32 mismatch"},
        {"not a zip at all", "hello", Crc(std::string("hello")), "not a readable bundle archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = Path("altered.zip");
        WriteAll(file, c.bytes);
        std::string error;
        EXPECT_FALSE(BundleArchive::Open(file.string(), c.crc, {}, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // The untouched file opens with the same CRC, which shows that the refusals above come from
    // the alterations.
    EXPECT_TRUE(BundleArchive::Open(good.string(), crc, {}, error)) << error;
}

TEST_F(BundleArchiveTest, ASceneOfALoadedBundleLoadsByName) {
    fs::path file = Path("Dunes");
    // A bundle with a scene and no assets: the empty asset list is valid.
    WriteZip(file, {{"bundle.json", Index("Dunes", {}, {"DuneScene"})},
                    {"scenes/DuneScene.json", R"({"objects": [{"name": "Dune"}]})"}});
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(file.string(), Crc(file), {}, error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"scenes/DuneScene.json"});
    // The scene is asked for by its bare name, although the bundle lists it by path, and it is
    // found because the bundle is loaded.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("DuneScene"));
    // The scene's objects are looked up only after a frame has run, which gives the load its
    // chance to finish.
    TestSupport::Driver::StepFrames(1);
    EXPECT_NE(Engine::GameObject::Find("Dune"), nullptr);
}

}  // namespace
