#pragma once
// Random missions on described scenes: the mission fixture's scene with the random mission controller
// in place of the recording one, a scripted random source that a test installs as the mission
// generator between the scene's wake-up and the build, and small helpers for described objects.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/random_level_controller.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace RandomMissionTests {

// Answers queued integers (clamped into the asked range) and floats (the lower end once the queue is
// empty; integers fall back to the range's low end) and records every call.
class ScriptedRandom final : public Framework::IRandom {
public:
    struct Call {
        int min, max;
        bool operator==(const Call&) const = default;
    };
    float Value() override { return Range(0.0f, 1.0f); }
    float Range(float min, float max) override {
        floatCalls.push_back({min, max});
        if (floats.empty()) return min;
        const float v = floats.front();
        floats.pop_front();
        return v;
    }
    int Range(int min, int max) override {
        intCalls.push_back({min, max});
        int v = min;
        if (!ints.empty()) {
            v = ints.front();
            ints.pop_front();
        }
        if (max <= min) return min;
        return std::clamp(v, min, max - 1);
    }
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<Call> intCalls;
    std::vector<std::pair<float, float>> floatCalls;
};

inline nlohmann::json Object(const std::string& id, const nlohmann::json& components,
                             const nlohmann::json& extra = nlohmann::json::object()) {
    // A lone component may come unwrapped (a braced single element reads as that element).
    const nlohmann::json list = components.is_object() ? nlohmann::json::array({components}) : components;
    nlohmann::json object = {{"id", id}, {"name", id}, {"components", list}};
    object.update(extra);
    return object;
}

inline nlohmann::json At(float x, float y, float z) { return {{"position", {x, y, z}}}; }

class RandomMissionTest : public MissionTests::MissionTest {
protected:
    // The mission fixture's scene "name" with the random controller (its authored fields) and more
    // components on the controller's object.
    void DescribeRandomMission(const nlohmann::json& controllerFields, const nlohmann::json& objects = nlohmann::json::array(),
                               const std::string& name = "RandomTestMission",
                               const nlohmann::json& controllerComponents = nlohmann::json::array(),
                               const std::string& controllerType = "RandomMission.RandomLevelController") {
        DescribeMission(controllerFields, objects.is_object() ? nlohmann::json::array({objects}) : objects, name);
        nlohmann::json scene = nlohmann::json::parse(*source->Read("scenes/" + name + ".json"));
        nlohmann::json& controller = scene["objects"][1];
        controller["components"][0]["type"] = controllerType;
        for (const auto& component : controllerComponents) controller["components"].push_back(component);
        source->Set("scenes/" + name + ".json", scene.dump());
    }

    // Loads the described scene beside what is loaded: the controller has woken (weather and wind drawn)
    // and the build has not begun.
    RandomMission::RandomLevelController* WakeRandomMission(const std::string& name = "RandomTestMission") {
        Hub();
        MenuMusic();
        RewardVideoHook();
        EXPECT_TRUE(Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive));
        // What the build instantiates goes to the active scene, as in a played mission.
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(name));
        auto* controller = dynamic_cast<RandomMission::RandomLevelController*>(LevelController::Instance());
        EXPECT_NE(controller, nullptr);
        return controller;
    }

    // Steps until the build has ended (the loading screen released after the briefing showed).
    static bool FinishBuild(RandomMission::RandomLevelController* controller) {
        bool loaded = false;
        Engine::Connection connection = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        return TestSupport::Driver::StepUntil([&] { return loaded && !App::ExtraLoading(); }, 600);
    }

    RandomMission::RandomLevelController* LoadRandomMission(const std::string& name = "RandomTestMission") {
        RandomMission::RandomLevelController* controller = WakeRandomMission(name);
        if (!controller) return nullptr;
        EXPECT_TRUE(FinishBuild(controller));
        return controller;
    }

    // Unloads the scene and lets its objects go.
    static void UnloadMission(const std::string& name = "RandomTestMission") {
        Engine::SceneManager::UnloadSceneAsync(name);
        TestSupport::Driver::StepFrames(3);
    }
};

}  // namespace RandomMissionTests
