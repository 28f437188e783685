/*
 * Covers the ways a call reaches code that the caller does not name directly: event handlers,
 * messages sent by name through the object hierarchy, and methods found in the type registry. The
 * event tests stand alone, while the others run on the engine fixture and compare the recorder's
 * lines, so the order of calls is checked as well as their number. The two small classes further
 * down supply overloads of one method name for the last test.
 */
#include <gtest/gtest.h>

#include "engine/core/event.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using EngineTests::Probe;

// Invoke(1) runs the first handler, which drops both connections and adds "late"; "second" has
// lost its turn and "late" is too new for this call. Invoke(2) then finds "late" alone.
TEST(Event, AHandlerCanUnsubscribeWhileTheEventFiresAndOneAddedThenMissesThatCall) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference and
    // disconnects itself through its own connection.
    Connection first, second;
    first = e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        first.Disconnect();
        second.Disconnect();  // removed before its turn: not called
        e.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = e.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 2"}));
}

TEST(Event, AConnectionUnsubscribesWhenDroppedAndSurvivesItsEvent) {
    Connection kept;
    {
        Event<> e;
        int calls = 0;
        {
            // The connection owns the subscription: leaving this block removes the handler, so the
            // Invoke after it keeps the count at 1.
            Connection c = e.Subscribe([&] { ++calls; });
            e.Invoke();
        }
        e.Invoke();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(e.HasListeners());
        // Add gives an id instead of a connection, so nothing unsubscribes by scope and Remove has
        // to be called.
        HandlerId id = e.Add([&] { ++calls; });
        e.Remove(id);
        e.Invoke();
        EXPECT_EQ(calls, 1);
        // Moved to the outer variable so that the connection outlives its event.
        kept = e.Subscribe([] {});
    }
    kept.Disconnect();  // the event is gone: nothing happens
}

TEST_F(KernelTest, MessagesByNameReachAnsweringComponentsUpAndDownTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    root->AddComponent<Probe>();
    child->AddComponent<Probe>();
    // Adding components can record lines of its own, so the list is emptied before the messages
    // are sent.
    recorder.Clear();
    child->SendMessage("Hit", 5);
    child->SendMessageUpwards("Hit", 2.0f);
    root->BroadcastMessage("Ping");
    // Upwards starts at the object itself and then goes to its parent; broadcast goes from the
    // parent down. Hit takes an int, so the 2.0f arrives as 2.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Hit 5 Child", "Hit 2 Child", "Hit 2 Root", "Ping Root",
                                                          "Ping Child"}));
}

TEST_F(KernelTest, AMessageNobodyAnswersIsAnErrorOnlyWhenAReceiverIsRequired) {
    GameObject* go = GameObject::Create("Lonely");
    go->SendMessage("DamageTaken", 3, SendMessageOptions::DontRequireReceiver);
    // Checked before the second send, which logs an error on purpose because a receiver is
    // required by default.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), 0);
    TestSupport::ExpectError("SendMessage DamageTaken has no receiver!");
    go->SendMessage("DamageTaken", 3);
}

TEST_F(KernelTest, TheRegistryOffersEveryBehavioursEnabledSwitchAndItsMethodsWithParameterKinds) {
    Probe* probe = GameObject::Create("P")->AddComponent<Probe>();
    const TypeInfo& type = probe->type();
    EXPECT_EQ(type.fullName, "Tests.Probe");
    ASSERT_NE(type.FindMethod("Hit"), nullptr);
    EXPECT_EQ(type.FindMethod("Hit")->kind, ParamKind::Int);
    EXPECT_EQ(type.FindMethod("Ping")->kind, ParamKind::None);
    // The enabled property is offered as a method taking a bool, so it can be set by name like any
    // other.
    const MethodInfo* enabled = type.FindMethod("enabled");
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(enabled->kind, ParamKind::Bool);
    recorder.Clear();
    EXPECT_TRUE(enabled->invoke(*probe, false));
    EXPECT_FALSE(probe->enabled());
    // invoke answers false when the value does not fit the parameter, and the component stays as
    // it was: the record holds the single OnDisable from the call before.
    EXPECT_FALSE(enabled->invoke(*probe, std::string("yes"))) << "a text is not a switch value";
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"OnDisable P"}));
    // Compares addresses: the short name leads to the same type record, not to a copy.
    EXPECT_EQ(TypeRegistry::Find("Probe"), &type) << "found by its short name too";
}

namespace {
// Two overloads of one name, and a subclass that declares one of them again.
class Counter : public Behaviour {
public:
    void CountInt(int) { last = "int"; }
    void CountFloat(float) { last = "float"; }
    // Order matters here: a lookup by name alone returns the overload registered first, the int
    // one.
    static void Reflect(auto& t) { t.Method("Count", &Counter::CountInt).Method("Count", &Counter::CountFloat); }
    // Tells the test which overload ran.
    std::string last;
};
class LoudCounter final : public Counter {
public:
    void LoudInt(int) { last = "loud int"; }
    static void Reflect(auto& t) {
        // The base methods are registered first, so that the int overload below replaces the
        // inherited one.
        Counter::Reflect(t);
        t.Method("Count", &LoudCounter::LoudInt);
    }
};
}  // namespace

TEST_F(KernelTest, MethodsOfOneNameStandSideBySideByParameterKindAndASubclassReplacesOnlyItsOwnKind) {
    Counter* counter = GameObject::Create("C")->AddComponent<Counter>();
    const TypeInfo& type = counter->type();
    EXPECT_EQ(type.CountMethods("Count"), 2);
    EXPECT_EQ(type.FindMethod("Count")->kind, ParamKind::Int) << "by name alone: the first declared";
    ASSERT_NE(type.FindMethod("Count", ParamKind::Float), nullptr);
    EXPECT_TRUE(type.FindMethod("Count", ParamKind::Float)->invoke(*counter, 2.5f));
    EXPECT_EQ(counter->last, "float");
    // A lookup by kind is exact: with no String overload it gives null and does not fall back to
    // another.
    EXPECT_EQ(type.FindMethod("Count", ParamKind::String), nullptr);

    LoudCounter* loud = GameObject::Create("L")->AddComponent<LoudCounter>();
    const TypeInfo& loudType = loud->type();
    // Still two, not three: LoudInt took the place of CountInt, while the float overload is
    // inherited and sets "float" below.
    EXPECT_EQ(loudType.CountMethods("Count"), 2);
    EXPECT_TRUE(loudType.FindMethod("Count", ParamKind::Int)->invoke(*loud, 1));
    EXPECT_EQ(loud->last, "loud int");
    EXPECT_TRUE(loudType.FindMethod("Count", ParamKind::Float)->invoke(*loud, 1.0f));
    EXPECT_EQ(loud->last, "float");
}
