#pragma once
// The real hub on the shipped content, with in-memory content in front of it: described mission scenes
// (the bus, a controller whose failures are recorded, the player tagged "Player" with its aim camera, a
// sun) loaded beside the shipped interface scene "UIGameUI", and helpers to reach the screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/ui_driver.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_briefing.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/engine_driver.hpp"

namespace MissionTests {

// A controller that remembers every failure it acted on (a failure asked for once play has ended is
// ignored by the controller and not recorded), with the play time at that moment.
class RecordingLevelController final : public LevelController {
public:
    struct Failure {
        std::string key;  // empty for an absent message
        float timer = 0.0f;
    };
    void Fail(const std::optional<std::string>& failMessage, bool isCheat) override {
        if (State() != LevelState::Ended) fails.push_back({failMessage.value_or(""), Timer()});
        LevelController::Fail(failMessage, isCheat);
    }
    void Win(bool showKillCam) override {
        wins.push_back(showKillCam);
        LevelController::Win(showKillCam);
    }
    // Stands `rig` in for the kill-camera object the mission would load from its bundle.
    void UseKillCamRig(Engine::GameObject* rig) { _killCamInstance = rig; }
    std::vector<Failure> fails;
    std::vector<bool> wins;
};

inline constexpr const char* kBriefing = "GameUICanvas/GameUI/Briefing";
inline constexpr const char* kHud = "GameUICanvas/GameUI/HUD";
inline constexpr const char* kPaused = "GameUICanvas/GameUI/Paused";

class MissionTest : public AppHubTests::AppHubTest {
protected:
    void SetUp() override {
        AppHubTest::SetUp();
        Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }

    // A described mission scene "TestMission": the controller's authored fields, and more objects; the
    // shooter's authored fields beyond its aim camera, and more components and children of the player.
    // The aim camera carries its scope overlay with the reticle, shown while the player aims.
    void DescribeMission(const nlohmann::json& controllerFields, const nlohmann::json& objects = nlohmann::json::array(),
                         const std::string& name = "TestMission", const nlohmann::json& shooterFields = nlohmann::json::object(),
                         const nlohmann::json& playerComponents = nlohmann::json::array(),
                         const nlohmann::json& playerChildren = nlohmann::json::array()) {
        nlohmann::json shooter = {{"_camera", "#camera:Player.CameraMovement"}};
        shooter.update(shooterFields);
        const nlohmann::json overlay = {{"id", "scopeOverlay"}, {"name", "ScopeOverlay"}, {"rect", true},
                                        {"components", {{{"type", "Kestrova.UI.Game.CrossHair.UISightControl"}}}}};
        const nlohmann::json camera = {
            {"id", "camera"}, {"name", "AimCamera"},
            {"components", {{{"type", "Engine.Camera"}}, {{"type", "Player.CameraMovement"}, {"fields", {{"_crossHair", "#scopeOverlay"}}}}}},
            {"children", {overlay}}};
        nlohmann::json scene = {{"objects", nlohmann::json::array({
            {{"id", "bus"}, {"name", "EventManager"}, {"components", {{{"type", "EventManager"}}}}},
            {{"id", "controller"}, {"name", "LevelController"},
             {"components", {{{"type", "Tests.RecordingLevelController"}, {"fields", controllerFields}}}}},
            {{"id", "player"}, {"name", "Player"}, {"tag", "Player"},
             {"components", {{{"type", "Player.CharacterShooter"}, {"fields", shooter}}}},
             {"children", {camera}}},
            {{"id", "sun"}, {"name", "Sun"}, {"tag", "Sun"}},
        })}};
        nlohmann::json& player = scene["objects"][2];
        for (const auto& component : playerComponents) player["components"].push_back(component);
        for (const auto& child : playerChildren) player["children"].push_back(child);
        for (const auto& object : objects) scene["objects"].push_back(object);
        source->Set("scenes/" + name + ".json", scene.dump());
    }

    // Loads the described mission beside what is loaded and waits until its controller is wired.
    RecordingLevelController* LoadMission(const std::string& name = "TestMission") {
        Hub();
        MenuMusic();
        RewardVideoHook();
        EXPECT_TRUE(Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive));
        auto* controller = dynamic_cast<RecordingLevelController*>(LevelController::Instance());
        EXPECT_NE(controller, nullptr);
        if (!controller) return nullptr;
        bool loaded = false;
        Engine::Connection connection = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return loaded; }, 600));
        return controller;
    }

    static Kestrova::UI::Game::GameScreen::UIBriefing* Briefing() {
        Engine::GameObject* briefing = Engine::UI::Driver::Find(kBriefing);
        return briefing ? briefing->GetComponent<Kestrova::UI::Game::GameScreen::UIBriefing>() : nullptr;
    }
    // The hub's component answering `Face`, swapped on first use for the recording `StandIn`, so the
    // tests hear what the mission asks of it (the shipped menu music and reward-video hook record nothing).
    template <class StandIn, class Face>
    static StandIn* SwapForStandIn(Face* shipped) {
        App* hub = App::Instance();
        if (!hub) return nullptr;
        if (auto* recording = hub->GetComponent<StandIn>()) return recording;
        if (auto* component = dynamic_cast<Engine::Component*>(shipped)) Engine::DestroyImmediate(component);
        return hub->gameObject()->AddComponent<StandIn>();
    }
    static Hub::StandInMenuMusic* MenuMusic() { return SwapForStandIn<Hub::StandInMenuMusic>(App::MenuMusic()); }
    static Hub::StandInFinishLevelRewardVideoInteractor* RewardVideoHook() {
        return SwapForStandIn<Hub::StandInFinishLevelRewardVideoInteractor>(App::FinishLevelRewardVideoInteractor());
    }

    // Every event thrown on the bus from now on, in order.
    void RecordBus() {
        busEvents.clear();
        busConnection = EventManager::Instance()->NotifyEvent.Subscribe(
            [this](const EventManager::Event& ev) { busEvents.push_back(ev); });
    }

    std::shared_ptr<Engine::MemorySource> source;
    std::vector<EventManager::Event> busEvents;
    Engine::Connection busConnection;
};

}  // namespace MissionTests
