#pragma once
// The real hub on the shipped content with the shipped objective definitions, items that count them,
// the scene notices raised by hand (as the hub's roads raise them after a load) and the described
// mission of the mission tests for the in-mission kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/resources.hpp"
#include "game/state/app/app.hpp"
#include "liveops/objectives/daily_objective_item.hpp"
#include "liveops/objectives/daily_objective_kinds.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace DailyObjectiveKindsTests {

using DailyObjective::DailyObjectiveData;
using DailyObjective::DailyObjectiveItem;
using MissionTests::RecordingLevelController;

class DailyObjectiveKindsTest : public MissionTests::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        BeforeHub();
        ASSERT_NE(Hub(), nullptr);
        ASSERT_NE(App::User(), nullptr);
    }

    // Content put in front of the shipped one before the hub loads it.
    virtual void BeforeHub() {}

    // The shipped definition content/resources/DailyObjectives/<name>.json.
    template <class Kind = DailyObjectiveData>
    static Kind* Definition(const std::string& name) {
        auto* kind = dynamic_cast<Kind*>(Engine::Resources::Load<DailyObjectiveData>("DailyObjectives/" + name));
        EXPECT_NE(kind, nullptr) << name;
        return kind;
    }
    // An item counting the shipped definition, as a roll makes it (it starts at the next scene notice).
    static std::unique_ptr<DailyObjectiveItem> Track(const std::string& name, int32_t required = 0) {
        DailyObjectiveData* definition = Definition(name);
        if (definition && required > 0) definition->_requireAmout = required;
        return std::make_unique<DailyObjectiveItem>(definition);
    }

    static void MenusLoaded() { App::MenusLoaded().Invoke(); }
    static void LevelLoaded() { App::LevelLoaded().Invoke("TestMission", 1); }

    // The described mission loaded and announced as a mission-scene load.
    RecordingLevelController* EnterMission() {
        DescribeMission(nlohmann::json::object());
        RecordingLevelController* controller = LoadMission();
        LevelLoaded();
        return controller;
    }
    // The mission scene goes away (a retry reloads it, the menus replace it).
    static void LeaveMission() {
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
        ASSERT_EQ(LevelController::Instance(), nullptr);
    }
};

}  // namespace DailyObjectiveKindsTests
