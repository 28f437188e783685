// Surfaces that enemy projectiles strike, on a described mission with the shipped App template's
// surface-hit assets (Concrete with an effect and a sound, Wood with a sound, Metal).
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "game/mission/bullet_hiter.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace MissionTests {
namespace {

class BulletHiterTest : public MissionTest {};

TEST_F(BulletHiterTest, ASurfaceKeepsItsComponentOnlyWithAnAssetOfItsType) {
    struct Case {
        int type;
        bool kept;
    };
    nlohmann::json objects = nlohmann::json::array();
    // Types 2 and 8 have a surface-hit asset in the template, 3 and 0 have none.
    const std::vector<Case> cases = {{2, true}, {8, true}, {3, false}, {0, false}};
    for (const Case& c : cases)
        objects.push_back({{"name", "Surface" + std::to_string(c.type)},
                           {"components", {{{"type", "BulletHiter"}, {"fields", {{"_hiterType", c.type}}}}}}});
    DescribeMission(nlohmann::json::object(), objects);
    ASSERT_NE(LoadMission(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Engine::GameObject* surface = Engine::GameObject::Find("Surface" + std::to_string(c.type));
        ASSERT_NE(surface, nullptr);
        // The surface object itself is found in every case; without an asset it is just the
        // component that is gone.
        EXPECT_EQ(surface->GetComponent<BulletHiter>() != nullptr, c.kept);
    }
}

TEST_F(BulletHiterTest, AHitPlaysTheEffectAndAPooledSoundThatReturnsWhenItsClipEnds) {
    DescribeMission(nlohmann::json::object(),
                    {{{"name", "Wall"}, {"components", {{{"type", "BulletHiter"}, {"fields", {{"_hiterType", 2}}}}}}}});
    ASSERT_NE(LoadMission(), nullptr);
    auto* wall = Engine::GameObject::Find("Wall")->GetComponent<BulletHiter>();
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(wall->HitFX(), nullptr);
    // The second argument is the point of the hit, and the effect must appear there.
    wall->OnHit({0, 0, 1}, {1, 2, 3});
    Engine::GameObject* effect = Engine::GameObject::Find("ConcreteHit(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), Engine::Vector3(1, 2, 3));
    // Effect and sound are separate instances, each named after its prefab with "(Clone)"
    // appended.
    Engine::GameObject* sound = Engine::GameObject::Find("HitSound(Clone)");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->GetComponent<Engine::AudioSource>()->isPlaying());
    // 0.45 s falls between the end of the clip at 0.4 s and the return to the pool at 0.5 s.
    TestSupport::Driver::StepSeconds(0.45f);
    EXPECT_TRUE(sound->activeSelf()) << "the 0.4 s clip has just ended";
    // Brings the total to 0.6 s, past the return. The pool switches the object off instead of
    // destroying it, so the pointer can still be used.
    TestSupport::Driver::StepSeconds(0.15f);
    EXPECT_FALSE(sound->activeSelf()) << "back in the pool 0.1 s after its clip ended";
}

}  // namespace
}  // namespace MissionTests
