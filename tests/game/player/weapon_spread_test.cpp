// The shotgun's cone shot on described missions: who is hit inside the cone by the drawn count, damage
// falling off towards the cone's edge, and which entries get visual bullets.
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "game/npc/body/person.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace ShooterTests {
namespace {

class WeaponSpreadTest : public ShooterTest {
protected:
    // The shotgun ("weapon_breacher": 8 pellets, a 6 degree cone, rating 150) with the drawn count's range.
    void SetCountRange(float min, float max) {
        nlohmann::json weapon = nlohmann::json::parse(*Engine::Content::Read("resources/Items/WeaponBreacher.json"));
        weapon["fields"]["_spreadMaxHits"] = {{"Min", min}, {"Max", max}};
        source->Set("resources/Items/WeaponBreacher.json", weapon.dump());
    }
    // The player stands in a sphere on the default layer, so the lines of sight from the cone reach it.
    CharacterShooter* PlayShotgun(const std::vector<nlohmann::json>& objects) {
        return Play(objects, nlohmann::json::object(), nlohmann::json::object(), "weapon_breacher",
                    {{{"type", "Engine.SphereCollider"}, {"fields", {{"radius", 0.5}}}}});
    }
    // A person whose body stands `degrees` off the axis at distance z.
    static nlohmann::json ConePerson(const std::string& name, float z, float degrees) {
        nlohmann::json person = LinePerson(name, z);
        person["position"][0] = z * std::tan(degrees * 3.14159265f / 180.0f);
        return person;
    }
};

TEST_F(WeaponSpreadTest, ACountDrawnAsZeroHitsNoPersonOrHittableSoTheShotMisses) {
    SetCountRange(0.0f, 0.4f);
    ASSERT_NE(PlayShotgun({ConePerson("Target", 10, 0), HitableWall("Crate", 20)}), nullptr);
    const auto& hits = FireZoomed();
    ASSERT_FALSE(hits.empty());
    for (const auto& hit : hits) {
        EXPECT_FALSE(hit.Person);
        EXPECT_FALSE(hit.Hitable);
    }
    EXPECT_EQ(hits.size(), 8u) << "the pellets alone";
    EXPECT_EQ(events.front(), "ShotMiss");
}

TEST_F(WeaponSpreadTest, EveryPersonInTheConeIsHitButAtMostTheCountOfHittables) {
    SetCountRange(2.0f, 2.0f);
    std::vector<nlohmann::json> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(ConePerson(fmt::format("P{}", i), 10.0f + 2.0f * static_cast<float>(i), 1.0f * i - 2.0f));
    objects.push_back(ConePerson("Outside", 10, 20));
    for (int i = 0; i < 3; ++i) objects.push_back(HitableWall(fmt::format("Crate{}", i), 30.0f + 3.0f * static_cast<float>(i)));
    ASSERT_NE(PlayShotgun(objects), nullptr);
    const auto& hits = FireZoomed();
    int persons = 0, hitables = 0;
    for (const auto& hit : hits) {
        if (hit.Person) {
            ++persons;
            EXPECT_NE(hit.Person->gameObject()->name(), "Outside");
        }
        if (hit.Hitable) ++hitables;
    }
    EXPECT_EQ(persons, 5);
    EXPECT_EQ(hitables, 2);
    EXPECT_EQ(hits.size(), 5u + 2u + 8u) << "persons, hittables, then the pellets";
}

TEST_F(WeaponSpreadTest, DamageFallsOffFromTheAxisToTheConesEdge) {
    SetCountRange(1.0f, 1.0f);
    ASSERT_NE(PlayShotgun({ConePerson("Axis", 10, 0), ConePerson("Edge", 10, 5.5f)}), nullptr);
    Person::Person* axis = Find("Axis");
    Person::Person* edge = Find("Edge");
    axis->SetMaxHealth(1000);
    edge->SetMaxHealth(1000);
    const auto& hits = FireZoomed();
    float edgeAngle = -1.0f;
    for (const auto& hit : hits)
        if (hit.Person.get() == edge) edgeAngle = hit.Angle;
    ASSERT_GT(edgeAngle, 5.0f) << "the edge person is hit near the cone's edge";
    const double axisDamage = 1000 - axis->CurrentHealth();
    const double edgeDamage = 1000 - edge->CurrentHealth();
    ASSERT_GT(axisDamage, 0.0);
    // The falloff curve runs from 0.4 at the edge to 1 on the axis; the two stand at nearly one distance.
    const Engine::AnimationCurve& falloff = shooter->InstalledWeaponData()->DamageFalloffCurve();
    EXPECT_NEAR(edgeDamage / axisDamage, falloff.Evaluate(1.0f - edgeAngle / 6.0f) / falloff.Evaluate(1.0f), 0.01);
}

}  // namespace
}  // namespace ShooterTests
