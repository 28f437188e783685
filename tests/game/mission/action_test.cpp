// Authored action lists: each step type on a probe object, the permanent target of an empty Target,
// the typed arguments, and the errors a missing method or a bad parameter kind gives.
#include <gtest/gtest.h>

#include "engine/animation/animator.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/action.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using Mission::ActionElement;
using Type = ActionElement::ActionType;
using Param = ActionElement::ParamType;

// Writes what reaches it: "Ping", "Flag true", "Count int 3", "Count float 2.500000", "Say hi", "Hear text 5".
class ActionProbe : public Engine::Behaviour {
public:
    void Ping() { lines.push_back("Ping"); }
    void Flag(bool value) { lines.push_back(std::string("Flag ") + (value ? "true" : "false")); }
    void CountInt(int value) { lines.push_back("Count int " + std::to_string(value)); }
    void CountFloat(float value) { lines.push_back("Count float " + std::to_string(value)); }
    void Say(std::string text) { lines.push_back("Say " + text); }
    // A null object is recorded as "none", so a call without an object would still leave a line.
    void Take(Engine::Object* object) { lines.push_back(std::string("Take ") + (object ? object->name() : "none")); }
    // Message handlers: text, a flag, nothing.
    void Hear(std::string text) { lines.push_back("Hear text " + text); }
    void Toggle(bool value) { lines.push_back(std::string("Toggle ") + (value ? "true" : "false")); }
    void Poke() { lines.push_back("Poke"); }
    // "Count" is registered twice, for int and for float. A lookup by name alone is therefore
    // ambiguous, and the parameter type has to decide between the two.
    static void Reflect(auto& t) {
        t.Method("Ping", &ActionProbe::Ping)
            .Method("Flag", &ActionProbe::Flag)
            .Method("Count", &ActionProbe::CountInt)
            .Method("Count", &ActionProbe::CountFloat)
            .Method("Say", &ActionProbe::Say)
            .Method("Take", &ActionProbe::Take)
            .Method("Hear", &ActionProbe::Hear)
            .Method("Toggle", &ActionProbe::Toggle)
            .Method("Poke", &ActionProbe::Poke);
    }
    // One entry per call, in the order of the calls, so comparing the whole list also catches
    // extra, missing or misplaced calls.
    std::vector<std::string> lines;
};

// Has no behaviour of its own: a test only looks at whether the component is present on the
// object.
class Marker final : public Engine::Behaviour {};

class ActionTest : public TestSupport::EngineTest {
protected:
    // The base set-up runs first. The types are registered under a "Tests." prefix, and steps may
    // name them with it or without it.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterType<ActionProbe>("Tests.ActionProbe");
        Engine::RegisterType<Marker>("Tests.ActionMarker");
        target = Engine::GameObject::Create("Target");
        probe = target->AddComponent<ActionProbe>();
    }
    // Builds a step whose Target is still empty. Run fills it in, or a test does so itself, or it
    // is left empty on purpose. The defaults stand for no method, no text and no component.
    static ActionElement Step(Type type, std::string name = {}, std::string param = {}, Param kind = Param::None,
                              std::string component = {}) {
        ActionElement step;
        step.Type = type;
        step.messageName = std::move(name);
        step.param = std::move(param);
        step.paramType = kind;
        step.componentName = std::move(component);
        return step;
    }
    // Works on its own copy, so setting Target does not touch the caller's step. The performer is
    // null, which leaves Target as the one object the step can act on.
    void Run(ActionElement step) {
        step.Target = target;
        step.PerformAction(nullptr);
    }
    Engine::GameObject* target = nullptr;
    ActionProbe* probe = nullptr;
};

}  // namespace

TEST_F(ActionTest, AStepWithAnEmptyTargetKeepsItsFirstPerformerForGood) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    Mission::Action list;
    list.actions = {Step(Type::Deactivate)};
    // With no Target authored, the step adopts A and stores it in the list's own element. That is
    // why the same list is performed again below instead of a fresh one.
    list.PerformAction(a);
    // Switched on again so that the second run has something visible to do to A.
    a->SetActive(true);
    list.PerformAction(b);
    EXPECT_FALSE(a->activeSelf()) << "performed by B, the step still acts on A";
    EXPECT_TRUE(b->activeSelf());

    // The step still refers to A, but a reference to a destroyed object reads as null, so the next
    // performer is adopted in its place.
    Engine::DestroyImmediate(a);
    list.PerformAction(b);
    EXPECT_FALSE(b->activeSelf()) << "a destroyed target counts as empty";
}

TEST_F(ActionTest, MessagesCarryTextExceptABooleanSendAndBroadcastReachesTheChildren) {
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    child->transform()->SetParent(target->transform());
    auto* childProbe = child->AddComponent<ActionProbe>();
    // The Int kind makes no difference to a message: the handler receives the text "5", not a
    // number.
    Run(Step(Type::SendMessage, "Hear", "5", Param::Int));
    // Bool is the exception, and "True" reaches the handler as a real bool.
    Run(Step(Type::SendMessage, "Toggle", "True", Param::Bool));
    // With neither text nor kind, the handler that takes no argument is called.
    Run(Step(Type::SendMessage, "Poke"));
    // An empty message name sends nothing, and a name without a handler, as in the next step, is
    // passed over. Neither adds a line to the probe.
    Run(Step(Type::SendMessage, "", "ignored"));
    Run(Step(Type::SendMessage, "NobodyAnswers", "x"));
    EXPECT_EQ(probe->lines, (std::vector<std::string>{"Hear text 5", "Toggle true", "Poke"}));
    // A plain send stays on the target itself; its child hears nothing.
    EXPECT_TRUE(childProbe->lines.empty());

    // Same Bool kind as the Toggle step above, but a broadcast does not convert it: parent and
    // child both get the string "true".
    Run(Step(Type::BroadcastMessage, "Hear", "true", Param::Bool));
    EXPECT_EQ(probe->lines.back(), "Hear text true") << "a broadcast passes the text as it is";
    EXPECT_EQ(childProbe->lines, std::vector<std::string>{"Hear text true"});
}

TEST_F(ActionTest, CallMethodPicksTheOverloadOfTheAuthoredKind) {
    Run(Step(Type::CallMethod, "Ping", "", Param::None, "ActionProbe"));
    // Booleans are read without regard to case: "FALSE" here, "True" and "true" in other steps.
    Run(Step(Type::CallMethod, "Flag", "FALSE", Param::Bool, "ActionProbe"));
    // The kind picks the overload and also how the text is parsed: "3" as Int reaches CountInt,
    // "2.5" as Float reaches CountFloat. The second call names the component by its full
    // registered name.
    Run(Step(Type::CallMethod, "Count", "3", Param::Int, "ActionProbe"));
    Run(Step(Type::CallMethod, "Count", "2.5", Param::Float, "Tests.ActionProbe"));
    Run(Step(Type::CallMethod, "Say", "hi", Param::String, "ActionProbe"));
    // An object argument travels in genericObjectParam, and the text parameter stays empty.
    ActionElement take = Step(Type::CallMethod, "Take", "", Param::GenericObject, "ActionProbe");
    take.genericObjectParam = Engine::GameObject::Create("Parcel");
    Run(take);
    EXPECT_EQ(probe->lines, (std::vector<std::string>{"Ping", "Flag false", "Count int 3", "Count float 2.500000", "Say hi",
                                                      "Take Parcel"}));
}

TEST_F(ActionTest, AMissingMethodOrAnUnknownParameterKindIsOneErrorAndTheListGoesOn) {
    auto& log = TestSupport::LogCapture::Get();
    // One error for each of the three failing steps below, in the order in which they run.
    log.Expect(Engine::LogType::Error, "Method not found: Count on Component: ActionProbe");
    log.Expect(Engine::LogType::Error, "GetMethod does not implement param type: 7");
    log.Expect(Engine::LogType::Error, "Method not found: Count on Component: ActionProbe");
    Mission::Action list;
    // No Count takes a string, 7 is not a kind the lookup handles, and Count with an object
    // argument finds no match either. The last step is valid, and its "Ping" proves that the
    // earlier failures did not end the list.
    list.actions = {Step(Type::CallMethod, "Count", "x", Param::String, "ActionProbe"),
                    Step(Type::CallMethod, "Ping", "", static_cast<Param>(7), "ActionProbe"),
                    Step(Type::CallMethod, "Count", "", Param::GenericObject, "ActionProbe"),
                    Step(Type::CallMethod, "Ping", "", Param::None, "ActionProbe")};
    // The list is performed directly instead of through Run, and with a null performer, so each
    // step needs its Target set here.
    for (auto& step : list.actions) step.Target = target;
    list.PerformAction(nullptr);
    EXPECT_EQ(probe->lines, std::vector<std::string>{"Ping"}) << "a method name shared by overloads is no single method";
}

TEST_F(ActionTest, SwitchesActivationComponentsAndParents) {
    Run(Step(Type::Deactivate));
    EXPECT_FALSE(target->activeSelf());
    Run(Step(Type::Activate));
    EXPECT_TRUE(target->activeSelf());

    // Only the named component is switched, not the object that carries it.
    Run(Step(Type::DeactivateComponent, "", "", Param::None, "ActionProbe"));
    EXPECT_FALSE(probe->enabled());
    Run(Step(Type::ActivateComponent, "", "", Param::None, "ActionProbe"));
    EXPECT_TRUE(probe->enabled());
    // A component name that is not on the target is passed over.
    Run(Step(Type::DeactivateComponent, "", "", Param::None, "NoSuchComponent"));

    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // The parent stands away from the origin so that the two ways of reparenting differ. Keeping
    // the world position leaves x at 1, while keeping the local one would move it to 10 + 1 = 11.
    parent->transform()->set_localPosition({10, 0, 0});
    target->transform()->set_localPosition({1, 2, 3});
    ActionElement under = Step(Type::Reparent);
    under.genericObjectParam = parent;
    Run(under);
    EXPECT_EQ(target->transform()->parent(), parent->transform());
    EXPECT_NEAR(target->transform()->position().x, 1.0f, 1e-5f) << "the world position stays";
    Run(Step(Type::Reparent));
    EXPECT_EQ(target->transform()->parent(), nullptr) << "no object argument: back to the scene root";
}

TEST_F(ActionTest, AnimatorParametersAreSetByKindAndATriggerIgnoresTheText) {
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    model->transform()->SetParent(target->transform());
    // The animator sits on a child while the steps target the parent, so the step has to search
    // below its target.
    auto* animator = model->AddComponent<Engine::Animator>();
    Engine::AnimatorStateTable table;
    table.parameters = {{"Shoot", Engine::AnimatorParameterType::Trigger, 0.0f},
                        {"Run", Engine::AnimatorParameterType::Bool, 0.0f},
                        {"Level", Engine::AnimatorParameterType::Int, 0.0f},
                        {"Speed", Engine::AnimatorParameterType::Float, 0.0f}};
    // One default state, named on the next line, so that the table is not without states when the
    // animator gets it.
    table.states = {{}};
    table.states[0].name = "Idle";
    animator->SetTable(table);
    // The text "whatever" and the kind None would not describe a usable value. The step works
    // because the parameter is declared as a Trigger, which needs no value.
    Run(Step(Type::AnimatorParam, "Shoot", "whatever", Param::None));
    Run(Step(Type::AnimatorParam, "Run", "true", Param::Bool));
    Run(Step(Type::AnimatorParam, "Level", "4", Param::Int));
    Run(Step(Type::AnimatorParam, "Speed", "1.5", Param::Float));
    // A trigger that has been set and not yet consumed reads as true through GetBool. No frame is
    // stepped before this check.
    EXPECT_TRUE(animator->GetBool("Shoot"));
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_EQ(animator->GetInteger("Level"), 4);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
}

TEST_F(ActionTest, AddComponentFindsTypesByNameAndAnUnknownNameOrTypeValueDoesNothingSilently) {
    // Registered as "Tests.ActionMarker" and found here by its short name.
    Run(Step(Type::AddComponent, "", "", Param::None, "ActionMarker"));
    EXPECT_NE(target->GetComponent<Marker>(), nullptr);
    // Counted after the marker was added, so the two steps below must leave exactly this number.
    const size_t before = target->GetComponents<Engine::Component>().size();
    Run(Step(Type::AddComponent, "", "", Param::None, "NoSuchType"));
    // Names a method and a component that exist, so an empty probe shows that the step type
    // itself, 11, leads to no action.
    Run(Step(static_cast<Type>(11), "Ping", "", Param::None, "ActionProbe"));
    EXPECT_EQ(target->GetComponents<Engine::Component>().size(), before);
    EXPECT_TRUE(probe->lines.empty());
}

TEST_F(ActionTest, AThrowEventStepDeliversItsRecordOnTheBus) {
    auto* bus = Engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    std::vector<std::string> heard;
    Engine::Connection c = bus->NotifyEvent.Subscribe([&](const EventManager::Event& ev) {
        // Records the event type as a number followed by its first parameter. The empty check
        // guards the access to parameters[0].
        heard.push_back(std::to_string(static_cast<int>(ev.eventType)) + (ev.parameters.empty() ? "" : " " + ev.parameters[0]));
    });
    ActionElement step = Step(Type::ThrowEvent);
    step.Event.eventType = EventManager::EventType::FailMission;
    step.Event.parameters = {"BombExploded"};
    Run(step);
    // No frame is stepped between Run and this check, so the event has to be delivered while the
    // step is being performed.
    EXPECT_EQ(heard, std::vector<std::string>{"7 BombExploded"});
}

TEST_F(ActionTest, AnUnreadableArgumentIsOneErrorAndCallsNothing) {
    // The int overload of Count exists, so this fails later than a missing method does: at turning
    // "three" into a number. The call is then dropped instead of being made with a substitute such
    // as 0.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "Cannot read \"three\" as Int");
    Run(Step(Type::CallMethod, "Count", "three", Param::Int, "ActionProbe"));
    EXPECT_TRUE(probe->lines.empty());
}

TEST_F(ActionTest, DeActiveObjectSwitchesOffTheObjectNamed143) {
    // Must exist before the Keeper, because no frame is stepped afterwards: the object is looked
    // up and switched off while the component is being added.
    Engine::GameObject* named = Engine::GameObject::Create("143");
    Engine::GameObject::Create("Keeper")->AddComponent<Mission::DeActiveObject>();
    EXPECT_FALSE(named->activeSelf());
}
