/*
 * Checks how the mods' art is fetched from a bundle that is downloaded on demand. CatalogueSource
 * answers the loaders from the test's catalogue and logs the names asked for, so the tests can
 * tell when a loader asks, waits and stops. The loaders work as tasks hosted by the mod manager,
 * which is why frames are stepped between an ask and its result. The last test uses the shipped
 * content instead and compares the configured names with the manifest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/content/mod_bundle_downloader.hpp"
#include "mods/mod_manager.hpp"
#include "mods/store/store_mod_pack_data.hpp"
#include "tests/game/state/bundles_catalogue_fixture.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using namespace CatalogueTest;
using Player::Mod::AllModModelBgs;
namespace Asset = Player::Mod::Asset;

// Asks a test's bundles for the mods' assets (their assets are object templates) and notes each ask.
class CatalogueSource final : public Asset::IModAssetSource {
public:
    // Refers to the fixture's pointer instead of copying it: the source is a member built before
    // SetUp starts the catalogue, so a copy taken now would miss the later value.
    explicit CatalogueSource(::Bundles*& bundles) : _bundles(bundles) {}
    Engine::Object* LoadTexture(const std::string& name) override {
        // Noted before the load, so an ask that gets nothing back is counted too.
        asks.push_back(name);
        return _bundles->LoadAsset<Engine::GameObject>(name);
    }
    // An audio ask is logged but always gets null.
    Engine::AudioClip* LoadAudioClip(const std::string& name) override {
        asks.push_back(name);
        return nullptr;
    }
    Engine::GameObject* LoadTemplate(const std::string& name) override {
        asks.push_back(name);
        return _bundles->LoadAsset<Engine::GameObject>(name);
    }
    std::vector<std::string> asks;

private:
    ::Bundles*& _bundles;
};

// The mods bundle on the test server (downloaded on request), holding the backgrounds and the store
// pictures; the hub's mod manager hosts the loaders.
class ModContentTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        ShipAll({{"ModBundle", {}, false, {"BgOwnedUpg", "BgOwnedTemp", "StoreBg", "BottomBarBg", "PopupBg", "View3D"}}});
        hub.modsBundleNames = {"ModBundle"};
        StartCatalogue();
        Asset::SetAssetSource(&source);
        // The loaders' host, as the hub's manager would be.
        Engine::GameObject::Create("Mods")->AddComponent<Player::Mod::ModManager>();
        image = Engine::GameObject::Create("ModImage")->AddComponent<Engine::UI::RawImage>();
        // The blank third name gives a background that has a slot but no name. The last three
        // names are not in the shipped bundle, so they would never load.
        textures._modIconBgNames = {"BgOwnedUpg", "BgOwnedTemp", "", "x", "y", "z"};
    }
    void TearDown() override {
        // The registered source is a member of this fixture and reads its catalogue, so it is
        // withdrawn before the base class tears things down.
        Asset::SetAssetSource(nullptr);
        CatalogueFixture::TearDown();
    }
    int Asks(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for an exact match and 0 otherwise.
        for (const std::string& a : source.asks) n += a == name;
        return n;
    }

    CatalogueSource source{catalogue};
    Asset::ModBgTextures textures;
    Engine::UI::RawImage* image = nullptr;
};

TEST_F(ModContentTest, ABackgroundWithoutANameStartsNothing) {
    // Two ways of having no name: Empty has no slot in the list, while EquipUpg falls on the blank
    // one.
    for (AllModModelBgs bg : {AllModModelBgs::Empty, AllModModelBgs::EquipUpg}) {
        textures.SetModUIBg(image, bg);
        textures.SetModModelBg(nullptr, bg);
    }
    // A task could still ask some frames later, so the log is checked only after a few have
    // passed.
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(source.asks.empty());
    EXPECT_EQ(image->texture(), "");
}

TEST_F(ModContentTest, TheFirstAskRequestsTheBundleAndTheImageGetsItsTextureOnceItIsLoaded) {
    // These preconditions make the later check meaningful: the request can then come only from the
    // ask itself.
    ASSERT_FALSE(catalogue->IsModsReady());
    ASSERT_FALSE(S("ModBundle").Requested);
    textures.SetModUIBg(image, AllModModelBgs::OwenedTemp);
    EXPECT_EQ(Asks("BgOwnedTemp"), 1) << "asked at once";
    EXPECT_TRUE(S("ModBundle").Requested) << "the ask requested the bundle";
    ASSERT_TRUE(Pump([&] { return catalogue->IsModsReady(); }));
    // The bundle is ready, but the waiting task has not run again yet; it needs a further frame to
    // ask and fill the image.
    EXPECT_EQ(image->texture(), "") << "not before the next ask";
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(image->texture(), "BgOwnedTemp");
    // How many asks the wait took is not pinned down. What matters is that the number stops
    // growing once the texture has arrived.
    const int asked = Asks("BgOwnedTemp");
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(Asks("BgOwnedTemp"), asked) << "the task ended";
}

TEST_F(ModContentTest, TheStoreTexturesAskOnlyForWhatIsMissingAndStayOnceLoaded) {
    // RequestMods returns true when the bundle is already there; otherwise the short circuit goes
    // on to pump until the download is done.
    ASSERT_TRUE(catalogue->RequestMods() || Pump([&] { return catalogue->IsModsReady(); }));
    Asset::ModStoreAssets store;
    store._storeBgName = "StoreBg";
    store._bottomBarBgName = "BottomBarBg";
    store._storePopupBgName = "PopupBg";
    // Two of the three textures are put in place through the catalogue directly, bypassing the
    // source. They leave no entry in its log, so the popup picture is the one name that may appear
    // there.
    store._loadedStoreBg = catalogue->LoadAsset<Engine::GameObject>("StoreBg");
    store._loadedBottomBarBg = catalogue->LoadAsset<Engine::GameObject>("BottomBarBg");
    ASSERT_FALSE(store.WasLoaded());
    store.LoadTextures();
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(store.WasLoaded());
    EXPECT_EQ(source.asks, (std::vector<std::string>{"PopupBg"}));
    store.LoadTextures();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(source.asks.size(), 1u) << "a second call after all arrived does nothing";

    Asset::Mod3DViewAssets view;
    view._mod3DViewPrefabName = "View3D";
    view.LoadMod3DPrefab();
    TestSupport::Driver::StepFrames(2);
    ASSERT_NE(view.Mod3DPrefab(), nullptr);
    EXPECT_EQ(view.Mod3DPrefab()->name(), "View3D");
}

// Cached and ready are separate stages. UserCache brings the bundle only to the first, and Request
// has to follow before it is ready; after that a further Request answers true at once.
TEST_F(ModContentTest, TheDownloaderAnswersForTheModsBundle) {
    Player::Mod::ModBundleDownloader downloader(catalogue);
    EXPECT_FALSE(downloader.IsCached());
    EXPECT_FALSE(downloader.IsReady());
    // The size is known while nothing has been downloaded yet.
    EXPECT_GT(downloader.downloadState().TotalSize, 0);
    downloader.UserCache();
    ASSERT_TRUE(Pump([&] { return downloader.IsCached(); }));
    EXPECT_FALSE(downloader.IsReady());
    downloader.Request();
    ASSERT_TRUE(Pump([&] { return downloader.IsReady(); }));
    EXPECT_TRUE(downloader.Request());
}

// The shipped content: every art name the collector and the packs ask for is an asset of the mods
// bundle of the shipped manifest, which is downloaded on demand.
class ShippedModContentTest : public CatalogueFixture {};

TEST_F(ShippedModContentTest, EveryArtNameIsAnAssetOfTheDownloadedModsBundle) {
    TestSupport::RegisterShippedTypes();
    // Set before the catalogue starts, so that it works from the shipped manifest; this test puts
    // no bundles of its own on the server.
    Engine::Application::set_streamingAssetsPath(KESTROVA_CONTENT_DIR);
    settings->Clear();
    hub.modsBundleNames = {"ModBundle"};
    StartCatalogue();
    AB::BundleList mods = catalogue->GetModBundles();
    // Must hold before going on, because mods[0] is used from here to the end.
    ASSERT_EQ(NamesOf(mods), (std::vector<std::string>{"ModBundle"}));
    EXPECT_FALSE(mods[0]->Included);

    auto* assets = Engine::Resources::Load<Asset::ModAssetsCollector>("Mods/ModAssets");
    ASSERT_NE(assets, nullptr);
    // Taken as a copy because the other names are appended to it below; the count is checked
    // first, while it still holds backgrounds alone.
    std::vector<std::string> names = assets->GetModBgTextures()._modIconBgNames;
    EXPECT_EQ(names.size(), 6u) << "every background but the empty slot";
    const auto& store = assets->GetModStoreAssets();
    const auto& audio = assets->GetGatchaBoxAudio();
    names.insert(names.end(), {store._storeBgName, store._bottomBarBgName, store._storePopupBgName, audio._gatchaStartName,
                               audio._gatchaBoxOpenName, audio._gatchaModDeliveredName, audio._GatchaModMovementName,
                               assets->GetMod3DViewAssets()._mod3DViewPrefabName});
    for (const char* pack : {"Store/ModPackBasic", "Store/ModPackWeapon"}) {
        auto* data = Engine::Resources::Load<Player::Mod::Store::StoreModPackData>(pack);
        ASSERT_NE(data, nullptr) << pack;
        EXPECT_EQ(data->Amount(), 3);
        EXPECT_EQ(data->MinModLevel(), 1);
        EXPECT_EQ(data->MaxModLevel(), 20);
        EXPECT_TRUE(data->HardCurrencyCost().has_value());
        // The pack's box picture has to be in the mods bundle as well, so it joins the same check.
        names.push_back(data->_boxIconName);
    }
    // Six backgrounds, eight names from the collector and two box icons make 16 names. The checks
    // do not stop the loop, so one run reports every missing name.
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_NE(std::find(mods[0]->Assets.begin(), mods[0]->Assets.end(), name), mods[0]->Assets.end()) << name;
    }
}

}  // namespace
