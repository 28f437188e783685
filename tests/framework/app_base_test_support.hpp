#pragma once
// Shared pieces of the application base tests: a test hub registered as its resource template, records
// standing for the hub's managers, and a fixture that can end a run and start the next one on the same
// persistent folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/math/color.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/app/system_info.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/app/app_base.hpp"
#include "framework/app/file_system_finder.hpp"
#include "framework/app/save_game_keys.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_file_format.hpp"
#include "framework/save/save_object.hpp"
#include "framework/scene_transition/ui_screen_overlay.hpp"
#include "platform/key_store.hpp"
#include "platform/native_activity.hpp"
#include "tests/support/engine_driver.hpp"

namespace AppBaseTests {

using namespace HVFramework::Core;
using HVFramework::Util::FileSystemFinder;

// A manager's record: {"XPLevel": n, "Origin": text}. A record holding "Broken": true makes Load fail
// half-way, after it has changed the level, as a record from a newer version might.
class Record : public ISaveable {
public:
    int xpLevel = 0;
    std::string origin;
    bool failSave = false;
    std::function<void()> duringLoad;

    SaveValuePtr Save(SaveDocument&) override {
        if (failSave) throw std::runtime_error("the record cannot be built");
        auto record = std::make_shared<SaveObject>();
        record->Set("XPLevel", xpLevel);
        record->Set("Origin", origin);
        return record;
    }
    void Load(const SaveValuePtr& value, SaveDocument&) override {
        xpLevel = 0;
        origin.clear();
        if (!value || value->GetSaveValueType() != SaveValueType::Object) return;
        const auto& record = static_cast<const SaveObject&>(*value);
        xpLevel = SaveValue::AsInt(record.Get("XPLevel"));
        if (SaveValue::AsBool(record.Get("Broken"))) throw std::runtime_error("unknown record layout");
        origin = SaveValue::AsString(record.Get("Origin"));
        if (duringLoad) duringLoad();
    }
};

struct TestApp : Framework::AppBase<TestApp> {
    // The table the hub answers; set by the fixture.
    static inline Framework::SaveableTable* table = nullptr;
    // "NewGame", or "Load <Origin of the root>".
    std::vector<std::string> starts;

    static TestApp* Access() { return Instance(); }
    void SetOverlay(HVFramework::Framework::SceneTransition::Transition* cover) { _screenOverlay = cover; }
    void SetLoadingIndicator(Engine::GameObject* indicator) { _loadingIndicator = indicator; }
    bool useTouchControls() const { return _useTouchControls; }

    using AppBase::ChangingScene;
    using AppBase::ClearLoadedScene;
    using AppBase::GetPlayerLevel;
    using AppBase::InitialFadeFromBlack;
    using AppBase::LoadSceneAsync;
    using AppBase::LoadGame;
    using AppBase::Loaded;
    using AppBase::SaveGameKey;

protected:
    Framework::SaveableTable Saveables() override { return table ? *table : Framework::SaveableTable{}; }
    void Load(const SaveObjectPtr& root, SaveDocument& document) override {
        AppBase::Load(root, document);
        starts.push_back("Load " + SaveValue::AsString(root->Get("Origin")));
    }
    void NewGame() override { starts.push_back("NewGame"); }
};

inline constexpr const char* kHubTemplate = "AppBaseTests.TestApp";

// Hubs whose templates are never registered (registrations outlive engine resets): one without any
// template, one whose template lacks the hub.
struct UnlistedApp : Framework::AppBase<UnlistedApp> {
    static UnlistedApp* Access() { return Instance(); }
};
struct HollowApp : Framework::AppBase<HollowApp> {
    static HollowApp* Access() { return Instance(); }
};

class AppBaseTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        Engine::Application::ResetForTests();
        Engine::SystemInfo::ResetForTests();
        EngineTest::SetUp();
        activity = std::make_shared<Platform::RecordingNativeActivity>();
        Platform::SetCurrentActivity(activity);
        TestApp::table = &table;
    }
    void TearDown() override {
        SaveFileFormat::SetFaultInjector(nullptr);
        Framework::SaveGameKeys::SetDefaultSaveGameKey({});
        TestApp::table = nullptr;
        EngineTest::TearDown();
        Platform::SetCurrentActivity(nullptr);
        Engine::Application::ResetForTests();
        Engine::SystemInfo::ResetForTests();
    }

    // The hub's template: the hub and its cover (an image and a half-second colour tween).
    static void RegisterHub() {
        Engine::Resources::RegisterTemplate(kHubTemplate, [](Engine::GameObject& root) {
            auto* image = root.AddComponent<Engine::UI::Image>();
            auto* tween = root.AddComponent<Engine::Tween>();
            tween->SetColors(Engine::Color(0, 0, 0, 0), Engine::Color(0, 0, 0, 1));
            tween->set_duration(0.5f);
            auto* overlay = root.AddComponent<HVFramework::Framework::SceneTransition::UIScreenOverlay>();
            overlay->set_texture(image);
            overlay->set_tween(tween);
            root.AddComponent<TestApp>()->SetOverlay(overlay);
        });
    }
    // Registers the template and creates the hub from it.
    static TestApp* StartHub() {
        RegisterHub();
        TestApp* hub = TestApp::Access();
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    // Ends this run (every object destroyed, unsaved preferences dropped) and starts the next one on the
    // same persistent folder. Registered templates stay, as code does.
    void NextRun() { RestartEngineOn(dataDir()); }

    // A save tree whose "UserProfile" holds the level (none for level < 0 with withProfile false).
    static SaveDocument Tree(const std::string& origin, int level, bool withProfile = true) {
        SaveDocument document;
        document.Root()->Set("Origin", origin);
        if (withProfile) {
            auto profile = std::make_shared<SaveObject>();
            profile->Set("XPLevel", level);
            profile->Set("Origin", origin);
            document.Root()->Set("UserProfile", profile);
        }
        return document;
    }
    static void Write(const SaveDocument& document, const std::string& basePath, const std::vector<uint8_t>& key) {
        std::filesystem::create_directories(std::filesystem::path(basePath).parent_path());
        ASSERT_TRUE(document.Save(basePath, key));
    }
    std::string MainFile() const { return FileSystemFinder::SaveFilePath() + ".bin"; }
    std::string BackupFile() const { return MainFile() + ".bkp"; }

    Framework::SaveableTable table;
    std::shared_ptr<Platform::RecordingNativeActivity> activity;
};

}  // namespace AppBaseTests
