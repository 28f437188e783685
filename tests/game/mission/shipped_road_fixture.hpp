#pragma once
// Missions reached by the shipped road: the hub with its recording music and reward hook, the mission's
// calls to the top bar read from the stand-in (not from the menus' bars), and the shipped bundles (the
// first region, the lent rifle) up as the loading page brings them.
#include "game/mission/mission_neighbours.hpp"
#include "game/state/bundles/bundles.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace MissionTests {

class ShippedRoadTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        ASSERT_TRUE(ShippedBundlesUp());
    }

    // Loads a shipped mission scene by itself (not from the menus, so the lent rifle's bundle is not up
    // for the kill camera: its one error is expected) and steps until its controller has loaded the level.
    LevelController* LoadMissionSceneByItself(const std::string& scene) {
        TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "KillCam : weapon prefab is null");
        if (!Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive)) return nullptr;
        LevelController* controller = LevelController::Instance();
        if (!controller) return nullptr;
        bool loaded = false;
        Engine::Connection connection = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        return TestSupport::Driver::StepUntil([&] { return loaded; }, 600) ? controller : nullptr;
    }

private:
    bool ShippedBundlesUp() {
        Mission::InstallTopBar(nullptr);
        Hub();
        MenuMusic();
        RewardVideoHook();
        ::Bundles* bundles = App::Bundles();
        if (!bundles) return false;
        bundles->Initialize();
        return TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100);
    }
};

}  // namespace MissionTests
