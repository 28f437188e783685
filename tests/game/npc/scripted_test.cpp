// Scripted movers: the flier's Catmull-Rom route with blended speeds, halts released by the bus, waits,
// backward play and the speed after a kill; the uncontrolled body's force timetable and its rest; the
// slowing after recent failures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.hpp"
#include "game/npc/scripted/fly_path.hpp"
#include "game/npc/scripted/uncontrolled.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/npc/attack_fixture.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using EventType = EventManager::EventType;

// The comparison is strict, and a position with a NaN in it gives false, so a broken position
// never passes as near.
bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-3f) { return Engine::Vector3::Distance(a, b) < tolerance; }

// Builds an action list with one action that sends the name over the bus as its first parameter.
// HearCustom records it there and Announced counts it.
nlohmann::json Announce(const std::string& name) {
    return {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {name}}}}}}}};
}

// Builds fliers as scene descriptions and keeps the names their actions announce. A test loads the
// scene, calls HearCustom, and only then enables the mover, so that no announcement it counts is
// missed.
class ScriptedTest : public AttackTests::AttackTest {
protected:
    // A flier "Heli" at the origin whose control points are children N1.. at the given local positions.
    static nlohmann::json Heli(std::vector<Engine::Vector3> at, std::vector<nlohmann::json> nodeFields,
                               nlohmann::json fields = nlohmann::json::object()) {
        // Node fields are matched to positions by index and may be fewer; points without an entry
        // get no fields of their own.
        nlohmann::json children = nlohmann::json::array(), controls = nlohmann::json::array();
        for (std::size_t i = 0; i < at.size(); ++i) {
            const std::string id = "N" + std::to_string(i + 1);
            nlohmann::json node = i < nodeFields.size() ? nodeFields[i] : nlohmann::json::object();
            // An empty pair of braces in the caller's list becomes JSON null, not an object, as
            // for the first node of the halt and wait test.
            if (node.is_null()) node = nlohmann::json::object();
            children.push_back({{"id", id}, {"name", id}, {"position", Point(at[i])},
                                {"components", {{{"type", "Mission.PathNode"}, {"fields", node}}}}});
            // The reference names the child by the id given just above, so the two must be built
            // from the same string. Numbering starts at 1: index 0 is N1.
            controls.push_back("#" + id + ":Mission.PathNode");
        }
        // Replaces any control points the caller put in the fields.
        fields["_controlPoints"] = controls;
        return Walker("Heli", {}, {Component("Mission.FlyPath", fields)}, children);
    }
    static Mission::FlyPath* Path() { return Find<Mission::FlyPath>("Heli"); }
    std::size_t Announced(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& h : heardCustom)
            if (h == name) ++n;
        return n;
    }
    void HearCustom() {
        // The halt and wait test subscribes once per case, so assigning the new connection has to
        // end the old one. With both alive, each name would be recorded twice and the counts of
        // exactly 1 would fail.
        customConnection = EventManager::Instance()->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            // The check for an empty list must come before parameters[0] is read.
            if (ev.eventType == EventType::Custom && !ev.parameters.empty()) heardCustom.push_back(ev.parameters[0]);
        });
    }
    std::vector<std::string> heardCustom;
    Engine::Connection customConnection;
};

TEST_F(ScriptedTest, TheRouteHasItsPointsAndTheTargetMovesAtTheBlendedSpeed) {
    LoadScene({Heli({{0, 10, 0}, {0, 10, 20}}, {{{"_speedMultiplier", 1}}, {{"_speedMultiplier", 2}}}, {{"_moveSpeed", 2}})});
    Mission::FlyPath* path = Path();
    // Two control points give nine route points, both ends included.
    ASSERT_EQ(path->Points().size(), 9u);
    EXPECT_TRUE(Near(path->Points().front(), {0, 10, 0}));
    EXPECT_TRUE(Near(path->Points().back(), {0, 10, 20}));
    EXPECT_TRUE(Near(PositionOf("Heli"), {0, 10, 0}));  // placed at the start on its first frame
    path->Enable();
    Steps(10);
    // Ten steps are 0.2 s. At speed 2 with the first node's multiplier of 1 the target covers 0.4,
    // so the far node's multiplier of 2 has no visible effect this close to the start.
    EXPECT_NEAR(Engine::Vector3::Distance(path->TargetPosition(), path->Points()[0]), 2.0f * 0.2f, 1e-3f);
    EXPECT_EQ(path->CurrentPoint(), 0);
}

// Both cases must hold the target at N2 and then go on to N3. They differ in the release: a bus
// event ends the halt, time alone ends the wait.
TEST_F(ScriptedTest, HaltsWaitsAndArrivalsAtControlPoints) {
    struct Case {
        const char* name;
        nlohmann::json middle;
    };
    const Case cases[] = {
        {"halt", {{"_stop", true}, {"_unstopEvents", {Pattern(EventType::Custom, {"Go"})}}, {"_onArrive", Announce("AtN2")}}},
        {"wait", {{"_waitTime", 3}, {"_onArrive", Announce("AtN2")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names from the case before would otherwise satisfy the first StepUntil at once.
        heardCustom.clear();
        LoadScene({Heli({{0, 10, 0}, {0, 10, 4}, {0, 10, 8}}, {{}, c.middle, {{"_onArrive", Announce("AtN3")}}},
                        {{"_moveSpeed", 4}, {"_count", 3}})});
        HearCustom();
        Mission::FlyPath* path = Path();
        path->Enable();
        ASSERT_TRUE(StepUntil([&] { return Announced("AtN2") == 1; }, 3.0f));
        const Engine::Vector3 held = path->TargetPosition();
        // The target is read on the step that announced the arrival. At speed 4 a step of 0.02 s
        // covers 0.08, so the tolerance of 0.2 leaves room for a step or two.
        EXPECT_TRUE(Near(held, {0, 10, 4}, 0.2f));
        // 2.8 s stays just inside the wait of 3 s, so neither case may have moved yet.
        StepFor(2.8f);
        EXPECT_TRUE(Near(path->TargetPosition(), held));
        if (std::string(c.name) == "halt") {
            // The halt is now held for 7.8 s in all, far beyond the other case's wait, which shows
            // that time doesn't release it.
            StepFor(5.0f);
            EXPECT_TRUE(Near(path->TargetPosition(), held));
            ThrowCustom("Go");
        }
        ASSERT_TRUE(StepUntil([&] { return Announced("AtN3") == 1; }, 3.0f));
        EXPECT_EQ(Announced("AtN2"), 1u);
        EXPECT_FALSE(path->Running());
        // One more second shows that the end is final: the target stays there and the arrival
        // isn't announced again.
        StepFor(1.0f);
        EXPECT_TRUE(Near(path->TargetPosition(), {0, 10, 8}));
        EXPECT_EQ(Announced("AtN3"), 1u);
        // Both cases name their flier Heli, so the old scene must be gone before the next is
        // loaded, or the lookup by name could find the wrong one. The frames let the asynchronous
        // unload finish.
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
}

TEST_F(ScriptedTest, BackwardPlayRunsFromTheEndToTheFirstPointAndAKillChangesTheSpeed) {
    LoadScene({Heli({{0, 10, 0}, {0, 10, 6}, {0, 10, 6}}, {{{"_onArrive", Announce("AtN1")}}},
                    {{"_moveSpeed", 4}, {"_killedMoveSpeed", 9}})});
    HearCustom();
    Mission::FlyPath* path = Path();
    path->Enable();
    path->PlayReverse(true);
    // No step has run since the call, so reversing must itself place the flier at the route's end.
    EXPECT_TRUE(Near(PositionOf("Heli"), {0, 10, 6}));
    // The coincident end points make a route segment of zero length: passed in one step.
    ASSERT_TRUE(StepUntil([&] { return Announced("AtN1") == 1; }, 4.0f));
    EXPECT_FALSE(path->Running());
    StepFor(1.0f);
    EXPECT_TRUE(Near(path->TargetPosition(), {0, 10, 0}));
    // Dividing by the length of the zero-length segment would give NaN, which would then stay in
    // the position.
    EXPECT_TRUE(std::isfinite(path->TargetPosition().z));
    EXPECT_EQ(Announced("AtN1"), 1u);
    // The path has already stopped, yet the kill must still change the speed from 4 to 9.
    Engine::GameObject::Find("Heli")->SendMessage("OnKill", {}, Engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_FLOAT_EQ(path->MoveSpeed(), 9.0f);
}

TEST_F(ScriptedTest, ATimedForceActsInEveryPhysicsStepOfItsClosedWindowAndTheRestComesOnce) {
    // The fixed step is a global engine setting, so it is kept here and put back on the test's
    // last line.
    const float step = Engine::Time::fixedDeltaTime();
    Engine::Time::set_fixedDeltaTime(0.25f);  // record times land exactly on the window's ends
    nlohmann::json force = {{"Force", {0, 0, 1}}, {"Global", true}, {"StartTime", 1}, {"Duration", 0.5}, {"ForceMode", 2}};
    nlohmann::json stopFx = {{"name", "Dust"}};
    source->Set("resources/Tests/Dust.json", nlohmann::json({{"object", stopFx}}).dump());
    LoadScene({Walker("Car", {0, 5, 0}, {Component("Mission.Uncontrolled", {{"_forces", {force}}})}),
               Walker("Wreck", {10, 5, 0}, {Component("Mission.Uncontrolled", {{"_onStopFX", "@Tests/Dust"},
                                                                                {"_onStopAction", Announce("Rest")}})})});
    HearCustom();
    auto* car = Find<Mission::Uncontrolled>("Car");
    auto* body = Find<Engine::Rigidbody>("Car");
    auto* wreck = Find<Engine::Rigidbody>("Wreck");
    // The wreck starts out moving, so it isn't already at rest when it is enabled.
    wreck->set_velocity({0, 0, 3});
    car->Enable();
    Find<Mission::Uncontrolled>("Wreck")->Enable();
    TestSupport::Driver::StepFrames(4, 0.25f);  // record times 0 .. 0.75
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);
    TestSupport::Driver::StepFrames(3, 0.25f);  // 1, 1.25, 1.5: all inside
    // Each step in the window adds 1 to the speed, so 3 proves that both ends count. A window that
    // left out 1.5 would give 2.
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-3f);
    // These steps fall at 1.75 to 2.5, after the window, and must add nothing.
    TestSupport::Driver::StepFrames(4, 0.25f);
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-3f);
    // Eleven steps of 0.25 have run. The last acted at 2.5 and then moved the timer on to 2.75.
    EXPECT_NEAR(car->Forces()[0].Timer, 2.75f, 1e-4f);

    EXPECT_EQ(Announced("Rest"), 0u);
    // Slows the wreck to a crawl and leaves it there for four steps. The count of 1 shows that the
    // rest is reported once, not on each slow step.
    wreck->set_velocity({0, 0, 0.05f});
    TestSupport::Driver::StepFrames(4, 0.25f);
    EXPECT_EQ(Announced("Rest"), 1u);
    EXPECT_NE(Engine::GameObject::Find("Wreck")->transform()->Find("Dust(Clone)"), nullptr);
    EXPECT_TRUE(Find<Mission::Uncontrolled>("Wreck")->Stopped());
    Engine::Time::set_fixedDeltaTime(step);
}

// A car already moving when it goes out of control touches the ground too slowly: no effect, no action;
// its first fast contact places the effect once and runs the action once, and its own parts never count.
TEST_F(ScriptedTest, OnlyAFastEnoughContactWithAnotherObjectShowsTheCollisionEffectAndActsOnce) {
    source->Set("resources/Tests/Sparks.json", nlohmann::json({{"object", {{"name", "Sparks"}}}}).dump());
    nlohmann::json box = {{"type", "Engine.BoxCollider"}};
    nlohmann::json ownPart = {{"name", "Bumper"}, {"position", {0, 0, 0.2}}, {"components", {box}}};
    LoadScene({Walker("Car", {0, 5, 0},
                      {box, Component("Mission.Uncontrolled", {{"_onCollisionFXPath", "Tests/Sparks"},
                                                               {"_minSpeedToExplode", 5},
                                                               {"_onCollisionAction", Announce("Crash")}})},
                      {ownPart}),
               {{"name", "Ground"}, {"position", {0, 5, 2}}, {"components", {box}}},
               {{"name", "Wall"}, {"position", {0, 5, 12}}, {"components", {box}}}});
    HearCustom();
    auto* car = Find<Mission::Uncontrolled>("Car");
    auto* body = Find<Engine::Rigidbody>("Car");
    // Looks at the car's direct children only, so the effect must be attached to the car itself to
    // be counted.
    auto sparks = [] {
        int n = 0;
        for (Engine::Transform* child : Engine::GameObject::Find("Car")->transform()->children())
            if (child->gameObject()->name() == "Sparks(Clone)") ++n;
        return n;
    };
    car->Enable();
    body->set_velocity({0, 0, 2});  // too slow when it meets the ground ahead
    // Sixty steps are 1.2 s, which at speed 2 is a way of 2.4. The ground's centre is only 2
    // ahead, so the contact falls within these steps.
    Steps(60);
    EXPECT_EQ(sparks(), 0);
    EXPECT_EQ(Announced("Crash"), 0u);

    // Clears the road to the wall; otherwise the fast run would hit the ground first.
    Engine::GameObject::Find("Ground")->SetActive(false);
    Steps(10);
    // 20 is well above the minimum of 5. The wall is reached about halfway through the 60 steps,
    // and the rest would show a second effect or action.
    body->set_velocity({0, 0, 20});
    Steps(60);
    EXPECT_EQ(sparks(), 1);
    EXPECT_EQ(Announced("Crash"), 1u);
}

TEST_F(ScriptedTest, RecentFailuresSlowThePathAndDelayTheAttackerOnlyInTheFirstRegions) {
    LevelData* level = LevelController::Data();
    ASSERT_NE(level, nullptr);
    level->SetNumberOfRecentFails(2);
    App::SetDynamicDiffcultyEnabled(true);
    // The first weapon that meets the level's requirements.
    WeaponDatas::WeaponData* weapon = nullptr;
    // The test on weapon keeps the first match, although the loop runs on through the remaining
    // weapons.
    for (WeaponDatas::WeaponData* candidate : App::User()->AllWeapons())
        if (!weapon && !level->HasRecommendedWeaponParams(candidate->UpgradeParams())) weapon = candidate;
    ASSERT_NE(weapon, nullptr);
    WeaponDatas::WeaponData* selected = App::User()->SelectedWeapon();
    weapon->SetAmount(1);
    level->SetIsCompleted(true);  // a weapon is chosen only after a first level
    App::User()->SetSelectedWeapon(weapon);
    RegionData* region = level->Region();
    ASSERT_NE(region, nullptr);
    ASSERT_EQ(region->Number(), 0);
    auto numbered = region->NumberProvider;

    struct Case {
        int number;
        float speed, triggerTime, delay;
    };
    // Two failures at a factor of 0.85 give 0.85 * 0.85 = 0.7225. In region 0 the speed drops from
    // 2 to 1.445, the trigger time stretches from 5 to about 6.92, and the delay grows by a flat 5
    // s from 0.5 to 5.5. Region 1 keeps the authored values.
    for (const Case c : {Case{0, 2.0f * 0.7225f, 5.0f / 0.7225f, 0.5f + 5.0f}, Case{1, 2.0f, 5.0f, 0.5f}}) {
        SCOPED_TRACE(c.number);
        // The case is captured by value because the provider stays in the region after this pass
        // of the loop has ended.
        region->NumberProvider = [c](const RegionData&) { return c.number; };
        nlohmann::json heli = Heli({{0, 10, 0}, {0, 10, 20}}, {}, {{"_moveSpeed", 2}});
        // Path and attacker sit on the same object, so the one slowing component added next must
        // reach both.
        heli["components"].push_back(Component("Person.Killer", {{"_killActions", {Action(nlohmann::json::array(), {{"_triggerTime", 5}})}}}));
        heli["components"].push_back(Component("Mission.DecelerateOnRetry", {{"_factor", 0.85}}));
        LoadScene({heli});
        ASSERT_NE(Path(), nullptr);
        ASSERT_NE(Find<Person::Killer>("Heli"), nullptr);
        // The path is never enabled here: the slowing must already be done when LoadScene returns.
        EXPECT_NEAR(Path()->MoveSpeed(), c.speed, 1e-4f);
        EXPECT_NEAR(Find<Person::Killer>("Heli")->KillActions()[0].TriggerTime(), c.triggerTime, 1e-3f);
        EXPECT_NEAR(Find<Person::Killer>("Heli")->KillPlayerDelay(), c.delay, 1e-4f);
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
    // The region, the selected weapon, the level's record and the difficulty switch live outside
    // the scene, so unloading doesn't reset them.
    region->NumberProvider = numbered;
    App::User()->SetSelectedWeapon(selected);
    level->SetIsCompleted(false);
    App::SetDynamicDiffcultyEnabled(false);
    level->SetNumberOfRecentFails(0);
}

}  // namespace
