#pragma once
// The shipped menus scene with the hub of a player past the tutorial (three first-region wins, the
// rifle owned and selected, the wanted mission won once), and the ways the mission-menu tests drive
// and read it: paths of the mission modes window, the map window and the popups; a recorder of
// App::PlayLevel (the level's mission scene loading) and of the map window's WillStartMission;
// scripted content downloaders.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"

#include "framework/bundles/i_bundle_downloader.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/menus/mission/ui_mission_type_window.hpp"

namespace MissionMenusTests {

using HVFramework::Core::AssetBundles::BundlesDownloadState;
using Status = BundlesDownloadState::Status;

// A content downloader whose answers a test sets: cached or not, and the state it reports. Cache()
// and UserCache() are counted; the test moves the state on.
class ScriptedDownloader final : public HVFramework::Core::AssetBundles::IBundleDownloader {
public:
    bool IsReady() override { return cached; }
    bool IsCached() override { return cached; }
    BundlesDownloadState downloadState() override { return state; }
    void UserCache() override { ++userCaches; }
    void Cache() override { ++caches; }
    bool Request() override { return cached; }

    bool cached = true;
    BundlesDownloadState state;
    int caches = 0;
    int userCaches = 0;
};

class MissionMenusTest : public MenusSceneTests::MenusSceneTest {
protected:
    // The test campaign, laid over the shipped one before the hub reads it: the first region holds
    // `normalCount` (20) normal levels (the shipped five, then copies of the fifth), five special levels and three
    // repetition levels (multi-kill, wanted, biological); the second region five special levels (the
    // shipped one first). Levels need no weapon beyond damage 0 unless `normalDamage` or
    // `firstSpecialDamage` say otherwise.
    void BeforeHub() override {
        auto source = std::make_shared<Engine::MemorySource>();
        auto put = [&](const std::string& name, const nlohmann::json& asset) { source->Set("resources/" + name + ".json", asset.dump()); };
        auto mission = [](const std::string& scene, const std::string& code, int damage) {
            return nlohmann::json{{"_allowedWeaponCatagories", 1}, {"_sceneName", scene}, {"_missionCode", code},
                                  {"_missionReward", {{"_softCurrency", 100}, {"_xp", 10}}}, {"_weaponRequirements", {{"_damage", damage}}}};
        };
        nlohmann::json first = Shipped("Campaign/Regions/Region1"), second = Shipped("Campaign/Regions/Region2");
        auto& normals = first["fields"]["_normalLevelsData"];
        for (int i = 0; i < normalCount; ++i) {
            const std::string name = "Campaign/Levels/TestNormal" + std::to_string(i);
            nlohmann::json level = Shipped("Campaign/Levels/Region1Level" + std::to_string(std::min(i, 4) + 1));
            level["fields"]["_uniqueId"] = "test_normal_" + std::to_string(i);
            auto& info = level["fields"]["_missionInfo"];
            info["_weaponRequirements"] = {{"_damage", normalDamage.count(i) ? normalDamage.at(i) : 0}};
            put(name, level);
            if (i < static_cast<int>(normals.size()))
                normals[static_cast<size_t>(i)] = "@" + name;
            else
                normals.push_back("@" + name);
        }
        auto specials = [&](nlohmann::json& region, const std::string& id, int firstDamage) {
            auto& list = region["fields"]["_specialLevelsData"];
            for (int i = static_cast<int>(list.size()); i < 5; ++i) {
                const std::string name = "Campaign/Levels/TestSpecial" + id + std::to_string(i);
                put(name, {{"type", "SpecialLevelData"},
                           {"fields", {{"_uniqueId", "test_special_" + id + std::to_string(i)},
                                       {"_missionInfo", mission("MissionHarbourSpecial1", "M_HARBOUR_SPECIAL_1", i == 0 ? firstDamage : 0)},
                                       {"_pictureName", "special_" + id + std::to_string(i)}}}});
                list.push_back("@" + name);
            }
        };
        specials(first, "a", firstSpecialDamage);
        specials(second, "b", 0);
        auto& repetitions = first["fields"]["_repetitionLevelsData"];
        for (const char* id : {"Wanted", "Biological"}) {
            const std::string name = std::string("Campaign/Levels/TestRepetition") + id;
            put(name, {{"type", "RepetitionLevelData"},
                       {"fields", {{"_uniqueId", std::string("test_repetition_") + id}, {"_mapTitle", "MAP_CITY_REPETITION"},
                                   {"_randomLevels", {"@Campaign/Variants/Region1RandomA"}}}}});
            repetitions.push_back("@" + name);
        }
        put("Campaign/Regions/Region1", first);
        put("Campaign/Regions/Region2", second);
        Engine::Content::AddSource(source, 10);
    }
    static nlohmann::json Shipped(const std::string& name) {
        std::ifstream in(std::string(KESTROVA_CONTENT_DIR) + "/resources/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    // Completes the first region's first `count` normal levels (the next one becomes its top level).
    void CompleteFirstRegionNormals(int count) {
        for (int i = 0; i < count; ++i) Regions().At(0)->NormalLevels()->At(i)->SetIsCompleted(true);
    }

    int normalCount = 20;
    std::map<int, int> normalDamage;
    int firstSpecialDamage = 0;

    using Window = Kestrova::UI::Menus::Mission::UIMissionTypeWindow;
    static constexpr const char* Modes = "Menus/Windows/MissionModesWindow/";
    static constexpr const char* Map = "Menus/Windows/MapWindow/";

    void SetUp() override {
        MenusSceneTest::SetUp();
        rifle = dynamic_cast<WeaponDatas::WeaponData*>(Profile()->Inventory().FindUniqueId("weapon_hunter"));
        ASSERT_NE(rifle, nullptr);
        rifle->SetAmount(1);
        Profile()->SetSelectedWeapon(rifle);
        // Past the tutorial, the wanted mission was won once, so the map opens without its dialog.
        if (LevelData* wanted = Regions().At(0)->RepetitionLevels()->At(1)) wanted->SetNumberOfWins(1);
        // Every level's content is on the device unless a test says otherwise.
        Window::SetContentDownloaderMaker([this](const LevelData& level, const WeaponDatas::WeaponData* weapon) {
            return content ? content(level, weapon) : std::shared_ptr<ScriptedDownloader>();
        });
        levelLoaded = App::LevelLoaded().Subscribe([this](const std::string& level, int32_t) { played.push_back(level); });
    }
    void TearDown() override {
        Window::SetContentDownloaderMaker(nullptr);
        MenusSceneTest::TearDown();
    }

    // The shipped bundles come up as the loading page brings them, so a level's scene can load.
    static void BringUpBundles() {
        ::Bundles* bundles = App::Bundles();
        ASSERT_NE(bundles, nullptr);
        bundles->Initialize();
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    }
    static User::Profile* Profile() { return App::User(); }
    static User::RegionList& Regions() { return Profile()->Regions(); }
    static Window* MapWindow() { return Window::Instance(); }

    // Opens the menus at the hub and presses the Story pin.
    void OpenMap() {
        ASSERT_NO_FATAL_FAILURE(OpenMenus());
        ASSERT_TRUE(Click(std::string(Modes) + "Story"));
        Settle();
        ASSERT_EQ(CurrentName(), "Map");
    }
    std::string MapText(const std::string& path) { return Text(std::string(Map) + path); }
    bool MapVisible(const std::string& path) { return Visible(std::string(Map) + path); }
    Engine::UI::Button* MapButton(const std::string& path) {
        Engine::Transform* t = Menus()->transform()->Find("Windows/MapWindow/" + path);
        return t ? t->gameObject()->GetComponent<Engine::UI::Button>() : nullptr;
    }
    bool PopupVisible(const std::string& name) { return Visible("Menus/Popups/" + name); }

    std::function<std::shared_ptr<ScriptedDownloader>(const LevelData&, const WeaponDatas::WeaponData*)> content;
    WeaponDatas::WeaponData* rifle = nullptr;
    std::vector<std::string> played;
    Engine::Connection levelLoaded;
};

}  // namespace MissionMenusTests
