// The first mission's shipped persons: the walking target hears, sees and notices; once it is spotted
// its guard kills the player; the scene has its crowd shout.
#include <gtest/gtest.h>

#include "game/npc/attack/killer.hpp"
#include "game/npc/awareness/hearing.hpp"
#include "game/npc/awareness/people_shouting.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/awareness/view.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"

namespace {

// It adds nothing to the road fixture and exists to give these tests their own suite name.
class ShippedMissionPersonsTest : public MissionTests::ShippedRoadTest {};

// The chain runs from hearing a sound, through the spotted state, to the guard's kill action and
// at last the player's death on the bus. It uses the authored level, so a change to that level's
// data can break it as well as a change to the code.
TEST_F(ShippedMissionPersonsTest, TheFirstMissionsTargetOnceSpottedSetsItsGuardOnThePlayer) {
    App::PlayLevel(App::User()->Regions().At(0)->NormalLevels()->At(0));
    // The level's objects are not expected right after `PlayLevel`, so frames are stepped until
    // both persons exist. Everything below dereferences them.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Engine::GameObject::Find("Target") && Engine::GameObject::Find("Guard"); }, 2000));
    TestSupport::Driver::StepFrames(5);
    RecordBus();

    Engine::GameObject* target = Engine::GameObject::Find("Target");
    Engine::GameObject* guard = Engine::GameObject::Find("Guard");
    ASSERT_NE(target->GetComponent<Person::Person>()->Model(), nullptr) << "the model comes from the first region's bundle";
    EXPECT_NE(target->GetComponent<Person::Hearing>(), nullptr);
    EXPECT_NE(target->GetComponent<Person::View>(), nullptr);
    EXPECT_NE(target->GetComponent<Person::FollowPath>(), nullptr);
    EXPECT_NE(PeopleShouting::Instance(), nullptr);
    const auto& targets = LevelController::Instance()->TargetList();
    // The list holds smart pointers, hence the comparison through `get()`.
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.get() == target; }));

    auto* awareness = target->GetComponent<Person::PersonTarget>();
    awareness->HearSound();
    // The two waits bracket a delay of about 4 s between the sound and being spotted: at 3.9 s the
    // guard must not have acted, at 4.1 s it must have.
    TestSupport::Driver::StepSeconds(3.9f, 0.02f);
    EXPECT_FALSE(guard->GetComponent<Person::Killer>()->KillActions()[0].Fired());
    TestSupport::Driver::StepSeconds(0.2f, 0.02f);
    EXPECT_EQ(awareness->State(), Person::PersonTarget::AwarenessState::Spotted);
    EXPECT_TRUE(guard->GetComponent<Person::Killer>()->KillActions()[0].Fired()) << "the spotted list calls the guard";
    // The kill action firing is not yet the death. Up to 200 steps of 0.02 s, about 4 s, are
    // allowed for the `Killed` event to follow.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] {
        return std::any_of(busEvents.begin(), busEvents.end(), [](const auto& ev) { return ev.eventType == EventManager::EventType::Killed; });
    }, 200, 0.02f));
}

}  // namespace
