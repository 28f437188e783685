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
#include "game/mission/ui/ui_paused.hpp"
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
    // The lower-case texts here let a test tell a briefing text from its on-screen form: the
    // outcome test expects the lost message in capitals.
    std::string GetWinMessage() override { return "Briefing win"; }
    // The index comes back in the text, so a test can read off the lost screen which number the
    // controller passed in. After two earlier fails the screen should read "Tip 2".
    std::string GetLostTipMessage(int index) override { return "Tip " + std::to_string(index); }
    std::string GetLostMessage() override { return "the mark got away"; }

protected:
    std::string CreateBriefShort() override { return "Short brief"; }
    std::string CreateBriefFull() override { return "Full brief"; }
};

// The controller with its photo hand set by the test (the shipped hand comes from a content bundle).
class HandController final : public RandomLevelController {
public:
    // Stores a plain pointer to an animator that belongs to the scene. Call it after the mission
    // has woken and before its build is finished, because the hand is expected to be visible once
    // the build is done.
    void UseHand(Engine::Animator* hand) { _photoHand = hand; }
};

// Shared base of the tests here. The two seed tests use DescribeLayout and PlayOnce to compare
// whole missions as text, while the others describe a small scene of their own and wake the
// mission directly.
class RandomLevelControllerTest : public RandomMissionTest {
protected:
    void SetUp() override {
        RandomMissionTest::SetUp();
        // Scene descriptions name components by text, so these registered names must stay equal to
        // the type strings the tests write into their JSON.
        Engine::RegisterType<FixedBriefing>("Tests.FixedBriefing");
        Engine::RegisterType<HandController>("Tests.HandRandomLevelController");
    }

    // Looks the HUD object up by name and uses the result unchecked, so call it only once the
    // mission's interface exists.
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() {
        return Engine::UI::Driver::Find(MissionTests::kHud)->GetComponent<Kestrova::UI::Game::GameScreen::UIHUD>();
    }
    static RegionData* FirstRegion() { return App::User()->Regions().At(0); }
    // The cast gives null when the region's first repetition entry is another kind of level.
    // Callers that depend on the type assert on the result first.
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
        // All four variants start inactive. The one the controller switches on is therefore the
        // only one that Digest reports.
        for (int i = 0; i < 4; ++i) weather.push_back(Object("W" + std::to_string(i), nlohmann::json::array(), {{"active", false}}));
        objects.push_back(Object("Weather", nlohmann::json::array(), {{"children", weather}}));
        // Generators G1 to G6 are paired one to one with runaway points P1 to P6, which stand at x
        // 5 to 30. A reference is written as "#id:Type", so the point ids must match the names
        // built here.
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            objects.push_back(Object("P" + n, {{"type", "RunawayPoint"}}, At(i * 5.0f, 0, 80)));
            objects.push_back(Object("G" + n, {{{"type", "TargetGenerator"}, {"fields", {{"_firstWaypoint", "#P" + n + ":RunawayPoint"}}}}}));
        }
        for (int i = 0; i < 3; ++i)
            objects.push_back(Object("V" + std::to_string(i), {{"type", "VIP"}}, {{"active", false}}));
        // T0 and T1 serve the target spots, B0 and B1 the person spots. They stay inactive as
        // templates; what gets placed shows up under a name ending in "(Clone)", which Digest
        // looks for.
        for (const char* name : {"T0", "T1", "B0", "B1"})
            objects.push_back(Object(name, {{"type", "Person.Person"}}, {{"active", false}}));
        // Turns generator numbers into reference strings, for example 3 into
        // "#G3:TargetGenerator". Generators count from 1, whereas the VIPs in the next helper
        // count from 0.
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
        // One entry per player spot. Each VIP is a candidate at two of the three spots and missing
        // from the third, so the VIP has to be picked with the chosen spot in mind: V2 is no
        // candidate at Stand0, for instance.
        const std::vector<nlohmann::json> playerFields = {
            {{"_targetGenerator", gens({1, 2})}, {"_sencondaryTargetGenerator", gens({3})}, {"_possibleVips", vips({0, 1})}},
            {{"_targetGenerator", gens({4})}, {"_sencondaryTargetGenerator", gens({5, 6})}, {"_possibleVips", vips({1, 2})}},
            {{"_targetGenerator", gens({1, 4})}, {"_thirdTargetGenerator", gens({2, 5})}, {"_possibleVips", vips({0, 2})}},
        };
        // Two lists grow side by side: the child objects that create the spots, and the references
        // through which the manager's _spots field finds them. An object present in just one of
        // them would be either unlisted or a dangling reference.
        nlohmann::json playerSpots = nlohmann::json::array(), playerRefs = nlohmann::json::array();
        for (int i = 0; i < 3; ++i) {
            const std::string id = "Stand" + std::to_string(i);
            // The index picks the field set, and the three stands are placed at x -10, 0 and 10.
            playerSpots.push_back(Object(id, {{{"type", "RandomMission.PlayerSpot"}, {"fields", playerFields[static_cast<size_t>(i)]}}},
                                         At((i - 1) * 10.0f, 0, 0)));
            playerRefs.push_back("#" + id + ":RandomMission.PlayerSpot");
        }
        objects.push_back(Object("Players",
                                 {{{"type", "RandomMission.PlayerSpotManager"},
                                   {"fields", {{"_autoPlaceSpot", false}, {"_headHeight", 1.5}, {"_spots", playerRefs}}}}},
                                 {{"children", playerSpots}}));
        // Builds a manager with six spots below it and appends it to the captured object list. The
        // manager argument gives both the object id and the type, so "Target" yields an object
        // "Target" of type RandomMission.TargetSpotManager, which is how the controller's fields
        // refer to it. The fields come in by value because the helper adds two keys of its own.
        auto spotGroup = [&](const std::string& manager, const std::string& spotType, const std::string& prefix, float z,
                             nlohmann::json fields) {
            nlohmann::json children = nlohmann::json::array(), refs = nlohmann::json::array();
            for (int i = 0; i < 6; ++i) {
                const std::string id = prefix + std::to_string(i);
                // Spots run diagonally, so no two share an x or a z. With z 60 the first stands at
                // (-18, 0, 60) and the last at (12, 0, 75).
                children.push_back(Object(id, {{"type", spotType}}, At((i - 3) * 6.0f, 0, z + i * 3.0f)));
                refs.push_back("#" + id + ":" + spotType);
            }
            fields["_autoPlaceSpot"] = false;
            fields["_spots"] = refs;
            objects.push_back(Object(manager, {{{"type", "RandomMission." + manager + "SpotManager"}, {"fields", fields}}},
                                     {{"children", children}}));
        };
        // Two or three of the six target spots may be used, and there are two templates for them.
        // Since both the number and the choice of spots can vary, different seeds have room to
        // give different digests.
        spotGroup("Target", "RandomMission.TargetSpot", "TS", 60.0f,
                  {{"_chooseCounts", {2, 3}}, {"_personList", {"#T0:Person.Person", "#T1:Person.Person"}}});
        spotGroup("Person", "RandomMission.PersonSpot", "PS", 90.0f,
                  {{"_chooseCounts", {1, 2, 3}}, {"_personList", {"#B0:Person.Person", "#B1:Person.Person"}}});
        // The references here must repeat the ids given above. The wind settings name city_2 as
        // the lesson, the level that the same-seed test marks as completed before it plays.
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
        // The argument includes inactive objects, which the name filter below then narrows. The
        // text is appended in the order of this list, so two equal layouts compare equal only when
        // the objects are also listed in the same order.
        for (Engine::Transform* t : Engine::FindObjectsOfType<Engine::Transform>(true)) {
            Engine::GameObject* o = t->gameObject();
            const std::string& name = o->name();
            // The length check keeps the parent object "Weather" out and lets W0 to W3 in. Only an
            // active variant counts, while generators are written down whether they are active or
            // not.
            const bool weather = name.size() == 2 && name[0] == 'W' && o->activeSelf();
            const bool generator = name.size() == 2 && name[0] == 'G';
            if (weather || generator || name.ends_with("(Clone)")) {
                const Engine::Vector3 p = t->position();
                // Positions are rounded to three decimals, so a smaller shift between two plays
                // goes unnoticed.
                out += fmt::format("{}@{:.3f},{:.3f},{:.3f};", name, p.x, p.y, p.z);
            }
        }
        const Engine::Vector3 player = controller->Player()->transform()->position();
        // The controller's own results close the text. A mission without a VIP ends in "vip none",
        // so searching for "vip V" proves that one was chosen.
        out += fmt::format("wind {:.4f} player {:.3f},{:.3f},{:.3f} vip {}", controller->Wind(), player.x, player.y, player.z,
                           controller->CurrentVIP() ? controller->CurrentVIP()->gameObject()->name() : "none");
        return out;
    }

    // Loads a mission, records it and unloads it again. The digest has to be taken before the
    // unload, while the objects still exist. A failed load gives an empty text, so a test that
    // compares two plays for equality must first check that the text has content.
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
    // The two checks that follow keep the comparison meaningful: two empty or unpopulated digests
    // would also be equal.
    const std::string first = PlayOnce();
    ASSERT_NE(first.find("vip V"), std::string::npos) << first;
    ASSERT_NE(first.find("(Clone)"), std::string::npos) << "targets and persons placed: " << first;
    EXPECT_EQ(PlayOnce(), first);

    // A skip counts as a win, and the number of wins decides the seed of a repetition level.
    // Without the change in the count, the third play would repeat the first layout.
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
    // Each play gets its own set UTC time, so the two layouts differ for a known reason and the
    // result does not depend on the real clock.
    clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks + 1234567);
    const std::string first = PlayOnce();
    clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks + 7654321);
    EXPECT_NE(PlayOnce(), first);
}

namespace {

using Kestrova::UI::Game::GameScreen::UIHUD;
using Kestrova::UI::Game::GameScreen::UILostMission;

class RandomOutcomeTest : public RandomLevelControllerTest {
protected:
    // The argument also finds the screen while it is inactive. The result is null when no
    // interface is loaded.
    static UILostMission* Lost() { return Engine::FindObjectOfType<UILostMission>(true); }

    // The shipped interface with a recording buy panel on the lost screen.
    void InterfaceWithBuyPanel() {
        // The type has to be registered before a scene that names it is loaded.
        Engine::RegisterType<Mission::RecordingSkipBuyPanel>("Tests.RecordingSkipBuyPanel");
        nlohmann::json ui = nlohmann::json::parse(*Engine::Content::Read("scenes/UIGameUI.json"));
        // Searches depth first and returns true at the first match, which ends the search on every
        // level. It is a std::function because it calls itself for the children.
        std::function<bool(nlohmann::json&)> patch = [&](nlohmann::json& object) {
            // Reading the id with a default keeps objects without an id from raising an error.
            if (object.value("id", "") == "lostMission") {
                object["components"].push_back({{"type", "Tests.RecordingSkipBuyPanel"}});
                // The panel is added before this loop starts, since growing the array during the
                // loop could invalidate its iterators. The loop then points the lost screen's
                // _buyPanel field at the new component on the same object.
                for (auto& component : object["components"])
                    if (component["type"] == "Kestrova.UI.Game.GameScreen.UILostMission")
                        component["fields"]["_buyPanel"] = "#lostMission:Tests.RecordingSkipBuyPanel";
                return true;
            }
            if (object.contains("children"))
                for (auto& child : object["children"])
                    if (patch(child)) return true;
            return false;
        };
        bool patched = false;
        // Once patched is true, the short circuit skips the remaining objects, so at most one lost
        // screen is changed.
        for (auto& object : ui["objects"]) patched = patched || patch(object);
        // A fatal assertion leaves only this helper, not the calling test. The stored interface
        // then stays as it was.
        ASSERT_TRUE(patched);
        // Replaces the interface text in the content source, so this helper must run before the
        // mission that should use the panel is loaded.
        source->Set("scenes/UIGameUI.json", ui.dump());
    }

    // Loads a mission whose briefing is FixedBriefing, presses start and steps two frames to let
    // play begin. It returns null when the load fails, so callers assert on the result before
    // using it.
    RandomLevelController* PlayWithBriefing(const nlohmann::json& fields = nlohmann::json::object()) {
        DescribeRandomMission(fields, nlohmann::json::array(), "RandomTestMission", {{{"type", "Tests.FixedBriefing"}}});
        RandomLevelController* controller = LoadRandomMission();
        if (controller) Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
        return controller;
    }
};

}  // namespace

TEST_F(RandomLevelControllerTest, WeatherVariantsFromTheThirdOnHideTheSunAndTheChosenOneTravelsWithThePlayer) {
    TestSupport::ScopedFakeClock clock;
    Hub();
    Select(FirstRegion()->NormalLevels()->At(0));
    nlohmann::json variants = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) variants.push_back(Object("W" + std::to_string(i), nlohmann::json::array(), {{"active", false}}));
    DescribeRandomMission({{"_weather", "#Weather"}}, {Object("Weather", nlohmann::json::array(), {{"children", variants}})});
    // Collects which of the two sun states have been seen. The loop ends as soon as both have
    // turned up, or after 24 plays.
    std::set<bool> sunSeen;
    for (int play = 0; play < 24 && sunSeen.size() < 2; ++play) {
        // Each play moves the clock by another 7919 ticks, so a normal level draws a new variant:
        // play 0 uses the default time, play 3 is 23757 ticks later.
        clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks + play * 7919);
        RandomLevelController* controller = WakeRandomMission();
        ASSERT_NE(controller, nullptr);
        Engine::Transform* player = controller->Player()->transform();
        ASSERT_EQ(player->childCount() > 0, true);
        // Stays -1 if no variant hangs under the player. Otherwise the digit in the name gives the
        // index, so "W2" becomes 2.
        int chosen = -1;
        for (int i = 0; i < player->childCount(); ++i) {
            const std::string& name = player->GetChild(i)->gameObject()->name();
            if (name.size() == 2 && name[0] == 'W') chosen = name[1] - '0';
        }
        ASSERT_GE(chosen, 0) << "the chosen variant hangs under the player";
        Engine::Transform* variant = player->Find("W" + std::to_string(chosen));
        EXPECT_TRUE(variant->gameObject()->activeSelf());
        // A local position of zero puts the variant exactly at the player, so it moves along as
        // his child.
        EXPECT_EQ(variant->localPosition(), Engine::Vector3::zero());
        EXPECT_NEAR(variant->localEulerAngles().x, 90.0f, 1e-3f);
        Engine::GameObject* sun = Engine::GameObject::Find("Sun");
        // The lookup doubles as the activity check: a sun that is not found counts as hidden.
        // Variants 0 and 1 must leave it visible, 2 and 3 must hide it.
        const bool sunActive = sun != nullptr;
        EXPECT_EQ(sunActive, chosen < 2) << "variant " << chosen;
        sunSeen.insert(sunActive);
        UnloadMission();
    }
    // Guards against a run that only ever drew variants from one side, in which the check in the
    // loop would have tested half of the rule.
    EXPECT_EQ(sunSeen.size(), 2u);

    // Without variants the sun keeps its state, even where the base would hide it.
    DescribeRandomMission({{"_weather", "#Weather"}, {"_showSunLight", false}}, {Object("Weather", nlohmann::json::array())});
    ASSERT_NE(WakeRandomMission(), nullptr);
    EXPECT_NE(Engine::GameObject::Find("Sun"), nullptr);
}

TEST_F(RandomLevelControllerTest, WindIsDrawnOnlyBelowTheChanceAndOnlyOnceTheWindLessonIsDone) {
    Hub();
    RepetitionLevelData* level = Repetition();
    Select(level);
    LevelData* lesson = FirstRegion()->NormalLevels()->At(1);
    struct Case {
        float chance;
        bool lessonDone;
        bool windy;
    };
    // The rows cover a chance of zero with the lesson done, a certain chance without the lesson,
    // and both conditions met. Only the last one may give wind.
    for (const Case& c : {Case{0.0f, true, false}, Case{1.0f, false, false}, Case{1.0f, true, true}}) {
        SCOPED_TRACE(c.chance);
        lesson->SetIsCompleted(c.lessonDone);
        DescribeRandomMission({{"_useWindChance", c.chance}, {"_minWindValue", 3}, {"_maxWindValue", 4}, {"_windTutorialLevelId", "city_2"}});
        RandomLevelController* controller = WakeRandomMission();
        ASSERT_NE(controller, nullptr);
        // A second generator with the level's seed replays the mission's draws, which yields the
        // exact expected wind instead of just a range.
        Framework::RandomGenerator replica(level->RepetitionSeed());
        // The chance is drawn in all three cases, even when the lesson is not done, so the replica
        // must always spend this draw.
        replica.Range(0.0f, 1.0f);
        // The minimum is used with its sign turned: settings 3 and 4 give a wind between -3 and 4.
        // Without wind this second draw does not happen.
        const float wind = c.windy ? replica.Range(-3.0f, 4.0f) : 0.0f;
        EXPECT_FLOAT_EQ(controller->Wind(), wind);
        if (c.windy) {
            EXPECT_NE(wind, 0.0f);
        }
        // Comparing the next number of both generators shows that they stand at the same place in
        // the sequence. An extra or missing draw in the wind code would shift everything chosen
        // after it.
        EXPECT_EQ(RandomLevelController::Random()->Range(0, 1 << 30), replica.Range(0, 1 << 30))
            << "the mission generator drew exactly the draws of the wind";
        UnloadMission();
    }
}

TEST_F(RandomLevelControllerTest, BallisticsNeedTheFirstRegionsSixthLevelAndACompletedDistanceLesson) {
    // The first region with ten normal levels, "city_1" .. "city_10".
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "Campaign/Levels/TestCity" + std::to_string(i);
        nlohmann::json level = {{"type", "NormalLevelData"},
                                {"fields", {{"_uniqueId", "city_" + std::to_string(i)},
                                            {"_missionInfo", {{"_sceneName", "RandomTestMission"}, {"_missionCode", "M_CITY_" + std::to_string(i)}}}}}};
        // The file is stored with the "resources/" prefix and the ".json" ending, while the
        // reference added to the list below leaves both out.
        source->Set("resources/" + name + ".json", level.dump());
        levels.push_back("@" + name);
    }
    nlohmann::json region = {{"type", "RegionData"},
                             {"fields", {{"_title", "REGION_CITY"}, {"_uniqueId", "city"}, {"_scenery", "@Campaign/Sceneries/Scenery1"},
                                         {"_normalLevelsData", levels}, {"_specialLevelsData", nlohmann::json::array()},
                                         {"_repetitionLevelsData", {"@Campaign/Levels/Region1Repetition"}}, {"_includeInBuild", true}}}};
    // Takes the place of the first region's data, and has to happen before Hub() and the first
    // look at the regions. The count of ten checked below confirms that the replacement was picked
    // up.
    source->Set("resources/Campaign/Regions/Region1.json", region.dump());
    Hub();
    RegionData::LevelList* normal = FirstRegion()->NormalLevels();
    ASSERT_EQ(normal->Count(), 10);
    struct Case {
        int top;
        std::string lesson;
        bool ballistics;
    };
    // With top level 5 the finished lesson city_3 is not enough. With top level 7 the lesson
    // city_6 is done and ballistics are on, while city_8 is still open and keeps them off.
    for (const Case& c : {Case{5, "city_3", false}, Case{7, "city_6", true}, Case{7, "city_8", false}, Case{7, "", false}}) {
        SCOPED_TRACE(c.top);
        SCOPED_TRACE(c.lesson);
        // Sets every level in both directions, since progress from the previous case would
        // otherwise remain. A top of 7 completes city_1 to city_7.
        for (int i = 0; i < normal->Count(); ++i) normal->At(i)->SetIsCompleted(i < c.top);
        ASSERT_EQ(normal->Top()->Number(), c.top);
        DescribeRandomMission({{"_useBallistics", true}, {"_distanceTutorialLevelId", c.lesson}});
        RandomLevelController* controller = WakeRandomMission();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->UseBallistics(), c.ballistics);
        UnloadMission();
    }
}

TEST_F(RandomLevelControllerTest, TheLoadingScreenIsHeldExactlyWhileTheMissionBuilds) {
    DescribeRandomMission(nlohmann::json::object());
    RandomLevelController* controller = WakeRandomMission();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(App::ExtraLoading()) << "not before the build begins";
    bool heldWhileLoaded = false, loaded = false;
    // The flag is sampled inside the event, because by the time StepUntil returns the loading
    // screen could already have been lifted.
    Engine::Connection connection = controller->LevelLoaded.Subscribe([&] {
        loaded = true;
        heldWhileLoaded = App::ExtraLoading();
    });
    // A single frame is enough for the build to begin and take hold of the loading screen.
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(App::ExtraLoading());
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return loaded; }, 600));
    EXPECT_TRUE(heldWhileLoaded) << "the base initialisation runs inside the build";
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(App::ExtraLoading());
}

TEST_F(RandomLevelControllerTest, ABuildThatCannotFinishLogsOneErrorAndLiftsTheLoadingScreen) {
    struct Case {
        const char* error;
        nlohmann::json spotFields;
        bool spotActive;
        nlohmann::json controllerFields;
    };
    const nlohmann::json players = {{"_playerSpotManager", "#Players:RandomMission.PlayerSpotManager"}};
    nlohmann::json withVips = players;
    withVips["_vips"] = {"#Guest:VIP"};
    // In the first case the only player spot is inactive, so none can be chosen. In the second the
    // spot is usable and the controller has a VIP, but the spot lists no candidates.
    const std::vector<Case> cases = {
        {"no player spot could be chosen", nlohmann::json::object(), false, players},
        {"names no possible VIP", nlohmann::json::object(), true, withVips},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The error is announced before the mission wakes, ahead of the frames in which the build
        // logs it.
        TestSupport::ExpectError(c.error);
        nlohmann::json spot = Object("Stand", {{{"type", "RandomMission.PlayerSpot"}, {"fields", c.spotFields}}}, {{"active", c.spotActive}});
        DescribeRandomMission(c.controllerFields,
                              {Object("Guest", {{"type", "VIP"}}, {{"active", false}}),
                               Object("Players",
                                      {{{"type", "RandomMission.PlayerSpotManager"},
                                        {"fields", {{"_autoPlaceSpot", false}, {"_spots", {"#Stand:RandomMission.PlayerSpot"}}}}}},
                                      {{"children", {spot}}})});
        RandomLevelController* controller = WakeRandomMission();
        ASSERT_NE(controller, nullptr);
        bool loaded = false;
        Engine::Connection connection = controller->LevelLoaded.Subscribe([&] { loaded = true; });
        // Counted after waking, so the difference covers just the frames of the build. Exactly one
        // more error also rules out a message that repeats every frame.
        const int errorsBefore = TestSupport::LogCapture::Get().Count(Engine::LogType::Error);
        TestSupport::Driver::StepFrames(5);
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), errorsBefore + 1);
        EXPECT_FALSE(App::ExtraLoading());
        EXPECT_FALSE(loaded) << "the build stopped";
        UnloadMission();
    }
}

TEST_F(RandomLevelControllerTest, WithAPhotoHandPlayStartsHalfASecondAfterTheStartAndPausesShowThePhoto) {
    DescribeRandomMission(nlohmann::json::object(), {Object("Hand", {{"type", "Engine.Animator"}}, {{"active", false}})}, "RandomTestMission",
                          nlohmann::json::array(), "Tests.HandRandomLevelController");
    // The cast succeeds only if the scene really created the type named in the description, which
    // is what makes UseHand available.
    auto* controller = dynamic_cast<HandController*>(WakeRandomMission());
    ASSERT_NE(controller, nullptr);
    auto* hand = Engine::FindObjectOfType<Engine::Animator>(true);
    ASSERT_NE(hand, nullptr);
    controller->UseHand(hand);
    ASSERT_TRUE(FinishBuild(controller));
    EXPECT_TRUE(hand->gameObject()->activeSelf()) << "shown in hand during the briefing";
    // Unscaled time keeps the hand's animation running when the game's time scale is lowered or
    // zero.
    EXPECT_EQ(hand->updateMode(), Engine::AnimatorUpdateMode::UnscaledTime);

    // Recording begins before the start request, so the count of MissionStart events further down
    // covers the whole start.
    RecordBus();
    Briefing()->OnStartMission();
    EXPECT_TRUE(controller->Starting());
    TestSupport::Driver::StepSeconds(0.3f);
    Briefing()->StartMission.Invoke();  // a second start request inside the half second
    EXPECT_EQ(controller->State(), LevelController::LevelState::Briefing);
    // This is 0.6 seconds after the first request but only 0.3 after the second. Had the second
    // request restarted the wait, the state would still be Briefing here.
    TestSupport::Driver::StepSeconds(0.3f);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    EXPECT_FALSE(controller->Starting());
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    TestSupport::Driver::StepFrames(2);
    const auto starts = std::count_if(busEvents.begin(), busEvents.end(),
                                      [](const auto& ev) { return ev.eventType == EventManager::EventType::MissionStart; });
    EXPECT_EQ(starts, 1);

    Player::CameraMovement* camera = controller->Player()->AimCamera();
    Hud()->OnPause();
    EXPECT_EQ(controller->State(), LevelController::LevelState::Paused);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    // While the photo is up, the aim camera is held at zoom 1 through the override, which must be
    // gone again once play resumes.
    ASSERT_TRUE(camera->OverrideZoom().has_value());
    EXPECT_FLOAT_EQ(*camera->OverrideZoom(), 1.0f);
    Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UIPaused>(true)->OnResume();
    // Checks at 0.4 and 0.6 seconds after the resume bracket the half second that the hand needs
    // to go down.
    TestSupport::Driver::StepSeconds(0.4f);
    EXPECT_TRUE(camera->OverrideZoom().has_value()) << "the hand goes down in real time first";
    TestSupport::Driver::StepSeconds(0.2f);
    EXPECT_FALSE(camera->OverrideZoom().has_value());
    EXPECT_EQ(controller->State(), LevelController::LevelState::Sniping);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(RandomOutcomeTest, AFailShowsTheBriefingsLostMessageOrTheLocalizedKeyOnceAndNeverFromTheKillCamera) {
    struct Case {
        std::optional<std::string> message;
        std::string reason;
    };
    // "Lost" and a missing message both lead to the briefing's own text, while "Killed" is looked
    // up as a localized key.
    for (const Case& c : {Case{"Lost", "THE MARK GOT AWAY"}, Case{std::nullopt, "THE MARK GOT AWAY"}, Case{"Killed", "YOU WERE KILLED"}}) {
        SCOPED_TRACE(c.reason);
        RandomLevelController* controller = PlayWithBriefing();
        ASSERT_NE(controller, nullptr);
        LevelData* level = controller->GetLevelData();
        // Read before the fail, because the tip is chosen with the count as it was: with no
        // earlier fails the tip is "Tip 0" and the level then holds one fail.
        const int fails = level->NumberOfFails();
        controller->Fail(c.message, false);
        EXPECT_EQ(Lost()->Title(), c.reason);
        EXPECT_EQ(Lost()->Tip(), "Tip " + std::to_string(fails)) << "the briefing's tip for the fails so far";
        // In the last case this repeats the same key, so the title could not reveal a second fail.
        // The fail count below covers that case too.
        controller->Fail(std::string("Killed"), false);
        EXPECT_EQ(Lost()->Title(), c.reason) << "a fail after the end is ignored";
        EXPECT_EQ(level->NumberOfFails(), fails + 1);
        UnloadMission();
    }

    RandomLevelController* controller = PlayWithBriefing();
    ASSERT_NE(controller, nullptr);
    const int fails = controller->GetLevelData()->NumberOfFails();
    // During the kill camera a fail must leave both the state and the level's count untouched.
    controller->SetState(LevelController::LevelState::KillCam);
    controller->Fail(std::string("Lost"), false);
    EXPECT_EQ(controller->State(), LevelController::LevelState::KillCam);
    EXPECT_EQ(controller->GetLevelData()->NumberOfFails(), fails);
}

TEST_F(RandomOutcomeTest, ASkipSpendsAnItemAndReplaysTheNextVariantOrBuysOneThroughTheLostScreensPanel) {
    InterfaceWithBuyPanel();
    Hub();
    RepetitionLevelData* level = Repetition();
    ASSERT_TRUE(level->IsSkipable());
    Select(level);
    LongItemData* skips = RandomLevelController::SkipData();
    ASSERT_NE(skips, nullptr) << "the profile's skip pack holds the skip item";

    // None left: the buy panel is asked; a failed purchase changes nothing, a good one skips.
    skips->SetLongAmount(0);
    RandomLevelController* controller = PlayWithBriefing();
    ASSERT_NE(controller, nullptr);
    controller->Fail(std::string("Lost"), false);
    auto* panel = Lost()->GetComponent<Mission::RecordingSkipBuyPanel>();
    // Confirms that the patched interface was loaded and that the lost screen uses the recording
    // panel.
    ASSERT_EQ(Lost()->BuyPanel(), panel);
    ASSERT_FALSE(panel->bound.empty()) << "the skip button is shown for the skip pack";
    EXPECT_EQ(panel->bound.back().buyable, RandomLevelController::SkipStoreItem());
    const int wins = level->NumberOfWins();
    // Raises the screen's skip signal directly. With no item in stock this must lead to one
    // purchase request and nothing else until the panel answers.
    Lost()->Skip.Invoke();
    ASSERT_EQ(panel->purchases.size(), 1u);
    panel->Answer(Store::BuyResult::FailedNotEnoughCurrency);
    EXPECT_EQ(level->NumberOfWins(), wins);
    EXPECT_EQ(skips->LongAmount(), 0);
    EXPECT_FALSE(App::LevelLoading());

    // One left: the skip spends it, counts a win on the level (a new seed) and plays it again.
    skips->SetLongAmount(1);
    Lost()->Skip.Invoke();
    // The earlier request is gone after its answer, and no new one was made, so this skip was paid
    // from stock.
    EXPECT_TRUE(panel->purchases.empty());
    EXPECT_EQ(skips->LongAmount(), 0);
    EXPECT_EQ(level->NumberOfWins(), wins + 1);
    EXPECT_TRUE(App::LevelLoading());
}

TEST_F(RandomOutcomeTest, AnEliminationOfAnUnregisteredObjectChangesNoCount) {
    // The one registered target is eliminated below. With _winOnTargetZero off, the test can watch
    // the count reach zero apart from the win rule.
    RandomLevelController* controller = PlayWithBriefing({{"_winOnTargetZero", false}});
    ASSERT_NE(controller, nullptr);
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    Engine::GameObject* stranger = Engine::GameObject::Create("Stranger");
    controller->RegisterTarget(target);
    int eliminations = 0;
    Engine::Connection heard = controller->TargetEliminated.Subscribe([&](Engine::GameObject*, int) { ++eliminations; });
    // The unregistered object comes first, while the count is still 1, so a wrong decrement would
    // show. Neither the count nor the event may react to it.
    controller->OnTargetEliminated(stranger, true);
    EXPECT_EQ(controller->TargetCount(), 1);
    EXPECT_EQ(eliminations, 0);
    controller->OnTargetEliminated(target, false);
    EXPECT_EQ(controller->TargetCount(), 0);
    EXPECT_EQ(eliminations, 1);
}

TEST_F(RandomOutcomeTest, WithThePauseAfterTheEndAWinSlowsTimeToAStopOverTwoClampedSecondsAndAFailStopsItAtOnce) {
    struct Case {
        float frame;  // seconds of real time per frame
        int minFrames, maxFrames;
    };
    // Both frame lengths must take about 100 frames, because one frame contributes at most 0.02
    // seconds to the two-second slowdown: 2 / 0.02 = 100. Without the clamp, frames of 1/30 second
    // would finish in about 60.
    for (const Case& c : {Case{0.02f, 100, 102}, Case{1.0f / 30.0f, 100, 102}}) {
        SCOPED_TRACE(c.frame);
        RandomLevelController* controller = PlayWithBriefing({{"_pauseAfterEnd", true}, {"_endPauseDelay", 1.0f}});
        ASSERT_NE(controller, nullptr);
        bool ended = false;
        Engine::Connection connection = controller->LevelEnded.Subscribe([&] { ended = true; });
        TestSupport::ExpectLog(Engine::LogType::Log, "Ended Win");
        EventManager::ThrowEvent(EventManager::EventType::WinMission);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return ended; }, 2000, c.frame));
        // Uses up the configured delay of one second. The limit of 0.9 instead of 1 leaves room
        // for the slowdown to have begun by a frame or so.
        TestSupport::Driver::StepSeconds(1.0f, c.frame);
        EXPECT_GT(Engine::Time::timeScale(), 0.9f) << "the delay runs first";
        int frames = 0;
        // The cap of 400 frames ends the loop even if time never stops, and the checks after it
        // then fail instead of the test hanging.
        while (Engine::Time::timeScale() > 0.0f && frames < 400) {
            TestSupport::Driver::StepFrames(1, c.frame);
            ++frames;
        }
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        UnloadMission();
    }

    // The same settings as for the win, including the delay of one second, so any difference in
    // timing comes from the outcome alone.
    RandomLevelController* controller = PlayWithBriefing({{"_pauseAfterEnd", true}, {"_endPauseDelay", 1.0f}});
    ASSERT_NE(controller, nullptr);
    bool ended = false;
    float scaleAtEnd = -1.0f;
    Engine::Connection connection = controller->LevelEnded.Subscribe([&] { ended = true; });
    TestSupport::ExpectLog(Engine::LogType::Log, "Ended Fail");
    controller->Fail(std::string("Lost"), false);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] {
        if (ended && scaleAtEnd < 0.0f) scaleAtEnd = Engine::Time::timeScale();
        return ended;
    }, 600));
    // No frames are stepped after the end was seen, so time must already stand still at that
    // point, with neither the delay nor the slowdown in between.
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
}
