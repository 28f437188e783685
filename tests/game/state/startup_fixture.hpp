#pragma once
// The start-up on a fresh engine with the shipped hub template: a start scene holding the loading page,
// its popup and texts (described as content), a menus scene whose navigator records the screen it is
// opened at, a recording analytics logger, and "relaunches" that keep the persistent folder, so a test
// can play a first run and then start again as a returning player.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/startup/main_page.hpp"
#include "game/state/startup/startup_types.hpp"
#include "game/state/startup/ui_main_popup.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "store/store.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"
#include "tests/support/shipped_types.hpp"

namespace StartupTest {

// The screens the menus scene was opened at, across scene loads of one test.
inline std::vector<int>& OpenedScreens() {
    static std::vector<int> screens;
    return screens;
}

class RecordingNavigator : public Engine::Behaviour, public Hub::IMenusNavigator {
public:
    void SetStartupScreen(int screen) override { OpenedScreens().push_back(screen); }
    int GetStartupScreen() const override { return OpenedScreens().empty() ? -1 : OpenedScreens().back(); }
};

// The loading view (message and bar), the play view and the popup with its text and Retry button.
inline constexpr const char* kStartScene = R"({"objects": [
  {"id": "page", "name": "Page", "rect": true, "components": [
    {"type": "Engine.AudioListener"},
    {"type": "Engine.UI.Canvas"},
    {"type": "MainPage", "fields": {
      "_loadingGroup": "#loading", "_playGroup": "#play", "_txtMessgae": "#message:Engine.UI.Text",
      "_slider": "#bar:Engine.UI.Image", "_popup": "#popup:UIMainPopup",
      "_noconnectionText": "StartNoConnection", "_downloadErrorText": "StartDownloadError", "_maxTimePerStep": 30}}],
   "children": [
    {"id": "loading", "name": "Loading", "rect": true, "children": [
      {"id": "message", "name": "Message", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "bar", "name": "Bar", "rect": true, "active": false, "components": [{"type": "Engine.UI.Image", "fields": {"fillAmount": 0}}]}]},
    {"id": "play", "name": "Play", "rect": true, "active": false},
    {"id": "popup", "name": "Popup", "rect": true, "active": false,
     "components": [{"type": "UIMainPopup", "fields": {"_txtMessage": "#popupText:Engine.UI.Text", "_btnRetry": "#retry:Engine.UI.Button"}}],
     "children": [
      {"id": "popupText", "name": "Text", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "retry", "name": "Retry", "rect": true, "rectTransform": {"sizeDelta": [300, 100]},
       "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]}]}]}]})";

// The shipped bundle settings with another server.
inline std::string BundlesConfigWithServer(const std::string& server) {
    return R"({"type": "HVFramework.Core.BundlesConfig", "fields": {"_data": {"BunldesDirectory": "/Bundles/",
      "SeverUrl": ")" + server + R"(", "MaxConnection": 2, "MaxLoadedBundles": 30, "IdleTime": 5, "CacheIdleTime": 0.5,
      "ErrorIdleTime": 0.5, "DownloadTimeout": 300, "ManifestName": "Manifest", "ClearCacheEnabled": false,
      "AutoCacheEnabled": false}}})";
}

class StartupFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        OpenedScreens().clear();
        Prepare();
    }
    void TearDown() override {
        stepConnection = {};
        EngineTest::TearDown();
    }

    // Types, content, scenes and services of one launch.
    void Prepare() {
        TestSupport::RegisterShippedTypes();
        RegisterStartupTypes();
        source = std::make_shared<Engine::MemorySource>("start-up test content");
        source->Set("scenes/Start.json", kStartScene);
        if (server) source->Set("resources/BundlesConfig.json", BundlesConfigWithServer(*server));
        Engine::Content::AddSource(source, 10);
        Engine::SceneManager::RegisterScene("Menus", [](Engine::Scene) {
            Engine::GameObject::Create("Navigator")->AddComponent<RecordingNavigator>();
        });
        HVFramework::Services::Analystics::AnalysticManager::Create();
        analytics = std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
        HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance()->AddLogger(analytics);
    }

    // Closes the game and starts it again on the same persistent folder (saved game and preferences kept).
    void Relaunch() {
        stepConnection = {};
        page = {};
        steps.clear();
        RestartEngineOn(dataDir());
        Prepare();
    }

    // A device that never ran the game: an empty persistent folder and the shipped bundle server.
    void FreshDevice() {
        Engine::Reset();
        std::filesystem::remove_all(dataDir());
        std::filesystem::create_directories(dataDir());
        server.reset();
        Relaunch();
    }

    // A first run that gets the player past the menu tutorial, optionally without a selected weapon,
    // saves, and relaunches: the next hub is a returning player's.
    void PlayFirstRunPastTutorial(bool keepWeapon = true) {
        ASSERT_NE(App::Instance(), nullptr);
        User::Profile* profile = App::User();
        ASSERT_NE(profile, nullptr);
        RegionData::LevelList* normal = profile->Regions().At(0)->NormalLevels();
        ASSERT_NE(normal, nullptr);
        for (int i = 0; i < 10 && profile->TutorialBlockMenuAccess(); ++i) {
            LevelData* top = normal->Top();
            ASSERT_NE(top, nullptr);
            top->Start();
            top->Win();
        }
        ASSERT_FALSE(profile->TutorialBlockMenuAccess());
        if (keepWeapon && !profile->SelectedWeapon()) {
            WeaponDatas::WeaponData* weapon = profile->FirstSelectableWeapon();
            if (!weapon) {
                weapon = profile->FirstWeapon();
                ASSERT_NE(weapon, nullptr);
                weapon->SetAmount(1);
            }
            profile->SetSelectedWeapon(weapon);
        }
        if (!keepWeapon) profile->SetSelectedWeapon(nullptr);
        ASSERT_EQ(profile->SelectedWeapon() != nullptr, keepWeapon);
        ASSERT_TRUE(App::SaveGame());
        Relaunch();
    }

    // A returning player's launch against the bundle server `bundleServer`, its start scene open.
    void StartReturningPlayerServedBy(const std::string& bundleServer, bool reachable = true) {
        PlayFirstRunPastTutorial();
        server = bundleServer;
        Relaunch();
        Engine::Application::set_internetReachability(reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                 : Engine::NetworkReachability::NotReachable);
        ASSERT_NE(OpenStartScene(), nullptr);
    }

    // Steps frames until the predicate holds, giving a loopback server's threads the processor between
    // frames; false after 10 s of real time.
    static bool PumpInRealTime(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::Step(TestSupport::Driver::kFrame);
            std::this_thread::yield();
        }
        return true;
    }

    // The bytes of a bundle in the shipped bundle server folder, and a loopback answer serving them.
    static std::string ShippedServerBundle(const std::string& name) {
        std::ifstream in(std::filesystem::path(KESTROVA_CONTENT_DIR) / "BundleServer" / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static TestSupport::LoopbackReply BundleReply(std::string body) {
        TestSupport::LoopbackReply reply;
        reply.body = std::move(body);
        reply.contentType = "application/octet-stream";
        return reply;
    }

    // Loads the start scene and follows its page's steps as (step, unscaled time) pairs.
    MainPage* OpenStartScene() {
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Start"));
        MainPage* found = Engine::FindObjectOfType<MainPage>();
        EXPECT_NE(found, nullptr);
        if (!found) return nullptr;
        page = Engine::Ref<MainPage>(found);
        stepConnection = found->StepEntered.Subscribe(
            [this](int step) { steps.emplace_back(step, Engine::Time::unscaledTime()); });
        return found;
    }

    // The unscaled time the page last entered the step; -1 when it never did.
    float EnteredAt(int step) const {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (it->first == step) return it->second;
        return -1.0f;
    }
    bool Entered(int step) const { return EnteredAt(step) >= 0.0f; }
    int TimesEntered(int step) const {
        int n = 0;
        for (const auto& s : steps) n += s.first == step ? 1 : 0;
        return n;
    }
    bool HandedOver() const { return Entered(MainPage::kHandOverStep); }

    // What the hub's menu music played: starts of the menu track, and dialog-open one-shots.
    static int Plays(Engine::AudioPlay::Kind kind, const std::string& clip) {
        int n = 0;
        for (const auto& play : Engine::Audio::Plays()) n += play.kind == kind && play.clip == clip ? 1 : 0;
        return n;
    }
    static int MenuThemeStarts() { return Plays(Engine::AudioPlay::Kind::Scheduled, "MenuTheme"); }
    static int DialogOpenSounds() { return Plays(Engine::AudioPlay::Kind::OneShot, "DialogOpen"); }

    std::optional<std::string> server;  // the bundle server of the next launch; absent: the shipped one
    std::shared_ptr<Engine::MemorySource> source;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics;
    Engine::Ref<MainPage> page;
    std::vector<std::pair<int, float>> steps;
    Engine::Connection stepConnection;
};

}  // namespace StartupTest
