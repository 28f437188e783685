#pragma once
// The real hub on the shipped content: the "App" template, the profile data and the campaign, with the
// hosted-database stand-in behind cloud save. A fresh persistent folder per test; NextRun ends the run
// (every object gone, unsaved preferences dropped) and starts the next one on the same folder, as a
// player closing and reopening the game would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/app/file_system_finder.hpp"
#include "framework/app/save_game_keys.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "store/store.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace AppHubTests {

class AppHubTest : public TestSupport::HostedDatabaseTest {
protected:
    void SetUp() override {
        HostedDatabaseTest::SetUp();
        TestSupport::RegisterShippedTypes();
    }

    static App* Hub() {
        App* hub = App::Instance();
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    // Ends this run and starts the next one (cloud save still pointed at the stand-in).
    void NextRun(const std::string& version = {}) {
        if (!version.empty()) Engine::Application::set_version(version);
        RestartEngineOn(dataDir());
        HVFramework::Utilities::JsonValue cloud = {{"ServerURL", database.UsersUrl()}, {"TimeOut", 15000}};
        UseSection("CloudSave", cloud);
    }

    static std::string MainFile() { return HVFramework::Util::FileSystemFinder::SaveFilePath() + ".bin"; }
    static std::string BackupFile() { return MainFile() + ".bkp"; }
    // The save file as the hub's user would read it.
    static HVFramework::Core::SaveDocumentPtr SavedDocument() {
        return HVFramework::Core::SaveDocument::Load(HVFramework::Util::FileSystemFinder::SaveFilePath(),
                                                     Framework::SaveGameKeys::ForUserId(App::Instance()->UserId()));
    }
    static std::vector<std::string> RootKeys(const HVFramework::Core::SaveDocumentPtr& document) {
        std::vector<std::string> keys;
        if (!document) return keys;
        for (const auto& entry : *document->Root()) keys.push_back(std::string(entry.first));
        return keys;
    }
};

}  // namespace AppHubTests
