// The targets' dynamic difficulty on described missions: after failed attempts, with the switch on and a
// weapon that meets the level's requirements, in the first regions, a target's walk, waits and flight
// slow down and its attacker's kill actions come later; missions whose code holds "Brief" are left alone.
#include <gtest/gtest.h>

#include <cmath>

#include "game/npc/attack/killer.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/scripted/fly_path.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/npc/person_fixture.hpp"

namespace {

class DifficultyTest : public PersonTests::PersonTest {
protected:
    // The first level gets `missionCode`; it becomes the current level with `fails` failures, the
    // switch on and a selected weapon that meets its requirements.
    void Prepare(const std::string& missionCode, int fails) {
        nlohmann::json level = {{"type", "NormalLevelData"},
                                {"fields", {{"_uniqueId", "city_1"},
                                            {"_missionInfo", {{"_sceneName", "TestMission"},
                                                              {"_missionCode", missionCode},
                                                              {"_weaponRequirements", {{"_damage", 200}}}}}}}};
        source->Set("resources/Tests/PersonLevel1.json", level.dump());
        SelectLevel();
        LevelData* current = App::User()->Regions().At(0)->NormalLevels()->At(0);
        current->SetNumberOfFails(fails);
        App::SetDynamicDiffcultyEnabled(true);
        for (WeaponDatas::WeaponData* candidate : App::User()->AllWeapons())
            if (!weapon && !current->HasRecommendedWeaponParams(candidate->UpgradeParams())) weapon = candidate;
        ASSERT_NE(weapon, nullptr);
        weapon->SetAmount(1);
        current->SetIsCompleted(true);  // a weapon is chosen only after a first level
        App::User()->SetSelectedWeapon(weapon);
    }
    void TearDown() override {
        App::SetDynamicDiffcultyEnabled(false);
        PersonTest::TearDown();
    }

    // A walker with a path (speed 2, waits 1 and 3), an attacker (trigger time 5, delay 2) and its
    // awareness; a flier (speed 2) with its awareness.
    void LoadTargets() {
        nlohmann::json walker = {
            {"id", "Walker"}, {"name", "Walker"},
            {"components",
             {{{"type", "Engine.Rigidbody"}, {"fields", {{"useGravity", false}}}},
              {{"type", "Person.FollowPath"},
               {"fields", {{"_moveSpeed", 2}, {"_wayPoints", {{{"Point", {0, 0, 0}}, {"WaitTime", 1}}, {{"Point", {0, 0, 10}}, {"WaitTime", 3}}}}}}},
              {{"type", "Person.Killer"}, {"fields", {{"_killActions", {{{"_triggerTime", 5}, {"_triggerDelay", 2}}}}}}},
              {{"type", "Person.PersonTarget"}}}}};
        nlohmann::json flier = {
            {"id", "Heli"}, {"name", "Heli"},
            {"components",
             {{{"type", "Engine.Rigidbody"}, {"fields", {{"useGravity", false}}}},
              {{"type", "Mission.FlyPath"}, {"fields", {{"_moveSpeed", 2}, {"_controlPoints", {"#N1:Mission.PathNode", "#N2:Mission.PathNode"}}}}},
              {{"type", "Person.PersonTarget"}}}},
            {"children", {{{"id", "N1"}, {"name", "N1"}, {"position", {0, 10, 0}}, {"components", {{{"type", "Mission.PathNode"}}}}},
                          {{"id", "N2"}, {"name", "N2"}, {"position", {0, 10, 20}}, {"components", {{{"type", "Mission.PathNode"}}}}}}}};
        LoadPersons({walker, flier});
    }

    // Checks every lever against the factor f.
    static void ExpectSlowedBy(float f) {
        Person::FollowPath* path = Engine::GameObject::Find("Walker")->GetComponent<Person::FollowPath>();
        EXPECT_NEAR(path->MoveSpeed(), 2.0f * f, 1e-4f);
        EXPECT_NEAR(path->Waypoints()[0].WaitTime, 1.0f * f, 1e-4f);
        EXPECT_NEAR(path->Waypoints()[1].WaitTime, 3.0f * f, 1e-4f);
        EXPECT_NEAR(Engine::GameObject::Find("Heli")->GetComponent<Mission::FlyPath>()->MoveSpeed(), 2.0f * f, 1e-4f);
        Person::Killer* killer = Engine::GameObject::Find("Walker")->GetComponent<Person::Killer>();
        EXPECT_NEAR(killer->KillActions()[0].TriggerTime(), 5.0f / f, 1e-3f);
        EXPECT_NEAR(killer->KillActions()[0].TriggerDelay(), 2.0f / f, 1e-3f);
        EXPECT_NEAR(killer->KillPlayerDelay(), 0.5f, 1e-5f) << "the targets leave the kill delay alone";
    }

    WeaponDatas::WeaponData* weapon = nullptr;
};

TEST_F(DifficultyTest, ThreeFailuresInTheFirstRegionSlowTheTargetsByTheFactorCubed) {
    Prepare("M_CITY_1", 3);
    LevelData* level = LevelController::Data();
    ASSERT_NE(level, nullptr);
    RegionData* region = level->Region();
    auto numbered = region->NumberProvider;
    struct Case {
        const char* name;
        int region, fails;
        bool enabled;
        float factor;
    };
    const Case cases[] = {
        {"region 0, three failures", 0, 3, true, 0.614125f},
        {"region 3 counts too", 3, 3, true, 0.614125f},
        {"failures counted up to five", 0, 9, true, std::pow(0.85f, 5.0f)},
        {"region 1", 1, 3, true, 1.0f},
        {"the switch off", 0, 3, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        region->NumberProvider = [c](const RegionData&) { return c.region; };
        level->SetNumberOfFails(c.fails);
        App::SetDynamicDiffcultyEnabled(c.enabled);
        LoadTargets();
        ExpectSlowedBy(c.factor);
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
    region->NumberProvider = numbered;
}

TEST_F(DifficultyTest, AMissionWhoseCodeHoldsBriefIsLeftAlone) {
    Prepare("M_CITY_Brief_1", 3);
    LoadTargets();
    ExpectSlowedBy(1.0f);
}

TEST_F(DifficultyTest, WithoutAQualifyingWeaponNothingChanges) {
    Prepare("M_CITY_1", 3);
    App::User()->SetSelectedWeapon(nullptr);
    LoadTargets();
    ExpectSlowedBy(1.0f);
}

}  // namespace
