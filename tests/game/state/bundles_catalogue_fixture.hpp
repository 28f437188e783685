/*
 * Builds a small world of bundles on disk and game definitions in memory, then runs the real
 * catalogue component over it. The order matters: ShipAll writes the archives and their manifest
 * first, and StartCatalogue then wires hub, facts and cache path before initializing the component
 * that reads them. Definitions can be authored at any point after SetUp, since the helpers write
 * JSON into a memory source and load it at once by the same name. Campaign links the authored
 * regions to the hub, through which the catalogue learns what is selected.
 */
#pragma once
// The game's bundle catalogue on a fresh engine: a manifest the test ships (bundles with assets and
// dependencies, served from the shipped server folder as file addresses, so no network is needed), a
// recording hub, settable weapon facts, and authored weapons, skins, sceneries and regions.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/regions/campaign_types.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "tests/engine/bundles/bundles_fixture.hpp"

namespace CatalogueTest {

namespace AB = HVFramework::Core::AssetBundles;
namespace fs = std::filesystem;

// One bundle to write and its manifest entry. The defaults let a test give a bare name and add
// just the members it needs; included decides which folder the archive goes to, and cache becomes
// the manifest's Cache flag.
struct Shipped {
    std::string name;
    std::vector<std::string> dependencies = {};
    bool included = false;
    std::vector<std::string> assets = {};
    bool cache = false;
};

class CatalogueFixture : public BundleTest::BundlesFixture {
protected:
    void SetUp() override {
        BundlesFixture::SetUp();
        // The types are registered before a test loads JSON that names them, such as "RegionData".
        RegisterItemTypes();
        RegisterRewardTypes();
        RegisterCampaignTypes();
        assets = std::make_shared<Engine::MemorySource>("catalogue assets");
        Engine::Content::AddSource(assets, 10);
        facts = std::make_shared<StandInWeaponBundleFacts>();
    }
    void TearDown() override {
        // The list holds references to loaded regions, so it is released before the base fixture
        // takes the engine down.
        regionList.reset();
        BundlesFixture::TearDown();
    }

    // Every bundle holds one asset of its own ("<name>Asset") beside the ones given.
    void ShipAll(const std::vector<Shipped>& specs) {
        nlohmann::json list = nlohmann::json::array();
        for (const Shipped& s : specs) {
            std::vector<std::string> held = s.assets;
            held.push_back(s.name + "Asset");
            // Included bundles are written beside the manifest in the streaming folder, as if they
            // came with the app; the others go where the server's files are read from.
            fs::path file = s.included ? streaming / "Bundles" / s.name : ServerFile(s.name);
            BundleTest::WriteZip(file, BundleTest::AssetBundleEntries(s.name, held));
            // Checksum and size are taken from the archive itself, so it must be written before
            // its entry is made.
            list.push_back({{"Name", s.name}, {"Hash", HashOf(s.name)}, {"CRC", BundleTest::Crc(file)},
                            {"Size", fs::file_size(file)}, {"Included", s.included}, {"Cache", s.cache},
                            {"Assets", held}, {"Dependencies", s.dependencies}});
        }
        // The manifest describes the bundles of this call alone, so a test passes its whole set at
        // once.
        BundleTest::WriteAll(streaming / "Bundles" / "Manifest", nlohmann::json{{"Bundles", list}}.dump(2));
    }

    ::Bundles* StartCatalogue(bool waitForManifest = true) {
        catalogue = Engine::GameObject::Create("App")->AddComponent<::Bundles>();
        // The inherited pointer names the same component, so a test that destroys the component
        // has to clear both.
        bundles = catalogue;
        catalogue->SetHub(&hub);
        catalogue->SetWeaponFacts(facts);
        catalogue->SetCachePath(cacheRoot.string());
        catalogue->Initialize();
        // Passing false returns while the manifest is still unread, for tests of that state. The
        // check is not fatal because a fatal gtest check cannot be used in a function that returns
        // a value.
        if (waitForManifest) {
            EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return catalogue->HasBundles(); }, 10));
        }
        return catalogue;
    }

    void Put(const std::string& name, const std::string& type, const std::string& fields) {
        // The stored path has a "resources/" prefix and a ".json" ending, while Load takes the
        // bare name. The fields must be a complete JSON object.
        assets->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    WeaponDatas::WeaponData* Weapon(const std::string& name) {
        Put(name, "WeaponDatas.WeaponData", R"({"_uniqueId": ")" + name + R"("})");
        return Engine::Resources::Load<WeaponDatas::WeaponData>(name);
    }
    WeaponDatas::BulletSkinData* Skin(const std::string& name) {
        Put(name, "WeaponDatas.BulletSkinData", R"({"_uniqueId": ")" + name + R"("})");
        return Engine::Resources::Load<WeaponDatas::BulletSkinData>(name);
    }
    // The resource is called "MissionCityScenery" for the scene "MissionCity", which keeps it
    // apart from other definitions; the field holds the bare scene name.
    SceneryData* Scenery(const std::string& sceneName) {
        Put(sceneName + "Scenery", "SceneryData", R"({"_sceneName": ")" + sceneName + R"("})");
        return Engine::Resources::Load<SceneryData>(sceneName + "Scenery");
    }
    // A sound region "<id>" titled `title` on the scenery of `sceneName`: `normals` normal levels whose
    // missions play the scene "<id>Mission", and a repetition level with one variant.
    RegionData* Region(const std::string& id, const std::string& title, const std::string& sceneName, int normals = 4,
                       bool includedInBuild = false) {
        std::string refs = "[";
        // An "@" marks a reference to another definition. With id "city" and two levels, refs ends
        // as ["@cityL0", "@cityL1"]. Levels, variant and scenery are authored before the region is
        // loaded, so its references have something to find.
        for (int i = 0; i < normals; ++i) {
            std::string level = id + "L" + std::to_string(i);
            Put(level, "NormalLevelData",
                R"({"_uniqueId": ")" + level + R"(", "_missionInfo": {"_sceneName": ")" + id + R"(Mission", "_missionCode": "M"}})");
            refs += (i ? ", \"@" : "\"@") + level + "\"";
        }
        refs += "]";
        Put(id + "Variant", "RandomLevel", R"({"_missionInfo": {"_sceneName": ")" + id + R"(Variant"}})");
        Put(id + "R", "RepetitionLevelData", R"({"_uniqueId": ")" + id + R"(R", "_randomLevels": ["@)" + id + R"(Variant"]})");
        Scenery(sceneName);
        Put(id, "RegionData",
            R"({"_uniqueId": ")" + id + R"(", "_title": ")" + title + R"(", "_scenery": "@)" + sceneName +
                R"(Scenery", "_normalLevelsData": )" + refs + R"(, "_repetitionLevelsData": ["@)" + id +
                R"(R"], "_imageLockedName": ")" + id + R"(_locked", "_includeInBuild": )" + (includedInBuild ? "true" : "false") +
                "}");
        return Engine::Resources::Load<RegionData>(id);
    }
    // The fixture owns the list and the hub gets a plain pointer to it. Calling again replaces the
    // list, so references returned earlier no longer hold.
    User::RegionList& Campaign(const std::vector<RegionData*>& regions) {
        std::vector<Engine::Ref<RegionData>> refs(regions.begin(), regions.end());
        regionList = std::make_unique<User::RegionList>(refs);
        hub.regions = regionList.get();
        return *regionList;
    }

    // Downloads the bundles into the cache (file addresses: no network).
    void CacheNow(const std::vector<std::string>& names) {
        AB::BundleList list;
        for (const std::string& n : names) list.push_back(B(n));
        catalogue->Cache(list);
        // A failure here ends this helper but not the test that called it.
        ASSERT_TRUE(Pump([&] { return catalogue->IsCached(list); }));
    }
    bool Downloaded(const std::string& name) const { return catalogue->HasDownloadedBundle(name); }

    static std::vector<std::string> NamesOf(const AB::BundleList& list) {
        std::vector<std::string> out;
        // A null entry shows up as a readable placeholder in the failure message instead of
        // crashing the comparison.
        for (const AB::Bundle* b : list) out.push_back(b ? b->Name : "<none>");
        return out;
    }

    std::shared_ptr<Engine::MemorySource> assets;
    std::shared_ptr<StandInWeaponBundleFacts> facts;
    RecordingBundlesHub hub;
    std::unique_ptr<User::RegionList> regionList;
    ::Bundles* catalogue = nullptr;
};

}  // namespace CatalogueTest
