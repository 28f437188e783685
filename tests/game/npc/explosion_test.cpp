// Blasts and physical feedback: who an explosion hits, damages and pushes; its effect; the ragdoll kill;
// the frozen person's shatter with its feedback held through the kill camera; the growing wall decal.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "game/mission/hitable.hpp"
#include "game/npc/feedback/explosion.hpp"
#include "game/npc/feedback/freeze_controller.hpp"
#include "game/npc/feedback/ragdoll_feed_back.hpp"
#include "tests/game/npc/movement_fixture.hpp"
#include "tests/support/log_capture.hpp"

class ExplosionTest : public MovementTests::MovementTest {
protected:
    // `fields` go to the person's own component, and the position is written onto the finished
    // object.
    static nlohmann::json PersonAt(const std::string& name, Engine::Vector3 p, nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json person = PersonObject(name, std::move(fields));
        person["position"] = Point(p);
        return person;
    }
    // No position is given, so a blast sits at the origin and the coordinates of the other objects
    // give their distances directly. A test that wants it elsewhere moves it after loading.
    static nlohmann::json Blast(const std::string& name, nlohmann::json fields) {
        return {{"id", name}, {"name", name}, {"components", {Component("Person.Explosion", std::move(fields))}}};
    }
    static Engine::Rigidbody* BodyOf(const std::string& name) {
        return Engine::GameObject::Find(name)->GetComponent<Engine::Rigidbody>();
    }
};

// Near, Half and Frozen stand 5 m from the blast and Edge exactly 10 m, the radius. Differences
// between the first three therefore come from their multiplier or the freezing, not from distance.
TEST_F(ExplosionTest, ABlastKillsOrDamagesThePersonsStrictlyInsideItsRadiusAndPushesThemByDistance) {
    // A person that falls with gravity when dead lets go of its body (else the dead body is held still).
    Load({PersonAt("Near", {5, 0, 0}, {{"_useGravityWhenDead", true}}), PersonAt("Half", {0, 0, 5}, {{"_bodyShotDamageMultiplier", 0.5}}),
          PersonAt("Edge", {-10, 0, 0}), PersonAt("Frozen", {0, 0, -5}),
          Blast("Blast", {{"_radius", 10}, {"_force", 100}})});
    LevelController::Instance()->SetState(LevelController::LevelState::Sniping);
    Person::Person* frozen = Find<Person::Person>("Frozen");
    frozen->Freeze(false);
    auto* blast = Find<Person::Explosion>("Blast");
    // Damage and the kill list are complete when this call returns; the push shows in the
    // velocities only after a physics step.
    blast->Explode();

    Person::Person* near = Find<Person::Person>("Near");
    EXPECT_FALSE(near->IsAlive()) << "multiplier 1: the whole health";
    EXPECT_DOUBLE_EQ(Find<Person::Person>("Half")->CurrentHealth(), 25.0) << "multiplier 0.5 keeps half of 50";
    EXPECT_DOUBLE_EQ(Find<Person::Person>("Edge")->CurrentHealth(), 50.0) << "exactly at the radius is outside";
    EXPECT_TRUE(frozen->IsFrozen());
    EXPECT_TRUE(blast->KilledPerson());
    ASSERT_NE(blast->KillList(), nullptr);
    // The list holds everyone the blast hit, not just the dead: Half is on it with 25 health left.
    // The frozen person and the one at the edge are missing from it.
    std::vector<std::string> hit;
    for (const auto& info : *blast->KillList()) hit.push_back(info.person->gameObject()->name());
    EXPECT_EQ(hit, (std::vector<std::string>{"Near", "Half"}));
    // The direction is the offset from the blast to the person, so its length is the distance,
    // here 5. Code that needs a unit vector has to normalise it.
    EXPECT_EQ(blast->KillList()->front().HitDirection, Engine::Vector3(5, 0, 0)) << "not normalised";

    Steps(1);
    // A continuous force of 100 x (1 - 5 / 10) on a body of 1 kg for one 0.02 s step.
    EXPECT_NEAR(BodyOf("Near")->velocity().x, 50.0f * 0.02f, 0.05f);
    // The same push as for Near, since the force depends on the distance and not on the damage
    // multiplier or on whether the person survived.
    EXPECT_NEAR(BodyOf("Half")->velocity().z, 50.0f * 0.02f, 0.05f);
    EXPECT_TRUE(BodyOf("Near")->useGravity());
    EXPECT_LT(BodyOf("Frozen")->velocity().magnitude(), 1e-3f) << "a frozen person is not pushed";
    EXPECT_LT(BodyOf("Edge")->velocity().magnitude(), 1e-3f);
    EXPECT_TRUE(Engine::GameObject::Find("Blast")->activeSelf()) << "without an effect the object stays";
}

TEST_F(ExplosionTest, AHittableInRangeTakesItsRemainingHitPointsAndShowsItsDestroyedFeedbackUnlessItExplodesItself) {
    // The destroyed feedback throws a bus event whose parameter is the object's own name, so the
    // listener below learns which of the objects was destroyed.
    auto hittable = [](const std::string& name, Engine::Vector3 p, bool explodes) {
        nlohmann::json components = {{{"type", "Engine.BoxCollider"}},
                                      Component("Hitable", {{"_onDestoryedFeedback",
                                                             {{"actions", {{{"Type", 0},
                                                                            {"Event", {{"eventType", 8}, {"parameters", {name}}}}}}}}}})};
        // The radius of 1 hardly matters; it is the presence of an Explosion component that
        // exempts the prop from foreign blasts.
        if (explodes) components.push_back(Component("Person.Explosion", {{"_radius", 1}}));
        return nlohmann::json{{"name", name}, {"position", Point(p)}, {"components", components}};
    };
    Load({hittable("Barrel", {3, 0, 0}, false), hittable("Prop", {0, 0, 2}, true), hittable("FarBarrel", {10, 0, 0}, false),
          Blast("Blast", {{"_radius", 10}, {"_force", 100}})});
    std::vector<std::string> heard;
    Engine::Connection listening = EventManager::Instance()->NotifyEvent.Subscribe([&](const EventManager::Event& ev) {
        if (!ev.parameters.empty()) heard.push_back(ev.parameters[0]);
    });
    // Read before the blast. The three objects are built with the same Hitable fields, so this
    // value also serves as the starting amount for the prop.
    const double full = Find<Hitable>("FarBarrel")->HitPoints();
    ASSERT_GT(full, 0.0);
    Find<Person::Explosion>("Blast")->Explode();
    EXPECT_LE(Find<Hitable>("Barrel")->HitPoints(), 0.0);
    EXPECT_DOUBLE_EQ(Find<Hitable>("Prop")->HitPoints(), full) << "an exploding prop is not hit by another blast";
    EXPECT_DOUBLE_EQ(Find<Hitable>("FarBarrel")->HitPoints(), full) << "exactly at the radius is outside";
    EXPECT_EQ(heard, (std::vector<std::string>{"Barrel"})) << "only the destroyed one shows its feedback";
}

// The three persons share one position, so the multiplier is the only difference: 50 - 20 x 1 =
// 30, 50 - 20 x 0.5 = 40 and 50 - 20 x 2 = 10. At 3 m of a 10 m radius the full 20 still counts,
// so the damage does not fall with distance as the push does.
TEST_F(ExplosionTest, AnOverrideDealsItsFractionOfTheRequiredWeaponDamageTimesTheBodyMultiplier) {
    struct Case {
        const char* name;
        float multiplier;
        double healthLeft;
    };
    // The level asks Damage 200 of the weapon, so 0.1 of it is 20 against a health of 50.
    const Case cases[] = {{"Whole", 1.0f, 30.0}, {"Half", 0.5f, 40.0}, {"Double", 2.0f, 10.0}};
    std::vector<nlohmann::json> objects = {Blast("Blast", {{"_radius", 10}, {"_overrideDamagePercent", 0.1}})};
    for (const Case& c : cases) objects.push_back(PersonAt(c.name, {3, 0, 0}, {{"_bodyShotDamageMultiplier", c.multiplier}}));
    Load(objects);
    Find<Person::Explosion>("Blast")->Explode();
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Find<Person::Person>(c.name)->CurrentHealth(), c.healthLeft) << c.name;
}

TEST_F(ExplosionTest, WithAnEffectTemplateTheEffectAppearsAndTheExplodedObjectIsDeactivated) {
    // The template has to be in the source before the blast asks for it by the path "Tests/Boom".
    source->Set("resources/Tests/Boom.json", R"({"object": {"name": "Boom", "components": [{"type": "Engine.ParticleSystem"}]}})");
    Load({Blast("Blast", {{"_radius", 3}, {"_force", 10}, {"_explosionFX", "Tests/Boom"}, {"_affectAllRigidbodies", true}}),
          Blast("Quiet", {{"_radius", 3}, {"_feedBack", false}}), Walker("Crate", {3.5f, 0, 3}, {}),
          Walker("FarCrate", {6, 0, 3}, {})});
    Engine::GameObject* blastObject = Engine::GameObject::Find("Blast");
    // Moved after loading, so the test also covers that the centre is taken at the time of the
    // explosion. Crate is now 1.5 m away, inside the radius of 3, and FarCrate 4 m, outside it.
    blastObject->transform()->set_position({2, 0, 3});
    Find<Person::Explosion>("Blast")->Explode();
    // The effect is an instance of the template, and an instance carries the suffix "(Clone)" in
    // its name.
    Engine::GameObject* effect = Engine::GameObject::Find("Boom(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->position(), Engine::Vector3(2, 0, 3));
    EXPECT_FALSE(blastObject->activeSelf());
    // Every other rigid body in range: an impulse of 10 x (1 - 1.5 / 3) away from the centre (mass 1).
    EXPECT_NEAR(BodyOf("Crate")->velocity().x, 5.0f, 1e-3f);
    EXPECT_EQ(BodyOf("FarCrate")->velocity().magnitude(), 0.0f);

    // Both messages are announced before the calls that log them. Quiet has not exploded, so it
    // has no kill list, and the first call also passes no target.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Log, "kill list null");
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "hitTarget");
    auto* quiet = Find<Person::Explosion>("Quiet");
    quiet->DoFeedback(nullptr);
    quiet->DoFeedback();
    // With its feedback switched off, the object stays active, in contrast to the blast above.
    EXPECT_TRUE(quiet->gameObject()->activeSelf());
}

TEST_F(ExplosionTest, ARagdollKillSetsNoTriggerDropsTheBonesAndPushesTheHitBoneAlongTheShot) {
    Load({PersonAt("Rag", {0, 0, 0}, {{"_prefabsPaths", {"Persons/Man_A_Ragdoll"}}})});
    Person::Person* person = Find<Person::Person>("Rag");
    auto* ragdoll = person->gameObject()->GetComponentInChildren<Person::RagdollFeedBack>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->CurrentState(), Person::RagdollFeedBack::State::Alive);
    ASSERT_FALSE(ragdoll->Rigidbodies().empty());
    // While the person lives, the bones are kinematic, so physics does not move them. The kill
    // reverses this for every bone.
    for (const auto& bone : ragdoll->Rigidbodies()) EXPECT_TRUE(bone->isKinematic());
    EXPECT_TRUE(person->KeepColliderActiveAfterDeath());
    EXPECT_TRUE(person->MainCollider()->isTrigger());

    Engine::Transform* hitNode = person->BodyHitCollider()->transform();
    // 100 is more than the person's health, so the call reports a kill. The feedback is a separate
    // call, which brings the hit point, the direction and the struck bone.
    ASSERT_TRUE(person->TakeDamages(100.0, false, false));
    person->DoFeedBack(hitNode->position(), {0, 0, -1}, hitNode);
    EXPECT_EQ(ragdoll->CurrentState(), Person::RagdollFeedBack::State::Die);
    Engine::Animator* animator = person->PersionAnimtor();
    // The animator is switched off because it would otherwise keep posing the bones that physics
    // now has to move. The kill parameters stay unset for the same reason: no death animation is
    // wanted.
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(animator->GetBool("KillBody"));
    EXPECT_FALSE(animator->GetBool("KillHead"));
    for (const auto& bone : ragdoll->Rigidbodies()) {
        EXPECT_FALSE(bone->isKinematic());
        EXPECT_TRUE(bone->useGravity());
    }
    EXPECT_FALSE(person->MainCollider()->gameObject()->activeSelf());

    Steps(1);
    // The push goes to the body on the node that was hit, so that bone is the one measured.
    Engine::Rigidbody* bone = hitNode->gameObject()->GetComponent<Engine::Rigidbody>();
    // -(0, 0, -1) x mass x 500 as a continuous force: 500 m/s^2 for one 0.02 s step.
    EXPECT_NEAR(bone->velocity().z, 500.0f * 0.02f, 0.3f);
    // A second push would add another 10 m/s, well above the bound of 10.3, so the upper limit
    // alone is enough to show that the call had no effect.
    ragdoll->Kill({0, 0, -1}, {}, hitNode);
    Steps(1);
    EXPECT_LT(bone->velocity().z, 500.0f * 0.02f + 0.3f) << "a second kill does nothing";
}

TEST_F(ExplosionTest, AShatteredFrozenPersonBlowsUpAndItsFeedbackWaitsForTheKillCameraToEnd) {
    struct Case {
        const char* name;
        bool killCam;
    };
    for (const Case& c : {Case{"outside the kill camera", false}, Case{"during the kill camera", true}}) {
        SCOPED_TRACE(c.name);
        // The level is loaded in the first pass only; the second finds the controller still there
        // and reuses it with another state.
        if (!LevelController::Instance()) Load({PersonAt("Victim", {30, 0, 30})});
        LevelController* controller = LevelController::Instance();
        // Set before the shatter, because the state decides whether the feedback is shown or held
        // back.
        controller->SetState(c.killCam ? LevelController::LevelState::KillCam : LevelController::LevelState::Sniping);
        Engine::GameObject* frozen = Engine::Instantiate(Engine::Resources::LoadTemplate("Persons/FrozenPerson"));
        ASSERT_NE(frozen, nullptr);
        Steps(2);
        Engine::GameObject* personObject = frozen->transform()->Find("Person")->gameObject();
        Engine::GameObject* smoke = personObject->transform()->Find("IceSmoke")->gameObject();
        EXPECT_TRUE(smoke->activeSelf()) << "the ice smoke shows from the start";
        Person::Person* person = personObject->GetComponent<Person::Person>();
        person->Freeze(false);
        int shattered = 0;
        Engine::Connection onShatter = person->OnFreezeShatter.Subscribe([&] { ++shattered; });
        // The event, the hidden smoke, the blast and the recorded target are all checked before a
        // frame passes; only the feedback comes later.
        person->ShatterFrozen();
        EXPECT_EQ(shattered, 1);
        EXPECT_FALSE(smoke->activeSelf());
        EXPECT_NE(personObject->GetComponent<Person::Explosion>()->KillList(), nullptr) << "the blast ran";
        EXPECT_EQ(personObject->GetComponent<Person::FreezeController>()->TargetHit(), frozen);
        EXPECT_TRUE(frozen->activeSelf()) << "no feedback in the same frame";

        Steps(1);
        // The active flag doubles as the sign of the feedback: outside the kill camera the object
        // is switched off after one frame, during it the object stays on. The five further steps
        // show that it waits for the event and not for a longer delay.
        EXPECT_EQ(frozen->activeSelf(), c.killCam) << "one frame later";
        Steps(5);
        EXPECT_EQ(frozen->activeSelf(), c.killCam);
        if (c.killCam) {
            // The event alone releases the held feedback, with no further frame.
            EventManager::ThrowEvent(EventManager::EventType::KillCamEnded);
            EXPECT_FALSE(frozen->activeSelf()) << "shown when the kill camera ends";
        }
        EXPECT_NE(Engine::GameObject::Find("IceShatter(Clone)"), nullptr);
        // Removed so that the second pass cannot find the effect of the first and succeed without
        // creating its own.
        Engine::Destroy(Engine::GameObject::Find("IceShatter(Clone)"));
        Steps(1);
    }
}

TEST_F(ExplosionTest, TheWallDecalGrowsTowardItsSizeByHalfTheFrameTime) {
    Engine::GameObject* wall = Engine::Instantiate(Engine::Resources::LoadTemplate("Persons/Effects/WallBlood"));
    ASSERT_NE(wall, nullptr);
    auto* projector = wall->GetComponent<Engine::Projector>();
    ASSERT_NE(projector, nullptr);
    projector->orthographicSize = 0.5f;
    TestSupport::Driver::StepFrames(1, 0.1f);
    // The step is the remaining gap times half the frame time: 2.0 x 0.05 = 0.1, which gives 0.6.
    EXPECT_NEAR(projector->orthographicSize, 0.5f + (2.5f - 0.5f) * 0.05f, 1e-4f);
    // Each frame leaves 95 percent of the gap, so the size nears 2.5 without passing it. After 400
    // frames the rest is far below the tolerance.
    TestSupport::Driver::StepFrames(400, 0.1f);
    EXPECT_NEAR(projector->orthographicSize, 2.5f, 1e-3f);
}
