/*
 * Puts a started game and its tournament manager in front of each test, with content, time and
 * analytics under the test's control. SetUp works in a fixed order: engine and shipped types, then
 * the in-memory content and the clock, then the analytics recorder, and last the manager and one
 * frame. Tests then move time with SetNow, swap the remote configuration with UseConfig, add
 * assets through the shared source and read events back with Count.
 */
#pragma once
// The hub on the shipped content with its tournament manager, a fake clock set before the hub's first
// frame, and the analytics events landing in a recorder. The first region carries one special level
// (a test asset), so the unlock rule's special-level branch can be played.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/memory_source.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/json/json_helper.hpp"
#include "game/state/app/app.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/shipped_types.hpp"
#include "tests/support/remote_sections.hpp"

namespace TournamentTests {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

inline DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

class TournamentTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        source = std::make_shared<Engine::MemorySource>();
        // The fixture keeps its pointer to this source, so a test can go on adding assets to it
        // after SetUp.
        Engine::Content::AddSource(source, 10);
        AddFirstRegionSpecialLevel();
        SetNow(startTime);
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        ASSERT_NE(App::Instance(), nullptr);
        manager = TournamentManager::Current();
        ASSERT_NE(manager, nullptr) << "the hub's template carries the tournament manager";
        TestSupport::Driver::StepFrames(1);
    }

    // Only the clock moves here and no frame is stepped, so a test that needs the week to roll
    // calls the manager afterwards.
    void SetNow(DateTime now) { clock.clock().SetUtcNowTicks(now.Ticks()); }

    // Replaces the remote "TournamentConfig" section (the record is read again on every use).
    void UseConfig(const nlohmann::json& section) {
        TestSupport::UseRemoteSectionText(TournamentConfig::RemoteKey, section.dump());
        // The first call yields the change event and the second raises it. It comes after the new
        // text is in place, so listeners read the replaced section.
        HVFramework::Services::RemoteConfig::Changed()();
    }

    int Count(const std::string& id) const { return analytics->Count(id); }

    // A manager record as a save holds it.
    static std::shared_ptr<HVFramework::Core::SaveObject> Record(const nlohmann::json& members) {
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        // Numbers, whole ones included, are stored as double. Null, array and object members are
        // skipped without notice.
        for (const auto& [key, value] : members.items()) {
            if (value.is_boolean()) record->Set(key, value.get<bool>());
            else if (value.is_number()) record->Set(key, value.get<double>());
            else if (value.is_string()) record->Set(key, value.get<std::string>());
        }
        return record;
    }

    TestSupport::ScopedFakeClock clock;
    DateTime startTime = Utc(2025, 1, 1);
    std::shared_ptr<Engine::MemorySource> source;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    HVFramework::Core::SaveDocument document;
    // Not owned. Null until SetUp has found the running manager.
    TournamentManager* manager = nullptr;

private:
    // Starts from the region file on disk and replaces just its special level list. If that file
    // cannot be opened, the text is empty and the parse throws, so SetUp fails at once.
    void AddFirstRegionSpecialLevel() {
        std::ifstream in(std::string(KESTROVA_CONTENT_DIR) + "/resources/Campaign/Regions/Region1.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json region = nlohmann::json::parse(text.str());
        // The braces make a JSON array holding one string, not a bare string.
        region["fields"]["_specialLevelsData"] = {"@Tests/TournamentUnlockSpecial"};
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
        source->Set("resources/Tests/TournamentUnlockSpecial.json", R"({"type": "SpecialLevelData", "fields": {
            "_uniqueId": "tests_city_special", "_missionInfo": {"_allowedWeaponCatagories": 1, "_sceneName": "MissionCity1",
            "_missionCode": "M_TESTS_SPECIAL", "_missionReward": {"_softCurrency": 1}, "_weaponRequirements": {"_damage": 0}}}})");
    }
};

}  // namespace TournamentTests
