#pragma once
// Missions reached by the shipped road: the hub with its recording music and reward hook, the mission's
// calls to the top bar read from the stand-in (not from the menus' bars), and the shipped bundles (the
// first region, the lent rifle) up as the loading page brings them.
#include "game/mission/mission_neighbours.hpp"
#include "game/state/bundles/bundles.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace MissionTests {

class ShippedRoadTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        ASSERT_TRUE(ShippedBundlesUp());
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
