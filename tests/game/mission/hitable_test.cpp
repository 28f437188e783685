// Hittable objects and hittable targets on described missions: hit points from the mission's weapon
// requirements, hits running the authored damage and destroyed actions, the delayed feedback, and a
// target leaving the target list.
#include <gtest/gtest.h>

#include "game/mission/hitable.hpp"
#include "game/mission/hitable_target.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace ShooterTests {
namespace {

using Events = std::vector<std::string>;

// Sends `message` to the performer.
nlohmann::json Say(const std::string& message) { return {{"actions", {{{"Type", 1}, {"messageName", message}}}}}; }

class HitableTest : public ShooterTest {
protected:
    // The levels ask this damage rating of the weapon.
    void RequireDamage(int rating) {
        for (int i = 1; i <= 4; ++i) {
            const std::string path = "resources/Tests/PersonLevel" + std::to_string(i) + ".json";
            nlohmann::json level = nlohmann::json::parse(*source->Read(path));
            level["fields"]["_missionInfo"]["_weaponRequirements"]["_damage"] = rating;
            source->Set(path, level.dump());
        }
    }
    // A hittable crate at 10 units whose actions say "DamageTaken" on damage and "OnKill" when destroyed.
    static nlohmann::json Crate(nlohmann::json fields = nlohmann::json::object(), bool target = false) {
        fields["_onDamage"] = Say("DamageTaken");
        fields["_onDestroyed"] = Say("OnKill");
        nlohmann::json components = {{{"type", "Hitable"}, {"fields", fields}}, {{"type", "Tests.MessageRecorder"}}};
        if (target) components.push_back({{"type", "HitableTarget"}, {"fields", {{"_isObjective", true}}}});
        return Wall("Crate", 10, components);
    }
    static PersonTests::MessageRecorder* Heard() {
        return Engine::GameObject::Find("Crate")->GetComponent<PersonTests::MessageRecorder>();
    }
};

struct HitPointCase {
    int rating;
    float multiplier;
    double hitPoints;
};
class HitPointTest : public HitableTest, public ::testing::WithParamInterface<HitPointCase> {};

TEST_P(HitPointTest, HitPointsAreTheRequiredDamageOutputTimesTheMultiplier) {
    RequireDamage(GetParam().rating);
    ASSERT_NE(Play({Crate({{"_hitPointMultiplier", GetParam().multiplier}})}), nullptr);
    EXPECT_DOUBLE_EQ(FindHitable("Crate")->HitPoints(), GetParam().hitPoints);
}

INSTANTIATE_TEST_SUITE_P(Requirements, HitPointTest,
                         ::testing::Values(HitPointCase{0, 2.0f, 100.0}, HitPointCase{200, 2.0f, 200.0}, HitPointCase{200, 0.5f, 50.0}));

TEST_F(HitableTest, HitsRunTheDamageActionsUntilTheDestroyingHitAndNothingAfter) {
    ASSERT_NE(Play({Crate({{"_hitPointMultiplier", 2}})}), nullptr);
    Hitable* crate = FindHitable("Crate");
    crate->TakeHit(100, {}, {0, 0, -1}, {});
    EXPECT_EQ(Heard()->Messages(), (Events{"DamageTaken"}));
    crate->DoFeedBack();
    EXPECT_EQ(Heard()->Messages(), (Events{"DamageTaken"})) << "the feedback of a live object does nothing";
    crate->TakeHit(100, {}, {0, 0, -1}, {});
    EXPECT_TRUE(crate->Destoryed());
    crate->TakeHit(100, {}, {0, 0, -1}, {});
    EXPECT_EQ(Heard()->Messages(), (Events{"DamageTaken", "OnKill"})) << "a hit at 0 runs nothing";
}

TEST_F(HitableTest, AnIndestructibleObjectRunsItsDamageActionsOnEveryHit) {
    ASSERT_NE(Play({Crate({{"_indestructable", true}})}), nullptr);
    Hitable* crate = FindHitable("Crate");
    for (int i = 0; i < 3; ++i) crate->TakeHit(1000, {}, {0, 0, -1}, {});
    EXPECT_EQ(Heard()->Messages(), (Events{"DamageTaken", "DamageTaken", "DamageTaken"}));
    EXPECT_FALSE(crate->Destoryed());
}

TEST_F(HitableTest, ShootingTheLoneHittableTargetEliminatesIt) {
    ASSERT_NE(Play({Crate({}, true)}), nullptr);
    ASSERT_EQ(controller->TargetCount(), 1);
    std::vector<std::pair<Engine::GameObject*, int>> eliminated;
    Engine::Connection watch = controller->TargetEliminated.Subscribe(
        [&](Engine::GameObject* target, int left) { eliminated.emplace_back(target, left); });
    const auto& hits = FireZoomed();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Hitable.get(), FindHitable("Crate"));
    EXPECT_EQ(events.front(), "ShotHit");
    ASSERT_EQ(eliminated.size(), 1u) << "rating 200 deals 100 against 100 hit points; the destroyed action says OnKill";
    EXPECT_EQ(eliminated[0].first, Engine::GameObject::Find("Crate"));
    EXPECT_EQ(eliminated[0].second, 0);
}

}  // namespace
}  // namespace ShooterTests
