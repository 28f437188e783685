// The player's body components and the visual bullets on described missions: the focus that removes
// itself, the death animation that runs once, the enemy-hit reaction, the holder's reload dip, and the
// visual bullet's wait at its origin.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/mission/fake_bullet.hpp"
#include "game/player/character_death_animation.hpp"
#include "game/player/character_focus.hpp"
#include "game/player/player_bullet_hiter.hpp"
#include "game/player/weapon_bob.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace ShooterTests {
namespace {

using Driver = TestSupport::Driver;

class BodyTest : public ShooterTest {
protected:
    void SetUp() override {
        ShooterTest::SetUp();
        // The clip is 1 s long, so it is still playing when a second hit follows in the same
        // frame; the check for no second sound relies on this.
        source->Set("resources/Tests/Ouch.json", R"({"type": "Engine.AudioClip", "fields": {"length": 1.0}})");
        source->Set("resources/Tests/Tracer.json", R"({"object": {"name": "Tracer"}})");
    }
    // The player with a focus, a death animation, an enemy-hit reaction and a bullet trail.
    CharacterShooter* PlayWithBody() {
        nlohmann::json components = {
            {{"type", "Player.CharacterFocus"}},
            {{"type", "Engine.AudioSource"}},
            {{"type", "Player.CharacterDeathAnimation"}, {"fields", {{"_player", "#player:Player.CharacterShooter"}}}},
            {{"type", "PlayerBulletHiter"},
             {"fields", {{"_player", "#camera:Player.CameraMovement"}, {"_audioSource", "#player:Engine.AudioSource"},
                         {"_hitSound", {{{"clip", "@Tests/Ouch"}, {"volume", 1}}}}}}},
        };
        // The two origins lie at different places, (0.2, -0.2, 0) and (0, 0, 0.5), so the position
        // of a new bullet is enough to tell which one was chosen.
        nlohmann::json children = {{{"id", "trail"}, {"name", "Trail"},
                                    {"components", {{{"type", "FakeBullet"},
                                                     {"fields", {{"_hipOrigin", "#hip"}, {"_scopeOrigin", "#scope"}, {"_speed", 100}}}}}},
                                    {"children", {{{"id", "hip"}, {"name", "Hip"}, {"position", {0.2, -0.2, 0}}},
                                                  {{"id", "scope"}, {"name", "ScopeOrigin"}, {"position", {0, 0, 0.5}}}}}}};
        SelectLevel();
        catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
        Levels::SetBundleCatalogue(catalogue);
        DescribeMission(nlohmann::json::object(), nlohmann::json::array(), "TestMission", {{"_bulletTrail", "#trail:FakeBullet"}},
                        components, children);
        controller = LoadMission();
        // A failed load returns null, which the ASSERT_NE at the start of each test turns into a
        // failed assertion instead of a null access.
        if (!controller) return nullptr;
        shooter = controller->Player();
        return shooter;
    }
};

TEST_F(BodyTest, TheFocusRemovesItselfWhenItStarts) {
    ASSERT_NE(PlayWithBody(), nullptr);
    Driver::StepFrames(2);
    EXPECT_EQ(shooter->GetComponent<Player::CharacterFocus>(), nullptr);
}

TEST_F(BodyTest, TheDeathRunsOnceAndTheEnemyHitShakesWithoutASecondSoundWhileOnePlays) {
    ASSERT_NE(PlayWithBody(), nullptr);
    Driver::StepFrames(2);
    auto* death = shooter->GetComponent<Player::CharacterDeathAnimation>();
    auto* camera = shooter->AimCamera();
    auto* audio = shooter->GetComponent<Engine::AudioSource>();
    EventManager::ThrowEvent(EventManager::EventType::PlayerHited);
    EXPECT_EQ(camera->shakes.size(), 1u);
    EXPECT_EQ(std::abs(camera->shakes[0]), 5.0f) << "the default shake force, either way";
    EXPECT_TRUE(audio->isPlaying());
    // No step lies between the two hits. The camera shakes again, but the number of plays must
    // stay the same because the first sound has not ended.
    const auto plays = Engine::Audio::Plays().size();
    EventManager::ThrowEvent(EventManager::EventType::PlayerHited);
    EXPECT_EQ(camera->shakes.size(), 2u);
    EXPECT_EQ(Engine::Audio::Plays().size(), plays) << "the hit sound still plays";

    EventManager::ThrowEvent(EventManager::EventType::Killed);
    EXPECT_TRUE(death->Died());
    // The one task is the running death animation. The second Killed event must not start another
    // beside it, so the count stays at 1.
    EXPECT_EQ(death->runningTaskCount(), 1);
    EventManager::ThrowEvent(EventManager::EventType::Killed);
    EXPECT_EQ(death->runningTaskCount(), 1) << "a second Killed does nothing";
}

TEST_F(BodyTest, AVisualBulletWaitsTwoFramesAtItsOriginChosenByTheZoom) {
    ASSERT_NE(PlayWithBody(), nullptr);
    Driver::StepFrames(2);
    auto* trail = Engine::GameObject::Find("Trail")->GetComponent<FakeBullet>();
    // The trail makes its own instance of this template for a bullet, so one template serves both
    // cases.
    Engine::GameObject* tracer = Engine::Resources::LoadTemplate("Tests/Tracer");
    struct Case {
        bool aiming;
        const char* origin;
    };
    // The flag passed to Shoot picks the origin: true starts the bullet at the hip point, false at
    // the scope point.
    for (const Case c : {Case{true, "Hip"}, Case{false, "ScopeOrigin"}}) {
        SCOPED_TRACE(c.origin);
        const Engine::Vector3 origin = Engine::GameObject::Find(c.origin)->transform()->position();
        trail->Shoot(origin + Engine::Vector3(0, 0, 50), {0, 0, -1}, c.aiming, FakeBullet::HitType::Flesh, nullptr, tracer);
        // back() is the bullet just fired. Its model is fetched now because the entry leaves the
        // list when the flight ends; the pointer is not used after that.
        Engine::GameObject* model = trail->RunningBullets().back().bulletInstance.get();
        ASSERT_NE(model, nullptr);
        // The position is compared exactly, without a tolerance: in these two frames the bullet
        // must not move at all. The third frame is the first that carries it along z.
        Driver::StepFrames(2);
        EXPECT_EQ(model->transform()->position(), origin) << "two frames at the origin";
        Driver::StepFrames(1);
        EXPECT_GT(model->transform()->position().z, origin.z);
        // The flight of 50 / 100 = 0.5 s fits into these 0.6 s, so the list is empty again before
        // the next case fires.
        Driver::StepSeconds(0.6f);
        EXPECT_TRUE(trail->RunningBullets().empty()) << "50 units at 100 units a second";
    }
}

}  // namespace
}  // namespace ShooterTests
