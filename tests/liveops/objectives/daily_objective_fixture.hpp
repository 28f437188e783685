#pragma once
// The hub on the shipped content with its daily-objective manager: the daily bonus's fixture (a fake
// clock set before the hub's first frame) with local time five hours behind UTC, the start level
// reached, authored pools of recording test kinds, scripted rewarded videos and recording analytics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/app/file_system_finder.hpp"
#include "framework/app/save_game_keys.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "tests/liveops/dailybonus/daily_bonus_fixture.hpp"
#include "tests/liveops/objectives/recording_objective.hpp"
#include "tests/support/remote_sections.hpp"

namespace DailyObjectiveTests {

using DailyObjective::DailyObjectiveItem;
using DailyObjective::DailyObjectiveManager;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using ItemPtr = DailyObjectiveManager::ItemPtr;

inline DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Local);
}

class DailyObjectiveTest : public DailyBonusTests::DailyBonusTest {
protected:
    static constexpr int kLocalOffsetHours = -5;
    static constexpr int kStartLevel = 4;

    void SetUp() override {
        DailyBonusTest::SetUp();
        clock.SetLocalOffset(TimeSpan::FromHours(kLocalOffsetHours));  // 2025-03-10 07:00 local
        using HVFramework::Services::Analystics::AnalysticManager;
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
        ads = SwapAds();
        manager = DailyObjectiveManager::Current();
        ASSERT_NE(manager, nullptr) << "the hub's template carries the manager";
        manager->_fixedObjectives.clear();
        manager->_randomObjectives.clear();
        updates = manager->ObjectivesUpdated.Subscribe([this] { ++updated; });
    }

    static Hub::StandInAdsControl* SwapAds() {
        App* hub = App::Instance();
        if (auto* scripted = hub->GetComponent<Hub::StandInAdsControl>()) return scripted;
        if (auto* shipped = dynamic_cast<Engine::Component*>(App::Ads())) Engine::DestroyImmediate(shipped);
        return hub->gameObject()->AddComponent<Hub::StandInAdsControl>();
    }

    void SetLocalNow(DateTime local) {
        SetNow(DateTime(local.Ticks() - TimeSpan::FromHours(kLocalOffsetHours).Ticks(), DateTimeKind::Utc));
    }

    // Authored pools of `fixed` fixed kinds "F0".. and `random` random kinds "R0"..
    void AuthorPools(int fixed, int random, int32_t required = 1) {
        for (int i = 0; i < fixed; ++i) {
            fixedKinds.push_back(MakeObjective<FixedTestObjective>(fmt::format("F{}", i), required));
            manager->_fixedObjectives.emplace_back(fixedKinds.back());
        }
        for (int i = 0; i < random; ++i) {
            randomKinds.push_back(MakeObjective<RandomTestObjective>(fmt::format("R{}", i), required));
            manager->_randomObjectives.emplace_back(randomKinds.back());
        }
    }

    // The "DailyObjective" section, once per test: the remote configuration keeps the first record it
    // decoded for the rest of the run. The section starts the feature at the fixture's own start level
    // unless it says otherwise.
    void UseSection(HVFramework::Utilities::JsonValue section) {
        ASSERT_FALSE(sectionUsed) << "a second section would not be read";
        sectionUsed = true;
        if (!section.contains("LevelStart")) section["LevelStart"] = kStartLevel;
        TestSupport::UseRemoteSection(DailyObjective::DailyObjectiveConfig::RemoteKey, section);
    }

    // The player opens the menus at the start level.
    void StartDay() {
        if (!sectionUsed) UseSection(HVFramework::Utilities::JsonValue::object());
        ReachLevel(kStartLevel);
        App::MenusLoaded().Invoke();
        ASSERT_TRUE(manager->HasSelection());
    }
    // The first region's top normal level becomes `number`, below or at the start level.
    static void SetTopLevel(int number) {
        RegionData::LevelList* normal = App::User()->Regions().At(0)->NormalLevels();
        for (int i = 0; i < kStartLevel; ++i) normal->At(i)->SetIsCompleted(i < number);
        ASSERT_EQ(normal->Top()->Number(), number);
    }

    static std::vector<std::string> Ids(const std::vector<ItemPtr>& items) {
        std::vector<std::string> ids;
        for (const ItemPtr& item : items) ids.push_back(item->ObjectiveData() ? item->ObjectiveData()->UniqueId() : "-");
        return ids;
    }
    static std::vector<std::string> Ids(const DailyObjectiveManager::Pool& pool) {
        std::vector<std::string> ids;
        for (const auto& entry : pool) ids.push_back(entry ? entry->UniqueId() : "-");
        return ids;
    }
    ItemPtr ItemOf(const std::string& id) const {
        for (const ItemPtr& item : manager->SelectedObjectiveItems())
            if (item->ObjectiveData() && item->ObjectiveData()->UniqueId() == id) return item;
        return nullptr;
    }
    template <class Kind = RandomTestObjective>
    static Kind* KindOf(const ItemPtr& item) {
        return dynamic_cast<Kind*>(item->ObjectiveData());
    }

    // The manager's record in the save file, as the last save wrote it.
    static std::shared_ptr<HVFramework::Core::SaveObject> SavedRecord() {
        auto document = HVFramework::Core::SaveDocument::Load(HVFramework::Util::FileSystemFinder::SaveFilePath(),
                                                              Framework::SaveGameKeys::ForUserId(App::Instance()->UserId()));
        if (!document) return nullptr;
        return std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(document->Root()->Get("DailyObjectivesManager"));
    }
    static std::vector<std::string> Keys(const HVFramework::Core::SaveObject& record) {
        std::vector<std::string> keys;
        for (const auto& entry : record) keys.push_back(std::string(entry.first));
        return keys;
    }

    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    Hub::StandInAdsControl* ads = nullptr;
    DailyObjectiveManager* manager = nullptr;
    std::vector<FixedTestObjective*> fixedKinds;
    std::vector<RandomTestObjective*> randomKinds;
    int updated = 0;
    Engine::Connection updates;
    bool sectionUsed = false;
};

}  // namespace DailyObjectiveTests
