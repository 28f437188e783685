// NPC weapons: bursts of pooled projectiles with reload pauses the animator plays at a matching speed,
// single shots, overlapping requests, a zero shot rate; the projectile's probe, wall hit, near miss,
// tracer and pool round trip; the marksman's laser sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/effects.hpp"
#include "engine/resources/resources.hpp"
#include "engine/render/renderer.hpp"
#include "framework/pool/simple_engine_object_pool.hpp"
#include "game/mission/bullet_hiter.hpp"
#include "game/npc/weapons/bullet.hpp"
#include "game/npc/weapons/kestrova_laser.hpp"
#include "tests/game/npc/attack_fixture.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using EventType = EventManager::EventType;

// Notes the game time of each activation of the projectile it sits on.
class ShotClock final : public Engine::Behaviour {
public:
    // Runs on each activation, so a pooled copy that flies a second time adds a second entry: the
    // length of the list is the number of shots, however few copies were made.
    void OnEnable() override { times.push_back(Engine::Time::time()); }
    // Static, so it outlives a scene and a test; the fixture clears it before each test, and the
    // shot rate cases clear it again between rounds.
    static inline std::vector<float> times;
};

// A surface that records its hits instead of taking the app's surface asset.
class RecordingHiter final : public BulletHiter {
public:
    void Awake() override {}
    void OnHit(Engine::Vector3 forward, Engine::Vector3 hitPosition) override {
        hits.push_back({forward, hitPosition, Engine::Time::time()});
    }
    struct Hit {
        Engine::Vector3 forward, point;
        float time;
    };
    std::vector<Hit> hits;
};

// The default of 0.001 absorbs float rounding. A caller loosens it for a physics hit point and
// tightens it to tell a nearly finished sweep from a finished one.
bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 1e-3f) {
    return Engine::Vector3::Distance(a, b) < tolerance;
}

constexpr Engine::Vector3 kShooterAt{20.0f, 0.0f, 0.0f};

class WeaponTest : public AttackTests::AttackTest {
protected:
    // The base fixture is set up before Projectile writes to its resource source. Both test types
    // are registered under the strings the JSON uses, which has to happen before a scene or
    // template naming them is loaded.
    void SetUp() override {
        AttackTest::SetUp();
        Engine::RegisterType<ShotClock>("Tests.ShotClock");
        Engine::RegisterType<RecordingHiter>("Tests.RecordingHiter");
        ShotClock::times.clear();
        Projectile(300.0f, 1.0f);
    }

    // The projectile template "Tests/Projectile": speed, life, the probe against Default, a hidden tracer.
    void Projectile(float speed, float life, float trailDelay = 0.1f) {
        nlohmann::json object = {
            {"name", "Projectile"},
            {"components",
             {{{"type", "Bullet"}, {"fields", {{"_speed", speed}, {"_liftTime", life}, {"_ignoreLayer", 1}, {"_trailDelay", trailDelay}}}},
              {{"type", "Engine.TrailRenderer"}, {"enabled", false}},
              {{"type", "Tests.ShotClock"}}}}};
        // The resource name Tests/Projectile maps to this path. A test that wants another speed or
        // life calls Projectile again before loading its scene, as the near miss test does with
        // 50.
        source->Set("resources/Tests/Projectile.json", nlohmann::json({{"object", object}}).dump());
    }

    // A shooter whose animator has a 2-s "Reload" state entered on "ReloadBullet", stretched by a
    // reload behaviour; its gun child carries the weapon with a muzzle and a flash.
    static nlohmann::json Shooter(nlohmann::json weaponFields, nlohmann::json gunComponents = nlohmann::json::array(),
                                  nlohmann::json gunChildren = nlohmann::json::array()) {
        // Reload is left only at exit time 1, at the end of its 2 s. For a pause of 1 s the state
        // must therefore play at speed 2, which the burst test measures.
        nlohmann::json table = {
            {"parameters", {{{"name", "ReloadDuration"}, {"type", "float"}}, {{"name", "ReloadBullet"}, {"type", "trigger"}}}},
            {"defaultState", "Idle"},
            {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}, {{"name", "Reload"}, {"length", 2}}}},
            {"transitions", {{{"from", "Idle"}, {"to", "Reload"}, {"conditions", {{{"parameter", "ReloadBullet"}, {"mode", "if"}}}}},
                             {{"from", "Reload"}, {"to", "Idle"}, {"exitTime", 1}}}}};
        // Equal Min and Max leave nothing to chance: at a rate of 10, shots come 1 / 10 = 0.1 s
        // apart. A # value refers to an id in the scene, an @ value to a resource.
        nlohmann::json fields = {{"_muzzle", "#Muzzle"}, {"_projectile", "@Tests/Projectile"}, {"_shootFX", "#Flash"},
                                 {"_shootRate", {{"Min", 10}, {"Max", 10}}}};
        // Replaces whole top-level entries, so a test that passes _shootRate must give both Min
        // and Max. The update throws on null, so tests without changes pass an empty object.
        fields.update(weaponFields);
        nlohmann::json components = {{{"type", "Person.Weapon"}, {"fields", fields}}};
        for (const auto& c : gunComponents) components.push_back(c);
        nlohmann::json muzzle = {{"id", "Muzzle"}, {"name", "Muzzle"}, {"position", {0, 0, 0.5}}};
        nlohmann::json flash = {{"id", "Flash"}, {"name", "Flash"}};
        nlohmann::json gun = {{"id", "Gun"}, {"name", "Gun"}, {"position", {0, 1.5, 0}}, {"components", components},
                              {"children", nlohmann::json::array({muzzle, flash})}};
        for (const auto& child : gunChildren) gun["children"].push_back(child);
        return {{"id", "Shooter"},
                {"name", "Shooter"},
                {"position", Point(kShooterAt)},
                {"components", {{{"type", "Engine.Animator"}, {"fields", {{"table", table}}}},
                                {{"type", "PersonRifleReloadBehaviour"}, {"fields", {{"_state", "Reload"}}}}}},
                {"children", nlohmann::json::array({gun})}};
    }
    static Person::Weapon* Gun() { return Find<Person::Weapon>("Gun"); }
    // Goes through the gun's transform, which returns the child even while it is inactive, as the
    // flash is before the first shot.
    static bool FlashShown() { return Engine::GameObject::Find("Gun")->transform()->Find("Flash")->gameObject()->activeSelf(); }
    static SimpleEngineObjectPool* Pool() { return LevelController::Instance()->BulletPool(); }
    static Engine::GameObject* Template() { return Engine::Resources::LoadTemplate("Tests/Projectile"); }
};

TEST_F(WeaponTest, ContinuousFireRunsBurstsSeparatedByReloadPausesThatTheAnimatorStretches) {
    // With 3 shots 0.1 s apart and a pause of 1 s, fire falls at about 0.02, 0.12 and 0.22 s, then
    // at 1.22, 1.32 and 1.42 s. The steps below land between these times.
    LoadScene({Shooter({{"_burstSize", {{"Min", 3}, {"Max", 3}}}, {"_burstInterval", {{"Min", 1}, {"Max", 1}}}})});
    Engine::Animator* animator = Find<Engine::Animator>("Shooter");
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(Gun(), nullptr);
    EXPECT_FALSE(FlashShown());
    const float start = Engine::Time::time();
    Gun()->KeepShooting(kShooterAt + Engine::Vector3{0, 0, 60}, 0.5f);
    Steps(1);
    EXPECT_TRUE(FlashShown());
    // Brings the clock to about 0.32 s: the burst is over and the pause has begun, so the flash is
    // off and the animator has received the pause length.
    StepFor(0.3f);
    ASSERT_EQ(ShotClock::times.size(), 3u);
    EXPECT_NEAR(ShotClock::times[1] - ShotClock::times[0], 0.1f, 0.021f);
    EXPECT_NEAR(ShotClock::times[2] - ShotClock::times[1], 0.1f, 0.021f);
    EXPECT_FLOAT_EQ(animator->GetFloat("ReloadDuration"), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Reload"));
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);  // the 2-s state lasts the 1-s pause
    EXPECT_FALSE(FlashShown());

    StepFor(0.6f);
    EXPECT_EQ(ShotClock::times.size(), 3u);
    ASSERT_TRUE(StepUntil([] { return ShotClock::times.size() == 4u; }, 0.5f));
    EXPECT_NEAR(ShotClock::times[3] - ShotClock::times[2], 1.0f, 0.03f);
    EXPECT_TRUE(FlashShown());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo().IsName("Reload"));
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    StepFor(0.25f);
    EXPECT_EQ(ShotClock::times.size(), 6u);

    StepFor(1.5f);
    const std::size_t fired = ShotClock::times.size();
    EXPECT_GT(fired, 6u);
    // The flash is checked without a step in between, so stopping must hide it within the call.
    // The 3 s that follow are longer than a pause plus a burst, so a task still waiting would show
    // up as extra shots.
    Gun()->StopShooting();
    EXPECT_FALSE(FlashShown());
    StepFor(3.0f);
    EXPECT_EQ(ShotClock::times.size(), fired);
    EXPECT_FALSE(Gun()->IsShooting());
    EXPECT_NEAR(ShotClock::times[0] - start, 0.02f, 0.021f);  // a request fires from the next frame
}

TEST_F(WeaponTest, ASingleShotLastsItsDurationAndARequestWhileFiringStartsNoSecondTask) {
    struct Case {
        float rate;
        std::size_t shots;
    };
    // The duration is 0.1 s in each case. At rate 2 the next shot would come after 0.5 s, so there
    // is one; at rate 10 it would fall right on the end and is not fired; at rate 25 shots at 0,
    // 0.04 and 0.08 s fit, which makes 3.
    for (const Case c : {Case{2.0f, 1u}, Case{10.0f, 1u}, Case{25.0f, 3u}}) {
        SCOPED_TRACE(c.rate);
        ShotClock::times.clear();
        LoadScene({Shooter({{"_shootRate", {{"Min", c.rate}, {"Max", c.rate}}}})});
        Gun()->ShootOnce(kShooterAt + Engine::Vector3{0, 0, 60}, 0.1f);
        StepFor(2.0f);
        EXPECT_EQ(ShotClock::times.size(), c.shots);
        EXPECT_FALSE(Gun()->IsShooting());
        // The unload is asynchronous, so two frames pass before the next round loads its scene.
        // Gun() looks up by name, and a gun left from the last round could be found instead of the
        // new one.
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
    // A second continuous request while the first fires keeps one task: shots stay 0.1 s apart.
    ShotClock::times.clear();
    LoadScene({Shooter(nlohmann::json::object())});
    Gun()->KeepShooting(kShooterAt + Engine::Vector3{0, 0, 60}, 0.5f);
    StepFor(0.15f);
    // Arrives at 0.15 s, between two shots. A second task would fire about 0.05 s away from the
    // first one's shots, outside the tolerance of the loop below; only the target may change.
    Gun()->KeepShooting(kShooterAt + Engine::Vector3{5, 0, 60}, 0.5f);
    StepFor(0.5f);
    for (std::size_t i = 1; i < ShotClock::times.size(); ++i)
        EXPECT_NEAR(ShotClock::times[i] - ShotClock::times[i - 1], 0.1f, 0.021f);
    EXPECT_TRUE(Near(Gun()->Target(), kShooterAt + Engine::Vector3{5, 0, 60}));
    // Switched off, the weapon's task ends, and a later request starts a new one.
    Person::Weapon* gun = Gun();
    EXPECT_TRUE(gun->IsShooting());
    gun->gameObject()->SetActive(false);
    EXPECT_FALSE(gun->IsShooting());
    gun->gameObject()->SetActive(true);
    const std::size_t fired = ShotClock::times.size();
    gun->ShootOnce(kShooterAt + Engine::Vector3{0, 0, 60}, 0.1f);
    Steps(2);
    EXPECT_EQ(ShotClock::times.size(), fired + 1);
}

TEST_F(WeaponTest, AShotRateOfZeroIsReportedOnceAndTheBurstFollowsFrameByFrame) {
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "Weapon Gun has a shot rate of 0 or less");
    LoadScene({Shooter({{"_shootRate", {{"Min", 0}, {"Max", 0}}}, {"_burstSize", {{"Min", 4}, {"Max", 4}}},
                        {"_burstInterval", {{"Min", 1}, {"Max", 1}}}})});
    Gun()->KeepShooting(kShooterAt + Engine::Vector3{0, 0, 60}, 0.5f);
    // A zero rate gives no usable interval, so the burst fires one shot on each frame: 4 frames, 4
    // shots.
    Steps(4);
    EXPECT_EQ(ShotClock::times.size(), 4u);
    // Passes the 1 s pause, so a second burst begins under the same zero rate. The error count
    // must still be 1: the report is not repeated for each burst.
    StepFor(1.2f);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
    Gun()->StopShooting();
}

TEST_F(WeaponTest, AProjectileEndsAtItsProbesHitByTimeAloneAndGoesBackToThePoolToFlyAgain) {
    // There is no shooter here; the test takes projectiles from the pool itself. The wall is 0.2
    // thick around z = 30, so its near face is at 29.9.
    LoadScene({Wall("Wall", {0, 1, 30}, {4, 4, 0.2f}, {Component("Tests.RecordingHiter")})});
    auto* wall = Find<RecordingHiter>("Wall");
    // The second round flies the copy the first one gave back, so state left over from the first
    // flight would show here.
    for (int flight = 0; flight < 2; ++flight) {
        SCOPED_TRACE(flight);
        wall->transform()->set_position({0, 1, 30});
        wall->hits.clear();
        const float start = Engine::Time::time();
        auto* copy = dynamic_cast<Engine::GameObject*>(Pool()->Instantiate(Template(), {0, 1, 0}, Engine::Quaternion::identity()));
        ASSERT_NE(copy, nullptr);
        Steps(1);
        // The one probe has been cast: a wall moved away now changes nothing.
        wall->transform()->set_position({0, 1, 80});
        ASSERT_TRUE(StepUntil([&] { return !wall->hits.empty(); }, 0.5f));
        // 29.9 units at 300 a second take about 0.1 s, plus one frame. The hit is reported when
        // the projectile would arrive, not when the probe found the wall.
        EXPECT_NEAR(wall->hits[0].time - start, 0.1f + 0.02f, 0.021f);
        EXPECT_TRUE(Near(wall->hits[0].forward, {0, 0, 1}));
        EXPECT_TRUE(Near(wall->hits[0].point, {0, 1, 29.9f}, 0.01f));
        EXPECT_FALSE(copy->activeSelf());
        // Still 1 after the second flight: the queued copy was taken out and returned, while a new
        // copy would have made it 2.
        EXPECT_EQ(Pool()->queuedCount(), 1);
        EXPECT_FALSE(copy->GetComponent<Bullet>()->Destroyed());  // reset by the pool
        StepFor(0.5f);
        EXPECT_EQ(wall->hits.size(), 1u);
    }
    EXPECT_EQ(ShotClock::times.size(), 2u);
}

TEST_F(WeaponTest, AProjectilePassingThePlayerThrowsPlayerHitedOnceAndShowsItsTracerLate) {
    // At 50 units a second the copy, started at z = -10 and 0.5 to the side, passes the origin
    // after 0.2 s and ends its life near z = 40.
    Projectile(50.0f, 1.0f);
    LoadScene({});
    auto* copy = dynamic_cast<Engine::GameObject*>(Pool()->Instantiate(Template(), {0.5f, 0, -10}, Engine::Quaternion::identity()));
    auto* trail = copy->GetComponent<Engine::TrailRenderer>();
    const int clears = trail->clears;
    StepFor(0.06f);
    EXPECT_FALSE(trail->enabled());
    StepFor(0.06f);
    EXPECT_TRUE(trail->enabled());
    EXPECT_EQ(trail->clears, clears + 1);
    // Goes past the 1 s life, so the copy is inactive with its trail switched off; a copy that is
    // used again must start with a hidden tracer.
    StepFor(1.0f);
    EXPECT_EQ(Heards(EventType::PlayerHited).size(), 1u);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(trail->enabled());
}

TEST_F(WeaponTest, AFiredProjectileComesFromThePoolAtTheMuzzleFacingTheTarget) {
    LoadScene({Shooter(nlohmann::json::object())});
    // The 1.5 matches the muzzle height, so the line from muzzle to target runs exactly along +z;
    // a target at foot height, as in the tests above, would tilt it.
    const Engine::Vector3 target = kShooterAt + Engine::Vector3{0, 1.5f, 60};
    Gun()->ShootOnce(target, 0.1f);
    Steps(1);
    ASSERT_EQ(ShotClock::times.size(), 1u);
    Engine::GameObject* shot = Engine::GameObject::Find("Projectile(Clone)");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(shot->transform()->forward(), {0, 0, 1}));
}

TEST_F(WeaponTest, TheLaserSweepsOntoAPointTwoMetresShortOfTheTargetInEightyPercentOfTheKillDelay) {
    nlohmann::json laser = {{"type", "Person.KestrovaLaser"},
                            {"fields", {{"_lineRenderer", "#Gun:Engine.LineRenderer"}, {"_startPosition", "#Muzzle"},
                                        {"_endFlare", "#BeamEnd:Engine.LensFlare"}, {"_ShakeDistance", 3},
                                        {"_uvTexScale", {4, 1}}, {"_uvTexScroll", {2, 0}}}}};
    nlohmann::json end = {{"id", "BeamEnd"}, {"name", "BeamEnd"}, {"components", {{{"type", "Engine.LensFlare"}}}}};
    LoadScene({Shooter({{"_kestrova", true}}, {{{"type", "Engine.LineRenderer"}}, laser}, {end})});
    auto* beam = Find<Person::KestrovaLaser>("Gun");
    auto* line = Find<Engine::LineRenderer>("Gun");
    EXPECT_FALSE(line->enabled());
    const Engine::Vector3 muzzle = Engine::GameObject::Find("Gun")->transform()->Find("Muzzle")->position();
    const Engine::Vector3 target = muzzle + Engine::Vector3{0, 0, 42};
    const Engine::Vector3 aim = muzzle + Engine::Vector3{0, 0, 40};

    Gun()->KeepShooting(target, 1.0f);
    StepFor(0.4f);
    EXPECT_TRUE(line->enabled());
    EXPECT_TRUE(Near(beam->AimPoint(), aim));
    // Now at 0.78 s, just before 80 percent of the 1 s delay. The beam is already close, so the
    // tight 1e-4 tolerance is needed to see that it has not arrived; at 0.82 s it has.
    StepFor(0.38f);
    EXPECT_FALSE(Near(beam->CurrentTarget(), aim, 1e-4f));
    StepFor(0.04f);
    EXPECT_TRUE(Near(beam->CurrentTarget(), aim));
    EXPECT_TRUE(Near(line->GetPosition(1), aim));
    EXPECT_TRUE(Near(line->GetPosition(0), muzzle));
    EXPECT_TRUE(Near(Engine::GameObject::Find("BeamEnd")->transform()->position(), aim));
    // The beam is 40 units long, and 40 divided by the x scale of 4 gives 10.
    EXPECT_NEAR(line->material()->GetTextureScale("_Mask").x, 10.0f, 1e-3f);
    EXPECT_TRUE(ShotClock::times.empty());  // a marksman's continuous fire flies no projectile

    Gun()->KeepShooting(target, 0.0f);  // no delay: on the aim point from the first frame
    Steps(1);
    EXPECT_TRUE(Near(beam->CurrentTarget(), aim));
    Gun()->StopShooting();
    EXPECT_FALSE(line->enabled());
    EXPECT_FALSE(Find<Engine::LensFlare>("BeamEnd")->enabled());
}

}  // namespace

namespace {

TEST_F(WeaponTest, TheShippedGuardAndMarksmanCarryArmedRiflesAndTheProjectileATracerAndNearMissSounds) {
    LoadScene({});
    struct Case {
        const char* path;
        bool laser;
    };
    for (const Case c : {Case{"Persons/Guard", false}, Case{"Persons/Marksman", true}}) {
        SCOPED_TRACE(c.path);
        Engine::GameObject* shipped = Engine::Resources::LoadTemplate(c.path);
        ASSERT_NE(shipped, nullptr);
        Engine::GameObject* object = Engine::Instantiate(shipped, {0, 0, 30}, Engine::Quaternion::identity());
        TestSupport::Driver::StepFrames(2);
        auto* killer = object->GetComponent<Person::Killer>();
        ASSERT_NE(killer, nullptr);
        ASSERT_NE(killer->CurrentWeapon(), nullptr);
        EXPECT_FALSE(killer->KillActions().empty());
        Person::Weapon* weapon = killer->CurrentWeapon();
        EXPECT_NE(weapon->transform()->Find("Muzzle"), nullptr);
        EXPECT_EQ(weapon->GetComponent<Person::KestrovaLaser>() != nullptr, c.laser);
        for (const char* name : {"Aim", "AimAngle", "Shoot", "ReloadDuration", "ReloadBullet"})
            EXPECT_TRUE(killer->KillerAnimator()->HasParameter(name)) << name;
        ShotClock::times.clear();
        // If the queue is empty beforehand, the returned copy makes it 1; otherwise a queued copy
        // goes out and comes back and the size is unchanged. Both cases come to max(queued, 1).
        const std::size_t queued = static_cast<std::size_t>(Pool()->queuedCount());
        weapon->ShootOnce({0, 1.5f, 80}, 0.1f);
        TestSupport::Driver::StepFrames(1);
        Engine::GameObject* shot = Engine::GameObject::Find("Projectile(Clone)");
        ASSERT_NE(shot, nullptr);
        auto* bullet = shot->GetComponent<Bullet>();
        ASSERT_NE(bullet, nullptr);
        EXPECT_NE(shot->GetComponent<Engine::TrailRenderer>(), nullptr);
        StepFor(2.5f);
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_EQ(static_cast<std::size_t>(Pool()->queuedCount()), std::max<std::size_t>(queued, 1));  // reused copies
        auto* source = weapon->GetComponent<Engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        weapon->HitShot();  // the killing shot: lower and far-reaching from then on
        EXPECT_FLOAT_EQ(source->pitch, 0.7f);
        EXPECT_FLOAT_EQ(source->minDistance, 500.0f);
        Engine::Destroy(object);
        TestSupport::Driver::StepFrames(1);
    }
}

}  // namespace
