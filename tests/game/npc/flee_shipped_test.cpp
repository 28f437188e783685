// The first mission's bystanders: the player's shot sends one running straight along the runaway chain
// and one over the navigation mesh, and both end with their escape actions.
#include <gtest/gtest.h>

#include "game/mission/runaway_point.hpp"
#include "game/npc/movement/flee.hpp"
#include "game/npc/movement/flee_auto.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"

// The empty subclass only gives the test its own suite name; setup and bus recording come from the
// mission fixture.
class ShippedBystandersTest : public MissionTests::MissionTest {};

TEST_F(ShippedBystandersTest, ThePlayersShotSendsBothBystandersOfTheFirstMissionAlongTheChainToTheirEscape) {
    Hub();
    MenuMusic();
    RewardVideoHook();
    ::Bundles* bundles = App::Bundles();
    ASSERT_NE(bundles, nullptr);
    bundles->Initialize();
    // Bundles arrive over several frames, so the test steps until they are there before it starts
    // a level.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    App::PlayLevel(App::User()->Regions().At(0)->NormalLevels()->At(0));
    // The instance is tested first because the condition also runs on frames where no controller
    // exists yet.
    ASSERT_TRUE(TestSupport::Driver::StepUntil(
        [] { return LevelController::Instance() && LevelController::Instance()->RunawayPoints().size() == 3; }, 2000));
    TestSupport::Driver::StepFrames(2);
    LevelController::Instance()->SetState(LevelController::LevelState::Sniping);
    RecordBus();

    // Both pointers are taken while the objects are active and kept, since the wait below reads
    // activeSelf after they switch off.
    Engine::GameObject* straight = Engine::GameObject::Find("FleeingBystander");
    Engine::GameObject* mesh = Engine::GameObject::Find("RunningBystander");
    ASSERT_NE(straight, nullptr);
    ASSERT_NE(mesh, nullptr);
    EventManager::ThrowEvent(EventManager::EventType::Fired);
    // Right after the shot the two differ: the straight flee already runs, while the mesh flee is
    // still in its delay.
    EXPECT_TRUE(straight->GetComponent<Person::Flee>()->Running());
    EXPECT_TRUE(mesh->GetComponent<Person::FleeAuto>()->Delaying());
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !straight->activeSelf() && !mesh->activeSelf(); }, 2000,
                                               0.02f));
    int escapes = 0;
    // The whole parameter list must match, so an event carrying further parameters beside this
    // name is not counted.
    for (const auto& ev : busEvents) escapes += ev.parameters == std::vector<std::string>{"BystanderEscaped"} ? 1 : 0;
    EXPECT_EQ(escapes, 2);
    Engine::GameObject* last = Engine::GameObject::Find("runawayC");
    ASSERT_NE(last, nullptr);
    const Engine::Vector3 end = last->transform()->position();
    // Positions are read after deactivation, so they show where each person stood when the escape
    // ended.
    EXPECT_LT(Engine::Vector3::Distance(mesh->transform()->position(), end), 2.0f);
    EXPECT_LT(Engine::Vector3::Distance(straight->transform()->position(), end), 3.0f);
}
