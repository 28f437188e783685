// The kill camera on described mission scenes with the player's rifle: the bullet's flight from the
// barrel to the hit point under the rig's own slow motion, the chase's real-time smoothing, the jump
// back and the time recovery at arrival, the order of the end's listeners, and the radial blur.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/app/player_prefs.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image_effect.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/kill_cam.hpp"
#include "game/mission/kill_cam_bullet.hpp"
#include "game/mission/radial_blur.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "tests/game/player/shooter_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace ShooterTests {
namespace {

using Driver = TestSupport::Driver;
using EventType = EventManager::EventType;

nlohmann::json Constant(float value) { return {{"keys", {{{"time", 0}, {"value", value}}}}}; }

class KillCamTest : public ShooterTest {
protected:
    void SetUp() override {
        ShooterTest::SetUp();
        // The rifle's model gains its muzzle, barrel and kill-camera bullet (with a trail to switch off).
        nlohmann::json model = nlohmann::json::parse(*source->Read("resources/WeaponHunter.json"));
        nlohmann::json& weapon = model["object"]["components"][0]["fields"];
        weapon["_muzzleTraget"] = "#muzzle";
        weapon["_killCamBullet"] = "@Tests/KillCamBullet";
        weapon["_barrelOffset"] = kBarrel;
        model["object"]["children"].push_back({{"id", "muzzle"}, {"name", "Muzzle"}, {"position", {0, 0, 0.9}}});
        source->Set("resources/WeaponHunter.json", model.dump());
        source->Set("resources/Tests/KillCamBullet.json",
                    nlohmann::json({{"object", {{"name", "TestBullet"},
                                                {"components", {{{"type", "KillCamBullet"}, {"fields", {{"_effect", "#trail"}}}}}},
                                                {"children", {{{"id", "trail"}, {"name", "Trail"}}}}}}})
                        .dump());
    }

    // A rig whose chase is easy to follow: no swing, the camera on the bullet, full speed at once.
    static nlohmann::json RigFields(const nlohmann::json& overrides = nlohmann::json::object()) {
        nlohmann::json fields = {{"_timeScaleCurve", Constant(1.0f)}, {"_followDistance", Constant(0.0f)},
                                 {"_bulletSpeed", 1.0}, {"_bulletAcceleration", 1000.0}, {"_camSideAmplitude", {0, 0}},
                                 {"_camSideSpeed", 0.0}, {"_camLookSpeed", 1.0}, {"_camEndFOV", 20.0}, {"_hitviewPullback", 0.01},
                                 {"_timeScaleRecoverSpeed", 1.0}, {"_motionBlurCurve", Constant(0.5f)},
                                 {"_deathFOVCurve", Constant(50.0f)}, {"_baseCamera", "#base:Engine.Transform"}};
        fields.update(overrides);
        return fields;
    }
    // A rig of one base camera (with the blur) and a bullet sound.
    static nlohmann::json Rig(const nlohmann::json& fields) {
        const nlohmann::json base = {{"id", "base"}, {"name", "Base"},
                                     {"components", {{{"type", "Engine.Camera"}, {"fields", {{"fieldOfView", 40}}}}, {{"type", "RadialBlur"}}}}};
        const nlohmann::json components = {{{"type", "KillCam"}, {"fields", fields}}, {{"type", "Engine.AudioSource"}}};
        return {{"object", {{"name", "Rig"}, {"components", components}, {"children", {base}}}}};
    }
    // Plays the mission with a target object at 100 m (and more objects) and puts the rig in as the
    // mission's kill camera.
    KillCam* PlayWithRig(const nlohmann::json& rigFields = RigFields(), bool hittable = false,
                         std::vector<nlohmann::json> objects = {}) {
        nlohmann::json target = {{"name", "Target"}, {"position", {0, 0, 100}}};
        if (hittable) target["components"] = {{{"type", "Hitable"}}};
        objects.push_back(target);
        if (!Play(objects)) return nullptr;
        source->Set("resources/Tests/KillCamRig.json", Rig(rigFields).dump());
        Engine::GameObject* rig = Engine::Instantiate(Engine::Resources::LoadTemplate("Tests/KillCamRig"));
        controller->UseKillCamRig(rig);
        Driver::StepFrames(1);
        muzzle = Engine::GameObject::Create("TestMuzzle")->transform();
        target_ = Engine::GameObject::Find("Target")->transform();
        return rig->GetComponent<KillCam>();
    }
    static Engine::Camera* BaseCamera(KillCam* rig) { return rig->MainCamera(); }
    // The next run of the game on the same described content, for the next case of a table.
    void FreshRun() {
        NextRun();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<MissionTests::RecordingLevelController>("Tests.RecordingLevelController");
        Engine::Content::AddSource(source, 10);
    }

    static constexpr float kBarrel = 0.4f;  // metres
    Engine::Transform* muzzle = nullptr;
    Engine::Transform* target_ = nullptr;
};

TEST_F(KillCamTest, TheBulletStaysHiddenInTheBarrelAdvancingInMetresThenInProgressPerSecond) {
    // At 0.01 of normal speed a 0.02 s frame is 0.0002 s of game time: 0.015 m in the barrel.
    KillCam* rig = PlayWithRig(RigFields({{"_timeScaleCurve", Constant(0.01f)}}));
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Bullet(), nullptr);
    EXPECT_FALSE(rig->Bullet()->gameObject()->activeSelf()) << "hidden from the start";
    EXPECT_FALSE(BaseCamera(rig)->gameObject()->activeSelf()) << "the base camera waits hidden";
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    EXPECT_EQ(controller->State(), LevelController::LevelState::KillCam);
    EXPECT_TRUE(BaseCamera(rig)->gameObject()->activeSelf());
    const float start = -kBarrel / 100.0f;
    EXPECT_FLOAT_EQ(rig->NormalPosition(), start);

    float expected = start;
    int frames = 0;
    while (rig->NormalPosition() <= 0.0f && frames < 100) {
        Driver::StepFrames(1);
        ++frames;
        expected += 1.0f * 75.0f * Engine::Time::deltaTime() / 100.0f;
        EXPECT_NEAR(rig->NormalPosition(), expected, 1e-6f) << "frame " << frames;
        EXPECT_EQ(rig->Bullet()->gameObject()->activeSelf(), rig->NormalPosition() > 0.0f) << "frame " << frames;
    }
    EXPECT_GT(frames, 20) << "the barrel took several frames";
    ASSERT_TRUE(rig->Bullet()->gameObject()->activeSelf());
    const float before = rig->NormalPosition();
    Driver::StepFrames(1);
    EXPECT_NEAR(rig->NormalPosition() - before, Engine::Time::deltaTime(), 1e-6f) << "out of the barrel: progress per second";
    EXPECT_NEAR(BaseCamera(rig)->fieldOfView, 40.0f + (20.0f - 40.0f) * rig->NormalPosition(), 1e-3f);
}

TEST_F(KillCamTest, AtATenthOfNormalSpeedTheFlightTakesAboutOneSecondOfGameTimeAndTenOfRealTime) {
    KillCam* rig = PlayWithRig(RigFields({{"_timeScaleCurve", Constant(0.1f)}}));
    ASSERT_NE(rig, nullptr);
    int finished = 0;
    float gameAtArrival = 0, realAtArrival = 0;
    Engine::Connection c = rig->Finished.Subscribe([&] {
        ++finished;
        gameAtArrival = Engine::Time::time();
        realAtArrival = Engine::Time::realtimeSinceStartup();
    });
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    Driver::StepUntil([&] { return rig->NormalPosition() > 0.0f; }, 1000);
    const float game0 = Engine::Time::time(), real0 = Engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(Driver::StepUntil([&] { return finished > 0; }, 2000));
    EXPECT_NEAR(gameAtArrival - game0, 1.0f, 0.01f);
    EXPECT_NEAR(realAtArrival - real0, 10.0f, 0.1f);
    EXPECT_FALSE(rig->Running());
    Driver::StepFrames(30);
    EXPECT_EQ(finished, 1) << "Finished comes once";
}

TEST_F(KillCamTest, AMovingTargetIsMetAtItsHitPointWhereverItHasGone) {
    KillCam* rig = PlayWithRig(RigFields({{"_bulletSpeed", 2.0}}));
    ASSERT_NE(rig, nullptr);
    target_->set_rotation(Engine::Quaternion::Euler(0, 90, 0));
    const Engine::Vector3 local{0, 1.5f, 0.3f};
    Engine::Vector3 bulletAtArrival, hitAtArrival;
    Engine::Connection c = rig->Finished.Subscribe([&] {
        bulletAtArrival = rig->Bullet()->position();
        hitAtArrival = target_->TransformPoint(local);
    });
    rig->Show(muzzle, target_, local);
    for (int i = 0; i < 200 && rig->Running(); ++i) {
        target_->set_position(target_->position() + Engine::Vector3{0.05f, 0, -0.02f});
        Driver::StepFrames(1);
    }
    ASSERT_FALSE(rig->Running());
    EXPECT_GT(target_->position().x, 1.0f) << "the target did move";
    EXPECT_NEAR(Engine::Vector3::Distance(bulletAtArrival, hitAtArrival), 0.0f, 1e-3f);
}

TEST_F(KillCamTest, AtArrivalTheCameraJumpsBackAndTimeRecoversMoreSlowlyForAHittableTarget) {
    struct Case {
        bool hittable;
        float pullback;    // metres back from the hit point at arrival
        float timeFactor;  // of the curve's last value, and of the recovery rate
    };
    for (const Case& k : {Case{false, 0.01f, 1.0f}, Case{true, 0.01f * 150.0f, 0.9f}}) {
        SCOPED_TRACE(k.hittable ? "hittable" : "plain");
        if (k.hittable) FreshRun();
        KillCam* rig = PlayWithRig(RigFields({{"_timeScaleCurve", Constant(0.2f)}, {"_timeScaleRecoverSpeed", 5.0}}), k.hittable);
        ASSERT_NE(rig, nullptr);
        float back = -1, scale = -1;
        Engine::Vector3 hit;
        Engine::Connection c = rig->Finished.Subscribe([&] {
            hit = target_->position();
            back = Engine::Vector3::Distance(BaseCamera(rig)->transform()->position(), hit);
            scale = Engine::Time::timeScale();
        });
        rig->Show(muzzle, target_, Engine::Vector3::zero());
        EXPECT_FLOAT_EQ(rig->HitableExtraPullback(), k.hittable ? 150.0f : 1.0f);
        ASSERT_TRUE(Driver::StepUntil([&] { return back >= 0; }, 2000));
        EXPECT_NEAR(back, k.pullback, 1e-3f);
        // The arrival frame's death view already took its first recovery step.
        const float s = std::min(Engine::Time::unscaledDeltaTime(), 0.02f);
        const float recovered = scale + (1.0f - scale) * s * 5.0f * k.timeFactor;
        EXPECT_NEAR(scale, 0.2f * k.timeFactor, 1e-5f);
        EXPECT_NEAR(Engine::Time::timeScale(), recovered, 1e-5f);
        EXPECT_TRUE(rig->Death());
        EXPECT_FALSE(rig->Bullet()->Find("Trail")->gameObject()->activeSelf()) << "the bullet's effect is off";
    }
}

// The flight's progress is held still (time scale 0 past 5 %), then one long frame is compared with one
// of 0.02 s: the swing and the turn treat both alike, a 0.01 s frame does not.
TEST_F(KillCamTest, AOneSecondFrameSwingsAndTurnsTheCameraAsAFrameOfTwoHundredths) {
    struct Seen {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };
    auto run = [&](float lastFrame) -> Seen {
        FreshRun();
        KillCam* rig = PlayWithRig(RigFields({{"_timeScaleCurve", {{"keys", {{{"time", 0}, {"value", 1}}, {{"time", 0.04}, {"value", 1}}, {{"time", 0.05}, {"value", 0}}}}}},
                                              {"_camSideAmplitude", {0.5, 0.2}}, {"_camSideFriction", 8.0}, {"_camRoll", 10.0},
                                              {"_camLookSpeed", 6.0}, {"_followDistance", Constant(1.0f)}}));
        if (!rig) return {};
        rig->Show(muzzle, target_, Engine::Vector3::zero());
        Driver::StepUntil([&] { return Engine::Time::timeScale() == 0.0f; }, 500);
        Driver::StepFrames(1, lastFrame);
        Engine::Transform* camera = BaseCamera(rig)->transform();
        return {camera->position(), camera->rotation()};
    };
    const Seen longFrame = run(1.0f), normal = run(0.02f), shortFrame = run(0.01f);
    EXPECT_NEAR(Engine::Vector3::Distance(longFrame.position, normal.position), 0.0f, 1e-5f);
    EXPECT_NEAR(Engine::Quaternion::Angle(longFrame.rotation, normal.rotation), 0.0f, 1e-3f);
    EXPECT_GT(Engine::Vector3::Distance(shortFrame.position, normal.position), 1e-4f) << "the test sees the step's length";
}

TEST_F(KillCamTest, AWonShotEndsOnceWithTheShootersHitBeforeTheControllersEnd) {
    // A wall in front of the player gives the shot its hit and collider.
    KillCam* rig = PlayWithRig(RigFields({{"_bulletSpeed", 3.0}}), false, {Wall("Wall", 30)});
    ASSERT_NE(rig, nullptr);
    ASSERT_FALSE(FireZoomed().empty());
    ASSERT_TRUE(shooter->LastHits().front().Collider);
    Driver::StepSeconds(0.5f);
    RecordBus();
    int ended = 0;
    Engine::Connection e = controller->LevelEnded.Subscribe([&] { ++ended; });
    controller->Win(true);
    EXPECT_TRUE(rig->Running());
    ASSERT_TRUE(Driver::StepUntil([&] { return ended > 0; }, 3000));
    Driver::StepFrames(20);
    EXPECT_EQ(ended, 1);
    std::vector<EventType> order;
    for (const auto& ev : busEvents)
        if (ev.eventType == EventType::Fired || ev.eventType == EventType::KillCamStart || ev.eventType == EventType::KillCamEnded)
            order.push_back(ev.eventType);
    EXPECT_EQ(order, (std::vector<EventType>{EventType::KillCamStart, EventType::Fired, EventType::KillCamEnded}));
}

TEST_F(KillCamTest, AWeaponWithTheKillCameraDisabledReachesTheEndAFrameLaterWithoutStartingIt) {
    std::ifstream shipped(std::string(KESTROVA_CONTENT_DIR) + "/resources/Items/WeaponHunter.json");
    nlohmann::json record = nlohmann::json::parse(shipped);
    record["fields"]["_disableKillCam"] = true;
    source->Set("resources/Items/WeaponHunter.json", record.dump());
    KillCam* rig = PlayWithRig(RigFields(), false, {Wall("Wall", 30)});
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(controller->PlayerWeapon() && controller->PlayerWeapon()->DisableKillCam());
    ASSERT_FALSE(FireZoomed().empty());
    Driver::StepSeconds(0.5f);
    RecordBus();
    int ended = 0;
    Engine::Connection e = controller->LevelEnded.Subscribe([&] { ++ended; });
    controller->Win(true);
    EXPECT_EQ(ended, 0);
    Driver::StepFrames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rig->Running());
    EXPECT_FALSE(BaseCamera(rig)->gameObject()->activeSelf()) << "the rig was never shown";
    for (const auto& ev : busEvents) EXPECT_NE(ev.eventType, EventType::KillCamStart);
    EXPECT_EQ(controller->State(), LevelController::LevelState::Ended);
}

TEST_F(KillCamTest, TheBlurFollowsItsCurveWhileFlyingAndIsNeverShownWhenQualityDisablesIt) {
    KillCam* rig = PlayWithRig(RigFields({{"_timeScaleCurve", Constant(0.1f)}}));
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Blur(), nullptr);
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    Engine::Graphics::ClearCopies();
    Driver::StepFrames(3);
    std::vector<Engine::ImageCopy> blurred;
    for (const auto& copy : Engine::Graphics::copies())
        if (copy.material && copy.material->shader() == "Hidden/RadialBlur") blurred.push_back(copy);
    ASSERT_EQ(blurred.size(), 3u) << "one copy per rendered frame";
    EXPECT_FLOAT_EQ(blurred.back().material->GetFloat("_BlurStrength"), 0.5f);
    EXPECT_FLOAT_EQ(blurred.back().material->GetFloat("_BlurWidth"), 1.0f);
    EXPECT_FLOAT_EQ(blurred.back().material->GetFloat("_imgWidth"), 1.0f);
    EXPECT_FLOAT_EQ(blurred.back().material->GetFloat("_imgHeight"), 1.0f);
    EXPECT_EQ(blurred.back().material->hideFlags, Engine::HideFlags::HideAndDontSave);
    EXPECT_EQ(blurred.back().destination, "") << "to the screen";

    // With kill-camera effects disabled the rig drops its blur before it is ever shown.
    FreshRun();
    Engine::PlayerPrefs::SetInt(::Quality::KeyQualityOptionsPlayerPrefs, 0);  // the lowest level
    rig = PlayWithRig(RigFields({{"_timeScaleCurve", Constant(0.1f)}}));
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(App::Quality() && App::Quality()->DisableKillCamEffects());
    EXPECT_EQ(rig->Blur(), nullptr);
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    Engine::Graphics::ClearCopies();
    ASSERT_TRUE(Driver::StepUntil([&] { return !rig->Running(); }, 3000));
    for (const auto& copy : Engine::Graphics::copies())
        EXPECT_FALSE(copy.material && copy.material->shader() == "Hidden/RadialBlur");
    EXPECT_EQ(BaseCamera(rig)->gameObject()->GetComponent<RadialBlur>(), nullptr);
}

TEST_F(KillCamTest, AWeaponTemplateWithoutAKillCameraBulletIsLoggedAndTheFilmStillEnds) {
    nlohmann::json model = nlohmann::json::parse(*source->Read("resources/WeaponHunter.json"));
    model["object"]["components"][0]["fields"].erase("_killCamBullet");
    source->Set("resources/WeaponHunter.json", model.dump());
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "KillCam : weapon prefab configuration  error :");
    KillCam* rig = PlayWithRig();
    ASSERT_NE(rig, nullptr);
    int finished = 0;
    Engine::Connection c = rig->Finished.Subscribe([&] { ++finished; });
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    ASSERT_NE(rig->Bullet(), nullptr) << "an empty stand-in is followed";
    EXPECT_TRUE(Driver::StepUntil([&] { return finished > 0; }, 3000));
    EXPECT_EQ(finished, 1);
}

// The shipped missions name the shipped rig; the controller loads it from its bundle.
TEST_F(KillCamTest, TheShippedRigLoadsFromItsBundleWithItsCamerasBlurAndSound) {
    Hub();
    ::Bundles* bundles = App::Bundles();
    ASSERT_NE(bundles, nullptr);
    bundles->Initialize();
    ASSERT_TRUE(Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    ASSERT_NE(Play({}, nlohmann::json::object(), {{"_killCam", "KillCamRig"}}), nullptr);
    ASSERT_TRUE(Driver::StepUntil([&] { return controller->KillCam() != nullptr; }, 600));
    Driver::StepFrames(1);
    Engine::GameObject* rig = controller->KillCam();
    auto* killCam = rig->GetComponent<KillCam>();
    ASSERT_NE(killCam, nullptr);
    ASSERT_NE(killCam->MainCamera(), nullptr);
    EXPECT_NE(killCam->Blur(), nullptr);
    EXPECT_EQ(rig->GetComponentsInChildren<Engine::Camera>(true).size(), 2u);
    EXPECT_NE(rig->GetComponentInChildren<Engine::AudioSource>(true), nullptr);
    ASSERT_NE(killCam->Bullet(), nullptr);
    EXPECT_NE(killCam->Bullet()->gameObject()->GetComponent<KillCamBullet>(), nullptr);
    EXPECT_FALSE(killCam->MainCamera()->gameObject()->activeSelf());
}

TEST_F(KillCamTest, ASelectedSkinGivesItsOwnBulletAndChangeBulletSwapsTheModel) {
    ::User::Profile* profile = App::User();
    ASSERT_NE(profile, nullptr);
    auto* skin = dynamic_cast<WeaponDatas::BulletSkinData*>(profile->Inventory().FindUniqueId("skin_gold"));
    ASSERT_NE(skin, nullptr);
    skin->SetAmount(1);
    profile->SetSelectedBulletSkin(skin);
    KillCam* rig = PlayWithRig();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Bullet(), nullptr);
    EXPECT_EQ(rig->Bullet()->name(), "BulletGoldKillcam(Clone)");
    EXPECT_EQ(rig->Bullet()->parent(), rig->transform());

    Engine::Transform* old = rig->Bullet();
    Engine::Ref<Engine::GameObject> oldObject = old->gameObject();
    rig->ChangeBullet(Engine::Resources::LoadTemplate("BulletTracerKillcam"));
    ASSERT_NE(rig->Bullet(), nullptr);
    EXPECT_EQ(rig->Bullet()->name(), "BulletTracerKillcam(Clone)");
    Driver::StepFrames(1);
    EXPECT_FALSE(oldObject) << "the old model is gone";
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    EXPECT_FLOAT_EQ(rig->NormalPosition(), -kBarrel / 100.0f) << "the new model starts in the same barrel";
}

TEST_F(KillCamTest, AFlightOfNoLengthArrivesOnItsFirstFrame) {
    KillCam* rig = PlayWithRig();
    ASSERT_NE(rig, nullptr);
    int finished = 0;
    Engine::Connection c = rig->Finished.Subscribe([&] { ++finished; });
    muzzle->set_position(target_->position());
    rig->Show(muzzle, target_, Engine::Vector3::zero());
    EXPECT_FLOAT_EQ(rig->NormalPosition(), 0.0f);
    Driver::StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(rig->NormalPosition(), 1.0f);
}

}  // namespace
}  // namespace ShooterTests
