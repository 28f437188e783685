#pragma once
// The shipped menus scene with the hub of a player past the tutorial (three first-region wins, the
// rifle owned and selected), and the ways the mission-menu tests drive and read it: paths of the
// mission modes window, the map window and the popups; a recorder of App::PlayLevel (the level's
// mission scene loading) and of the map window's WillStartMission; scripted content downloaders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/bundles/i_bundle_downloader.hpp"
#include "game/state/app/app.hpp"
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
    using Window = Kestrova::UI::Menus::Mission::UIMissionTypeWindow;
    static constexpr const char* Modes = "Menus/Windows/MissionModesWindow/";
    static constexpr const char* Map = "Menus/Windows/MapWindow/";

    void SetUp() override {
        MenusSceneTest::SetUp();
        rifle = dynamic_cast<WeaponDatas::WeaponData*>(Profile()->Inventory().FindUniqueId("weapon_hunter"));
        ASSERT_NE(rifle, nullptr);
        rifle->SetAmount(1);
        Profile()->SetSelectedWeapon(rifle);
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
