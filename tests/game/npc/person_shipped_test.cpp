// The shipped person template and models: what the body relies on is authored, and the death fall's
// animation event ends the dying on its own.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/blob_shadow.hpp"
#include "tests/game/npc/person_fixture.hpp"
#include "tests/support/engine_driver.hpp"

using PersonTests::PersonTest;

TEST_F(PersonTest, TheShippedPersonHasAModelWithHitCollidersAnAnimatorOfEveryParameterAndAHeldPhone) {
    SelectLevel();
    LoadPersons({});
    Engine::GameObject* shipped = Engine::Resources::LoadTemplate("Persons/Person");
    ASSERT_NE(shipped, nullptr);
    Engine::GameObject* object = Engine::Instantiate(shipped);
    TestSupport::Driver::StepFrames(2);
    auto* person = object->GetComponent<Person::Person>();
    ASSERT_NE(person, nullptr);
    ASSERT_NE(person->Model(), nullptr);
    ASSERT_NE(person->HeadHitCollider(), nullptr);
    EXPECT_TRUE(person->HeadHitCollider()->gameObject()->CompareTag("Head"));
    EXPECT_NE(person->BodyHitCollider(), nullptr);
    EXPECT_NE(person->MainCollider(), nullptr);
    EXPECT_NE(person->Rigidbody(), nullptr);
    ASSERT_NE(person->RightHandAttachmentInstance(), nullptr);
    EXPECT_NE(person->RightHandAttachmentInstance()->GetComponentInChildren<Engine::Collider>(), nullptr);
    for (const char* name : {"Speed", "SpeedY", "Texting", "Aim", "KillHead", "KillBody", "HitHead", "HitBody",
                             "Explode", "LookAround"})
        EXPECT_TRUE(person->PersionAnimtor()->HasParameter(name)) << name;
    EXPECT_DOUBLE_EQ(person->BaseHealth(), 50.0);
}

TEST_F(PersonTest, EachShippedModelsDeathFallEndsTheDyingThroughItsAnimationEvent) {
    SelectLevel();
    LoadPersons({PersonObject("He", {}), PersonObject("She", {{"_prefabsPaths", {"Persons/Woman_A"}}})});
    for (const char* name : {"He", "She"}) {
        SCOPED_TRACE(name);
        Person::Person* person = Find(name);
        ASSERT_NE(person, nullptr);
        ASSERT_TRUE(person->TakeDamages(100.0, true, false));
        person->DoFeedBack({0, 1.6f, 0}, {0, 0, -1}, person->HeadHitCollider()->transform());
        EXPECT_TRUE(person->Dying());
    }
    TestSupport::Driver::StepSeconds(2.0f);
    EXPECT_FALSE(Find("He")->Dying());
    EXPECT_FALSE(Find("She")->Dying());
}

// A person cloned after it woke (a crowd copied from one walker, a spot placing a scene person) carries
// the model its original made; the clone's own set-up must take the place of that copy, not add a second
// body with its own animator, shadow and hit colliders.
TEST_F(PersonTest, AClonedPersonHasOneModelOneAnimatorAndOneShadow) {
    SelectLevel();
    LoadPersons({});
    Engine::GameObject* shipped = Engine::Resources::LoadTemplate("Persons/Person");
    ASSERT_NE(shipped, nullptr);
    Engine::GameObject* original = Engine::Instantiate(shipped);
    TestSupport::Driver::StepFrames(2);
    ASSERT_EQ(original->GetComponentsInChildren<Person::PersonModel>(true).size(), 1u);
    for (int copy = 0; copy < 2; ++copy) {
        // A clone of the original, then a clone of that clone.
        Engine::GameObject* source = copy == 0 ? original : Engine::GameObject::Find(original->name() + "(Clone)");
        ASSERT_NE(source, nullptr);
        Engine::GameObject* clone = Engine::Instantiate(source, Engine::Vector3(3.0f * static_cast<float>(copy + 1), 0, 0),
                                                        Engine::Quaternion::identity());
        TestSupport::Driver::StepFrames(2);
        auto* person = clone->GetComponent<Person::Person>();
        ASSERT_NE(person, nullptr);
        const auto models = clone->GetComponentsInChildren<Person::PersonModel>(true);
        ASSERT_EQ(models.size(), 1u) << "copy " << copy;
        EXPECT_EQ(models[0], person->Model());
        EXPECT_EQ(clone->GetComponentsInChildren<Engine::Animator>(true).size(), 1u);
        EXPECT_EQ(clone->GetComponentsInChildren<Engine::Animator>(true)[0], person->PersionAnimtor());
        EXPECT_EQ(clone->GetComponentsInChildren<BlobShadow>(true).size(), 1u);
        int heads = 0;
        for (Engine::Collider* c : clone->GetComponentsInChildren<Engine::Collider>(true))
            if (c->gameObject()->CompareTag("Head")) ++heads;
        EXPECT_EQ(heads, 1);
    }
    EXPECT_EQ(original->GetComponentsInChildren<Person::PersonModel>(true).size(), 1u);
}
