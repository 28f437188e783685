// Every kind of call the kernel makes into game code, against every action that frees or moves what may
// be on the stack. Run under the asan preset, a use-after-free in any cell fails the suite.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/event.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;
using TestSupport::Driver;

namespace {

// Values index the array in KindName, so a new one needs its name at the same position, a place in
// the Values list of the suite, and a call to Act from the matching callback.
enum class Kind {
    Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy, Message, EventHandler,
    TaskStep, Invoke, SceneNotice
};
// Also an index, into the array of ActionName; Act carries the value out and the test checks its
// result, each in a switch.
enum class Action { DestroyImmediateSelf, DestroySelf, DestroyParent, DeactivateSelf, DestroyOtherRoots, LoadScene };

const char* KindName(Kind k) {
    static const char* names[] = {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate", "OnDisable",
                                  "OnDestroy", "Message", "EventHandler", "TaskStep", "Invoke", "SceneNotice"};
    return names[static_cast<int>(k)];
}
const char* ActionName(Action a) {
    static const char* names[] = {"DestroyImmediateSelf", "DestroySelf", "DestroyParent", "DeactivateSelf",
                                  "DestroyOtherRoots", "LoadScene"};
    return names[static_cast<int>(a)];
}

Event<>& TestEvent() {
    static Event<> event;
    return event;
}

// Acts once, in the callback of its kind, then touches its own members and locals as game code would.
class Actor : public Behaviour {
public:
    // Static because AddComponent<Actor>() takes no arguments and Awake may already act inside
    // that call. The test therefore sets all four before it adds the component.
    static inline Kind kind = Kind::Awake;
    static inline Action action = Action::DestroyImmediateSelf;
    static inline int acted = 0;
    static inline int touchedAfter = 0;

    void Awake() override {
        if (kind == Kind::EventHandler) connection_ = TestEvent().Subscribe([this] { Act(Kind::EventHandler); });
        if (kind == Kind::SceneNotice)
            sceneConnection_ = SceneManager::sceneLoaded().Subscribe([this](Scene, LoadSceneMode) { Act(Kind::SceneNotice); });
        Act(Kind::Awake);
    }
    void OnEnable() override { Act(Kind::OnEnable); }
    void Start() override {
        // The coroutine acts only after its first yield, so the action then runs inside a resumed
        // step and not inside Start.
        if (kind == Kind::TaskStep) StartCoroutine(Routine());
        if (kind == Kind::Invoke) Invoke([this] { Act(Kind::Invoke); }, 0.0f, "act");
        Act(Kind::Start);
    }
    void Update() override { Act(Kind::Update); }
    void LateUpdate() override { Act(Kind::LateUpdate); }
    void FixedUpdate() override { Act(Kind::FixedUpdate); }
    void OnDisable() override { Act(Kind::OnDisable); }
    void OnDestroy() override { Act(Kind::OnDestroy); }
    void Hear() { Act(Kind::Message); }

    // Ties the string to the method, which is how SendMessage("Hear") in the test gets to it.
    static void Reflect(auto& t) { t.Method("Hear", &Actor::Hear); }

private:
    IEnumerator Routine() {
        int local = 0;
        co_yield nullptr;
        Act(Kind::TaskStep);
        // local lives in the coroutine's frame, so this write touches that frame right after the
        // action may have destroyed its owner.
        ++local;
        co_yield nullptr;
        ++local;
    }

    void Act(Kind now) {
        if (now != kind || acted > 0) return;
        // Counted before the action, because the action can call back into this object. With
        // OnDisable and DestroyImmediateSelf, for instance, a nested OnDisable or OnDestroy finds
        // acted at 1 and returns.
        ++acted;
        // A copy taken while the object is still intact, to compare with name() after the action.
        std::string before = name();
        GameObject* self = gameObject();
        switch (action) {
            case Action::DestroyImmediateSelf: DestroyImmediate(self); break;
            case Action::DestroySelf: Destroy(self); break;
            case Action::DestroyParent: DestroyImmediate(self->transform()->parent()->gameObject()); break;
            case Action::DeactivateSelf: self->SetActive(false); break;
            case Action::DestroyOtherRoots:
                // Spares the root this object hangs under, so Parent and Self outlive the action
                // while Other1 and Other2 go.
                for (GameObject* root : self->scene().GetRootGameObjects())
                    if (root != self->transform()->root()->gameObject()) DestroyImmediate(root);
                break;
            case Action::LoadScene: SceneManager::LoadScene("LifetimeEmpty"); break;
        }
        // The memory of this behaviour is still held: the kernel frees nothing while a call is on the stack.
        if (before == name()) ++touchedAfter;
        // A write as well as a read, so memory freed too early shows up under the asan preset.
        counter_ += 1;
    }

    Connection connection_;
    Connection sceneConnection_;
    int counter_ = 0;
};

// One parameter pair is one cell of the table: the call in which to act, and what to do there.
class Lifetime : public EngineTests::KernelTest, public ::testing::WithParamInterface<std::tuple<Kind, Action>> {};

TEST_P(Lifetime, ACallbackMayFreeOrMoveAnythingAndNothingOnTheStackIsFreed) {
    auto [kind, action] = GetParam();
    Actor::kind = kind;
    Actor::action = action;
    Actor::acted = 0;
    Actor::touchedAfter = 0;
    SceneManager::RegisterScene("LifetimeEmpty", [](Scene) {});
    SceneManager::RegisterScene("LifetimeOther", [](Scene) {});

    GameObject* parent = GameObject::Create("Parent");
    GameObject* self = GameObject::Create("Self");
    self->transform()->SetParent(parent->transform());
    Ref<GameObject> other1 = GameObject::Create("Other1");
    other1->AddComponent<EngineTests::Probe>();
    Ref<GameObject> other2 = GameObject::Create("Other2");
    other2->AddComponent<EngineTests::Probe>();
    // Taken before the actor exists; once AddComponent returns, the raw pointers may refer to
    // destroyed objects and only the handles are asked.
    Ref<GameObject> selfRef = self;
    Ref<GameObject> parentRef = parent;

    self->AddComponent<Actor>();
    Driver::StepFrames(3);
    if (selfRef) {
        // Stepping frames triggers the other kinds by itself; these five need a push from outside.
        // Self is still there for them, since nothing has acted yet.
        switch (kind) {
            case Kind::OnDisable: selfRef->SetActive(false); break;
            case Kind::OnDestroy: DestroyImmediate(selfRef.get()); break;
            case Kind::Message: selfRef->SendMessage("Hear"); break;
            case Kind::EventHandler: TestEvent().Invoke(); break;
            // Additive, so that this load itself removes nothing and every loss checked below
            // comes from the action.
            case Kind::SceneNotice: SceneManager::LoadScene("LifetimeOther", LoadSceneMode::Additive); break;
            default: break;
        }
    }
    // Gives a Destroy or a load asked for during the trigger its frame end.
    Driver::StepFrames(3);

    ASSERT_EQ(Actor::acted, 1) << KindName(kind) << " never ran";
    EXPECT_EQ(Actor::touchedAfter, 1);
    switch (action) {
        case Action::DestroyImmediateSelf:
        case Action::DestroySelf: EXPECT_FALSE(selfRef); break;
        case Action::DestroyParent:
            EXPECT_FALSE(parentRef);
            EXPECT_FALSE(selfRef);
            break;
        case Action::DeactivateSelf:
            // For OnDestroy the test itself is destroying the object, so its active flag says
            // nothing about the action.
            if (kind != Kind::OnDestroy) {
                EXPECT_FALSE(selfRef && selfRef->activeSelf());
            }
            break;
        case Action::DestroyOtherRoots:
            EXPECT_FALSE(other1);
            EXPECT_FALSE(other2);
            break;
        case Action::LoadScene:
            EXPECT_TRUE(SceneManager::GetSceneByName("LifetimeEmpty").isLoaded());
            EXPECT_FALSE(other1);
            break;
    }
    // The world goes on working afterwards.
    Ref<EngineTests::Probe> later = GameObject::Create("Later")->AddComponent<EngineTests::Probe>();
    Driver::StepFrames(2);
    EXPECT_TRUE(later);
}

// Thirteen kinds times six actions make 78 cases, with names such as Awake_DestroySelf.
INSTANTIATE_TEST_SUITE_P(
    EveryCallbackAgainstEveryAction, Lifetime,
    ::testing::Combine(::testing::Values(Kind::Awake, Kind::OnEnable, Kind::Start, Kind::Update, Kind::LateUpdate,
                                         Kind::FixedUpdate, Kind::OnDisable, Kind::OnDestroy, Kind::Message,
                                         Kind::EventHandler, Kind::TaskStep, Kind::Invoke, Kind::SceneNotice),
                       ::testing::Values(Action::DestroyImmediateSelf, Action::DestroySelf, Action::DestroyParent,
                                         Action::DeactivateSelf, Action::DestroyOtherRoots, Action::LoadScene)),
    [](const auto& info) {
        return std::string(KindName(std::get<0>(info.param))) + "_" + ActionName(std::get<1>(info.param));
    });

}  // namespace

namespace {
struct DestroysItsCopy : Behaviour {
    void Awake() override { DestroyImmediate(gameObject()); }
};
}  // namespace

using EngineTests::KernelTest;

TEST_F(KernelTest, InstantiateAnswersNullWhenTheCopysAwakeDestroysIt) {
    // A template never wakes; its copies do, inside Instantiate.
    Resources::RegisterTemplate("LifetimeDestroyer", [](GameObject& root) {
        root.AddComponent<DestroysItsCopy>();
        // Gives the copy a child, so the root's Awake destroys it while the tree holds more than
        // the object being woken.
        GameObject::Create("child")->transform()->SetParent(root.transform());
    });
    GameObject* tmpl = Resources::LoadTemplate("LifetimeDestroyer");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(Instantiate(tmpl), nullptr);
    // The component form copies the whole object too and has to answer null in the same way.
    EXPECT_EQ(Instantiate(tmpl->GetComponent<DestroysItsCopy>()), nullptr);
    EXPECT_EQ(FindObjectOfType<DestroysItsCopy>(), nullptr);
    EXPECT_NE(Resources::LoadTemplate("LifetimeDestroyer"), nullptr) << "the template itself stays";
}
