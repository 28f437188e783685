// The authored scene effect components on a described mission: rotors, self-removal, nested templates,
// effects and sounds loaded from the shipped bundles, blob shadows taking turns, the reload fill, the
// camera-turning blocker and the shooter's pooled shells.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/mission/blob_shadow.hpp"
#include "game/mission/scene_loaded.hpp"
#include "game/mission/scene_motion.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"

namespace MissionTests {
namespace {

using TestSupport::Driver;

// Builds one mission object entry. The keys of extra go in at the top level beside name and
// components, and because update overwrites, a key that extra repeats wins over the one set here.
nlohmann::json Object(const std::string& name, const nlohmann::json& components,
                      const nlohmann::json& extra = nlohmann::json::object()) {
    nlohmann::json object = {{"name", name}, {"components", components}};
    object.update(extra);
    return object;
}

class SceneEffectsTest : public MissionTest {
protected:
    // A miss is recorded as a non-fatal failure and null is still returned, so the test carries
    // on. Callers that need the object have to stop with their own ASSERT before they use the
    // pointer.
    static Engine::GameObject* Find(const std::string& name) {
        Engine::GameObject* found = Engine::GameObject::Find(name);
        if (!found) ADD_FAILURE() << "no object " << name;
        return found;
    }
    // The shipped bundles, loaded (the Core bundle holds the effect templates and the rotor clip).
    void LoadBundles() {
        ::Bundles* bundles = App::Bundles();
        ASSERT_NE(bundles, nullptr);
        bundles->Initialize();
        ASSERT_TRUE(Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    }
};

TEST_F(SceneEffectsTest, SoundVolumeIsClampedAndTheClipPlaysOnceItsBundleIsThere) {
    // The mission is loaded before any bundle on purpose: the sound component has to come up
    // without its clip and pick it up later.
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Rotor", {{{"type", "Engine.AudioSource"}},
                                      {{"type", "PlaySFX"},
                                       {"fields", {{"_playOnAwake", true}, {"_loop", true}, {"_volume", 0.4},
                                                   {"_audioClip", "Effects/RotorHum"}}}}})}));
    ASSERT_NE(LoadMission(), nullptr);
    Engine::GameObject* rotor = Find("Rotor");
    ASSERT_NE(rotor, nullptr);
    auto* sfx = rotor->GetComponent<PlaySFX>();
    ASSERT_NE(sfx, nullptr);
    // The map iterates by key, so the values are set in the order -0.5, 0.3, 1.5 and the component
    // ends the loop with a volume of 1.
    for (const auto& [set, read] : std::map<float, float>{{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}}) {
        sfx->set_Volume(set);
        EXPECT_FLOAT_EQ(sfx->Volume(), read) << set;
    }
    Engine::AudioSource* source = sfx->Source();
    ASSERT_NE(source, nullptr) << "the object's own source";
    EXPECT_TRUE(source->loop);
    // This is the authored 0.4, although the loop above left the component's own volume at 1. The
    // check therefore also pins that set_Volume has not written through to the source at this
    // point.
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
    Driver::StepFrames(5);
    EXPECT_EQ(source->clip(), nullptr) << "no bundle is loaded yet";
    EXPECT_FALSE(source->isPlaying());
    // Nothing on the rotor is touched between the two checks. The clip must arrive because the
    // component keeps asking for it, and play on awake must still take effect this late.
    LoadBundles();
    Driver::StepFrames(2);
    ASSERT_NE(source->clip(), nullptr);
    EXPECT_TRUE(source->isPlaying());
}

// The engine's pitch follows the time scale times offset plus speed and turn rate, eased per frame.
TEST_F(SceneEffectsTest, AnEnginesPitchSettlesOnItsSpeedScaledByTheTimeScale) {
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Van", {{{"type", "Engine.AudioSource"}},
                                                          {{"type", "SpeedPitch"},
                                                           {"fields", {{"_pitchAdjustSpeed", 5}, {"_pitchOffset", 1},
                                                                       {"_translationSensivity", 0.1}, {"_rotationSensivity", 0}}}}})}));
    ASSERT_NE(LoadMission(), nullptr);
    Engine::Transform* van = Find("Van")->transform();
    auto* source = van->GetComponent<Engine::AudioSource>();
    Engine::Time::set_timeScale(0.5f);
    // The step is scaled by the time scale, so the van covers 10 units per game second but only 5
    // per real second. The 240 frames give the eased pitch time to settle.
    for (int frame = 0; frame < 240; ++frame) {
        van->set_position(van->position() + Engine::Vector3(0, 0, 10.0f * Engine::Time::timeScale() * Driver::kFrame));
        Driver::StepFrames(1);
    }
    // Worked out, 0.5 * (1 + 10 * 0.1) = 1.0. A speed measured against real time would be 5 and
    // give 0.5 * (1 + 0.5) = 0.75, well outside the tolerance.
    EXPECT_NEAR(source->pitch, 0.5f * (1.0f + 10.0f * 0.1f), 0.02f) << "10 units per game second";
    Driver::StepFrames(240);
    EXPECT_NEAR(source->pitch, 0.5f, 0.02f) << "standing, only the offset";
}

TEST_F(SceneEffectsTest, ARotorRestoresItsRotationOnStopAndASecondStartKeepsItsSpeed) {
    // The authored turn of 30 degrees matters: with an unrotated object, restoring the original
    // rotation could not be told from resetting to identity.
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Rotor", {{{"type", "SimpleRotator"},
                                       {"fields", {{"_axis", {0, 1, 0}}, {"_rotationSpeed", 90}, {"_aceletor", 2}}}}},
                            {{"rotation", {0, 30, 0}}})}));
    ASSERT_NE(LoadMission(), nullptr);
    Engine::GameObject* rotor = Find("Rotor");
    auto* rotator = rotor->GetComponent<SimpleRotator>();
    ASSERT_TRUE(rotator->Running()) << "it starts with the component";
    const Engine::Quaternion original = Engine::Quaternion::Euler(0, 30, 0);
    // Half a second is a window in the middle of the easing: long enough to turn the rotor by more
    // than a degree, short enough that the speed has not reached 90. The check for the second
    // start needs such an in-between speed, since a reset would show in it.
    Driver::StepSeconds(0.5f);
    const float speed = rotator->CurrentSpeed();
    EXPECT_GT(speed, 0.0f);
    EXPECT_LT(speed, 90.0f) << "the speed eases towards its target";
    EXPECT_GT(Engine::Quaternion::Angle(original, rotor->transform()->localRotation()), 1.0f);
    rotator->StartRotating();
    EXPECT_FLOAT_EQ(rotator->CurrentSpeed(), speed) << "already running: nothing resets";
    rotator->Stop();
    EXPECT_FALSE(rotator->Running());
    EXPECT_LT(Engine::Quaternion::Angle(original, rotor->transform()->localRotation()), 0.01f);
    Driver::StepFrames(3);
    EXPECT_LT(Engine::Quaternion::Angle(original, rotor->transform()->localRotation()), 0.01f) << "stopped stays";
    // No frame runs between the start and the stop, so the restore cannot depend on an update
    // having happened in between.
    rotator->StartRotating();
    rotator->Stop();
    EXPECT_LT(Engine::Quaternion::Angle(original, rotor->transform()->localRotation()), 0.01f)
        << "a stop right after a start restores at once";
}

// Switched on after the mission is up, so the first frame of each timer is the test's own.
TEST_F(SceneEffectsTest, AnObjectRemovesItselfOnceItsTimeIsUp) {
    // Both timers hang under an inactive holder, so they do not count while the mission loads and
    // frames pass. Activating the holder starts them together.
    const nlohmann::json timers = nlohmann::json::array(
        {Object("Now", {{{"type", "DestorySelftByTime"}, {"fields", {{"_destoryTime", 0}}}}}),
         Object("Later", {{{"type", "DestorySelftByTime"}, {"fields", {{"_destoryTime", 0.5}}}}})});
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Timers", nlohmann::json::array(), {{"active", false}, {"children", timers}})}));
    ASSERT_NE(LoadMission(), nullptr);
    // The inactive holder is taken as the last root object of the scene instead of by name. The
    // name check below catches a mission that adds another root after the described objects.
    Engine::Transform* holder = Engine::GameObject::Find("LevelController")->scene().GetRootGameObjects().back()->transform();
    ASSERT_EQ(holder->name(), "Timers");
    holder->gameObject()->SetActive(true);
    Driver::StepFrames(1);
    EXPECT_EQ(holder->Find("Now"), nullptr) << "a time of 0 goes in its first frame";
    ASSERT_NE(holder->Find("Later"), nullptr);
    // At half speed 0.8 real seconds are 0.4 game seconds, which together with the one full-speed
    // frame before stays under 0.5. The further 0.4 real seconds add 0.2 and bring the total past
    // 0.5.
    Engine::Time::set_timeScale(0.5f);
    Driver::StepSeconds(0.8f);
    EXPECT_NE(holder->Find("Later"), nullptr) << "game time, not real time, counts";
    Driver::StepSeconds(0.4f);
    EXPECT_EQ(holder->Find("Later"), nullptr);
}

TEST_F(SceneEffectsTest, ANestedTemplateIsReplacedWhenItsCreatorIsSwitchedOffAndOn) {
    // Here the bundles come before the mission, so the creator finds its template while the
    // mission loads and the instance can be asserted without stepping a frame.
    LoadBundles();
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Roof", {{{"type", "PrefabCreator"}, {"fields", {{"_prefab", "Effects/RoofVent"}}}}},
                            {{"static", true}, {"position", {5, 10, 0}}}),
                     Object("Empty", {{{"type", "PrefabCreator"}, {"fields", {{"_prefab", ""}}}}})}));
    ASSERT_NE(LoadMission(), nullptr);
    Engine::GameObject* roof = Find("Roof");
    auto* creator = roof->GetComponent<PrefabCreator>();
    ASSERT_TRUE(creator->HasInstance());
    Engine::GameObject* first = creator->Instance();
    EXPECT_EQ(first->name(), "__RoofVent");
    EXPECT_EQ(first->transform()->parent(), roof->transform());
    EXPECT_EQ(first->transform()->position(), Engine::Vector3(5, 10, 0)) << "local place reset";
    EXPECT_TRUE(first->isStatic()) << "a static creator makes a static copy";
    // The id is copied out while the instance is alive. Switching the creator off destroys the
    // object, so first must not be dereferenced after that, and the number is what the replacement
    // is compared with.
    const int firstId = first->GetInstanceID();
    // No frame is stepped between the switch and the checks: the instance has to be gone when
    // set_enabled returns, and the new one has to exist as soon as the creator is on again.
    creator->set_enabled(false);
    EXPECT_FALSE(creator->HasInstance());
    EXPECT_EQ(roof->transform()->childCount(), 0) << "destroyed at once";
    creator->set_enabled(true);
    ASSERT_TRUE(creator->HasInstance());
    EXPECT_NE(creator->Instance()->GetInstanceID(), firstId);
    EXPECT_EQ(creator->Instance()->name(), "__RoofVent");
    EXPECT_FALSE(Find("Empty")->GetComponent<PrefabCreator>()->HasInstance()) << "no template named, nothing spawned";
}

TEST_F(SceneEffectsTest, AnEffectWaitsFrameByFrameForItsTemplateAndEachEnableSpawnsOne) {
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Chimney", {{{"type", "PlayFX"}, {"fields", {{"_particle", "Effects/DustPuff"}}}}},
                            {{"position", {1, 2, 3}}})}));
    ASSERT_NE(LoadMission(), nullptr);
    Engine::GameObject* chimney = Find("Chimney");
    // Ten frames without a bundle show that a missing template neither spawns something nor ends
    // the wait. Once the bundles are there, two frames are enough for the effect to appear.
    Driver::StepFrames(10);
    EXPECT_EQ(chimney->transform()->childCount(), 0) << "no bundle, no effect yet";
    LoadBundles();
    Driver::StepFrames(2);
    ASSERT_EQ(chimney->transform()->childCount(), 1);
    EXPECT_EQ(chimney->transform()->GetChild(0)->position(), Engine::Vector3(1, 2, 3));
    auto* fx = chimney->GetComponent<PlayFX>();
    // Switching off does not take the first puff away, unlike a PrefabCreator with its instance.
    // That is why the count goes to two after the second enable.
    fx->set_enabled(false);
    fx->set_enabled(true);
    Driver::StepFrames(2);
    EXPECT_EQ(chimney->transform()->childCount(), 2) << "a further copy per enable";
    // The component stays enabled during these two seconds, so a count of zero also shows that it
    // does not spawn again by itself once its copies are gone.
    Driver::StepSeconds(2.0f);
    EXPECT_EQ(chimney->transform()->childCount(), 0) << "the shipped puff removes itself";
}

// Four walkers over one ground, a fifth far from any ground; each carries a blob shadow.
class BlobShadowTest : public SceneEffectsTest {
protected:
    void SetUp() override {
        SceneEffectsTest::SetUp();
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the expected
        // shadow positions are measured from. It reaches from -50 to 50 along x, which covers
        // walkers 0 to 3 but not the one at 500.
        nlohmann::json objects = {Object("Ground", {{{"type", "Engine.BoxCollider"}, {"fields", {{"size", {100, 1, 100}}}}}},
                                         {{"position", {0, -0.5, 0}}})};
        for (int i = 0; i < 5; ++i) {
            const float x = i < 4 ? static_cast<float>(i) : 500.0f;
            nlohmann::json shadow = Object("Shadow", {{{"type", "Engine.MeshRenderer"}},
                                                      {{"type", "BlobShadow"}, {"fields", {{"_maxDistance", 5}}}}},
                                           {{"position", {0, 0.5, 0}}});
            objects.push_back(Object("Walker" + std::to_string(i), nlohmann::json::array(),
                                     {{"position", {x, 1, 0}}, {"children", nlohmann::json::array({shadow})}}));
        }
        DescribeMission(nlohmann::json::object(), objects);
        ASSERT_NE(LoadMission(), nullptr);
        // All five shadows share the name Shadow, so each is looked up below its own walker. This
        // keeps index i in the list equal to the number of the walker, which the tests rely on.
        for (int i = 0; i < 5; ++i)
            shadows.push_back(Find("Walker" + std::to_string(i))->transform()->Find("Shadow")->GetComponent<BlobShadow>());
    }
    // Plain pointers to components the mission's objects own. They are valid only as long as those
    // objects and components are not destroyed.
    std::vector<BlobShadow*> shadows;
};

TEST_F(BlobShadowTest, WithOneUpdatePerFrameTheShadowsSnapInTurnAboveTheGround) {
    ASSERT_TRUE(App::Quality()->SingleBlobShadownUpdate());
    // With the far walker off, four shadows share the turns, so 12 frames divide evenly into three
    // turns each.
    Engine::GameObject::Find("Walker4")->SetActive(false);
    std::vector<int> snaps(4, 0);
    for (int frame = 0; frame < 12; ++frame) {
        // Height 50 marks a shadow as not yet snapped this frame: one that had its turn is back
        // near the ground, the others stay above 40. Since they all start at x = 0 and must land
        // at x = i, the place has to come from the walker and not from the shadow's last position.
        for (BlobShadow* shadow : shadows) shadow->transform()->set_position({0, 50, 0});
        Driver::StepFrames(1);
        int snappedThisFrame = 0;
        for (int i = 0; i < 4; ++i) {
            const Engine::Vector3 at = shadows[static_cast<std::size_t>(i)]->transform()->position();
            if (at.y > 40.0f) continue;
            ++snaps[static_cast<std::size_t>(i)];
            ++snappedThisFrame;
            EXPECT_NEAR(at.y, 0.08f, 1e-4f);
            EXPECT_NEAR(at.x, static_cast<float>(i), 1e-4f) << "under its walker";
        }
        EXPECT_EQ(snappedThisFrame, 1) << "frame " << frame;
    }
    EXPECT_EQ(snaps, std::vector<int>(4, 3)) << "each once every 4 frames";
    // Rotation can be read after the loop whichever shadow snapped last, because the loop resets
    // positions only. The shadow lies flat, its forward pointing into the ground and its up
    // showing the walker's heading.
    const Engine::Vector3 up = shadows[0]->transform()->up();
    EXPECT_NEAR(Engine::Vector3::Dot(up, Engine::Vector3::forward()), 1.0f, 1e-4f) << "up along the walker's forward";
    EXPECT_NEAR(Engine::Vector3::Dot(shadows[0]->transform()->forward(), Engine::Vector3::down()), 1.0f, 1e-4f);
}

TEST_F(BlobShadowTest, AStaticShadowStaysButPassesItsTurnOn) {
    Engine::GameObject::Find("Walker4")->SetActive(false);
    shadows[0]->gameObject()->set_isStatic(true);
    std::vector<int> snaps(4, 0);
    for (int frame = 0; frame < 12; ++frame) {
        for (BlobShadow* shadow : shadows) shadow->transform()->set_position({0, 50, 0});
        Driver::StepFrames(1);
        for (std::size_t i = 0; i < 4; ++i)
            if (shadows[i]->transform()->position().y < 40.0f) ++snaps[i];
    }
    // The static shadow uses up its frame without moving, so the others get 9 snaps in 12 frames.
    // If it were skipped in the order, those three would share all 12 frames and reach 4 each.
    EXPECT_EQ(snaps, std::vector<int>({0, 3, 3, 3}));
}

TEST_F(BlobShadowTest, AShadowWithoutGroundIsHiddenAndADyingPersonSwitchesItsShadowOff) {
    // The far walker takes part here, so five shadows share the frames and ten of them give each
    // two turns.
    Driver::StepFrames(10);
    EXPECT_FALSE(shadows[4]->GetComponent<Engine::Renderer>()->enabled()) << "nothing below within reach";
    EXPECT_TRUE(shadows[0]->GetComponent<Engine::Renderer>()->enabled());
    EXPECT_EQ(BlobShadow::AllBlobs().size(), 5u);
    // The message goes to the walker and has to reach the shadow on its child. No frame is stepped
    // before the checks, so both the switch-off and the removal from the list happen within the
    // call.
    Find("Walker1")->BroadcastMessage("OnKill");
    EXPECT_FALSE(shadows[1]->gameObject()->activeSelf());
    EXPECT_EQ(BlobShadow::AllBlobs().size(), 4u) << "a switched-off shadow leaves the turns";
}

TEST_F(BlobShadowTest, AShadowWhoseRendererIsReplacedSwitchesTheNewOne) {
    Driver::StepFrames(10);
    for (std::size_t i : {std::size_t{0}, std::size_t{4}}) {
        Engine::GameObject* go = shadows[i]->gameObject();
        Engine::DestroyImmediate(go->GetComponent<Engine::Renderer>());
        // Each new renderer starts in the wrong state: off above the ground, on where there is
        // none. Only a shadow that works with the renderer now on the object, not a remembered
        // one, can correct both.
        go->AddComponent<Engine::MeshRenderer>()->set_enabled(i == 4);
    }
    Driver::StepFrames(10);
    EXPECT_TRUE(shadows[0]->GetComponent<Engine::Renderer>()->enabled()) << "the new renderer shows over the ground";
    EXPECT_FALSE(shadows[4]->GetComponent<Engine::Renderer>()->enabled()) << "the new renderer hides with no ground below";
}

// Without the quality settings every shadow snaps every frame, and a still one may keep its last answer.
class EveryFrameBlobShadowTest : public BlobShadowTest {
protected:
    // The settings are destroyed after the base set-up has loaded the mission with them. The three
    // frames then let each shadow snap and settle, so every test starts from a still shadow that
    // may already be keeping an answer.
    void SetUp() override {
        BlobShadowTest::SetUp();
        Engine::DestroyImmediate(App::Quality());
        ASSERT_EQ(App::Quality(), nullptr);
        Driver::StepFrames(3);
    }

public:
    // These two are public because the change functions of the parameter list are lambdas outside
    // the class and cannot reach the protected shadows.
    Engine::Transform* Shadow() const { return shadows[0]->transform(); }
    Engine::Renderer* ShadowRenderer() const { return shadows[0]->GetComponent<Engine::Renderer>(); }
};

// One way to disturb a settled shadow, with the outcome one frame later. The name also becomes the
// test's name, so it must be unique and made of letters and digits. The expected vectors are read
// only when shown is true.
struct StillShadowChange {
    const char* name;
    std::function<void(EveryFrameBlobShadowTest&)> change;
    Engine::Vector3 expected;    // where the shadow is one frame later
    Engine::Vector3 expectedUp;  // and its up direction
    bool shown;
};
// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const StillShadowChange& change, std::ostream* os) { *os << change.name; }

class StillShadowChangeTest : public EveryFrameBlobShadowTest, public ::testing::WithParamInterface<StillShadowChange> {};

TEST_P(StillShadowChangeTest, AStillShadowCastsAgainInTheFrameAfterAChange) {
    ASSERT_NEAR(Shadow()->position().y, 0.08f, 1e-4f);
    GetParam().change(*this);
    // Exactly one frame: a kept answer that survived the change would leave the old position or
    // visibility and fail here.
    Driver::StepFrames(1);
    if (GetParam().shown) {
        const Engine::Vector3 at = Shadow()->position();
        EXPECT_NEAR(at.x, GetParam().expected.x, 1e-4f);
        EXPECT_NEAR(at.y, GetParam().expected.y, 1e-4f);
        EXPECT_NEAR(at.z, GetParam().expected.z, 1e-4f);
        EXPECT_NEAR(Engine::Vector3::Dot(Shadow()->up(), GetParam().expectedUp), 1.0f, 1e-4f);
    }
    EXPECT_EQ(ShadowRenderer()->enabled(), GetParam().shown);
}

// The cases move the person, the ground or the shadow itself. Sinking the ground to a centre of
// -1.5 puts its top at -1.0, and the shadow's 0.08 above that gives -0.92. A quarter turn about y
// carries the person's forward to the right, and the shadow's up with it. The two cases that take
// the ground away leave their vectors empty because the shadow is hidden.
INSTANTIATE_TEST_SUITE_P(
    BlobShadow, StillShadowChangeTest,
    ::testing::Values(
        StillShadowChange{"PersonWalksOn", [](auto&) { Engine::GameObject::Find("Walker0")->transform()->set_position({0, 1, 2}); },
                          {0, 0.08f, 2}, Engine::Vector3::forward(), true},
        StillShadowChange{"PersonTurns",
                          [](auto&) { Engine::GameObject::Find("Walker0")->transform()->set_rotation(Engine::Quaternion::Euler(0, 90, 0)); },
                          {0, 0.08f, 0}, Engine::Vector3::right(), true},
        StillShadowChange{"GroundSinks", [](auto&) { Engine::GameObject::Find("Ground")->transform()->set_position({0, -1.5f, 0}); },
                          {0, -0.92f, 0}, Engine::Vector3::forward(), true},
        StillShadowChange{"GroundSwitchedOff",
                          [](auto&) { Engine::GameObject::Find("Ground")->GetComponent<Engine::BoxCollider>()->set_enabled(false); },
                          {}, {}, false},
        StillShadowChange{"GroundRemoved", [](auto&) { Engine::DestroyImmediate(Engine::GameObject::Find("Ground")); }, {}, {}, false},
        StillShadowChange{"ShadowMovedAway", [](auto& t) { t.Shadow()->set_position({0, 50, 0}); },
                          {0, 0.08f, 0}, Engine::Vector3::forward(), true},
        StillShadowChange{"ShadowHiddenByOtherCode", [](auto& t) { t.ShadowRenderer()->set_enabled(false); },
                          {0, 0.08f, 0}, Engine::Vector3::forward(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EveryFrameBlobShadowTest, GroundThatAppearsUnderAStillPersonShowsItsShadowWithinTheBound) {
    ASSERT_FALSE(shadows[4]->GetComponent<Engine::Renderer>()->enabled()) << "nothing below the far walker";
    Engine::GameObject* island = Engine::GameObject::Create("Island");
    island->transform()->set_position({500, -0.5f, 0});
    island->AddComponent<Engine::BoxCollider>()->set_size({10, 1, 10});
    // Unlike the changes above, new ground under a still person need not be noticed in the next
    // frame. With one snap per frame, an answer is kept for kKeptSnaps snaps at most, and the
    // extra frame is for the fresh cast.
    Driver::StepFrames(BlobShadow::kKeptSnaps + 1);
    EXPECT_TRUE(shadows[4]->GetComponent<Engine::Renderer>()->enabled());
    EXPECT_NEAR(shadows[4]->transform()->position().y, 0.08f, 1e-4f);
}

// A person as the shipped missions author it: its body's capsule stands over the shadow's ray start,
// the shipped model carries the shadow, which only looks for the ground's layer.
TEST_F(SceneEffectsTest, TheShippedPersonModelCastsItsShadowOnTheGround) {
    const nlohmann::json person = Object(
        "Walker", {{{"type", "Engine.Rigidbody"}, {"fields", {{"useGravity", false}}}},
                   {{"type", "Person.Person"}, {"fields", {{"_prefabsPaths", {"Persons/Man_A"}}}}}},
        {{"position", {3, 0, 0}},
         {"children", nlohmann::json::array({Object("Collider", {{{"type", "Engine.CapsuleCollider"}}}, {{"position", {0, 0.9, 0}}})})}});
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("Ground", {{{"type", "Engine.BoxCollider"}, {"fields", {{"size", {100, 1, 100}}}}}},
                                                  {{"position", {0, -0.5, 0}}}),
                                           person}));
    ASSERT_NE(LoadMission(), nullptr);
    // With one snap per frame, as many frames as there are registered shadows give each a turn,
    // and one more is added as margin. The count is read once, before stepping.
    Driver::StepFrames(BlobShadow::AllBlobs().size() + 1);
    Engine::GameObject* walker = Find("Walker");
    auto* shadow = walker->GetComponentInChildren<BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->GetComponent<Engine::Renderer>()->enabled());
    EXPECT_NEAR(shadow->transform()->position().y, 0.08f, 2e-3f) << "on the ground, not on the body's capsule";
    EXPECT_NEAR(shadow->transform()->position().x, 3.0f, 1e-3f);
}

TEST_F(SceneEffectsTest, TheReloadFillRunsOnRealTimeWhateverTheTimeScale) {
    DescribeMission(nlohmann::json::object(),
                    nlohmann::json::array({Object("ReloadHolder", nlohmann::json::array(), {{"rect", true},
                            {"children", nlohmann::json::array({Object("Reload", {{{"type", "Engine.UI.Image"}},
                                       {{"type", "ReloadAnimation"}, {"fields", {{"_reloadFill", "#reload:Engine.UI.Image"}}}}},
                            {{"id", "reload"}, {"rect", true}, {"active", false}})})}})}));
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->PlayerWeapon(), nullptr);
    const float reloadTime = controller->PlayerWeapon()->UpgradeParams().ReloadTime();
    // The fill is sampled one second in, so the reload must last longer than that or it would
    // already have dropped to empty. For a reload time of 2 the expected fill would be 0.5.
    ASSERT_GT(reloadTime, 1.0f);
    Engine::GameObject* reload = Find("ReloadHolder")->transform()->Find("Reload")->gameObject();
    auto* fill = reload->GetComponent<Engine::UI::Image>();
    // At scale 0.1 a fill driven by game time would reach only a tenth of the expected value. The
    // second pass also shows that switching the object on again starts the fill from empty.
    for (float scale : {1.0f, 0.1f}) {
        SCOPED_TRACE(scale);
        Engine::Time::set_timeScale(scale);
        reload->SetActive(true);
        Driver::StepSeconds(1.0f);
        EXPECT_NEAR(fill->fillAmount(), 1.0f / reloadTime, 0.02f);
        reload->SetActive(false);
        EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "off empties the fill";
    }
    // The time scale is still 0.1 from the last pass, so running out is checked on real time as
    // well.
    reload->SetActive(true);
    Driver::StepSeconds(reloadTime + 0.1f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "past the reload time the fill drops to empty";
}

TEST_F(SceneEffectsTest, ABlockerIsOffForGoodWithoutBallistics) {
    const nlohmann::json blockers = nlohmann::json::array({Object("Blocker", {{{"type", "DistanceBlocker"}}})});
    DescribeMission({{"_useBallistics", false}},
                    nlohmann::json::array({Object("Blockers", nlohmann::json::array(), {{"children", blockers}})}));
    ASSERT_NE(LoadMission(), nullptr);
    // The blocker is looked up through its active parent, because it is expected to have switched
    // itself off by now.
    Engine::Transform* found = Find("Blockers")->transform()->Find("Blocker");
    ASSERT_NE(found, nullptr);
    Engine::GameObject* blocker = found->gameObject();
    EXPECT_FALSE(blocker->activeSelf());
}

TEST_F(SceneEffectsTest, ABlockerTurnsWithTheAimCameraInBallisticMissions) {
    DescribeMission({{"_useBallistics", true}}, nlohmann::json::array({Object("Blocker", {{{"type", "DistanceBlocker"}}})}));
    ASSERT_NE(LoadMission(), nullptr);
    Engine::GameObject* blocker = Find("Blocker");
    ASSERT_TRUE(blocker->activeSelf());
    Engine::Transform* camera = LevelController::Instance()->Player()->AimCamera()->transform();
    // Both pitch and yaw are set, so a blocker that followed only the heading would stay 10
    // degrees off and fail.
    camera->set_rotation(Engine::Quaternion::Euler(10, 40, 0));
    Driver::StepFrames(3);
    EXPECT_LT(Engine::Quaternion::Angle(blocker->transform()->rotation(), camera->rotation()), 0.01f);
}

class ShippedSceneEffectsTest : public ShippedRoadTest {};

// The first level's city scenery on the shipped road: its rooftop fan spins and hums, the vent box holds
// its nested vent, the chimney puffs once; the mission's persons stand on their shadows.
TEST_F(ShippedSceneEffectsTest, TheCityRooftopAndItsPersonsComeAlive) {
    App::PlayLevel(App::User()->Regions().At(0)->NormalLevels()->At(0));
    // The level loads over many frames. Waiting for the controller alone would not do, since the
    // end of the test also needs the person named Target.
    ASSERT_TRUE(Driver::StepUntil([] { return LevelController::Instance() && Engine::GameObject::Find("Target"); }, 2000));
    // Half a second lets the fan pick up speed while the chimney's puff is still alive to be
    // counted. The further 1.5 seconds below outlast the puff.
    Driver::StepSeconds(0.5f);
    Engine::GameObject* roof = Engine::GameObject::Find("RooftopEffects");
    ASSERT_NE(roof, nullptr);
    Engine::Transform* fan = roof->transform()->Find("VentFan");
    ASSERT_NE(fan, nullptr);
    EXPECT_GT(fan->GetComponent<SimpleRotator>()->CurrentSpeed(), 0.0f);
    auto* hum = fan->GetComponent<Engine::AudioSource>();
    ASSERT_NE(hum->clip(), nullptr);
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_TRUE(hum->loop);
    EXPECT_GT(hum->pitch, 0.8f) << "turning raises the pitch above its offset";
    EXPECT_NE(roof->transform()->Find("VentBox/__RoofVent"), nullptr);
    EXPECT_EQ(roof->transform()->Find("Chimney")->childCount(), 1) << "one puff for its one enable";
    Driver::StepSeconds(1.5f);
    EXPECT_EQ(roof->transform()->Find("Chimney")->childCount(), 0) << "the puff is gone";
    auto* shadow = Engine::GameObject::Find("Target")->GetComponentInChildren<BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->GetComponent<Engine::Renderer>()->enabled());
}

}  // namespace
}  // namespace MissionTests
