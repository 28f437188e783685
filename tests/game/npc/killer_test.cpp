// Armed persons: the player kill (sight, turn, fire, the death 0.5 s after the first sight), its
// cancellation by the killer's death or switch-off, the wall on the line of sight, the time triggers,
// the hit man's person kill and the scripted killers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.hpp"
#include "game/npc/attack/killer_of_person.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "liveops/tournament/tournament_target_reward.hpp"
#include "tests/game/npc/attack_fixture.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using AttackTests::AttackTest;
using EventType = EventManager::EventType;

// Guard and player differ only in x and height. The level direction to the player is therefore -x,
// exactly 90 degrees from the guard's initial +z.
constexpr Engine::Vector3 kGuardAt{10.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 kPlayerAt{0.0f, 1.65f, 0.0f};  // level with the guard's head

bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-3f) {
    return Engine::Vector3::Distance(a, b) < tolerance;
}

// The tests load armed persons, raise bus events and step frames. They then compare what the
// recorders kept: messages sent to persons, calls on the guns and events on the bus, each with its
// time.
class KillerTest : public AttackTest {
protected:
    // A guard at kGuardAt (facing +z, a right angle away from the player) whose one action shoots the
    // player on Custom ["Alarm"]; the player at kPlayerAt.
    void LoadAlarmedGuard(nlohmann::json killerFields = nlohmann::json::object(),
                          std::vector<nlohmann::json> more = {}) {
        nlohmann::json fields = {{"_killActions", {Action({ShootPlayerTarget()},
                                                          {{"_triggerEvents", {Pattern(EventType::Custom, {"Alarm"})}}})}}};
        // The update replaces whole top-level keys, so a caller passing its own _killActions
        // replaces the alarm action instead of adding to it.
        fields.update(killerFields);
        more.insert(more.begin(), Guard("Guard", kGuardAt, fields));
        LoadScene(more);
        PlacePlayer(kPlayerAt);
    }
    static float AngleToPlayer() {
        Engine::Transform* guard = Engine::GameObject::Find("Guard")->transform();
        Engine::Vector3 d = kPlayerAt - guard->position();
        // Only the heading counts. With the height kept, the direction (-10, 1.65, 0) would tilt
        // up by about 9.4 degrees, and a guard turned level toward the player would never reach an
        // angle near 0.
        d.y = 0.0f;
        return Engine::Quaternion::Angle(guard->rotation(), Engine::Quaternion::LookRotation(d));
    }
};

TEST_F(KillerTest, AnAlarmedGuardSeesTurnsFiresAndKillsThePlayerHalfASecondAfterTheFirstSight) {
    LoadAlarmedGuard();
    auto* hud = LevelController::Instance()->HUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->Blood(), nullptr);
    // The blood is hidden first, so finding it active after the alarm shows that the alarm
    // switched it on.
    hud->Blood()->SetActive(false);

    const float alarm = Engine::Time::time();
    ThrowCustom("Alarm");
    // No frame has been stepped yet: the sight test, the message and the blood all happen inside
    // the event call.
    EXPECT_EQ(Recorder(Find<Person::Person>("Guard"))->Messages(), std::vector<std::string>{"ShootPlayer"});
    EXPECT_TRUE(hud->Blood()->activeSelf());

    Steps(1);
    Engine::Animator* animator = AnimatorOf("Guard");
    EXPECT_TRUE(animator->GetBool("Aim"));
    EXPECT_FLOAT_EQ(animator->GetFloat("AimAngle"), 0.0f);
    // One frame of 0.02 s at look speed 10 moves a fifth of the way from 90 degrees.
    EXPECT_NEAR(AngleToPlayer(), 72.0f, 0.5f);

    AttackTests::RecordingWeapon* gun = GunOf("Guard");
    // If each frame keeps four fifths of the angle, 90 degrees falls below 2 after 18 frames, or
    // 0.36 s. That leaves time to fire before the death at 0.5 s.
    ASSERT_TRUE(StepUntil([&] { return !gun->Of("KeepShooting").empty(); }, 1.0f));
    EXPECT_LT(AngleToPlayer(), 2.0f);
    const auto keep = gun->Of("KeepShooting").front();
    EXPECT_TRUE(Near(keep.target, kPlayerAt));
    // The value handed to the gun is the time left until the kill: fire that starts 0.36 s after
    // the alarm would carry 0.14 s. The tolerance is one frame of 0.02 s and a little more.
    EXPECT_NEAR(keep.value, 0.5f - (keep.time - alarm), 0.021f);
    EXPECT_GT(keep.value, 0.0f);

    // Even if firing began at once, this runs past the half second, so the kill and its single
    // HitShot are both recorded by now.
    StepFor(0.6f);
    const auto killed = Heards(EventType::Killed);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_NEAR(killed[0].time - alarm, 0.5f, 0.021f);
    EXPECT_EQ(killed[0].sender, BodyHitObject("Guard"));
    EXPECT_EQ(gun->Of("HitShot").size(), 1u);
}

TEST_F(KillerTest, NoKillWhenTheKillerIsKilledFrozenOrSwitchedOffWhileAiming) {
    struct Case {
        const char* name;
        void (*stop)(Person::Killer&);
    };
    // Each way of stopping is a lambda without captures, which lets it be stored as a plain
    // function pointer.
    const Case cases[] = {
        {"killed", [](Person::Killer& k) { k.GetComponent<Person::Person>()->Kill(); }},
        {"frozen", [](Person::Killer& k) { k.GetComponent<Person::Person>()->Freeze(false); }},
        {"disabled", [](Person::Killer& k) { k.Disable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadAlarmedGuard();
        ThrowCustom("Alarm");
        // At 0.3 s the guard has seen the player but the death at 0.5 s is still pending. The full
        // second after the stop would expose a kill that was not cancelled.
        StepFor(0.3f);
        c.stop(*KillerOf("Guard"));
        StepFor(1.0f);
        EXPECT_TRUE(Heards(EventType::Killed).empty());
        EXPECT_TRUE(GunOf("Guard")->Of("HitShot").empty());
        // Unloading is asynchronous. The two frames let it finish before the next case loads
        // another "Guard" under the same name.
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
}

TEST_F(KillerTest, AWallOnTheSightIsTestedEveryHalfSecondAndTheKillFollowsTheFirstClearTest) {
    // The wall stands halfway along the 10 m line between guard and player, at the player's
    // height.
    LoadAlarmedGuard({{"_visibilityMask", 1}}, {Wall("Wall", {5.0f, 1.65f, 0.0f}, {0.2f, 4.0f, 4.0f})});
    const float alarm = Engine::Time::time();
    ThrowCustom("Alarm");
    // By 1.1 s three sight tests have failed, and the next is due at 1.5 s. Removing the wall now
    // must therefore bring the sight at that test, not at once.
    StepFor(1.1f);
    EXPECT_TRUE(Recorder(Find<Person::Person>("Guard"))->Messages().empty());
    Engine::GameObject::Find("Wall")->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return !Recorder(Find<Person::Person>("Guard"))->Messages().empty(); }, 1.0f));
    // Tests at 0, 0.5, 1.0 found the wall; the one at 1.5 (each wait ending on a frame) finds it gone.
    const float seen = Recorder(Find<Person::Person>("Guard"))->heard[0].time;
    // Three waits can each end up to a frame late, about 0.06 s together, so the tolerance is
    // wider than for a single wait.
    EXPECT_NEAR(seen - alarm, 1.5f, 0.08f);
    StepFor(0.7f);
    const auto killed = Heards(EventType::Killed);
    ASSERT_EQ(killed.size(), 1u);
    // The half second runs from the first sight and not from the alarm, which puts the death about
    // 2 s after the alarm.
    EXPECT_NEAR(killed[0].time - seen, 0.5f, 0.021f);
}

TEST_F(KillerTest, TimeTriggersCountOnlyEnabledFramesAfterMissionStartAndASwitchedOffKillerStopsHearingTheBus) {
    // Forward fire (no person, 20 m ahead) shows the fire as a KeepShooting request.
    auto ahead = [](float triggerTime) {
        return nlohmann::json{{"_killActions", {Action({{{"_maxDistance", 20}}},
                                                       {{"_triggerTime", triggerTime},
                                                        {"_triggerEvents", {Pattern(EventType::Custom, {"Alarm"})}}})}}};
    };
    {
        SCOPED_TRACE("trigger time 5");
        LoadScene({Guard("Guard", kGuardAt, ahead(5.0f))});
        const float start = Engine::Time::time();
        ThrowMissionStart();
        ASSERT_TRUE(StepUntil([&] { return !GunOf("Guard")->Of("KeepShooting").empty(); }, 6.0f));
        // The count begins at MissionStart and the fire may come on the frame after it is reached,
        // hence the tolerance of just over one frame.
        EXPECT_NEAR(GunOf("Guard")->Of("KeepShooting")[0].time - start, 5.0f, 0.03f);
        EXPECT_TRUE(Near(GunOf("Guard")->Of("KeepShooting")[0].target, kGuardAt + Engine::Vector3{0, 0, 20}));
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
    {
        SCOPED_TRACE("disabled frames do not count");
        LoadScene({Guard("Guard", kGuardAt, ahead(5.0f))});
        const float start = Engine::Time::time();
        ThrowMissionStart();
        StepFor(2.0f);
        KillerOf("Guard")->Disable();
        StepFor(3.0f);
        KillerOf("Guard")->Enable();
        ASSERT_TRUE(StepUntil([&] { return !GunOf("Guard")->Of("KeepShooting").empty(); }, 4.0f));
        // Two seconds are counted, three pass while switched off, and the remaining three follow:
        // 2 + 3 + 3 = 8 s after the start.
        EXPECT_NEAR(GunOf("Guard")->Of("KeepShooting")[0].time - start, 8.0f, 0.05f);
        // Once switched off, the killer no longer hears the bus.
        GunOf("Guard")->calls.clear();
        // The action has already fired once. Clearing _once rules out a spent action as the reason
        // for the silence, leaving only the lost bus connection.
        KillerOf("Guard")->KillActions()[0]._once = false;
        ThrowCustom("Alarm");
        EXPECT_TRUE(GunOf("Guard")->Of("KeepShooting").empty());
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
    {
        SCOPED_TRACE("trigger time 0 and a killer off at MissionStart");
        // A trigger time of 0 means no timed fire at all. The second killer is off when the
        // mission starts, so its count never begins, even after it is enabled again.
        LoadScene({Guard("Zero", kGuardAt, ahead(0.0f)), Guard("Off", kGuardAt + Engine::Vector3{0, 0, 5}, ahead(5.0f))});
        KillerOf("Off")->Disable();
        ThrowMissionStart();
        StepFor(1.0f);
        KillerOf("Off")->Enable();
        // Together with the second before, this makes 10 s, twice the trigger time of "Off", so a
        // count that had begun would show.
        StepFor(9.0f);
        EXPECT_TRUE(GunOf("Zero")->Of("KeepShooting").empty());
        EXPECT_TRUE(GunOf("Off")->Of("KeepShooting").empty());
        // The bus still fires the action of the killer that was never switched off.
        ThrowCustom("Alarm");
        EXPECT_EQ(GunOf("Zero")->Of("KeepShooting").size(), 1u);
    }
}

TEST_F(KillerTest, AHitManKillsHisTargetAtOnceWithTheFeedbackOnTheHitCollider) {
    const Engine::Vector3 offset{0.1f, 0.2f, 0.0f};
    nlohmann::json target = {{"_targetPerson", "#Victim:Person.Person"}, {"_shotType", 0},
                             {"_shotHitOffset", Point(offset)}, {"_highlightKiller", true}};
    nlohmann::json fields = {{"_weaponHight", 1.5},
                             {"_killActions", {Action({target}, {{"_triggerEvents", {Pattern(EventType::Custom, {"Hit"})}},
                                                                 {"_shotDuration", 0.3}})}}};
    LoadScene({Guard("HitMan", kGuardAt, fields), Victim("Victim", {10.0f, 0.0f, 12.0f})});
    Person::Person* victim = Find<Person::Person>("Victim");
    PersonTests::RecordingFeedBack feedback;
    victim->InjectFeedback(&feedback);
    // Aim is set by hand so that finding it false later shows the shot cleared it.
    AnimatorOf("HitMan")->SetBool("Aim", true);

    ThrowCustom("Hit");
    // The victim is dead as soon as the event call returns; unlike the player kill, there is no
    // turn and no half-second wait.
    EXPECT_FALSE(victim->IsAlive());
    ASSERT_EQ(feedback.kills.size(), 1u);
    Engine::Transform* body = victim->BodyHitCollider()->transform();
    // The offset is local to the body hit collider, so the transform's position, rotation and
    // scale all enter into the expected point.
    const Engine::Vector3 point = body->TransformPoint(offset);
    const Engine::Vector3 origin = kGuardAt + Engine::Vector3{0, 1.5f, 0};
    EXPECT_TRUE(Near(feedback.kills[0].point, point));
    // The direction is a unit vector from the weapon height, 1.5 m above the killer's position, to
    // the hit point.
    EXPECT_TRUE(Near(feedback.kills[0].direction, (point - origin).normalized()));
    EXPECT_EQ(feedback.kills[0].node, body);
    EXPECT_TRUE(AnimatorOf("HitMan")->GetBool("Shoot"));
    EXPECT_FALSE(AnimatorOf("HitMan")->GetBool("Aim"));
    const auto once = GunOf("HitMan")->Of("ShootOnce");
    ASSERT_EQ(once.size(), 1u);
    // The gun is aimed at the victim's own position, while the feedback uses the offset point on
    // the collider; the two differ on purpose here.
    EXPECT_TRUE(Near(once[0].target, victim->transform()->position()));
    EXPECT_FLOAT_EQ(once[0].value, 0.3f);
    const auto highlight = Heards(EventType::HighlightKiller);
    ASSERT_EQ(highlight.size(), 1u);
    EXPECT_EQ(highlight[0].sender, BodyHitObject("HitMan"));
    // The victim was given a pointer to a local object, so it has to be taken out before that
    // object goes out of scope.
    victim->UninjectFeedback(&feedback);
}

TEST_F(KillerTest, ADisabledHitManRaisesNoHighlightAndActionsFireByIndexOnlyWithinTheList) {
    nlohmann::json target = {{"_targetPerson", "#Victim:Person.Person"}, {"_highlightKiller", true}};
    LoadScene({Guard("HitMan", kGuardAt, {{"_killActions", {Action({target})}}}), Victim("Victim", {10, 0, 12})});
    Person::Killer* killer = KillerOf("HitMan");
    // The list holds one action, so index 1 is just past its end. The call must do nothing and
    // leave the victim alive.
    killer->DoKillActions(1);
    EXPECT_TRUE(Find<Person::Person>("Victim")->IsAlive());
    killer->Disable();
    // A direct call still kills when the killer is disabled; only the highlight event is held
    // back.
    killer->DoKillAction();
    EXPECT_FALSE(Find<Person::Person>("Victim")->IsAlive());
    EXPECT_TRUE(Heards(EventType::HighlightKiller).empty());
}

TEST_F(KillerTest, TheKillerOfPersonGivesTheFeedbackAtTheCentreOfTheBodyHitColliderBounds) {
    LoadScene({Walker("Assassin", kGuardAt, {Component("Person.KillerOfPerson")}), Victim("Victim", {10, 0, 12})});
    Person::Person* victim = Find<Person::Person>("Victim");
    PersonTests::RecordingFeedBack feedback;
    victim->InjectFeedback(&feedback);
    Find<Person::KillerOfPerson>("Assassin")->KillTarget(victim->gameObject());
    EXPECT_FALSE(victim->IsAlive());
    ASSERT_EQ(feedback.kills.size(), 1u);
    EXPECT_TRUE(Near(feedback.kills[0].point, victim->BodyHitCollider()->bounds().center));
    // The direction is the plain difference of the two positions, (10, 0, 12) - (10, 0, 0), and
    // keeps its length of 12. The hit man's, by contrast, is normalized.
    EXPECT_TRUE(Near(feedback.kills[0].direction, Engine::Vector3{0, 0, 12}));
    EXPECT_EQ(feedback.kills[0].node, victim->BodyHitCollider()->transform());
    victim->UninjectFeedback(&feedback);
}

TEST_F(KillerTest, ARandomKillerWaitsForPlayThenKillsWithinItsStartDelayMarkingTournamentTargets) {
    nlohmann::json range = {{"Min", 10}, {"Max", 20}};
    LoadScene({Walker("Random", kGuardAt,
                      {Component("Person.KillerOfPerson"),
                       Component("Person.KillRandomTarget", {{"_startDelay", range}, {"_interval", range}})}),
               Victim("Victim", {10, 0, 12}, {Component("TournamentTargetReward")}),
               Wall("Crate", {0, 0, 30}, {1, 1, 1})});
    LevelController* controller = LevelController::Instance();
    controller->RegisterTarget(Engine::GameObject::Find("Crate"));  // no person: never drawn
    controller->RegisterTarget(Engine::GameObject::Find("Victim"));
    // This is longer than the greatest start delay of 20 s, so a delay counted from the load would
    // already have killed the victim.
    StepFor(25.0f);
    EXPECT_TRUE(Find<Person::Person>("Victim")->IsAlive());

    const float play = Engine::Time::time();
    Briefing()->OnStartMission();
    ASSERT_TRUE(StepUntil([&] { return !Find<Person::Person>("Victim")->IsAlive(); }, 21.0f));
    const float after = Engine::Time::time() - play;
    // The bounds are the delay range of 10 to 20 s, widened by about a frame because the death is
    // noticed only between steps.
    EXPECT_GE(after, 9.98f);
    EXPECT_LE(after, 20.03f);
    EXPECT_TRUE(Find<TournamentTargetReward>("Victim")->PointsIgnored());
}

}  // namespace
