// The wanted photo: which camera renders it and when, the view's turn under a seed, the subject's pose,
// and the poster that may come late or not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "framework/util/utils_collections.hpp"
#include "game/mission/random/photo_shooter.hpp"
#include "game/mission/random/random_attachment.hpp"
#include "game/mission/random/random_briefings.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace MissionTests {
namespace {

using RandomMission::LinkedWaypoint;
using RandomMission::PhotoShooter;
using TestSupport::Driver;

// Tests the wanted photo by running the shooter's routine frame by frame and reading the cameras'
// render records. The routine finds a subject among the objects registered with the mission
// controller, turns the rig to it, renders once into a named texture, waits for a poster to show
// it on and switches the rig off. Shooter opens the rig's fields so a test can set them before the
// routine starts or call SetupCamera alone. The last test checks the same result in a shipped
// mission.
struct Shooter : PhotoShooter {
    using PhotoShooter::_distance;
    using PhotoShooter::_height;
    using PhotoShooter::_hitablePhoto;
    using PhotoShooter::_photoCam;
    using PhotoShooter::_photoCamAndroid;
    using PhotoShooter::_photoCamNoFX;
    using PhotoShooter::_pitch;
    using PhotoShooter::_poseList;
    using PhotoShooter::_target;
    using PhotoShooter::_textureSize;
    using PhotoShooter::_yaw;
};

// A hittable object of the mission, as far as the controller's registry knows it.
struct Prop final : Engine::Behaviour, Mission::IHitable {};
// Runs the photo routine the way the build does: from another object, waiting for its end.
struct Build final : Engine::Behaviour {};

// The routine deactivates the shooter's object when it finishes, so it is hosted on a separate
// object that stays active.
Engine::Coroutine RunPhoto(PhotoShooter* shooter) {
    Build* build = Engine::GameObject::Create("Build")->AddComponent<Build>();
    return build->StartCoroutine(shooter->TakePhoto());
}

// The renderings into the photo since the test began: the cameras' names.
std::vector<std::string> PhotoRenders() {
    // Repeated renderings are kept, so the size of the result counts pictures taken and not just
    // cameras used.
    std::vector<std::string> cameras;
    for (const auto& record : Engine::Camera::renders())
        if (record.target == PhotoShooter::PhotoTextureName) cameras.push_back(record.camera);
    return cameras;
}

class RandomPhotoTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // An empty mission is enough: the tests need its controller as the registry for targets
        // and hittable objects, and add their own subjects.
        DescribeMission(nlohmann::json::object());
        controller = LoadMission();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        // Cleared before the base teardown, so that a test that stopped early leaves no pointer to
        // its local generator behind.
        LinkedWaypoint::SetMissionRandom(nullptr);
        MissionTest::TearDown();
    }

    // The photo rig: the pivot with its three cameras, disabled so only the routine renders them.
    Shooter* MakeShooter() {
        auto* shooter = Engine::GameObject::Create("PhotoShooter")->AddComponent<Shooter>();
        // Slots and names run in parallel, so the name in a render record tells which field's
        // camera was used.
        Engine::Ref<Engine::Camera>* slots[] = {&shooter->_photoCam, &shooter->_photoCamAndroid, &shooter->_photoCamNoFX};
        const char* names[] = {"PhotoCam", "PhotoCamAndroid", "PhotoCamNoFX"};
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create(names[i]);
            // Parented to the pivot, since the camera distance is checked as a local position
            // relative to it.
            object->transform()->SetParent(shooter->transform());
            auto* camera = object->AddComponent<Engine::Camera>();
            camera->set_enabled(false);
            *slots[i] = camera;
        }
        // Fractions show that the size is truncated: 128.7 must give 128, where rounding would
        // give 129. The results, 128 and 64, are both powers of two.
        shooter->_textureSize = {128.7f, 64.2f};
        return shooter;
    }
    // A registered target at `at` facing along +z, with an animator of two poses.
    Engine::GameObject* AddTarget(Engine::Vector3 at) {
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        target->transform()->set_position(at);
        Engine::GameObject* model = Engine::GameObject::Create("Model");
        // The animator sits on a child, so the pose has to be found by searching below the
        // registered object.
        model->transform()->SetParent(target->transform());
        Engine::AnimatorStateTable table;
        table.states = {{}, {}, {}};
        table.states[0].name = "Idle";
        table.states[1].name = "Wave";
        table.states[2].name = "Salute";
        model->AddComponent<Engine::Animator>()->SetTable(table);
        // Registration is what makes the object available as a subject; without a registered
        // target the routine logs an error and ends.
        controller->RegisterTarget(target);
        return target;
    }
    static Engine::GameObject* AddPoster() {
        Engine::GameObject* poster = Engine::GameObject::Create("Poster");
        poster->set_tag("WantedPhoto");
        poster->AddComponent<Engine::MeshRenderer>();
        return poster;
    }
    static void SetRenderEffectsOff(bool off) {
        ::Quality* quality = App::Quality();
        ASSERT_NE(quality, nullptr);
        // A copy is edited and assigned back. Each level gets the same flag, so the outcome does
        // not depend on which one is current, and ApplyLevel comes after the assignment so that it
        // works on the new values.
        std::vector<::Quality::Level> levels = quality->Levels();  // the built-in ones until authored
        for (::Quality::Level& level : levels) level._disableRenderEffects = off;
        quality->_levels = levels;
        quality->ApplyLevel();
        ASSERT_EQ(quality->DisableRenderEffects(), off);
    }
    // Frames stepped until the photo is rendered.
    static int FramesUntilRendered() {
        // The check comes before the step, so 0 means rendered before a frame was stepped, and -1
        // means nothing came within 20. Earlier pictures of the same test count too, so this only
        // suits the first one.
        for (int frames = 0; frames < 20; ++frames) {
            if (!PhotoRenders().empty()) return frames;
            Driver::StepFrames(1);
        }
        return -1;
    }
    static float SignedYaw(const Engine::Transform* pivot) {
        // eulerAngles reports angles from 0 to 360, so a turn to the left reads as a large number:
        // 350 becomes -10 and can be compared with a symmetric limit.
        float y = pivot->rotation().eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    RecordingLevelController* controller = nullptr;
};

}  // namespace

TEST_F(RandomPhotoTest, TheNoEffectsCameraRendersWhenEffectsAreOffAndThePhotoCameraNever) {
    struct Case {
        bool effectsOff;
        const char* camera;
    };
    for (const Case& c : {Case{false, "PhotoCamAndroid"}, Case{true, "PhotoCamNoFX"}}) {
        SCOPED_TRACE(c.camera);
        SetRenderEffectsOff(c.effectsOff);
        AddPoster();
        AddTarget({3, 0, 40});
        Shooter* shooter = MakeShooter();
        // Both cases run in one test and the records accumulate, so only those added after this
        // point belong to the current case.
        const std::size_t before = Engine::Camera::renders().size();
        Engine::Coroutine routine = RunPhoto(shooter);
        ASSERT_TRUE(Driver::StepUntil([&] { return routine.done(); }, 20));
        std::vector<std::string> renders;
        for (std::size_t i = before; i < Engine::Camera::renders().size(); ++i)
            if (Engine::Camera::renders()[i].target == PhotoShooter::PhotoTextureName)
                renders.push_back(Engine::Camera::renders()[i].camera);
        // The whole list is compared, which rules out a second rendering and any use of PhotoCam.
        EXPECT_EQ(renders, std::vector<std::string>{c.camera}) << "one rendering, by the camera the quality picks";
        ASSERT_NE(shooter->Photo(), nullptr);
        EXPECT_EQ(shooter->Photo()->width, 128);
        EXPECT_EQ(shooter->Photo()->height, 64);
        EXPECT_EQ(shooter->Photo()->depth, 16);
        EXPECT_TRUE(shooter->Photo()->isPowerOfTwo);
        EXPECT_EQ(shooter->Photo()->hideFlags, Engine::HideFlags::DontSave);
        EXPECT_FALSE(shooter->gameObject()->activeSelf()) << "the rig puts itself away";
        // Removed at once, so that the next case cannot find this poster in place of its own.
        Engine::DestroyImmediate(Engine::GameObject::FindWithTag("WantedPhoto"));
    }
}

TEST_F(RandomPhotoTest, AHittablePhotoWaitsAFrameLessAndPosesNothing) {
    AddPoster();
    Engine::GameObject* person = AddTarget({0, 0, 30});
    Engine::Animator* animator = person->GetComponentInChildren<Engine::Animator>();
    Shooter* personShot = MakeShooter();
    // Neither pose is the Idle state, so finding one of them proves that the routine played it.
    personShot->_poseList = {"Wave", "Salute"};
    RunPhoto(personShot);
    const int personFrames = FramesUntilRendered();
    const std::string pose = animator->GetCurrentAnimatorStateInfo().name;
    EXPECT_TRUE(pose == "Wave" || pose == "Salute") << pose;

    auto* prop = Engine::GameObject::Create("Barrel")->AddComponent<Prop>();
    controller->RegisterHitable(prop);
    // Back to Idle, so that a pose played during the second photo would show up in the last check.
    animator->Play("Idle");
    Shooter* propShot = MakeShooter();
    propShot->_poseList = {"Wave", "Salute"};
    propShot->_hitablePhoto = true;
    // The person's photo is already on record, so FramesUntilRendered would return 0 here. The
    // loop below counts in the same way but waits for the number of pictures to grow.
    const std::size_t before = PhotoRenders().size();
    RunPhoto(propShot);
    int propFrames = -1;
    for (int frames = 0; frames < 20 && propFrames < 0; ++frames) {
        if (PhotoRenders().size() > before) propFrames = frames;
        else Driver::StepFrames(1);
    }
    // Keeps the next comparison honest: with personFrames at 0 the expected value would be -1,
    // which is also what propFrames holds when nothing was rendered.
    ASSERT_GT(personFrames, 0);
    EXPECT_EQ(propFrames, personFrames - 1);
    // The person is still registered as a target, so this shows that the flag switches the source
    // of the subject.
    EXPECT_EQ(propShot->_target.get(), prop->transform()) << "the first hittable object, not the target";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(RandomPhotoTest, ThePivotStandsOverTheSubjectAndTheCamerasBehindIt) {
    Engine::GameObject* target = AddTarget({4, 1, 20});
    target->transform()->set_rotation(Engine::Quaternion::Euler(0, 90, 0));
    Shooter* shooter = MakeShooter();
    shooter->_height = 1.5f;
    shooter->_distance = 3.0f;
    shooter->_pitch = 10.0f;
    shooter->_yaw = 0.0f;
    // SetupCamera is called without the routine that would pick a subject, so the test sets one
    // itself.
    shooter->_target = target->transform();
    shooter->SetupCamera();
    // The pivot is the subject's position raised by the height: 1 + 1.5 = 2.5, with x and z
    // unchanged.
    EXPECT_LT(Engine::Vector3::Distance(shooter->transform()->position(), {4, 2.5f, 20}), 1e-4f);
    const Engine::Vector3 euler = shooter->transform()->rotation().eulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    // The yaw limit is 0, which leaves no random turn, so the pivot's heading is exactly the
    // subject's 90 degrees.
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f) << "looks along the subject's forward";
    // All three cameras are placed, whichever of them will render. The distance of 3 becomes -3 on
    // the pivot's local z axis, behind it.
    for (const auto* camera : {shooter->_photoCam.get(), shooter->_photoCamAndroid.get(), shooter->_photoCamNoFX.get()})
        EXPECT_LT(Engine::Vector3::Distance(camera->transform()->localPosition(), {0, 0, -3}), 1e-5f);
}

TEST_F(RandomPhotoTest, OneSeedGivesOneYawAndManySeedsGatherNearEitherLimit) {
    Engine::GameObject* target = AddTarget({0, 0, 10});
    Shooter* shooter = MakeShooter();
    shooter->_yaw = 30.0f;
    shooter->_target = target->transform();
    // The target faces along +z, so the pivot's heading is the drawn turn itself. The generator is
    // local to the lambda and has to be uninstalled before it returns.
    auto yawFor = [&](int seed) {
        Framework::RandomGenerator mission(seed);
        LinkedWaypoint::SetMissionRandom(&mission);
        shooter->SetupCamera();
        LinkedWaypoint::SetMissionRandom(nullptr);
        return SignedYaw(shooter->transform());
    };
    // A fresh generator with the same seed must give the same turn, so a mission's photo can be
    // repeated from its seed.
    EXPECT_FLOAT_EQ(yawFor(42), yawFor(42));
    int nearLimit = 0, nearMiddle = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        const float yaw = yawFor(seed);
        ASSERT_LE(std::fabs(yaw), 30.0f + 1e-3f) << seed;
        // An even spread over -30 to 30 would put about a third of the seeds beyond 20 and a third
        // within 10, a ratio near 1. Asking for more than five times as many near the limits
        // therefore needs a draw that favours the ends.
        if (std::fabs(yaw) > 20.0f) ++nearLimit;
        if (std::fabs(yaw) < 10.0f) ++nearMiddle;
    }
    EXPECT_GT(nearLimit, 5 * nearMiddle) << nearLimit << " near a limit, " << nearMiddle << " near the middle";
}

TEST_F(RandomPhotoTest, WithoutASubjectTheRoutineLogsOnceAndEndsSoTheBuildGoesOn) {
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "no registered target");
    Shooter* shooter = MakeShooter();
    Engine::Coroutine routine = RunPhoto(shooter);
    // The routine has to end by itself, because the build waits for it: hanging here would hold up
    // the whole mission. No poster exists either, so the missing subject must be noticed before
    // the wait for one.
    ASSERT_TRUE(Driver::StepUntil([&] { return routine.done(); }, 5));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
    EXPECT_EQ(shooter->Photo(), nullptr);
    EXPECT_TRUE(PhotoRenders().empty());
}

TEST_F(RandomPhotoTest, ThePhotoWaitsForAPosterForAsLongAsNoneExistsThenGoesOnIt) {
    AddTarget({0, 0, 25});
    Shooter* shooter = MakeShooter();
    Engine::Coroutine routine = RunPhoto(shooter);
    // 200 frames are far more than a rendering needs, so the routine is by now held up only by the
    // missing poster. A single record shows that it does not take the picture again while it
    // waits.
    Driver::StepFrames(200);
    EXPECT_FALSE(routine.done());
    EXPECT_EQ(PhotoRenders().size(), 1u) << "taken, waiting for somewhere to show it";
    EXPECT_EQ(shooter->PhotoMaterial(), nullptr);
    Engine::GameObject* poster = AddPoster();
    // One frame is enough, so the poster is looked for again on each frame of the wait.
    Driver::StepFrames(1);
    EXPECT_TRUE(routine.done());
    Engine::Renderer* renderer = poster->GetComponent<Engine::Renderer>();
    EXPECT_EQ(shooter->PhotoMaterial(), renderer->material());
    EXPECT_EQ(renderer->material()->mainTexture(), PhotoShooter::PhotoTextureName);
    EXPECT_FALSE(shooter->gameObject()->activeSelf());
}

}  // namespace MissionTests

namespace MissionTests {
namespace {
// Runs on shipped content in place of the small described mission, so rig, poster and briefing
// come from the game's data.
class ShippedWantedMissionTest : public ShippedRoadTest {};
}  // namespace

TEST_F(ShippedWantedMissionTest, TheWantedMissionPhotographsItsPlacedTargetOntoThePosterAndItsBriefingWritesAPoster) {
    // Looks at the first repetition level of each region and stops at the first match, so the test
    // does not depend on the order of the regions.
    LevelData* desert = nullptr;
    for (int i = 0; i < App::User()->Regions().Count() && !desert; ++i) {
        LevelData* level = App::User()->Regions().At(i)->RepetitionLevels()->First();
        if (level && level->UniqueId() == "desert_repetition") desert = level;
    }
    ASSERT_NE(desert, nullptr);
    App::PlayLevel(desert);
    // Waits for the shooter while its object is still active, since this search leaves out
    // inactive ones, and for the HUD.
    ASSERT_TRUE(Driver::StepUntil([] { return Engine::FindObjectOfType<PhotoShooter>() && Engine::UI::Driver::Find(kHud); }, 2000));
    Driver::StepFrames(5);
    LevelController* controller = LevelController::Instance();
    ASSERT_NE(controller, nullptr);

    auto* briefing = controller->GetComponent<RandomMission::WantedBriefing>();
    ASSERT_NE(briefing, nullptr) << "on the controller's object";
    const std::vector<std::string> lines = HVFramework::Util::Utils::Split(briefing->GetBriefingFull(), "\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("Name: ")) << lines[0];
    // The label is cut off by its length and the rest split at the commas, giving two or three
    // crimes.
    const std::vector<std::string> crimes = HVFramework::Util::Utils::Split(lines[2].substr(std::string("Wanted for: ").size()), ", ");
    EXPECT_TRUE(crimes.size() == 2 || crimes.size() == 3) << lines[2];

    // The build took the photo of the placed target before it let the loading screen go.
    ASSERT_TRUE(Driver::StepUntil([] { return !App::ExtraLoading(); }, 600));
    // The search includes inactive objects, because the rig has switched itself off after the
    // photo and a plain search would miss it.
    auto* shooter = Engine::FindObjectOfType<PhotoShooter>(true);
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(shooter->Photo(), nullptr);
    EXPECT_EQ(shooter->Photo()->width, 256);
    auto* attachment = Engine::FindObjectOfType<RandomMission::RandomAttachment>(true);
    ASSERT_NE(attachment, nullptr);
    ASSERT_NE(attachment->SelectedAttachment(), nullptr);
    EXPECT_FALSE(attachment->SelectedAttachment()->Colors.empty());
    Engine::GameObject* poster = Engine::GameObject::FindWithTag("WantedPhoto");
    ASSERT_NE(poster, nullptr);
    // The shooter must hold the very material of the tagged poster; an equal copy would leave the
    // picture off the wall.
    EXPECT_EQ(shooter->PhotoMaterial(), poster->GetComponent<Engine::Renderer>()->material());
    EXPECT_EQ(shooter->PhotoMaterial()->mainTexture(), PhotoShooter::PhotoTextureName);
}

}  // namespace MissionTests
