#pragma once
// A described mission for the player's side: a controller that can lend the player a test weapon and
// carry a kill camera, a shooter whose reload flag the test sets, an aim camera with the
// authored fields the test gives (over quiet defaults: no smoothing, no sway, wide limits), beside the
// shipped interface scene "UIGameUI".
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace PlayerTests {

class TestLevelController final : public LevelController {
public:
    void LendWeapon(WeaponDatas::WeaponData* weapon) { _playerWeaponOverride = weapon; }
    void SetKillCamObject(Engine::GameObject* killCam) { _killCamInstance = killCam; }
};

class TestShooter final : public Player::CharacterShooter {
public:
    void SetReloading(bool value) { _reloading = value; }
};

class PlayerTest : public MissionTests::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Engine::RegisterType<TestLevelController>("Tests.PlayerLevelController");
        Engine::RegisterType<TestShooter>("Tests.PlayerShooter");
    }

    // The camera's authored fields over the quiet defaults.
    static nlohmann::json CameraFields(const nlohmann::json& fields) {
        nlohmann::json all = {{"_myCamera", "#camera:Engine.Camera"}, {"_smoothing", false},
                              {"_touchAcceleration", 1000}, {"_randomChangeTime", 1000}, {"_instabilitySpeed", 0},
                              {"_minRotation", {-170, -80}}, {"_maxRotation", {170, 80}}, {"_zoomSensivityPower", 1},
                              {"_aimSensivityMultiplier", 1}, {"_touchSensivity", 1}, {"_aimDelay", 0}};
        if (fields.is_object())
            for (const auto& [key, value] : fields.items()) all[key] = value;
        return all;
    }

    // Describes and loads the mission; `cameraChildren` go under the aim camera.
    TestLevelController* LoadPlayerMission(const nlohmann::json& controllerFields, const nlohmann::json& cameraFields,
                                           const nlohmann::json& objects = nlohmann::json::array(),
                                           const nlohmann::json& cameraChildren = nlohmann::json::array()) {
        DescribeMission(controllerFields.is_null() ? nlohmann::json::object() : controllerFields, objects);
        nlohmann::json scene = nlohmann::json::parse(*source->Read("scenes/TestMission.json"));
        for (auto& object : scene["objects"]) {
            if (object["id"] == "controller") object["components"][0]["type"] = "Tests.PlayerLevelController";
            if (object["id"] != "player") continue;
            object["components"] = {{{"type", "Tests.PlayerShooter"}, {"fields", {{"_camera", "#camera:Player.CameraMovement"}}}}};
            auto& camera = object["children"][0];
            camera["components"] = {{{"type", "Engine.Camera"}, {"fields", {{"fieldOfView", 60}}}},
                                    {{"type", "Player.CameraMovement"}, {"fields", CameraFields(cameraFields)}}};
            camera["children"] = cameraChildren;
        }
        source->Set("scenes/TestMission.json", scene.dump());
        Hub();
        MenuMusic();
        RewardVideoHook();
        EXPECT_TRUE(Engine::SceneManager::LoadScene("TestMission", Engine::LoadSceneMode::Additive));
        auto* controller = dynamic_cast<TestLevelController*>(LevelController::Instance());
        EXPECT_NE(controller, nullptr);
        if (!controller) return nullptr;
        bool loaded = false;
        Engine::Connection connection = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return loaded; }, 600));
        return controller;
    }

    // Unloads the mission and its interface scene, so the next case loads afresh.
    static void Unload() {
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        Engine::SceneManager::UnloadSceneAsync("UIGameUI");
        TestSupport::Driver::StepFrames(3);
    }

    // Starts play and lets the start settle.
    static void Play() {
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
    }

    // A weapon asset with the base statistics given (range, maximum zoom, zoom levels, stability ...).
    WeaponDatas::WeaponData* Weapon(const nlohmann::json& baseParams) {
        const std::string name = "TestWeapon" + std::to_string(++weapons);
        nlohmann::json params = {{"_level", 1}, {"_damage", 200}, {"_clipSize", 5}, {"_stability", 40}};
        for (const auto& [key, value] : baseParams.items()) params[key] = value;
        nlohmann::json asset = {{"type", "WeaponDatas.WeaponData"}, {"fields", {{"_uniqueId", name}, {"_baseParams", params}}}};
        source->Set("resources/" + name + ".json", asset.dump());
        return Engine::Resources::Load<WeaponDatas::WeaponData>(name);
    }

    static TestLevelController* Level() { return dynamic_cast<TestLevelController*>(LevelController::Instance()); }
    static TestShooter* Shooter() { return dynamic_cast<TestShooter*>(LevelController::Instance()->Player()); }
    static Player::CameraMovement* Camera() { return LevelController::Instance()->Player()->AimCamera(); }
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() { return LevelController::Instance()->HUD(); }

    int weapons = 0;
};

}  // namespace PlayerTests
