// The player's shot end to end on described missions: order of a shot's steps, fire input, the ray
// test's hit list, damage, delayed feedback and reloads.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/scene_motion.hpp"
#include "game/npc/body/person.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace ShooterTests {
namespace {

using Driver = TestSupport::Driver;
using Events = std::vector<std::string>;

// The target falls to the first shot (100 damage against 50 health), so the line of fire is empty
// for the second one, which ends in ShotMiss. Starting from a clip of 5, the two shots report Ammo
// 4 and Ammo 3.
TEST_F(ShooterTest, AShotDealsDamageThenRaisesItsEventsInOrderAndStartsTheCoolDown) {
    ASSERT_NE(Play({LinePerson("Target", 10)}), nullptr);
    Person::Person* target = Find("Target");
    const auto& hits = FireZoomed();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Person.get(), target);
    EXPECT_TRUE(hits[0].Killed) << "damage is dealt before the events: rating 200 gives 100 against health 50";
    EXPECT_EQ(events, (Events{"ShotHit", "Shot", "Ammo 4"}));
    EXPECT_EQ(shooter->CurrentAmmo(), 4);
    EXPECT_EQ(camera->shootAnimations, 1) << "zoomed shots play the recoil clip";
    // A rate of 0.8 shots a second gives 1 / 0.8 = 1.25 s between shots.
    EXPECT_FLOAT_EQ(shooter->CoolDownTime(), 1.0f / 0.8f);
    EXPECT_EQ(shooter->WeaponAnimation()->GetCurrentAnimatorStateInfo(0).name, "WeaponIdle");

    events.clear();
    shooter->ShootUp();
    // The release comes in the same frame as the shot, with the whole 1.25 s still to run. It adds
    // no event, so the list needs no second clearing before the shot below.
    EXPECT_TRUE(events.empty()) << "a second release inside the cool-down does nothing";
    // 1.3 s is just past the 1.25 s cool-down.
    Driver::StepSeconds(1.3f);
    shooter->ShootUp();
    EXPECT_EQ(events, (Events{"ShotMiss", "Shot", "Ammo 3"})) << "after the cool-down the next shot goes";
}

// Two conditions are kept apart here: at zoom 1 without hip shots neither press nor release does
// anything, while at zoom 2 the press is still silent and the release alone fires.
TEST_F(ShooterTest, ASingleShotWeaponFiresOnReleaseOnlyWhenZoomed) {
    ASSERT_NE(Play({}), nullptr);
    // The first half depends on this weapon setting. With hip shots allowed, silence at zoom 1
    // would no longer be the expected result.
    ASSERT_FALSE(shooter->InstalledWeaponData()->AllowedHipShot());
    shooter->ShootDown();
    shooter->ShootUp();
    EXPECT_TRUE(events.empty()) << "at zoom 1 without hip shots";
    Zoom(2.0f);
    shooter->ShootDown();
    EXPECT_TRUE(events.empty()) << "pressing fires nothing";
    shooter->ShootUp();
    EXPECT_EQ(events, (Events{"ShotMiss", "Shot", "Ammo 4"}));
}

// StepSeconds counts real time, so the two steps bracket the 1.25 s cool-down at 1.2 s and 1.3 s.
// At a scale of 0.2 those are 0.24 s and 0.26 s of game time, far too little to end it if the
// cool-down followed the scaled clock.
TEST_F(ShooterTest, WithIgnoreTimeScaleTheCoolDownRunsOnRealTime) {
    ASSERT_NE(Play({}), nullptr);
    FireZoomed();
    camera->SetIgnoreTimeScale(true);
    Engine::Time::set_timeScale(0.2f);
    Driver::StepSeconds(1.2f);
    EXPECT_GT(shooter->CoolDownTime(), 0.0f);
    Driver::StepSeconds(0.1f);
    EXPECT_LE(shooter->CoolDownTime(), 0.0f) << "1.25 s of real time ended it although only 0.26 s of game time passed";
    // The time scale is global engine state and is put back for whatever runs next. The checks
    // above are EXPECTs, so a failed one still reaches this line.
    Engine::Time::set_timeScale(1.0f);
}

// A miss still fills the hit list with one entry, which has no type and no collider, so code that
// reads entry 0 after a shot finds a point even when nothing was struck.
TEST_F(ShooterTest, NothingHitGivesOneMissEntryAtTheShotsReach) {
    ASSERT_NE(Play({}), nullptr);
    const auto& hits = FireZoomed();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].HitType, HitType::None);
    EXPECT_FALSE(hits[0].Collider);
    // Distances are measured from the ray the shot really used, including any offset, and not from
    // the camera's position.
    const Engine::Ray& ray = shooter->OffsetRay();
    EXPECT_NEAR(Engine::Vector3::Distance(hits[0].Point, ray.origin), Player::Weapon::TestDistance, 0.01f);
    ASSERT_EQ(missPoints.size(), 1u);
    EXPECT_NEAR(Engine::Vector3::Distance(missPoints[0], ray.origin), 6000.0f, 0.01f) << "ShotMiss carries that point";
    EXPECT_EQ(shooter->CurrentAmmo(), 4) << "a miss still costs a round";
}

// One table of lines of fire: what stands on the line, nearest first, and the hit list it gives.
struct Line {
    const char* name;
    // In order of distance. The number given to each helper is how far along the line the object
    // stands.
    std::vector<nlohmann::json> objects;
    std::vector<std::string> entries;  // the hit object's name per entry; "" for none
    // Whether the first event is ShotMiss. It does not mean an empty list: a bare wall is a miss
    // and still has its own entry.
    bool miss;
    // The type of entry 0 only; later entries are not checked for type.
    HitType firstType;
};

// The rule behind the rows is that live persons are recorded and passed, a destroyed hittable is
// passed without an entry, and an intact hittable or plain surface is recorded and ends the list.
// In the second row the ray records Near at 5, Far at 10 and Wall at 15, so Hidden at 20 never
// appears. Only the intact hittable differs from the wall in its event: it counts as ShotHit.
std::vector<Line> Lines() {
    return {
        {"a wall first is a miss", {ShooterTest::Wall("Wall", 5), ShooterTest::LinePerson("Behind", 10)}, {"Wall"}, true, HitType::Concrete},
        {"two persons in line, a wall behind ends the list",
         {ShooterTest::LinePerson("Near", 5), ShooterTest::LinePerson("Far", 10), ShooterTest::Wall("Wall", 15),
          ShooterTest::LinePerson("Hidden", 20)},
         {"Near", "Far", "Wall"}, false, HitType::Flesh},
        {"a destroyed hittable is passed",
         {ShooterTest::HitableWall("Broken", 5, {{"_hitPointMultiplier", 0}}), ShooterTest::LinePerson("Target", 10)},
         {"Target"}, false, HitType::Flesh},
        {"an intact hittable stops the shot", {ShooterTest::HitableWall("Crate", 5), ShooterTest::LinePerson("Target", 10)},
         {"Crate"}, false, HitType::Concrete},
    };
}

class ShooterLineTest : public ShooterTest, public ::testing::WithParamInterface<Line> {};

// Each row is checked in three ways: the names in order, the type of the first entry with the
// first event, and the death of every person listed. The last one shows that damage reaches the
// persons further back and not only the nearest.
TEST_P(ShooterLineTest, TheRayPassesLivePersonsAndEndsAtTheFirstIntactHittableOrSurface) {
    const Line& line = GetParam();
    SCOPED_TRACE(line.name);
    ASSERT_NE(Play(line.objects), nullptr);
    const auto hits = FireZoomed();
    std::vector<std::string> names;
    for (const auto& hit : hits) {
        // The person comes first because the collider struck may belong to a part of the body with
        // its own object name. An entry with neither gives an empty name.
        Engine::GameObject* object = hit.Person ? hit.Person->gameObject() : hit.Collider ? hit.Collider->gameObject() : nullptr;
        names.push_back(object ? object->name() : "");
    }
    EXPECT_EQ(names, line.entries);
    // Entry 0 is read next, so an empty list has to end the test here.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].HitType, line.firstType);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), line.miss ? "ShotMiss" : "ShotHit");
    for (const auto& hit : hits) {
        if (hit.Person) {
            EXPECT_TRUE(hit.Killed) << hit.Person->gameObject()->name() << " is damaged too";
        }
    }
}

// GoogleTest builds the rows while registering tests, before a fixture is set up, so they may hold
// only JSON descriptions and never pointers to scene objects.
INSTANTIATE_TEST_SUITE_P(Lines, ShooterLineTest, ::testing::ValuesIn(Lines()));

// Two colliders of the same person lie on the line, and entries are kept per person, not per
// collider. Two entries here would mean that one bullet could damage the same person twice.
TEST_F(ShooterTest, HeadAndBodyOfOnePersonOnTheLineGiveOneEntry) {
    // The shipped test person keeps its main capsule, which lies on the line before the body box.
    ASSERT_NE(Play({PersonObject("Target", {}, true)}), nullptr);
    // This puts the person 10 units ahead on the line of fire, the same spot the wind test uses to
    // bring its target under the reticle.
    Engine::GameObject::Find("Target")->transform()->set_position(Engine::Vector3(0, -1.1f, 10));
    const auto hits = FireZoomed();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Person.get(), Find("Target"));
}

// The health is set as the maximum before the shot, and healthLeft is the current health after it.
// The expected values assume that the person starts at the full new maximum.
struct DamageCase {
    const char* name;
    bool head;
    bool hitKill;
    double health;
    double healthLeft;
};
class ShooterDamageTest : public ShooterTest, public ::testing::WithParamInterface<DamageCase> {};

// The health values are chosen above the plain damage so that the amount can be read from what
// remains; with the usual 50 a body hit and a head hit would both leave nothing.
TEST_P(ShooterDamageTest, DamageByBodyPartAndLevelRule) {
    const DamageCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ASSERT_NE(Play({LinePerson("Target", 10, c.head)}), nullptr);
    Person::Person* target = Find("Target");
    target->SetMaxHealth(c.health);
    controller->HitKillEnabled = c.hitKill;
    FireZoomed();
    EXPECT_NEAR(target->CurrentHealth(), c.healthLeft, 1e-6);
}

// The body row gives 150 - 100 = 50. The head multiplies the damage by 2^0.5, about 141.42, which
// leaves about 108.58 of 250. With HitKillEnabled 5000 health takes 5001 damage, and the expected
// 0 shows that health does not go below zero.
INSTANTIATE_TEST_SUITE_P(Cases, ShooterDamageTest,
                         ::testing::Values(DamageCase{"a body hit deals the rating's output, 100", false, false, 150, 50},
                                           DamageCase{"the head by its tag adds the headshot bonus", true, false, 250,
                                                      250 - 100 * std::exp2(0.5)},
                                           DamageCase{"HitKillEnabled deals health + 1", false, true, 5000, 0}));

// head chooses the part struck and target adds the component that marks a mission target;
// headshots is the number of HeadshotScored events expected.
struct HeadshotCase {
    const char* name;
    bool head;
    bool target;
    int headshots;
};
class ShooterHeadshotTest : public ShooterTest, public ::testing::WithParamInterface<HeadshotCase> {};

// The shot kills in all three rows, since 100 damage exceeds the usual 50 health. A count of 0
// therefore comes from the part struck or from the missing target component, not from a survivor.
TEST_P(ShooterHeadshotTest, OnlyATargetKilledThroughTheHeadCountsAHeadshot) {
    const HeadshotCase& c = GetParam();
    SCOPED_TRACE(c.name);
    nlohmann::json extra = nlohmann::json::array();
    if (c.target) extra.push_back({{"type", "Person.PersonTarget"}});
    ASSERT_NE(Play({LinePerson("Target", 10, c.head, "Person.Person", extra)}), nullptr);
    int headshots = 0;
    Engine::Connection watch = controller->HeadshotScored.Subscribe([&] { ++headshots; });
    FireZoomed();
    EXPECT_EQ(headshots, c.headshots);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShooterHeadshotTest,
                         ::testing::Values(HeadshotCase{"target, head", true, true, 1}, HeadshotCase{"target, body", false, true, 0},
                                           HeadshotCase{"bystander, head", true, false, 0}));

// Shattering kills without going through damage: health keeps its value while the person is no
// longer alive. Killed in the hit entry stays false, so it cannot be read as "this person is now
// dead".
TEST_F(ShooterTest, AFrozenPersonIsShatteredNotDamaged) {
    ASSERT_NE(Play({LinePerson("Target", 10)}), nullptr);
    Person::Person* target = Find("Target");
    target->Freeze(false);
    ASSERT_TRUE(target->IsFrozen());
    // Read after the freeze, so that only the effect of the shot is compared.
    const double health = target->CurrentHealth();
    const auto hits = FireZoomed();
    EXPECT_EQ(target->CurrentHealth(), health);
    EXPECT_FALSE(target->IsAlive()) << "shattered";
    ASSERT_FALSE(hits.empty());
    EXPECT_FALSE(hits[0].Killed);
}

// The counterpart of the spread curve test at the end: there the last key sets the upper limit,
// here there is no key and a shot must not build up anything.
TEST_F(ShooterTest, AWeaponWithoutASpreadCurveKeepsItsSpreadAtZero) {
    ASSERT_NE(Play({}), nullptr);
    ASSERT_EQ(shooter->InstalledWeaponData()->SpreadCurve().length(), 0);
    FireZoomed();
    // No frame passes between the shot and this check, so recovery cannot hide a spread that was
    // added.
    EXPECT_EQ(shooter->Weapon()->SpreadAmount(), 0.0f);
    // The miss point lies 6000 units out, where even a tiny angle of spread would move x well
    // beyond the tolerance.
    EXPECT_NEAR(shooter->LastHits()[0].Point.x, 0.0f, 1e-4f) << "no spread offset";
}

// type is the component the person is built with, and noise tells whether its death is announced
// on the bus.
struct FeedbackCase {
    const char* type;
    bool noise;
};
class ShooterFeedbackTest : public ShooterTest, public ::testing::WithParamInterface<FeedbackCase> {};

// The delay is distance times _killDelay: 100 units * 0.01 = 1 s. The checks at 0.9 s and 1.2 s
// lie on either side of it. For the wanted person both counts must still be zero after the delay
// has passed.
TEST_P(ShooterFeedbackTest, TheFeedbackComesAfterTheKillDelayByDistanceAndStaysQuietForAWantedPerson) {
    const FeedbackCase& c = GetParam();
    SCOPED_TRACE(c.type);
    ASSERT_NE(Play({LinePerson("Target", 100, false, c.type)}, {{"_killDelay", 0.01}}), nullptr);
    RecordBus();
    FireZoomed();
    busEvents.clear();  // the person's own noise at the moment of damage
    // Counts the recorded bus events of one type; it reads the live list, so each call sees what
    // was thrown up to then.
    auto thrown = [&](EventManager::EventType type) {
        return std::count_if(busEvents.begin(), busEvents.end(), [type](const auto& e) { return e.eventType == type; });
    };
    Driver::StepSeconds(0.9f);
    EXPECT_EQ(thrown(EventManager::EventType::Fired), 0) << "1 s of game time for 100 units";
    Driver::StepSeconds(0.3f);
    EXPECT_EQ(thrown(EventManager::EventType::ShotNoise), c.noise ? 1 : 0);
    EXPECT_EQ(thrown(EventManager::EventType::Fired), c.noise ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Persons, ShooterFeedbackTest,
                         ::testing::Values(FeedbackCase{"Person.Person", true}, FeedbackCase{"Wanted.WantedPerson", false}));

// The order is fixed: the press empties the clip at once, a wait of between 0.6 s and 0.8 s
// follows, then StartReloading, and at the end EndReloading before the new ammo count. The whole
// wait passes inside the 1.25 s cool-down of the shot, which does not hold the reload back.
TEST_F(ShooterTest, AReloadDropsTheRoundsAtOnceAndRefillsAfterTheWaitAndTheReloadTime) {
    ASSERT_NE(Play({}), nullptr);
    shooter->OnHUDReloadPressed();
    EXPECT_TRUE(events.empty()) << "ignored at a full clip";
    FireZoomed();
    events.clear();
    shooter->OnHUDReloadPressed();
    // The 4 rounds left are lost, not carried over to the new clip.
    EXPECT_EQ(events, (Events{"Ammo 0"}));
    Driver::StepSeconds(0.6f);
    EXPECT_EQ(events, (Events{"Ammo 0"}));
    Driver::StepSeconds(0.2f);
    EXPECT_EQ(events, (Events{"Ammo 0", "StartReloading"}));
    EXPECT_TRUE(shooter->IsReloading());
    // A press during the reload is ignored. If it restarted anything, the list below would hold a
    // second Ammo 0 or StartReloading.
    shooter->OnHUDReloadPressed();
    Driver::StepSeconds(2.6f);
    EXPECT_EQ(events, (Events{"Ammo 0", "StartReloading", "EndReloading", "Ammo 5"}));
    EXPECT_FALSE(shooter->IsReloading());
}

// No reload press is made; the fifth shot alone sets the reload off. The 1.3 s after each shot
// lets the cool-down end, and after the last one it also covers the wait before StartReloading,
// while the clip still reads 0.
TEST_F(ShooterTest, EmptyingTheClipInSnipingStartsAReload) {
    ASSERT_NE(Play({}), nullptr);
    for (int i = 0; i < 5; ++i) {
        FireZoomed();
        Driver::StepSeconds(1.3f);
    }
    EXPECT_EQ(shooter->CurrentAmmo(), 0);
    EXPECT_TRUE(std::find(events.begin(), events.end(), "StartReloading") != events.end());
    Driver::StepSeconds(3.0f);
    EXPECT_EQ(shooter->CurrentAmmo(), 5);
}

// The answer is kept for the frame. Deactivating the person changes nothing until a frame has been
// stepped, so callers within one frame agree with each other but may hold a result that is already
// out of date.
TEST_F(ShooterTest, TheAimProbeFindsALivePersonOncePerFrame) {
    ASSERT_NE(Play({LinePerson("Target", 10)}), nullptr);
    auto first = shooter->CheckHitTarget();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Person.get(), Find("Target"));
    Find("Target")->gameObject()->SetActive(false);
    EXPECT_TRUE(shooter->CheckHitTarget().has_value()) << "the second call of the frame answers the same";
    Driver::StepFrames(1);
    EXPECT_FALSE(shooter->CheckHitTarget().has_value()) << "the next frame computes anew";
}

}  // namespace
}  // namespace ShooterTests

namespace ShooterTests {
namespace {

// The wind climbs from its starting 2 in steps of 1, turns at 5 and comes back to 2. It stays at 2
// for the first 30 frames because the person stands 5 units to the side, so the swing depends on
// the probe and not on time alone.
TEST_F(ShooterTest, TheWindSwingsStepByStepOnceTheAimProbeFoundATarget) {
    nlohmann::json aside = LinePerson("Target", 10);
    aside["position"][0] = 5;
    ASSERT_NE(Play({aside}, nlohmann::json::object(), {{"_wind", 2}, {"_windChange", true}, {"_windChangeValue", 5}}), nullptr);
    Zoom(2.0f);  // the wind swings only while the reticle shows
    Driver::StepFrames(30);
    EXPECT_EQ(controller->Wind(), 2.0f) << "nothing under the reticle yet";
    Find("Target")->transform()->set_position(Engine::Vector3(0, -1.1f, 10));
    std::vector<float> winds;
    // The frame limit turns a wind that never moves into a failed comparison instead of an endless
    // loop.
    for (int frame = 0; frame < 900 && winds.size() < 6; ++frame) {
        const float before = controller->Wind();
        Driver::StepFrames(1);
        // Only changes are recorded, so the test fixes the order and size of the steps but not the
        // time between them.
        if (controller->Wind() != before) winds.push_back(controller->Wind());
    }
    EXPECT_EQ(winds, (std::vector<float>{3, 4, 5, 4, 3, 2}));
}

}  // namespace
}  // namespace ShooterTests

namespace ShooterTests {
namespace {

// The shell appears only after a frame has been stepped. The checks at 1.4 s and 1.6 s enclose its
// life of one and a half seconds.
TEST_F(ShooterTest, AShellComesFromThePoolOfTwentyAndReturnsAfterOneAndAHalfSeconds) {
    ASSERT_NE(Play({}), nullptr);
    FireZoomed();
    Driver::StepFrames(1);
    Engine::GameObject* pool = Engine::GameObject::Find("__ShellPool");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(shooter->ShellPool()->gameObject(), pool);
    Engine::GameObject* shell = Engine::GameObject::Find("WeaponShell(Clone)");
    ASSERT_NE(shell, nullptr) << "ejected after the shot sound";
    Driver::StepSeconds(1.4f);
    EXPECT_TRUE(shell->activeSelf());
    Driver::StepSeconds(0.2f);
    EXPECT_FALSE(shell && shell->activeInHierarchy()) << "back in the pool";
}

// A pooled body is used again, so speed left over from one ejection would be added to the next.
// The velocity is set by hand to a value of length 5, which makes the zero at the end a result of
// the return and not of a shell that had already stopped.
TEST_F(ShooterTest, AShellReturnedToThePoolIsAtRest) {
    ASSERT_NE(Play({}), nullptr);
    FireZoomed();
    Driver::StepFrames(1);
    Engine::GameObject* shell = Engine::GameObject::Find("WeaponShell(Clone)");
    ASSERT_NE(shell, nullptr);
    ASSERT_NE(shell->GetComponent<Shell>(), nullptr) << "the shipped shell is a pooled shell";
    auto* body = shell->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->set_velocity({3, 4, 0});
    Driver::StepSeconds(1.6f);
    ASSERT_FALSE(shell->activeInHierarchy());
    EXPECT_EQ(body->velocity(), Engine::Vector3::zero());
}

// StartReloading still comes once although the kill camera has begun, but the refill never
// follows. Anything that waits for EndReloading or for IsReloading to clear would wait in vain in
// this state.
TEST_F(ShooterTest, AClipEmptiedJustBeforeTheKillCameraStopsItsReloadAfterStartReloading) {
    ASSERT_NE(Play({}), nullptr);
    for (int i = 0; i < 5; ++i) {
        FireZoomed();
        // No time passes after the fifth shot. Another 1.3 s would outlast the wait before the
        // reload, and it would begin before the state changes.
        if (i < 4) Driver::StepSeconds(1.3f);
    }
    controller->SetState(LevelController::LevelState::KillCam);
    // Longer than a complete reload, which is over within 3.4 s of its start in the reload test.
    Driver::StepSeconds(4.0f);
    EXPECT_EQ(shooter->CurrentAmmo(), 0) << "the clip stays empty";
    EXPECT_TRUE(shooter->IsReloading()) << "the flag stays set";
    EXPECT_EQ(std::count(events.begin(), events.end(), "StartReloading"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "EndReloading"), 0);
}

}  // namespace
}  // namespace ShooterTests

namespace ShooterTests {
namespace {

// SpreadAmount is a position on the curve's time axis, so the last key's time is its upper limit.
// Three increases of 0.4 give 0.4, 0.8 and then 1.0 instead of 1.2. Recovery at 0.6 a second
// brings it to 0.4 and then to 0 instead of -0.2.
TEST_F(ShooterTest, SpreadBuildsUpToTheSpreadCurvesLastKeyAndRecoversWhileTheTriggerIsFree) {
    nlohmann::json rifle = nlohmann::json::parse(*Engine::Content::Read("resources/Items/WeaponHunter.json"));
    rifle["fields"]["_spreadCurve"] = {{"keys", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 1}}}}};
    rifle["fields"]["_spreadSensivity"] = 0.4;
    rifle["fields"]["_spreadRecoverSpeed"] = 0.6;
    // The changed copy must be in place before Play loads the weapon. Starting from the shipped
    // file keeps its other fields as they are.
    source->Set("resources/Items/WeaponHunter.json", rifle.dump());
    ASSERT_NE(Play({}), nullptr);
    Player::Weapon* weapon = shooter->Weapon();
    weapon->IncreaseSpread();
    EXPECT_FLOAT_EQ(weapon->SpreadAmount(), 0.4f);
    // Both calls run without a frame between them, so nothing recovers before the limit is
    // checked.
    weapon->IncreaseSpread();
    weapon->IncreaseSpread();
    EXPECT_FLOAT_EQ(weapon->SpreadAmount(), 1.0f) << "stopped at the last key's time";
    Driver::StepSeconds(1.0f);
    // The tolerance leaves room for recovery that advances in whole frames.
    EXPECT_NEAR(weapon->SpreadAmount(), 0.4f, 0.02f) << "0.6 a second";
    Driver::StepSeconds(1.0f);
    EXPECT_EQ(weapon->SpreadAmount(), 0.0f) << "not below 0";
}

}  // namespace
}  // namespace ShooterTests
