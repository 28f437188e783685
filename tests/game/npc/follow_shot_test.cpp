// Running to missed shots: the run to a point near the miss that stops the path follower, the stop and
// the look-around at the end, a second miss that redirects the run, a miss while inactive, and the wait.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/movement/follow_shot.hpp"
#include "game/player/character_shooter.hpp"
#include "tests/game/npc/movement_fixture.hpp"

// Each test drives one walker, "Chaser", that carries a path follower and the shot follower on the
// same rigid body, with an animator on a child object. A miss comes in through HandleShotHit or
// the shooter's ShotMiss event. The test then steps frames of 0.02 s and reads Running, Target and
// the LookAround bool.
class FollowShotTest : public MovementTests::MovementTest {
protected:
    // The given fields go to the shot follower alone. The result is null if the object or the
    // component was not created.
    Person::FollowShot* LoadChaser(nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json model = {{{"name", "Model"},
                                 {"components",
                                  {{{"type", "Engine.Animator"},
                                    {"fields",
                                     {{"table",
                                       {{"parameters", {{{"name", "LookAround"}, {"type", "bool"}}}},
                                        {"defaultState", "Idle"},
                                        {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}}}}}}}}}};
        // The path leads along -z, away from the first test's miss at (6, 0, 6), so arriving there
        // cannot be the path follower's doing.
        nlohmann::json path = {{"_wayPoints", {{{"Point", {0, 0, 0}}}, {{"Point", {0, 0, -10}}}}}};
        Load({Walker("Chaser", {0, 0, 0}, {Component("Person.FollowPath", path), Component("Person.FollowShot", fields)},
                     model)});
        return Find<Person::FollowShot>("Chaser");
    }
    // The animator sits on the child "Model", hence the search through the children. The scene
    // must be loaded first, as the lookup result is used unchecked.
    static bool LookingAround() {
        return Engine::GameObject::Find("Chaser")->GetComponentInChildren<Engine::Animator>()->GetBool("LookAround");
    }
};

TEST_F(FollowShotTest, AMissedShotStopsThePathFollowerAndRunsNearTheMissWhereItStopsAndLooksAround) {
    Person::FollowShot* chaser = LoadChaser();
    auto* path = Find<Person::FollowPath>("Chaser");
    // The path has no trigger events, so it is started by hand. It must be walking before the
    // miss, or the later check that it stopped would prove nothing.
    path->Enable();
    StepFor(0.5f);
    ASSERT_TRUE(path->Walking());

    const Engine::Vector3 miss(6, 0, 6);
    chaser->HandleShotHit(miss);
    EXPECT_FALSE(path->Walking()) << "the run takes the body from the path follower";
    EXPECT_TRUE(chaser->Running());
    // The target is a point within 1.5 m of the miss, not the miss itself; the extra 1e-4 absorbs
    // float rounding.
    EXPECT_LE(Engine::Vector3::Distance(chaser->Target(), miss), 1.5f + 1e-4f);
    EXPECT_FLOAT_EQ(chaser->Target().y, 0.0f);
    EXPECT_GE(chaser->CurrentRunSpeed(), 3.0f);
    EXPECT_LE(chaser->CurrentRunSpeed(), 5.0f);
    EXPECT_FALSE(LookingAround());

    ASSERT_TRUE(StepUntil([&] { return !chaser->Running(); }, 10.0f));
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Chaser"), chaser->Target()), 0.5f);
    EXPECT_TRUE(LookingAround());
    // A further second shows that the body stays at rest rather than coasting on after the run
    // ends.
    StepFor(1.0f);
    EXPECT_LT(Engine::GameObject::Find("Chaser")->GetComponent<Engine::Rigidbody>()->velocity().magnitude(), 0.01f)
        << "it stands where the shot landed";
}

TEST_F(FollowShotTest, ASecondMissRedirectsTheRunAMissWhileInactiveIsIgnoredAndHitsDoNotSlowIt) {
    Person::FollowShot* chaser = LoadChaser();
    // The hit and its end arrive while the chaser is idle. The multiplier must remain at 1, so
    // hits have no effect on a later run.
    for (const char* message : {"DamageHit", "DamageHitEnded"})
        chaser->gameObject()->SendMessage(message, {}, Engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_FLOAT_EQ(chaser->CurrentInjuryMultiplier(), 1.0f) << "a run to a miss knows no injury factor";
    chaser->HandleShotHit({8, 0, 0});
    // At 5 m/s at most it covers 2.5 m of the 8 m here, so the second miss meets a run still in
    // progress.
    StepFor(0.5f);
    const Engine::Vector3 second(-6, 0, -6);
    chaser->HandleShotHit(second);
    EXPECT_LE(Engine::Vector3::Distance(chaser->Target(), second), 1.5f + 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !chaser->Running(); }, 10.0f));
    // The bound adds the 1.5 m between target and miss to the 0.5 m allowed for stopping short of
    // the target.
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Chaser"), second), 2.0f);

    const Engine::Vector3 before = PositionOf("Chaser");
    chaser->gameObject()->SetActive(false);
    // The call reaches an inactive object and must be dropped, not kept for later: after
    // reactivation a full second passes without a run.
    chaser->HandleShotHit({8, 0, 8});
    chaser->gameObject()->SetActive(true);
    StepFor(1.0f);
    EXPECT_FALSE(chaser->Running());
    EXPECT_LE(Engine::Vector3::Distance(chaser->Target(), second), 1.5f + 1e-4f) << "the target is the earlier one";
    EXPECT_LT(Engine::Vector3::Distance(PositionOf("Chaser"), before), 0.05f);
}

TEST_F(FollowShotTest, WithAWaitItLooksAroundAndHoldsStillBeforeTheRun) {
    Person::FollowShot* chaser = LoadChaser({{"_waitTime", 1.0}});
    Engine::Rigidbody* body = chaser->GetComponent<Engine::Rigidbody>();
    // The starting velocity gives the wait something to stop; a body at rest would pass the check
    // below anyway.
    body->set_velocity({2, 0, 0});
    chaser->HandleShotHit({6, 0, 0});
    EXPECT_TRUE(chaser->Delaying());
    EXPECT_TRUE(LookingAround());
    Steps(1);
    EXPECT_EQ(body->velocity().x, 0.0f) << "the horizontal motion stops at once";
    // With the single step above this makes 0.82 s, still inside the wait of 1 s; the next 0.4 s
    // brings it to 1.22 s, past its end.
    StepFor(0.8f);
    EXPECT_FALSE(chaser->Running());
    StepFor(0.4f);
    EXPECT_TRUE(chaser->Running());
    EXPECT_TRUE(LookingAround()) << "only a person body's look-around is switched off when the run starts";
}

TEST_F(FollowShotTest, ItHearsTheShootersMissedShotsUntilSwitchedOffAndNotAgainWhenSwitchedBackOn) {
    Person::FollowShot* chaser = LoadChaser();
    Player::CharacterShooter* shooter = LevelController::Instance()->Player();
    ASSERT_NE(shooter, nullptr);
    // No handler is called directly, so a run can start only if the chaser subscribed to the
    // shooter's event by itself.
    shooter->ShotMiss.Invoke({5, 0, -5});
    EXPECT_TRUE(chaser->Running());
    EXPECT_LE(Engine::Vector3::Distance(chaser->Target(), {5, 0, -5}), 1.5f + 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !chaser->Running(); }, 10.0f));

    chaser->set_enabled(false);
    chaser->set_enabled(true);
    // This miss lies about 14 m from the first, so a target still within 1.5 m of the first proves
    // that it was not heard.
    shooter->ShotMiss.Invoke({-5, 0, 5});
    EXPECT_FALSE(chaser->Running());
    EXPECT_LE(Engine::Vector3::Distance(chaser->Target(), {5, 0, -5}), 1.5f + 1e-4f);
}
