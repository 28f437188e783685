// The person's operations that authored action lists reach by name: turning toward an object, the
// flee-readiness check over the level's targets, and the destruction of a target with its last material.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "tests/game/npc/person_fixture.hpp"
#include "tests/support/engine_driver.hpp"

using PersonTests::PersonTest;

namespace {

// Counts events whose whole parameter list equals the given one, in size and order, so an event
// that carries ReadyFlee plus another parameter does not count.
int CountCustom(const std::vector<EventManager::Event>& events, const std::vector<std::string>& parameters) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const EventManager::Event& ev) {
        return ev.eventType == EventManager::EventType::Custom && ev.parameters == parameters;
    }));
}

}  // namespace

// All cases run in order in one scene and share busEvents and the level's targets. The CheckTarget
// cases build on each other, so they can't be reordered. The cases that kill or destroy someone
// use a person of their own.
TEST_F(PersonTest, OperationsReachedByNameDoWhatTheirNamesSay) {
    SelectLevel();
    auto* controller = LoadPersons({PersonObject("Turner", {}), PersonObject("Stiff", {}), PersonObject("Twin", {}),
                                    PersonObject("Doomed", {}), PersonObject("Plain", {})});
    ASSERT_NE(controller, nullptr);
    RecordBus();
    Engine::Material ash("Ash");
    ash.name = "Ash";

    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    // The references are taken before anything is destroyed. They turn false once their object is
    // gone, which the last two checks read; a plain pointer would dangle there.
    Engine::Ref<Engine::GameObject> doomed = Engine::GameObject::Find("Doomed");
    Engine::Ref<Engine::GameObject> plain = Engine::GameObject::Find("Plain");
    const Case cases[] = {
        {"FaceTo turns about the vertical axis toward the object and stays level",
         [&] {
             Engine::GameObject* mark = Engine::GameObject::Find("Turner");
             Engine::GameObject* goal = Engine::GameObject::Find("Sun");
             ASSERT_TRUE(mark && goal);
             // The goal lies 4 to the side and 3 up. A person that looked straight at it would
             // have the forward (0.8, 0.6, 0), whose dot product with the x axis is only 0.8, so
             // the check fails unless the height is left out.
             goal->transform()->set_position(mark->transform()->position() + Engine::Vector3(4, 3, 0));
             mark->SendMessage("FaceTo", std::any(goal));
             TestSupport::Driver::StepSeconds(3.0f);
         },
         [&] {
             Engine::Vector3 forward = Find("Turner")->transform()->forward();
             // A dot product above 0.999 allows about 2.5 degrees of error.
             EXPECT_GT(Engine::Vector3::Dot(forward, {1, 0, 0}), 0.999f);
             EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
         }},
        {"a person that has shown its kill does not turn",
         [&] {
             Person::Person* stiff = Find("Stiff");
             // The fixture gives a person 50 health, so damage of 100 kills. The feedback call
             // that follows shows the kill, and the case is about that state.
             ASSERT_TRUE(stiff->TakeDamages(100.0, false, false));
             stiff->DoFeedBack({}, {0, 0, 1}, stiff->BodyHitCollider()->transform());
             Engine::GameObject* goal = Engine::GameObject::Find("Sun");
             // The goal now lies a quarter turn from the person's starting forward of +z. Even a
             // turn of 10 degrees would bring the dot product down to 0.985 and fail the check.
             goal->transform()->set_position(stiff->transform()->position() + Engine::Vector3(-4, 0, 0));
             stiff->gameObject()->SendMessage("FaceTo", std::any(goal));
             TestSupport::Driver::StepSeconds(1.0f);
         },
         [&] { EXPECT_GT(Engine::Vector3::Dot(Find("Stiff")->transform()->forward(), {0, 0, 1}), 0.999f); }},
        {"CheckTarget with no targets says nothing",
         [&] { Engine::GameObject::Find("Twin")->SendMessage("CheckTarget"); },
         [&] { EXPECT_EQ(CountCustom(busEvents, {"ReadyFlee"}), 0); }},
        {"CheckTarget with targets of one name asks for ReadyFlee",
         [&] {
             // Registering one object twice is enough here, because the case needs targets that
             // share a name and not separate persons.
             Engine::GameObject* twin = Engine::GameObject::Find("Twin");
             controller->RegisterTarget(twin);
             controller->RegisterTarget(twin);
             twin->SendMessage("CheckTarget");
         },
         [&] { EXPECT_EQ(CountCustom(busEvents, {"ReadyFlee"}), 1); }},
        {"CheckTarget with targets of two names says nothing more",
         [&] {
             // Turner brings a second name among the targets. The count covers the whole test, so
             // the expected 1 is the event of the case before; another request would make it 2.
             controller->RegisterTarget(Engine::GameObject::Find("Turner"));
             Engine::GameObject::Find("Twin")->SendMessage("CheckTarget");
         },
         [&] { EXPECT_EQ(CountCustom(busEvents, {"ReadyFlee"}), 1); }},
        {"DestoryTarget puts the material on the skinned mesh and destroys the person three seconds later",
         [&] {
             // The steps of 2.9 s here and 0.2 s in the check lie on both sides of the three
             // seconds: the person must still exist at 2.9 s and be gone at 3.1 s.
             doomed->SendMessage("DestoryTarget", std::any(&ash));
             TestSupport::Driver::StepSeconds(2.9f);
         },
         [&] {
             ASSERT_TRUE(doomed);
             auto* skinned = doomed->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
             ASSERT_NE(skinned, nullptr);
             // One entry means that the new material replaces the mesh's list and isn't added to
             // it.
             ASSERT_EQ(skinned->materials.size(), 1u);
             EXPECT_EQ(skinned->materials[0]->name, "Ash");
             TestSupport::Driver::StepSeconds(0.2f);
             EXPECT_FALSE(doomed);
         }},
        {"DestoryTarget without a material keeps the mesh's own and still destroys the person",
         [&] {
             auto* skinned = plain->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
             ASSERT_NE(skinned, nullptr);
             // This copies the list of shared pointers before the call, so the comparison is by
             // identity and holds the materials alive. It has to happen in act, since the renderer
             // goes with the person during the steps that follow.
             std::vector<std::shared_ptr<Engine::Material>> own = skinned->materials;
             Find("Plain")->DestoryTarget(nullptr);
             EXPECT_EQ(skinned->materials, own);
             TestSupport::Driver::StepSeconds(3.1f);
         },
         [&] { EXPECT_FALSE(plain); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ASSERT that fails inside act leaves only that lambda, so check still runs and must
        // test its own pointers.
        c.act();
        c.check();
    }
}
