// The random mission controller: the layout a seed gives, the weather, wind and ballistics gate, the
// loading screen held during the build, the photo hand, the texts of a briefing component, fails, the
// paid skip, and the slow stop after the end.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/random/player_spot_manager.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/random_mission_fixture.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"

using namespace RandomMissionTests;
using RandomMission::RandomLevelController;

namespace {

// Fixed texts, so the controller's use of each is visible.
class FixedBriefing final : public MissionBriefing {
public:
    std::string GetWinMessage() override { return "Briefing win"; }
    std::string GetLostTipMessage(int index) override { return "Tip " + std::to_string(index); }
    std::string GetLostMessage() override { return "the mark got away"; }

protected:
    std::string CreateBriefShort() override { return "Short brief"; }
    std::string CreateBriefFull() override { return "Full brief"; }
};

// The controller with its photo hand set by the test (the shipped hand comes from a content bundle).
class HandController final : public RandomLevelController {
public:
    void UseHand(Engine::Animator* hand) { _photoHand = hand; }
};

class RandomLevelControllerTest : public RandomMissionTest {
protected:
    void SetUp() override {
        RandomMissionTest::SetUp();
        Engine::RegisterType<FixedBriefing>("Tests.FixedBriefing");
        Engine::RegisterType<HandController>("Tests.HandRandomLevelController");
    }

    static RegionData* FirstRegion() { return App::User()->Regions().At(0); }
    static RepetitionLevelData* Repetition() {
        return dynamic_cast<RepetitionLevelData*>(FirstRegion()->RepetitionLevels()->At(0));
    }
    // Chooses the level that missions play from now on (before the first mission reads it).
    static void Select(LevelData* level) { App::User()->Regions().SetSelectedLevel(*level); }

    // A scene with choices everywhere: four weather variants, three player spots with their paths and
    // VIP candidates, three VIPs, six target spots and six person spots in view of every player spot.
    void DescribeLayout() {
        nlohmann::json objects = nlohmann::json::array();
        nlohmann::json weather = nlohmann::json::array();
        for (int i = 0; i < 4; ++i) weather.push_back(Object("W" + std::to_string(i), nlohmann::json::array(), {{"active", false}}));
        objects.push_back(Object("Weather", nlohmann::json::array(), {{"children", weather}}));
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            objects.push_back(Object("P" + n, {{"type", "RunawayPoint"}}, At(i * 5.0f, 0, 80)));
            objects.push_back(Object("G" + n, {{{"type", "TargetGenerator"}, {"fields", {{"_firstWaypoint", "#P" + n + ":RunawayPoint"}}}}}));
        }
        for (int i = 0; i < 3; ++i)
            objects.push_back(Object("V" + std::to_string(i), {{"type", "VIP"}}, {{"active", false}}));
        for (const char* name : {"T0", "T1", "B0", "B1"})
            objects.push_back(Object(name, {{"type", "Person.Person"}}, {{"active", false}}));
        auto gens = [](std::initializer_list<int> ids) {
            nlohmann::json list = nlohmann::json::array();
            for (int id : ids) list.push_back("#G" + std::to_string(id) + ":TargetGenerator");
            return list;
        };
        auto vips = [](std::initializer_list<int> ids) {
            nlohmann::json list = nlohmann::json::array();
            for (int id : ids) list.push_back("#V" + std::to_string(id) + ":VIP");
            return list;
        };
        const std::vector<nlohmann::json> playerFields = {
            {{"_targetGenerator", gens({1, 2})}, {"_sencondaryTargetGenerator", gens({3})}, {"_possibleVips", vips({0, 1})}},
            {{"_targetGenerator", gens({4})}, {"_sencondaryTargetGenerator", gens({5, 6})}, {"_possibleVips", vips({1, 2})}},
            {{"_targetGenerator", gens({1, 4})}, {"_thirdTargetGenerator", gens({2, 5})}, {"_possibleVips", vips({0, 2})}},
        };
        nlohmann::json playerSpots = nlohmann::json::array(), playerRefs = nlohmann::json::array();
        for (int i = 0; i < 3; ++i) {
            const std::string id = "Stand" + std::to_string(i);
            playerSpots.push_back(Object(id, {{{"type", "RandomMission.PlayerSpot"}, {"fields", playerFields[static_cast<size_t>(i)]}}},
                                         At((i - 1) * 10.0f, 0, 0)));
            playerRefs.push_back("#" + id + ":RandomMission.PlayerSpot");
        }
        objects.push_back(Object("Players",
                                 {{{"type", "RandomMission.PlayerSpotManager"},
                                   {"fields", {{"_autoPlaceSpot", false}, {"_headHeight", 1.5}, {"_spots", playerRefs}}}}},
                                 {{"children", playerSpots}}));
        auto spotGroup = [&](const std::string& manager, const std::string& spotType, const std::string& prefix, float z,
                             nlohmann::json fields) {
            nlohmann::json children = nlohmann::json::array(), refs = nlohmann::json::array();
            for (int i = 0; i < 6; ++i) {
                const std::string id = prefix + std::to_string(i);
                children.push_back(Object(id, {{"type", spotType}}, At((i - 3) * 6.0f, 0, z + i * 3.0f)));
                refs.push_back("#" + id + ":" + spotType);
            }
            fields["_autoPlaceSpot"] = false;
            fields["_spots"] = refs;
            objects.push_back(Object(manager, {{{"type", "RandomMission." + manager + "SpotManager"}, {"fields", fields}}},
                                     {{"children", children}}));
        };
        spotGroup("Target", "RandomMission.TargetSpot", "TS", 60.0f,
                  {{"_chooseCounts", {2, 3}}, {"_personList", {"#T0:Person.Person", "#T1:Person.Person"}}});
        spotGroup("Person", "RandomMission.PersonSpot", "PS", 90.0f,
                  {{"_chooseCounts", {1, 2, 3}}, {"_personList", {"#B0:Person.Person", "#B1:Person.Person"}}});
        DescribeRandomMission({{"_playerSpotManager", "#Players:RandomMission.PlayerSpotManager"},
                               {"_targetSpotManager", "#Target:RandomMission.TargetSpotManager"},
                               {"_personSpotManager", "#Person:RandomMission.PersonSpotManager"},
                               {"_maxTargetPaths", 2},
                               {"_vips", vips({0, 1, 2})},
                               {"_weather", "#Weather"},
                               {"_useWindChance", 0.7},
                               {"_minWindValue", 3},
                               {"_maxWindValue", 4},
                               {"_windTutorialLevelId", "city_2"}},
                              objects);
    }

    // Everything the seed decides, as one text.
    static std::string Digest(RandomLevelController* controller) {
        std::string out;
        for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true)) {
            Engine::GameObject* o = t->gameObject();
            const std::string& name = o->name();
            const bool weather = name.size() == 2 && name[0] == 'W' && o->activeSelf();
            const bool generator = name.size() == 2 && name[0] == 'G';
            if (weather || generator || name.ends_with("(Clone)")) {
                const Engine::Vector3 p = t->position();
                out += fmt::format("{}@{:.3f},{:.3f},{:.3f};", name, p.x, p.y, p.z);
            }
        }
        const Engine::Vector3 player = controller->Player()->transform()->position();
        out += fmt::format("wind {:.4f} player {:.3f},{:.3f},{:.3f} vip {}", controller->Wind(), player.x, player.y, player.z,
                           controller->CurrentVIP() ? controller->CurrentVIP()->gameObject()->name() : "none");
        return out;
    }

    std::string PlayOnce() {
        RandomLevelController* controller = LoadRandomMission();
        if (!controller) return {};
        std::string digest = Digest(controller);
        UnloadMission();
        return digest;
    }
};

}  // namespace

TEST_F(RandomLevelControllerTest, TheSameWinsGiveTheSameLayoutAndASkipANewOne) {
    Hub();
    FirstRegion()->NormalLevels()->At(1)->SetIsCompleted(true);  // the wind lesson
    RepetitionLevelData* level = Repetition();
    ASSERT_NE(level, nullptr);
    Select(level);
    DescribeLayout();
    const std::string first = PlayOnce();
    ASSERT_NE(first.find("vip V"), std::string::npos) << first;
    ASSERT_NE(first.find("(Clone)"), std::string::npos) << "targets and persons placed: " << first;
    EXPECT_EQ(PlayOnce(), first);

    const int wins = level->NumberOfWins();
    level->Skip();
    ASSERT_EQ(level->NumberOfWins(), wins + 1);
    EXPECT_NE(PlayOnce(), first);
}

TEST_F(RandomLevelControllerTest, ANormalLevelGetsANewLayoutOnEveryPlay) {
    TestSupport::ScopedFakeClock clock;
    Hub();
    Select(FirstRegion()->NormalLevels()->At(0));
    DescribeLayout();
    clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks + 1234567);
    const std::string first = PlayOnce();
    clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks + 7654321);
    EXPECT_NE(PlayOnce(), first);
}
