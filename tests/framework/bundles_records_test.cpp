/*
 * Checks the bundle records in memory, without a bundle server: lookups in the manifest, reading
 * it from JSON, the state kept for one bundle, and the settings record with its path checks. The
 * manifest tests compare returned pointers with the entries of `Bundles`, so they show which of
 * several matching records was chosen. The state test uses the engine clock to pass the wait after
 * a failure. The settings tests go from plain normalising functions to a whole remote section that
 * replaces the authored record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/bundles/hash128.hpp"
#include "framework/bundles/bundles_config.hpp"
#include "framework/bundles/bundles_state.hpp"
#include "framework/bundles/manifest.hpp"
#include "framework/core/singleton.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

namespace AB = HVFramework::Core::AssetBundles;
using HVFramework::Core::BundlesConfig;

// Fields not passed here keep their defaults. The manifest takes shared ownership, while its
// lookups give raw pointers into it.
std::shared_ptr<AB::Bundle> Record(std::string name, bool scene, std::vector<std::string> assets) {
    auto b = std::make_shared<AB::Bundle>();
    b->Name = std::move(name);
    b->IsScene = scene;
    b->Assets = std::move(assets);
    return b;
}

class BundlesRecordsTest : public TestSupport::EngineTest {};

TEST_F(BundlesRecordsTest, TheIndexIsExactWhileListSearchesIgnoreCase) {
    AB::Manifest m;
    m.Add(Record("Weapons", false, {"Rifle01", "Desert"}));
    m.Add(Record("Desert", true, {"Desert"}));
    m.Add(Record("Weapons", false, {"Rifle02"}));  // a later record of the same name wins in the index

    // The index holds one record per exact name: "Weapons" gives the third record, and "weapons"
    // gives null instead of a near match.
    EXPECT_EQ(m.Get("Weapons"), m.Bundles[2].get());
    EXPECT_EQ(m.Get("weapons"), nullptr);
    EXPECT_TRUE(m.BundleExists("WEAPONS"));
    // A list search stops at the first match in the order of adding, so this name gives record 0
    // although `Get` gives record 2.
    EXPECT_EQ(m.GetFromList("weapons"), m.Bundles[0].get());
    EXPECT_FALSE(m.BundleExists("Tournament"));
    // Scene bundles and asset bundles are searched apart.
    EXPECT_EQ(m.FindBundleAsset("desert"), m.Bundles[0].get());
    // Records 0 and 1 both list "Desert", so only the kind of bundle decides which one is found.
    EXPECT_EQ(m.FindBundleScene("DESERT"), m.Bundles[1].get());
    EXPECT_EQ(m.FindBundleScene("Rifle01"), nullptr);
    // A repeated bundle name does not hide a record from the asset search: "Rifle02" is listed
    // only in the third record.
    EXPECT_EQ(m.FindBundleAsset("rifle02"), m.Bundles[2].get());
    EXPECT_TRUE(m.IsLoaded());
    EXPECT_FALSE(AB::Manifest{}.IsLoaded());

    AB::Bundle empty;
    // An empty hash text gives the default hash instead of an error; a text in capitals is read
    // and written back in small letters.
    EXPECT_EQ(empty.Hash128(), Engine::Hash128{});
    empty.Hash = "00112233445566778899AABBCCDDEEFF";
    EXPECT_EQ(empty.Hash128().ToString(), "00112233445566778899aabbccddeeff");
}

TEST_F(BundlesRecordsTest, AManifestReadsEveryMemberAndTreatsAbsentListsAsEmpty) {
    std::string error;
    // The CRC is the largest unsigned 32-bit value and the size is above 4294967296, so a signed
    // or narrower field could not hold them.
    auto m = AB::Manifest::Parse(R"({"Bundles": [{"Name": "A", "Hash": "00112233445566778899aabbccddeeff",
        "Version": 3, "CRC": 4294967295, "Size": 12345678901, "Included": true, "Preload": true, "Cache": true,
        "IsScene": true, "Assets": ["S"], "Dependencies": ["B"], "DirectDependencies": ["B"]}, {"Name": "B"}]})",
                                 "Manifest", error);
    ASSERT_TRUE(m) << error;
    m->Setup();
    const AB::Bundle& a = *m->Get("A");
    EXPECT_EQ(a.CRC, 4294967295u);
    EXPECT_EQ(a.Size, 12345678901);
    EXPECT_EQ(a.Version, 3);
    EXPECT_TRUE(a.Included && a.Preload && a.Cache && a.IsScene);
    EXPECT_EQ(a.Dependencies, std::vector<std::string>{"B"});
    // "B" gives nothing but its name: its missing list reads as empty and its missing flag as
    // false.
    EXPECT_TRUE(m->Get("B")->Assets.empty());
    EXPECT_FALSE(m->Get("B")->Included);
}

TEST_F(BundlesRecordsTest, AStateOfAShippedBundleIsCachedWithoutACacheAndReadyOnceLoaded) {
    AB::Bundle shipped;
    shipped.Name = "Core";
    shipped.Included = true;
    shipped.Size = 100;
    // Being included is enough to count as cached, so a null cache is accepted here and the full
    // 100 bytes are available.
    AB::BundlesState s(&shipped, nullptr, "code");
    EXPECT_TRUE(s.IsCached());
    EXPECT_EQ(s.CurrentStatus(), AB::BundlesState::Status::Cached);
    EXPECT_EQ(s.AvailabeSize(), 100);

    s.Requested = true;
    s.Unload();  // nothing loaded: nothing changes
    EXPECT_TRUE(s.Requested);

    AB::Bundle remote;
    remote.Name = "W";
    // This bundle is not included, so being cached depends on the content cache, which holds
    // nothing for it.
    AB::BundlesState r(&remote, std::make_shared<Engine::ContentCache>(dataDir() / "cache"), std::string(40, 'a'));
    EXPECT_FALSE(r.IsCached());
    EXPECT_EQ(r.CurrentStatus(), AB::BundlesState::Status::Unknown);
    EXPECT_FALSE(r.Waiting());
    r.SetLastError(AB::BundlesState::Error::DownloadFailed);
    EXPECT_TRUE(r.Waiting());
    // The error starts a wait on engine time. Stepping 2.05 seconds shows that it has ended by
    // then, not its exact length.
    TestSupport::Driver::StepSeconds(2.05f);
    EXPECT_FALSE(r.Waiting());
}

TEST_F(BundlesRecordsTest, TheDirectorySettingIsNormalisedAndAnUnsafeOneFallsBack) {
    struct Case {
        std::string value;
        std::string normalised;
        bool fellBack;
    };
    // The last value is built with an explicit length, because a plain literal would end at the
    // embedded null and test just "a".
    std::vector<Case> cases = {
        {"Bundles", "/Bundles/", false},       {"/Bundles", "/Bundles/", false},
        {"Bundles/", "/Bundles/", false},      {"/Content/Bundles/", "/Content/Bundles/", false},
        {"", "/Bundles/", true},               {"../Secrets", "/Bundles/", true},
        {"a/../../b", "/Bundles/", true},      {"/..", "/Bundles/", true},
        {"a\\b", "/Bundles/", true},           {"http://evil.example/x", "/Bundles/", true},
        {"file:///etc", "/Bundles/", true},    {"//evil.example/share", "/Bundles/", true},
        {std::string("a\0b", 3), "/Bundles/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bool fellBack = false;
        EXPECT_EQ(BundlesConfig::NormalizeDirectory(c.value, &fellBack), c.normalised);
        EXPECT_EQ(fellBack, c.fellBack);
    }
    // The manifest name must be a single path element, so separators, dot names, a colon and an
    // empty text all give the default.
    for (const char* bad : {"", "a/b", "..", ".", "x\\y", "c:Manifest"}) {
        bool fellBack = false;
        EXPECT_EQ(BundlesConfig::CheckManifestName(bad, &fellBack), "Manifest") << bad;
        EXPECT_TRUE(fellBack) << bad;
    }

    BundlesConfig config;
    BundlesConfig::BundlesConfigData data;
    data.BunldesDirectory = "Bundles";
    config.SetData(data);
    // The shipped path ends with a slash and the normalised directory starts with one; joined,
    // they must keep just one of them.
    Engine::Application::set_streamingAssetsPath("/app/shipped/");
    EXPECT_EQ(config.IncludeBundlesUrl(), "/app/shipped/Bundles/");
    EXPECT_EQ(config.BunldesDirectory(), "/Bundles/");
}

TEST_F(BundlesRecordsTest, TheRemoteSectionReplacesTheRecordAndItsPathsAreChecked) {
    BundlesConfig config;
    BundlesConfig::BundlesConfigData authored;
    authored.MaxConnection = 4;
    // Set to true so that a merge with the section, which leaves this member out, could be told
    // from a full replacement.
    authored.AutoCacheEnabled = true;
    config.SetData(authored);
    config.Update();  // no section: the authored record stays
    EXPECT_EQ(config.MaxConnection(), 4);

    HVFramework::Services::RemoteConfig::Get<int>("nothing", 0);  // creates the service
    auto* remote = HVFramework::Core::Singleton<HVFramework::Services::RemoteConfig>::Instance();
    ASSERT_NE(remote, nullptr);
    // The section is itself a JSON text, not a nested object. Its bad directory and bad manifest
    // name are replaced one by one, while its connection count of 3 is still taken.
    remote->SetConfigs(HVFramework::Utilities::JsonValue{
        {"BundlesConfig", R"({"MaxConnection": 3, "BunldesDirectory": "../../data", "ManifestName": "x/y"})"}});
    TestSupport::ExpectWarning("BunldesDirectory: \"../../data\"");
    TestSupport::ExpectWarning("ManifestName: \"x/y\"");
    config.Update();
    EXPECT_EQ(config.MaxConnection(), 3);
    EXPECT_FALSE(config.AutoCacheEnabled());  // the section replaces the whole record
    EXPECT_EQ(config.BunldesDirectory(), "/Bundles/");
    EXPECT_EQ(config.ManifestName(), "Manifest");

    // The published text reads back as the same record.
    auto published = nlohmann::json::parse(config.ConfigJson()).get<BundlesConfig::BundlesConfigData>();
    EXPECT_EQ(published.MaxConnection, 3);
    EXPECT_EQ(published.BunldesDirectory, "/Bundles/");
    // Adding a member to the published record or dropping one changes this count.
    EXPECT_EQ(nlohmann::json::parse(config.ConfigJson()).size(), 15u);
    EXPECT_EQ(config.Key(), "BundlesConfig");
}

}  // namespace
