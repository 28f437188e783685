// The shipped random mission scenes build themselves: a player spot, its paths ending under the player,
// and the targets, bystanders, barrels and VIPs each kind of repetition mission places.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/hitable_target.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/random_mission_fixture.hpp"

using namespace RandomMissionTests;

namespace {

// Loads four real scenes one after another and holds each built mission against a row of expected
// ranges, since ordinary random draws make exact numbers vary. The test enters the hub and selects
// a repetition level first; each row then loads its scene, steps two frames, looks at the
// controller and at objects found by name, and unloads. Because the counting goes by clone names
// across whatever is loaded, a scene left standing would distort the next row.
class ShippedRandomScenesTest : public RandomMissionTest {};

int CountNamed(const std::string& name) {
    int n = 0;
    // Each comparison adds 0 or 1, and inactive objects count as well.
    for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true)) n += t->gameObject()->name() == name;
    return n;
}

}  // namespace

TEST_F(ShippedRandomScenesTest, EachRepetitionSceneBuildsItsKindOfMission) {
    struct Case {
        const char* scene;
        int minTargets, maxTargets;
        bool vip;
        bool volumeSpot;
        const char* placed;  // the clone name of what its spot managers place
        int minPlaced;
    };
    const std::vector<Case> cases = {
        {"MissionCityRepA", 1, 1, false, false, "Barrel(Clone)", 1},
        {"MissionCityRepB", 2, 3, false, false, "Person(Clone)", 2},
        {"MissionDesertRepA", 1, 1, true, false, "RandomTarget(Clone)", 1},
        {"MissionForestRepA", 1, 2, false, true, "RandomTarget(Clone)", 1},
    };
    Hub();
    // The selection is made once, before the first load, and serves all four rows.
    App::User()->Regions().SetSelectedLevel(*App::User()->Regions().At(0)->RepetitionLevels()->At(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        RandomMission::RandomLevelController* controller = LoadRandomMission(c.scene);
        ASSERT_NE(controller, nullptr);
        TestSupport::Driver::StepFrames(2);
        EXPECT_FALSE(App::ExtraLoading());
        EXPECT_GE(controller->TargetCount(), c.minTargets);
        EXPECT_LE(controller->TargetCount(), c.maxTargets);
        EXPECT_GE(CountNamed(c.placed), c.minPlaced);
        // Compares both ways, so a VIP turning up in a mission without one fails too.
        EXPECT_EQ(controller->CurrentVIP() != nullptr, c.vip);
        if (c.vip) {
            EXPECT_TRUE(controller->CurrentVIP()->gameObject()->activeSelf());
        }
        const Engine::Transform* player = controller->Player()->transform();
        // Other spots bring a yaw of their own, so only the volume spot allows an exact
        // expectation.
        if (c.volumeSpot) {
            EXPECT_NEAR(player->rotation().w, 1.0f, 1e-5f);
        }
        EXPECT_GE(CountNamed("LastPoint"), 3) << "one per kept path, a path from each of the three groups";
        for (RunawayPoint* point : Engine::FindObjectsOfType<RunawayPoint>()) {
            if (point->gameObject()->name() != "LastPoint") continue;
            // The height is left out because a path ends at the height of its parent, not at the
            // player's.
            const Engine::Vector3 end = point->transform()->position();
            EXPECT_NEAR(end.x, player->position().x, 2.0f);
            EXPECT_NEAR(end.z, player->position().z, 2.0f);
        }
        // Takes this row's clones and path ends away before the next scene is counted.
        UnloadMission(c.scene);
    }
}
