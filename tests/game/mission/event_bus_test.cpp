// The in-level bus: the pattern match, delivery order, and the authored adapters on it (timed events,
// event-to-action lists, trigger forwards).
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "game/mission/event_to_action.hpp"
#include "game/mission/timed_event_thrower.hpp"
#include "game/mission/trigger_forward.hpp"
#include "tests/game/mission/mission_fixture.hpp"
#include "tests/support/engine_driver.hpp"

using namespace MissionTests;
using EventType = EventManager::EventType;
using Event = EventManager::Event;

namespace {

Event Make(EventType type, Engine::GameObject* sender = nullptr, std::vector<std::string> parameters = {}) {
    Event ev;
    ev.eventType = type;
    ev.sender = sender;
    ev.parameters = std::move(parameters);
    return ev;
}

// Records the trigger calls it gets through the forward's interface or as messages.
class TriggerProbe final : public Engine::Behaviour, public TriggerForward::ITriggerForward {
public:
    void OnForwardTriggerEnter(Engine::Collider*) override { lines.push_back("forward enter"); }
    void OnForwardTriggerStay(Engine::Collider*) override { lines.push_back("forward stay"); }
    void OnForwardTriggerExit(Engine::Collider*) override { lines.push_back("forward exit"); }
    std::vector<std::string> lines;
};
class MessageProbe final : public Engine::Behaviour {
public:
    void OnTriggerEnter(Engine::Collider*) { lines.push_back("message enter"); }
    void Touched(Engine::Collider*) { lines.push_back("message touched"); }
    static void Reflect(auto& t) { t.Method("OnTriggerEnter", &MessageProbe::OnTriggerEnter).Method("Touched", &MessageProbe::Touched); }
    std::vector<std::string> lines;
};

class EventBusTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterType<MessageProbe>("Tests.MessageProbe");
        bus = Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        recording = bus->NotifyEvent.Subscribe([this](const Event& ev) {
            std::string line = std::to_string(static_cast<int>(ev.eventType));
            for (const std::string& p : ev.parameters) line += " " + p;
            thrown.push_back({Engine::Time::time(), line});
        });
    }
    struct Thrown {
        float at;
        std::string line;
    };
    EventManager* bus = nullptr;
    Engine::Connection recording;
    std::vector<Thrown> thrown;
};

}  // namespace

TEST_F(EventBusTest, APatternMatchesByTypeSenderWhileItLivesAndTheWholeParameterList) {
    Engine::GameObject* runner = Engine::GameObject::Create("Runner");
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    const Event go3 = Make(EventType::Custom, nullptr, {"Go3"});
    const Event noParameters = Make(EventType::WinMission);
    const Event fromRunner = Make(EventType::Custom, runner, {"ShootPlayer"});
    struct Case {
        const char* name;
        const Event& pattern;
        Event thrown;
        bool matches;
    };
    const Case cases[] = {
        {"same parameters, any sender", go3, Make(EventType::Custom, other, {"Go3"}), true},
        {"case differs", go3, Make(EventType::Custom, nullptr, {"go3"}), false},
        {"longer list", go3, Make(EventType::Custom, nullptr, {"Go3", "x"}), false},
        {"no parameters thrown", go3, Make(EventType::Custom), false},
        {"other type", go3, Make(EventType::FailMission, nullptr, {"Go3"}), false},
        {"no parameters matches none", noParameters, Make(EventType::WinMission), true},
        {"no parameters is no wildcard", noParameters, Make(EventType::WinMission, nullptr, {"KillCam"}), false},
        {"its sender", fromRunner, Make(EventType::Custom, runner, {"ShootPlayer"}), true},
        {"another sender", fromRunner, Make(EventType::Custom, other, {"ShootPlayer"}), false},
        {"no sender", fromRunner, Make(EventType::Custom, nullptr, {"ShootPlayer"}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.pattern.VerifyTo(c.thrown), c.matches) << c.name;
    EXPECT_FALSE(go3.VerifyTo(nullptr));

    Engine::DestroyImmediate(runner);
    EXPECT_TRUE(fromRunner.VerifyTo(Make(EventType::Custom, other, {"ShootPlayer"})))
        << "a pattern whose sender is gone matches any sender";
}

TEST_F(EventBusTest, AnEventThrownFromAHandlerIsDeliveredWholeBeforeTheNextHandlerOfTheOuterOne) {
    std::vector<std::string> order;
    Engine::Connection first = bus->NotifyEvent.Subscribe([&](const Event& ev) {
        order.push_back("first " + std::to_string(static_cast<int>(ev.eventType)));
        if (ev.eventType == EventType::Fired) EventManager::ThrowEvent(EventType::ShotNoise);
    });
    Engine::Connection second = bus->NotifyEvent.Subscribe(
        [&](const Event& ev) { order.push_back("second " + std::to_string(static_cast<int>(ev.eventType))); });
    EventManager::ThrowEvent(EventType::Fired);
    EXPECT_EQ(order, (std::vector<std::string>{"first 2", "first 3", "second 3", "second 2"}));

    Engine::DestroyImmediate(bus->gameObject());
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EventManager::ThrowEvent(EventType::Fired);  // nothing to deliver to
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(EventBusTest, ATimedEventCountsGameTimeAndIsCancelledToZero) {
    auto* thrower = Engine::GameObject::Create("Timer")->AddComponent<TimedEventThrower>();
    TimedEventThrower::TimedEvent timed;
    timed._time = 10.0f;
    timed._triggerEvent = Make(EventType::MissionStart);
    timed._eventToThrow = Make(EventType::FailMission, nullptr, {"TimeOut"});
    timed._cancelEvent = {Make(EventType::Custom, nullptr, {"Stop"})};
    thrower->_timedEvent = {timed};
    EXPECT_EQ(thrower->GetTime(0), 10.0f);
    EXPECT_EQ(thrower->GetTime(1), 0.0f);

    TestSupport::Driver::StepSeconds(3.0f);
    EXPECT_TRUE(thrown.empty()) << "idle until its trigger";
    const float started = Engine::Time::time();
    EventManager::ThrowEvent(EventType::MissionStart);
    TestSupport::Driver::StepSeconds(8.0f);
    EventManager::ThrowEvent(EventType::Custom, nullptr, {"Stop"});
    EXPECT_EQ(thrower->_timedEvent[0]._currentTime, 0.0f);
    TestSupport::Driver::StepSeconds(5.0f);
    EXPECT_EQ(thrown.size(), 2u) << "no throw after the cancel";

    const float restarted = Engine::Time::time();
    EventManager::ThrowEvent(EventType::MissionStart);
    TestSupport::Driver::StepSeconds(11.0f);
    ASSERT_EQ(thrown.size(), 4u);
    EXPECT_EQ(thrown[3].line, "7 TimeOut");
    EXPECT_GE(thrown[3].at - restarted, 10.0f) << "the count started again from 0";
    EXPECT_LT(thrown[3].at - restarted, 10.1f);
    (void)started;

    // A trigger after it fired restarts it with its old count: it throws again at the next frame.
    EventManager::ThrowEvent(EventType::MissionStart);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(thrown.size(), 6u);
    EXPECT_EQ(thrown.back().line, "7 TimeOut");
}

TEST_F(EventBusTest, AnEventToActionDelayedTwoSecondsRunsOnceForEachMatch) {
    Engine::GameObject* holder = Engine::GameObject::Create("Relay");
    holder->SetActive(false);
    auto* relay = holder->AddComponent<Person::EventToAction>();
    relay->_triggerEvent = Make(EventType::Custom, nullptr, {"Go"});
    relay->_delay = 2.0f;
    Mission::ActionElement step;
    step.Type = Mission::ActionElement::ActionType::ThrowEvent;
    step.Event = Make(EventType::Custom, nullptr, {"Done"});
    relay->_action.actions = {step};
    holder->SetActive(true);

    const float first = Engine::Time::time();
    EventManager::ThrowEvent(EventType::Custom, nullptr, {"Go"});
    TestSupport::Driver::StepSeconds(0.5f);
    const float second = Engine::Time::time();
    EventManager::ThrowEvent(EventType::Custom, nullptr, {"Go"});
    TestSupport::Driver::StepSeconds(3.0f);
    std::vector<float> done;
    for (const Thrown& t : thrown)
        if (t.line == "8 Done") done.push_back(t.at);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_NEAR(done[0] - first, 2.0f, 0.05f);
    EXPECT_NEAR(done[1] - second, 2.0f, 0.05f);

    // Disabled and enabled again it stays subscribed once; disabled it ignores events.
    relay->_delay = 0.0f;
    relay->set_enabled(false);
    EventManager::ThrowEvent(EventType::Custom, nullptr, {"Go"});
    relay->set_enabled(true);
    thrown.clear();
    EventManager::ThrowEvent(EventType::Custom, nullptr, {"Go"});
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_EQ(thrown[1].line, "8 Done");
}

TEST_F(EventBusTest, ATriggerForwardCallsItsInterfaceTargetsEvenWithAnEmptyMessageName) {
    auto* probe = Engine::GameObject::Create("Car")->AddComponent<TriggerProbe>();
    auto* listener = Engine::GameObject::Create("Gate")->AddComponent<MessageProbe>();
    Engine::GameObject* zone = Engine::GameObject::Create("Zone");
    zone->SetActive(false);
    auto* forward = zone->AddComponent<TriggerForward>();
    forward->forwards = {probe->gameObject(), listener->gameObject()};
    forward->_onTriggerEnterMethod = "";
    forward->_onTriggerExitMethod = "Touched";
    zone->SetActive(true);
    TestSupport::Driver::StepFrames(1);

    forward->OnTriggerEnter(nullptr);
    forward->OnTriggerStay(nullptr);
    forward->OnTriggerExit(nullptr);
    EXPECT_EQ(probe->lines, (std::vector<std::string>{"forward enter", "forward stay", "forward exit"}));
    EXPECT_EQ(listener->lines, (std::vector<std::string>{"message touched"}));
}

// The timed event's per-target time needs the mission's target list.
class TimedTargetsTest : public MissionTest {};

TEST_F(TimedTargetsTest, TenSecondsAndFivePerTargetWithThreeTargetsFiresAtTwentyFiveAndOnceIgnoresLaterTriggers) {
    DescribeMission(nlohmann::json::object(),
                    {{{"id", "timer"}, {"name", "Timer"},
                      {"components", {{{"type", "TimedEventThrower"},
                                       {"fields", {{"_timedEvent", {{{"_time", 10}, {"_perTargetExtraTime", 5}, {"_once", true},
                                                                     {"_triggerEvent", {{"eventType", 1}}},
                                                                     {"_eventToThrow", {{"eventType", 7}, {"parameters", {"TimeOut"}}}},
                                                                     {"_cancelEvent", {{{"eventType", 8}, {"parameters", {"Stop"}}}}}}}}}}}}}}});
    RecordingLevelController* controller = LoadMission();
    ASSERT_NE(controller, nullptr);
    for (int i = 0; i < 3; ++i) controller->RegisterTarget(Engine::GameObject::Create("Target" + std::to_string(i)));
    RecordBus();
    auto fired = [&] {
        int count = 0;
        for (const Event& ev : busEvents) count += ev.eventType == EventType::FailMission;
        return count;
    };
    const float start = Engine::Time::time();
    EventManager::ThrowEvent(EventType::MissionStart);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return fired() == 1; }, 60 * 30));
    EXPECT_GE(Engine::Time::time() - start, 25.0f);
    EXPECT_LT(Engine::Time::time() - start, 25.1f);

    EventManager::ThrowEvent(EventType::Custom, nullptr, {"Stop"});
    EventManager::ThrowEvent(EventType::MissionStart);
    TestSupport::Driver::StepSeconds(30.0f);
    EXPECT_EQ(fired(), 1) << "with _once a trigger after a cancel starts nothing";
}
