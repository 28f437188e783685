// The player spot of random missions: where the player stands and looks, which target paths stay and how
// they end under the player, the car paths, the innocents, and the visibility marks of the chosen spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/scene/transform.hpp"
#include "game/mission/random/player_spot_manager.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "tests/game/mission/random_mission_fixture.hpp"

using namespace RandomMissionTests;

namespace {

// Drives the build of a random mission up to the point of its draws, then inspects what the player
// spot has left in the scene. The fixture describes six generators with their paths and two spots
// as JSON. The first two tests wake the mission, put a scripted random source in place and only
// then finish the build, so each draw is known. The third loads with ordinary draws and checks
// relations that hold for whatever is drawn. Spots and surplus generators are destroyed while the
// build finishes, so components a test wants to look at afterwards are fetched before that step.
constexpr int kGenerators = 6;

// The helpers chain into one description: Paths supplies the objects, Generators the references to
// them, and DescribeSpots hands both to DescribeRandomMission. They keep no state in the fixture,
// so a test can describe another variant after unloading the one before.
class PlayerSpotTest : public RandomMissionTest {
protected:
    // Six target generators G1..G6, each leading along a two-point path under "PathN" at height 2.
    static nlohmann::json Paths() {
        nlohmann::json objects = nlohmann::json::array();
        // Counting starts at one so that the ids passed to Generators are the numbers in the
        // object names.
        for (int i = 1; i <= kGenerators; ++i) {
            const std::string n = std::to_string(i);
            // For i = 2 this gives Path2 at (20, 2, 50), with P2a at its origin linked to P2b five
            // units further along z, so the authored path ends at z = 55. The second test relies
            // on these positions being far from the player in z.
            objects.push_back(Object("Path" + n, nlohmann::json::array(),
                                     {{"position", {i * 10.0f, 2.0f, 50.0f}},
                                      {"children", nlohmann::json::array({
                                           Object("P" + n + "a", {{{"type", "RunawayPoint"}, {"fields", {{"_next", "#P" + n + "b:RunawayPoint"}}}}}),
                                           Object("P" + n + "b", {{"type", "RunawayPoint"}}, At(0, 0, 5)),
                                       })}}));
            // The generator stands beside its path rather than under it, and reaches it only
            // through the first waypoint.
            objects.push_back(Object("G" + n, {{{"type", "TargetGenerator"}, {"fields", {{"_firstWaypoint", "#P" + n + "a:RunawayPoint"}}}}}));
        }
        return objects;
    }
    // Writes ids as the references that described fields hold: {4, 5} becomes
    // "#G4:TargetGenerator" and "#G5:TargetGenerator". An id outside 1 to kGenerators would name
    // an object that Paths does not create.
    static nlohmann::json Generators(std::initializer_list<int> ids) {
        nlohmann::json list = nlohmann::json::array();
        for (int id : ids) list.push_back("#G" + std::to_string(id) + ":TargetGenerator");
        return list;
    }

    // Two player spots: A at (10, 5, 0) turned to yaw 90 with paths G1-G3 | G4 G5 | none, and B with G6.
    void DescribeSpots(int maxTargetPaths, bool useAllPath) {
        nlohmann::json objects = Paths();
        // An inactive template: the placed innocents are recognised by the name "Innocent(Clone)",
        // so the template itself is not counted.
        objects.push_back(Object("Innocent", nlohmann::json::array(), {{"active", false}}));
        // Starts inactive because GameObject::Find passes over inactive objects; finding it by
        // name later proves that the spot switched it on.
        objects.push_back(Object("CarPath", nlohmann::json::array(), {{"active", false}}));
        objects.push_back(Object("Corner", {{"type", "RandomMission.LinkedWaypoint"}}));
        // A player at spot A faces along +x from x = 10, so this place at x = 0 lies behind them.
        // Its mark of being in sight therefore has to come from the spot's own list and not from a
        // view test.
        objects.push_back(Object("Doorway", {{"type", "RandomMission.PersonSpot"}}, At(0, 0, -40)));
        const nlohmann::json spotA = {
            {"type", "RandomMission.PlayerSpot"},
            {"fields", {{"_lookVerticalAngle", 10}, {"_targetGenerator", Generators({1, 2, 3})},
                        {"_sencondaryTargetGenerator", Generators({4, 5})}, {"_useAllPath", useAllPath},
                        {"_selectCarPaths", {"#CarPath"}}, {"_peopleSpawnCenter", {0, 0, 5}}, {"_peopleSpawnRadius", 2},
                        {"_visablePersons", {"#Doorway:RandomMission.PersonSpot"}},
                        {"_visibleWaypoints", {"#Corner:RandomMission.LinkedWaypoint"}}}}};
        // Spot B exists to be passed over: G6 belongs to it alone, so G6 still being alive after A
        // was chosen would show that unused spots keep their generators.
        const nlohmann::json spotB = {{"type", "RandomMission.PlayerSpot"}, {"fields", {{"_targetGenerator", Generators({6})}}}};
        // No choose counts are given, which is why the first recorded draw of a build has a single
        // option, {0, 1}. The head height of 1.5 is added to the spot's height of 5, giving the
        // 6.5 that the second test expects.
        objects.push_back(Object("Players",
                                 {{{"type", "RandomMission.PlayerSpotManager"},
                                   {"fields", {{"_autoPlaceSpot", false}, {"_headHeight", 1.5},
                                               {"_spots", {"#SpotA:RandomMission.PlayerSpot", "#SpotB:RandomMission.PlayerSpot"}}}}}},
                                 {{"children", nlohmann::json::array({
                                      Object("SpotA", spotA, {{"position", {10, 5, 0}}, {"rotation", {0, 90, 0}}}),
                                      Object("SpotB", spotB, At(-10, 0, 0)),
                                  })}}));
        DescribeRandomMission({{"_playerSpotManager", "#Players:RandomMission.PlayerSpotManager"},
                               {"_maxTargetPaths", maxTargetPaths},
                               {"_innocentPrefab", "#Innocent"},
                               {"_addInnocents", {{"Min", 3}, {"Max", 3}}}},
                              objects);
    }

    static std::vector<std::string> Names(const RandomMission::PlayerSpot::Generators& list) {
        std::vector<std::string> names;
        for (const auto& g : list) names.push_back(g ? g->gameObject()->name() : "?");
        return names;
    }
    // Takes in inactive generators as well, so one that was merely switched off would still appear
    // and fail the comparison. The names are sorted because the order of the search result is no
    // part of what is tested.
    static std::vector<std::string> LiveGenerators() {
        std::vector<std::string> names;
        for (TargetGenerator* g : Engine::FindObjectsOfType<TargetGenerator>(true)) names.push_back(g->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

// With a maximum of 1, the script picks count 1 and index 2 of G1 to G3, which keeps G3, then
// count 1 and index 1 of G4 and G5, which keeps G5. With a maximum of 3, count 2 takes index 0
// twice; the list shrinks after each pick, so that yields G1 and then G2. The second group asks
// for 3, takes index 1 and then 0, giving G5 and G4, and ends there because no candidate remains.
TEST_F(PlayerSpotTest, EachNonEmptyGroupKeepsOneToMaxTargetPathsDrawnPathsAndEveryOtherGeneratorIsDestroyed) {
    struct Case {
        int maxTargetPaths;
        std::deque<int> ints;
        std::vector<std::string> primary, secondary;
        // Each recorded call is a lower bound and an exclusive upper bound, so a path count of one
        // to three is drawn as {1, 4}. The bounds of the index draws show how many candidates were
        // left at that moment.
        std::vector<ScriptedRandom::Call> calls;
    };
    // Draws: the choose count, the spot, then per group the path count and one index per kept path.
    const std::vector<Case> cases = {
        {1, {0, 0, 1, 2, 1, 1}, {"G3"}, {"G5"}, {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 2}, {0, 2}}},
        // A count of three over two candidates keeps both and stops drawing.
        {3, {0, 0, 2, 0, 0, 3, 1, 0}, {"G1", "G2"}, {"G5", "G4"}, {{0, 1}, {0, 2}, {1, 4}, {0, 3}, {0, 2}, {1, 4}, {0, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxTargetPaths);
        DescribeSpots(c.maxTargetPaths, false);
        // The mission is woken but not yet built, which leaves room to swap the random source
        // before the first draw is made.
        RandomMission::RandomLevelController* controller = WakeRandomMission();
        ASSERT_NE(controller, nullptr);
        // The mission is given the address of this object, so it has to stay alive for as long as
        // the build draws from it.
        ScriptedRandom scripted;
        scripted.ints = c.ints;
        RandomMission::LinkedWaypoint::SetMissionRandom(&scripted);
        auto* manager = Engine::GameObject::Find("Players")->GetComponent<RandomMission::PlayerSpotManager>();
        ASSERT_TRUE(FinishBuild(controller));
        // Comparing the complete list checks the order and the number of draws too: an extra draw
        // for the empty third group, or for a group that has run out of candidates, would fail
        // here.
        EXPECT_EQ(scripted.intCalls, c.calls);
        EXPECT_TRUE(manager->Spots().empty()) << "the player spots are destroyed after placing";
        // The expected survivors are the kept paths of both groups together. They are sorted like
        // LiveGenerators, since G5 may be drawn before G4.
        std::vector<std::string> live = c.primary;
        live.insert(live.end(), c.secondary.begin(), c.secondary.end());
        std::sort(live.begin(), live.end());
        EXPECT_EQ(LiveGenerators(), live);
        // The next case describes the same names again, and generators left from this one would be
        // counted among its survivors.
        UnloadMission();
    }
}

TEST_F(PlayerSpotTest, TheChosenSpotStandsThePlayerEndsEveryKeptPathUnderItAndGathersInnocentsFacingYaw180) {
    // A maximum of one path is passed on purpose: five surviving generators then prove that
    // _useAllPath overrides the limit.
    DescribeSpots(1, true);
    RandomMission::RandomLevelController* controller = WakeRandomMission();
    ASSERT_NE(controller, nullptr);
    ScriptedRandom scripted;  // spot A; with _useAllPath every path stays, in drawn (here first-first) order
    RandomMission::LinkedWaypoint::SetMissionRandom(&scripted);
    auto* manager = Engine::GameObject::Find("Players")->GetComponent<RandomMission::PlayerSpotManager>();
    // Fetched before the build finishes, so the marks are read from the very components the spot
    // was given references to.
    auto* doorway = Engine::GameObject::Find("Doorway")->GetComponent<RandomMission::PersonSpot>();
    auto* corner = Engine::GameObject::Find("Corner")->GetComponent<RandomMission::LinkedWaypoint>();
    ASSERT_TRUE(FinishBuild(controller));
    ASSERT_EQ(manager->ChosenSpot(), nullptr) << "destroyed with the other player spots";

    Player::CharacterShooter* player = controller->Player();
    ASSERT_NE(player, nullptr);
    const Engine::Vector3 at = player->transform()->position();
    // The spot's position (10, 5, 0) raised by the head height of 1.5.
    EXPECT_NEAR(at.x, 10.0f, 1e-4f);
    EXPECT_NEAR(at.y, 6.5f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // The spot's two angles end up in different places: its yaw turns the player's body, while the
    // vertical look angle tilts the aim camera in its local space.
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(player->AimCamera()->transform()->localEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_TRUE(Engine::GameObject::Find("CarPath") != nullptr) << "the chosen spot's car path is switched on";
    EXPECT_TRUE(doorway->InPlayerSight());
    EXPECT_TRUE(corner->IsVisible);

    // G6 is missing because it belongs to spot B, which was not chosen.
    EXPECT_EQ(LiveGenerators(), (std::vector<std::string>{"G1", "G2", "G3", "G4", "G5"}));
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        // PNb was the authored end of its path, so whatever its Next now returns was appended
        // during the build.
        auto* former = Engine::GameObject::Find("Path" + n + "/P" + n + "b")->GetComponent<RunawayPoint>();
        RunawayPoint* last = former->Next();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->gameObject()->name(), "LastPoint");
        // The link has to work in both directions, and the new point has to end the path with no
        // successor of its own.
        EXPECT_EQ(last->Previous(), former);
        EXPECT_EQ(last->Next(), nullptr);
        EXPECT_FLOAT_EQ(last->Radius(), 2.0f);
        EXPECT_EQ(last->transform()->parent(), former->transform()->parent());
        const Engine::Vector3 end = last->transform()->position();
        // These are the player's x and z. For path 1 the parent also has x = 10, so there it is z
        // that tells: the authored points lie at 50 and 55, the new end at 0.
        EXPECT_NEAR(end.x, 10.0f, 1e-4f);
        EXPECT_NEAR(end.z, 0.0f, 1e-4f);
        EXPECT_NEAR(end.y, 2.0f, 1e-4f) << "at the height of the path's parent";
        // The list is the controller's own, so being linked from the former end is not enough; the
        // new point must also have been registered there.
        const auto& points = controller->RunawayPoints();
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.get() == last; }))
            << "registered when it starts";
    }

    int innocents = 0;
    // This is the y component of the rotation quaternion and not an angle in degrees: for a player
    // at yaw 90 it is sin 45°, about 0.7071.
    const float playerQuaternionY = player->transform()->rotation().y;
    // Searching by transform reaches each object whatever components it carries, which suits a
    // template that has none of its own.
    for (Engine::Transform* transform : Engine::FindObjectsOfType<Engine::Transform>(true)) {
        Engine::GameObject* object = transform->gameObject();
        if (object->name() != "Innocent(Clone)") continue;
        ++innocents;
        const Engine::Vector3 p = object->transform()->position();
        EXPECT_FLOAT_EQ(p.y, 5.0f) << "at the gathering centre's height";
        // The gathering centre is the spot's position plus the offset as written, (10, 5, 0) + (0,
        // 0, 5) = (10, 5, 5). The offset is not turned with the spot; turned by yaw 90 it would
        // give (15, 5, 0). The distance is measured on the ground plane, as the height is checked
        // separately.
        EXPECT_LE(std::hypot(p.x - 10.0f, p.z - 5.0f), 2.0f + 1e-4f);
        // With the component read above, the expected yaw is about 180.7071. The tolerance is fine
        // enough to tell this from a plain 180.
        EXPECT_NEAR(object->transform()->eulerAngles().y, 180.0f + playerQuaternionY, 1e-3f);
    }
    // The described range runs from 3 to 3, so the count does not depend on a draw.
    EXPECT_EQ(innocents, 3);
}

TEST_F(PlayerSpotTest, AVolumeSpotStandsThePlayerOnItsVolumeFacingYawZeroAndLeavesTheCarPathsAlone) {
    nlohmann::json objects = Paths();
    // Listed in the spot's _selectCarPaths just as for an ordinary spot, so that the difference in
    // the outcome comes from the kind of spot.
    objects.push_back(Object("CarPath", nlohmann::json::array(), {{"active", false}}));
    objects.push_back(Object("Roof", {{{"type", "Volume"}, {"fields", {{"_center", {1, 1, 1}}, {"_size", {2, 2, 2}}}}}}));
    objects.push_back(Object(
        "Players",
        {{{"type", "RandomMission.PlayerSpotVolumeManager"},
          {"fields", {{"_autoPlaceSpot", false}, {"_headHeight", 1}, {"_spots", {"#Ledge:RandomMission.PlayerVolumeSpot"}}}}}},
        {{"children", nlohmann::json::array({Object("Ledge",
                                                   {{{"type", "RandomMission.PlayerVolumeSpot"},
                                                     {"fields", {{"_volume", "#Roof:Volume"}, {"_selectCarPaths", {"#CarPath"}},
                                                                 {"_targetGenerator", Generators({1})}}}}},
                                                   {{"position", {30, 0, 30}}, {"rotation", {0, 90, 0}}})})}}));
    // The object carries a PlayerSpotVolumeManager but is referenced as PlayerSpotManager, so the
    // reference has to find the component under that more general name.
    DescribeRandomMission({{"_playerSpotManager", "#Players:RandomMission.PlayerSpotManager"}, {"_maxTargetPaths", 1}}, objects);
    // No script is set here, so the position within the volume is not known beforehand and the
    // checks below test relations between the coordinates.
    RandomMission::RandomLevelController* controller = LoadRandomMission();
    ASSERT_NE(controller, nullptr);
    const Engine::Transform* player = controller->Player()->transform();
    const Engine::Vector3 p = player->position();
    // The box runs from (0, 0, 0) to (2, 2, 2): its points are (2t, 2t, 2t), one higher by the head.
    EXPECT_NEAR(p.y - 1.0f, p.x, 1e-4f);
    // One drawn fraction serves all three axes: t = 0.25 stands the player at (0.5, 1.5, 0.5).
    // Coordinates drawn separately would break this equality.
    EXPECT_NEAR(p.z, p.x, 1e-4f);
    // A quaternion with w = 1 has no rotation at all, although the spot itself is turned to yaw
    // 90.
    EXPECT_NEAR(player->rotation().w, 1.0f, 1e-5f) << "world yaw 0";
    EXPECT_EQ(Engine::GameObject::Find("CarPath"), nullptr) << "still inactive";
    // One listed generator and a maximum of one path leave nothing to chance; the other five are
    // on no chosen spot and are gone.
    EXPECT_EQ(LiveGenerators(), (std::vector<std::string>{"G1"}));
}
