/*
 * Follows the roads between missions and menus through real scene loads: what a mission costs,
 * which scenes come up in which order, how long the cover waits and what a second request does
 * during a load. Subscriptions made in SetUp record the scene, level and menus events, and the
 * tests step the engine until a new entry appears or a step limit is reached. The later fixtures
 * work on a copy of the shipped bundles with some content held back, so that a mission has to wait
 * until it is served. Their manifest has to be edited before StartHub, which writes it to disk and
 * starts the bundle manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/engine/bundles/bundle_test_files.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/stand_in_tournament.hpp"

using namespace AppHubTests;

namespace {

// Gives each test a running hub with its bundles loaded and a record of the events that follow.
// The lists and counters only grow, so the helpers compare with the value taken before a call
// rather than with zero.
class AppRoadsTest : public AppHubTest {
protected:
    void SetUp() override {
        AppHubTest::SetUp();
        Hub();
        loaded = Engine::SceneManager::sceneLoaded().Subscribe(
            [this](Engine::Scene scene, Engine::LoadSceneMode) { scenes.push_back(scene.name()); });
        levelLoaded = App::LevelLoaded().Subscribe([this](const std::string& name, int32_t number) {
            levelsLoaded.push_back(name + " " + std::to_string(number));
            // Taken inside the event rather than after the wait, so Play measures up to the event
            // itself.
            levelLoadedAt = Engine::Time::realtimeSinceStartup();
        });
        menusLoaded = App::MenusLoaded().Subscribe([this] { ++menusLoads; });
        // The shipped bundles (the first region, the lent rifle) come up as the loading page brings them.
        ::Bundles* bundles = App::Bundles();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // the bundles being there.
        ASSERT_NE(bundles, nullptr);
        bundles->Initialize();
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    }
    static LevelData* FirstRegionLevel(int index) { return App::User()->Regions().At(0)->NormalLevels()->At(index); }
    // Past the tutorial: the first three missions of the first region won.
    static void PassTutorial() {
        // Index 3 is then the first mission not yet won, and it is the one the tests of a normal
        // mission play.
        for (int i = 0; i < 3; ++i) FirstRegionLevel(i)->SetIsCompleted(true);
        ASSERT_FALSE(App::User()->TutorialBlockMenuAccess());
    }
    // Plays the level and waits for its scene; answers the seconds it took.
    float Play(LevelData* level) {
        const float start = Engine::Time::realtimeSinceStartup();
        // A list longer than this marks the new load, which also works for the second and later
        // plays of a test. If the wait runs out, the expectation fails but the function still
        // returns, with a time that belongs to an earlier load or to none.
        const size_t before = levelsLoaded.size();
        App::PlayLevel(level);
        EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return levelsLoaded.size() > before; }, 2000));
        return levelLoadedAt - start;
    }
    // One-shots of the hub's start-mission sound, at its authored volume.
    static int StartSounds() {
        int count = 0;
        // Goes through the engine's record of plays, so a test clears it with ClearPlays before
        // the action whose sound it counts.
        for (const Engine::AudioPlay& play : Engine::Audio::Plays()) {
            if (play.kind == Engine::AudioPlay::Kind::OneShot && play.clip == "StartMission") {
                EXPECT_FLOAT_EQ(play.volume, 0.8f);
                ++count;
            }
        }
        return count;
    }
    // The menus scene's navigators, seen through the hub's face.
    static std::vector<Hub::IMenusNavigator*> Navigators() {
        std::vector<Hub::IMenusNavigator*> found;
        // IMenusNavigator is an interface rather than a component type, so the search goes over
        // every Behaviour and the cast picks out those that implement it.
        for (Engine::Behaviour* behaviour : Engine::FindObjectsOfType<Engine::Behaviour>())
            if (auto* navigator = dynamic_cast<Hub::IMenusNavigator*>(behaviour)) found.push_back(navigator);
        return found;
    }
    bool GoToMenus(App::MenusScreen screen) {
        // Read before the call, so only a load that ends after it counts. MenusLoaded comes once
        // the cover has lifted, so true means that the menus are fully up; false means that the
        // step limit ran out.
        const int before = menusLoads;
        App::GotoMenus(screen);
        return TestSupport::Driver::StepUntil([&] { return menusLoads > before; }, 2000);
    }

    std::vector<std::string> scenes;
    std::vector<std::string> levelsLoaded;
    float levelLoadedAt = 0.0f;
    int menusLoads = 0;
    // Members are destroyed in reverse order, so the connections go before the lists and counters
    // their handlers write to.
    Engine::Connection loaded, levelLoaded, menusLoaded;
};

}  // namespace

TEST_F(AppRoadsTest, ATutorialMissionSpendsNoEnergyAndIsCoveredWithoutDelay) {
    User::Profile* profile = App::User();
    ASSERT_TRUE(profile->TutorialBlockMenuAccess());
    const int32_t energy = profile->Energy();
    LevelData* first = FirstRegionLevel(0);
    Engine::Audio::ClearPlays();
    const float took = Play(first);
    EXPECT_EQ(StartSounds(), 0) << "no start sound while the tutorial runs";
    // The bound lies below the two seconds a normal mission takes at least, so it tells the two
    // paths apart.
    EXPECT_LT(took, 1.5f) << "no fade delay while the tutorial runs";
    EXPECT_EQ(profile->Energy(), energy);
    // The scenery, the mission scene its loader brings, then the interface scene the mission's controller loads.
    std::vector<std::string> expected = {"MissionCity", "MissionCity1", "UIGameUI"};
    // The quality level decides whether the load passes through the empty scene first.
    ASSERT_NE(App::Quality(), nullptr);
    if (App::Quality()->UnloadAssetsFirstOnLoading()) expected.insert(expected.begin(), "EmptyScene");
    EXPECT_EQ(scenes, expected);
    // Several scenes load for one mission, but the level is announced just once.
    EXPECT_EQ(levelsLoaded, std::vector<std::string>{first->name() + " " + std::to_string(first->Number())});
    EXPECT_EQ(App::State(), App::AppState::Level);
    EXPECT_TRUE(App::BeginFromMenu());
    EXPECT_TRUE(first->IsCurrent());
    EXPECT_EQ(App::CurrentLevel(), first);
    EXPECT_EQ(App::SelectedLevel(), first);
    EXPECT_FALSE(App::LevelLoading());
    EXPECT_FALSE(App::IsChangingScene());
}

TEST_F(AppRoadsTest, ANormalMissionSpendsEnergyAndCoversTheScreenTwoSecondsLater) {
    PassTutorial();
    User::Profile* profile = App::User();
    LevelData* level = FirstRegionLevel(3);
    const int32_t energy = profile->Energy();
    // With a cost of 0 the energy check below would pass although nothing had been spent.
    ASSERT_GT(level->EnergyCost(), 0);
    Engine::Audio::ClearPlays();
    const float took = Play(level);
    EXPECT_GE(took, 2.0f);
    EXPECT_EQ(StartSounds(), 1) << "the start sound plays once when energy was spent";
    EXPECT_EQ(profile->Energy(), energy - level->EnergyCost());

    // Replaying keeps the mark; another level moves it.
    Play(level);
    EXPECT_TRUE(level->IsCurrent());
    LevelData* next = FirstRegionLevel(4);
    Play(next);
    EXPECT_FALSE(level->IsCurrent());
    EXPECT_TRUE(next->IsCurrent());
    EXPECT_EQ(App::User()->Regions().SelectedLevel(), next) << "a region's level becomes the list's selection";
}

TEST_F(AppRoadsTest, ATournamentMissionSpendsTournamentEnergyAndWaitsOnlyForTheTournament) {
    PassTutorial();
    auto* tournament = TestSupport::UseStandInTournamentManager();
    ASSERT_NE(tournament, nullptr);
    // PassTutorial has already won this level; its type alone sends it down the tournament's path.
    LevelData* level = FirstRegionLevel(2);
    level->SetLevelType(LevelData::Type::WorldTour);
    const int32_t energy = App::User()->Energy();
    const int32_t tournamentEnergy = tournament->Energy();
    Play(level);
    EXPECT_EQ(tournament->Energy(), tournamentEnergy - level->EnergyCost());
    EXPECT_EQ(App::User()->Energy(), energy) << "the profile's energy is untouched";
    EXPECT_EQ(tournament->requests, 1);
    // The type was changed on the region's own level, not on a copy, so it is put back.
    level->SetLevelType(LevelData::Type::Normal);
}

TEST_F(AppRoadsTest, TheMenusOpenAtTheScreenAskedFor) {
    PassTutorial();
    User::RegionList& regions = App::User()->Regions();
    // Set by hand to compare the two screens: the arsenal has to leave this selection alone, while
    // the hub screen replaces it with the region's default.
    LevelData* chosen = FirstRegionLevel(1);
    regions.SetSelectedLevel(*chosen);
    // Set to true first, so that the false read after the load shows that the road to the menus
    // clears it.
    App::SetBeginFromMenu(true);

    ASSERT_TRUE(GoToMenus(App::MenusScreen::Arsenal));
    EXPECT_EQ(regions.SelectedLevel(), chosen) << "the arsenal keeps the selection";
    EXPECT_EQ(App::State(), App::AppState::Menus);
    EXPECT_FALSE(App::BeginFromMenu());
    auto navigators = Navigators();
    ASSERT_EQ(navigators.size(), 1u);
    EXPECT_EQ(navigators[0]->GetStartupScreen(), static_cast<int>(App::MenusScreen::Arsenal));

    ASSERT_TRUE(GoToMenus(App::MenusScreen::Hub));
    EXPECT_EQ(regions.SelectedLevel(), regions.Selected()->GetRegionDefaultLevel())
        << "the hub screen reselects the region's default level";
    // Looked up again because the second load brings a new menus scene. Finding exactly one
    // navigator shows that the earlier scene's is gone.
    navigators = Navigators();
    ASSERT_EQ(navigators.size(), 1u);
    EXPECT_EQ(navigators[0]->GetStartupScreen(), static_cast<int>(App::MenusScreen::Hub));
    EXPECT_FALSE(App::IsChangingScene());
}

// Covers two moments: while the first mission's content is still being prepared, and after its
// scene change has begun. In both the first request wins and the later ones are dropped, not
// queued.
TEST_F(AppRoadsTest, ARoadAskedForWhileTheSceneChangesIsDropped) {
    App::PlayLevel(FirstRegionLevel(0));
    App::PlayLevel(FirstRegionLevel(1));  // still preparing the first one's content: ends at once
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return App::IsChangingScene(); }, 100));
    App::GotoMenus(App::MenusScreen::Hub);
    App::PlayLevel(FirstRegionLevel(1));
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !levelsLoaded.empty() && !App::IsChangingScene(); }, 2000));
    // Gives a request that had been queued instead of dropped the time to show itself as a second
    // level or a menus load.
    TestSupport::Driver::StepSeconds(3.0f);
    EXPECT_EQ(menusLoads, 0);
    EXPECT_EQ(levelsLoaded, std::vector<std::string>{FirstRegionLevel(0)->name() + " " +
                                                     std::to_string(FirstRegionLevel(0)->Number())});
}

// Two loads overlap here: the menus scene is loaded and accepts a new road, but its own end is
// still to come when the mission begins to change the scene.
TEST_F(AppRoadsTest, AMissionStartedWhileTheMenusUncoverIsNotClearedByTheMenusLoadsEnd) {
    PassTutorial();
    // The menus' loaded work accepts a new scene change while the cover still lifts.
    bool started = false;
    Engine::Connection onLoad = Engine::SceneManager::sceneLoaded().Subscribe([&](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() == "Menus") started = true;
    });
    App::GotoMenus(App::MenusScreen::Hub);
    // This is the window under test: the Menus scene is there and the flag is down, while
    // MenusLoaded has not been raised.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return started && !App::IsChangingScene(); }, 2000));
    App::PlayLevel(FirstRegionLevel(3));
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return App::IsChangingScene(); }, 100));
    ASSERT_EQ(menusLoads, 0) << "the menus' cover is still lifting";
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return menusLoads > 0; }, 2000));
    // If the end of the menus load cleared the flag without regard to the newer load, another road
    // could start in the middle of the mission's scene change.
    EXPECT_TRUE(App::IsChangingScene()) << "the older load's end leaves the newer load's flag alone";
    // Still empty, so the menus load ended first and the check above really fell within the
    // mission's load.
    EXPECT_TRUE(levelsLoaded.empty());
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !levelsLoaded.empty(); }, 2000));
    EXPECT_FALSE(App::IsChangingScene());
}

namespace {

namespace fs = std::filesystem;

// The shipped bundles, with some of them taken off the build: a test moves their files aside (or adds
// bundles of its own there) and serves them later from the shipped server folder, which is empty until
// then, so their downloads fail and are retried for as long as the player waits.
class AppRoadsOnServedContentTest : public AppHubTest {
protected:
    void SetUp() override {
        AppHubTest::SetUp();
        streaming = dataDir() / "streaming";
        held = dataDir() / "held";
        fs::create_directories(streaming);
        fs::create_directories(held);
        // Works on a copy in the test's own folder, so files can be moved and the manifest
        // rewritten without touching the shipped content.
        fs::copy(fs::path(KESTROVA_CONTENT_DIR) / "Bundles", streaming / "Bundles", fs::copy_options::recursive);
        // Edits go to this copy in memory; the hub sees them only after StartHub has written it
        // out.
        manifest = nlohmann::json::parse(std::ifstream(streaming / "Bundles" / "Manifest"));
        Engine::Application::set_streamingAssetsPath(streaming.string());
    }

    // Every shipped bundle whose name holds `part` must now be downloaded; its file waits aside.
    void Unship(const std::string& part) {
        // Each bundle whose name contains the text is taken, so one call can hold back several,
        // and a text that matches nothing changes nothing. The flag and the file change together:
        // the manifest then asks for a download instead of promising a file that is gone.
        for (auto& bundle : manifest["Bundles"]) {
            const std::string name = bundle["Name"].get<std::string>();
            if (name.find(part) == std::string::npos) continue;
            bundle["Included"] = false;
            fs::rename(streaming / "Bundles" / name, held / name);
        }
    }
    // A bundle of one asset that the build does not ship.
    void AddUnshipped(const std::string& name, const std::string& asset) {
        // The file has to be written first, because the checksum and the size in the manifest
        // entry are taken from it.
        BundleTest::WriteZip(held / name, BundleTest::AssetBundleEntries(name, {asset}));
        manifest["Bundles"].push_back({{"Name", name}, {"Hash", "0123456789abcdef0123456789abcdef"},
                                       {"CRC", BundleTest::Crc(held / name)}, {"Size", fs::file_size(held / name)},
                                       {"Included", false}, {"Assets", {asset}}});
    }
    // Puts every held file on the shipped server folder.
    void ServeHeld() {
        // The folder is created only now, which is why earlier downloads fail. copy_file reports
        // an error when the target exists, so this can run once per test.
        fs::create_directories(streaming / "BundleServer");
        for (const auto& file : fs::directory_iterator(held))
            fs::copy_file(file.path(), streaming / "BundleServer" / file.path().filename());
    }
    // The hub on this manifest, its bundle manager started.
    void StartHub() {
        // The temporary stream closes at the end of this statement, so the manifest is complete on
        // disk before the hub starts.
        std::ofstream(streaming / "Bundles" / "Manifest") << manifest.dump(1);
        Hub();
        ::Bundles* bundles = App::Bundles();
        ASSERT_NE(bundles, nullptr);
        bundles->Initialize();
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
        // The indicator is found by name below the hub's own object. It has to be inactive now, so
        // that finding it active later can be put down to the wait.
        Engine::Transform* found = App::Instance()->transform()->Find("LoadingIndicator");
        ASSERT_NE(found, nullptr);
        indicator = found->gameObject();
        ASSERT_FALSE(indicator->activeSelf());
    }
    // Starts the first mission and plays on for `seconds` while its content cannot arrive: the mission
    // waits, its scene load not begun, with the indicator up.
    void PlayFirstLevelWhileItsContentIsAwaited(float seconds) {
        // Subscribed before the mission starts and kept in members, so a test can go on waiting on
        // `loads` after this function returns.
        listening = App::LevelLoaded().Subscribe([this](const std::string&, int32_t) { ++loads; });
        App::PlayLevel(App::User()->Regions().At(0)->NormalLevels()->At(0));
        // Half-second steps keep long waits short: 30 seconds take 60 steps and 120 seconds take
        // 240.
        TestSupport::Driver::StepSeconds(seconds, 0.5f);
        EXPECT_EQ(loads, 0) << "no time limit: the mission waits for its content";
        // LevelLoading without IsChangingScene is the waiting state: the mission has been
        // accepted, but the present scene has not been touched.
        EXPECT_TRUE(App::LevelLoading());
        EXPECT_FALSE(App::IsChangingScene()) << "the scene load has not begun";
        EXPECT_TRUE(indicator->activeSelf()) << "the player sees that content is awaited";
    }

    fs::path streaming, held;
    nlohmann::json manifest;
    Engine::GameObject* indicator = nullptr;
    int loads = 0;
    Engine::Connection listening;
};

class AppRoadsWithoutRegionContentTest : public AppRoadsOnServedContentTest {
protected:
    void SetUp() override {
        AppRoadsOnServedContentTest::SetUp();
        // Has to stand between the base SetUp, which reads the manifest, and StartHub, which
        // writes it out.
        Unship("region_city");
        StartHub();
    }
};

}  // namespace

TEST_F(AppRoadsWithoutRegionContentTest, AMissionWaitsForItsContentWithoutLimitWhileTheIndicatorShows) {
    // The content is not served in this test, so it ends with the mission still waiting after two
    // minutes of game time.
    PlayFirstLevelWhileItsContentIsAwaited(120.0f);
}

namespace {

// Picks the item whose content is held back, so one test body covers both kinds of content a
// mission waits for.
struct ItemContentCase {
    const char* name;
    bool weapon;  // else the selected bullet skin
};

// Adds no SetUp that starts the hub, because what has to be held back first depends on the
// parameter.
class AppRoadsItemContentTest : public AppRoadsOnServedContentTest, public ::testing::WithParamInterface<ItemContentCase> {};

}  // namespace

TEST_P(AppRoadsItemContentTest, AMissionWaitsWithTheIndicatorForItsWeaponsOrSkinsContentAndStartsOnceItIsServed) {
    const ItemContentCase& c = GetParam();
    if (c.weapon) {
        Unship("weaponhunter");  // the rifle the first mission lends
    } else {
        // Here a bundle is added to the manifest instead of one being taken away, with its file
        // waiting in the held folder as well.
        AddUnshipped("bulletskingold", "BulletGoldKillcam");
    }
    StartHub();
    auto* rifle = Engine::Resources::Load<WeaponDatas::WeaponData>("Items/WeaponHunter");
    auto* gold = Engine::Resources::Load<WeaponDatas::BulletSkinData>("Items/BulletSkinGold");
    ASSERT_NE(rifle, nullptr);
    ASSERT_NE(gold, nullptr);
    if (!c.weapon) {
        gold->SetAmount(1);
        // Being selected is what makes the mission need the skin's content. The weapon case has no
        // such step, since the first mission lends the rifle by itself.
        App::User()->SetSelectedBulletSkin(gold);
    }
    // Both lambdas ask the item again at each call, so the same two serve for the checks before
    // and after the content arrives.
    auto ready = [&] { return c.weapon ? rifle->IsReady() : gold->IsReady(); };
    auto cached = [&] { return c.weapon ? rifle->IsCached() : gold->IsCached(); };
    // If the content were cached already, the wait below would have some other cause.
    ASSERT_FALSE(cached());

    PlayFirstLevelWhileItsContentIsAwaited(30.0f);
    EXPECT_FALSE(ready());

    // PlayLevel is not called again: a retried download finds the files, and the mission that was
    // waiting goes on by itself.
    ServeHeld();
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return loads > 0; }, 2000));
    EXPECT_TRUE(ready());
    EXPECT_TRUE(cached());
    EXPECT_FALSE(indicator->activeSelf()) << "the indicator goes once the content is here";
    EXPECT_EQ(App::State(), App::AppState::Level);
}

// The last argument builds the end of each test's name from the case. GoogleTest needs these names
// to be unique and made of letters, digits or underscores, so a new case has to keep to that.
INSTANTIATE_TEST_SUITE_P(ByItem, AppRoadsItemContentTest,
                         ::testing::Values(ItemContentCase{"Weapon", true}, ItemContentCase{"BulletSkin", false}),
                         [](const auto& info) { return std::string(info.param.name); });
