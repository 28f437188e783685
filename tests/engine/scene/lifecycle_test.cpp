/*
 * Checks the order and moment of the callbacks a behaviour gets, from Awake to quit, and how
 * objects are found, copied and destroyed. A test builds objects by hand, lets Probe components
 * write a line per callback into the fixture's recorder, and compares the list with the one
 * expected, so order and missing calls both show. Frames pass only when the test steps the driver,
 * which separates what happens inside a call from what waits for a frame. Clearing the recorder
 * between setup and the action under test keeps setup callbacks out of the comparison.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using EngineTests::Probe;
using TestSupport::Driver;

TEST_F(KernelTest, AddComponentRunsAwakeAndOnEnableInsideTheCallAndStartBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    // Set after AddComponent has already run Awake and OnEnable. Without it a Probe adds no Update
    // or LateUpdate lines, which is why the next test can expect Start to be the last line after a
    // frame.
    p->recordUpdates = true;
    EXPECT_EQ(recorder.lines(), (Lines{"Awake A", "OnEnable A"}));
    Driver::StepFrames(2);
    EXPECT_EQ(recorder.lines(), (Lines{"Awake A", "OnEnable A", "Start A", "Update A", "LateUpdate A", "Update A",
                                       "LateUpdate A"}));
}

TEST_F(KernelTest, AnInactiveObjectDefersAwakeUntilItIsActivated) {
    GameObject* go = GameObject::Create("A");
    // Has to come before AddComponent, because on an active object Awake runs inside that call.
    go->SetActive(false);
    go->AddComponent<Probe>();
    Driver::StepFrames(1);
    EXPECT_TRUE(recorder.lines().empty());
    go->SetActive(true);
    EXPECT_EQ(recorder.lines(), (Lines{"Awake A", "OnEnable A"}));
    Driver::StepFrames(1);
    EXPECT_EQ(recorder.lines().back(), "Start A");
}

TEST_F(KernelTest, SetActiveRunsOnDisableAndOnEnableThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    recorder.Clear();
    parent->SetActive(false);
    // The child is off only through its parent: its own flag stays true, so turning the parent on
    // again is enough to enable it.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(recorder.lines(), (Lines{"OnDisable P", "OnDisable C"}));
    recorder.Clear();
    parent->SetActive(true);
    EXPECT_EQ(recorder.lines(), (Lines{"OnEnable P", "OnEnable C"}));
}

TEST_F(KernelTest, HandlesTurnAbsentAtTheEndOfTheFrameAfterDestroyAndAtOnceAfterDestroyImmediate) {
    GameObject* a = GameObject::Create("A");
    Ref<Probe> pa = a->AddComponent<Probe>();
    Ref<GameObject> ra = a;
    Destroy(a);
    EXPECT_TRUE(ra) << "Destroy waits for the end of the frame";
    Driver::StepFrames(1);
    EXPECT_FALSE(ra);
    // A Ref to a destroyed object also compares equal to nullptr, so both ways of testing for
    // absence agree.
    EXPECT_TRUE(ra == nullptr);
    EXPECT_FALSE(pa);

    GameObject* b = GameObject::Create("B");
    Ref<Probe> pb = b->AddComponent<Probe>();
    recorder.Clear();
    DestroyImmediate(b);
    EXPECT_FALSE(pb);
    EXPECT_EQ(recorder.lines(), (Lines{"OnDisable B", "OnDestroy B"}));
}

TEST_F(KernelTest, DestroyingAComponentLeavesItsObjectAndDestroyingAParentTakesTheChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    Ref<Probe> probe = parent->AddComponent<Probe>();
    Ref<GameObject> childRef = child;
    DestroyImmediate(probe.get());
    EXPECT_FALSE(probe);
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
}

TEST_F(KernelTest, DestroyWithADelayWaitsForScaledTime) {
    Ref<GameObject> a = GameObject::Create("A");
    Destroy(a.get(), 0.5f);
    Driver::StepFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(a);
    // Now 26 steps of 0.02 s make 0.52 s, past the 0.5 s delay.
    Driver::StepFrames(6, 0.02f);
    EXPECT_FALSE(a);
}

TEST_F(KernelTest, InstantiateCopiesAuthoredFieldsRemapsInnerReferencesAndAwakesDuringTheCopy) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* tmpl = GameObject::Create("Gun");
    GameObject* barrel = GameObject::Create("Barrel");
    barrel->transform()->SetParent(tmpl->transform());
    Probe* gunProbe = tmpl->AddComponent<Probe>();
    Probe* barrelProbe = barrel->AddComponent<Probe>();
    gunProbe->speed = 7;
    gunProbe->target = barrel;    // inside: remapped
    gunProbe->buddy = barrelProbe;  // inside: remapped
    barrelProbe->target = outside;  // outside: kept
    recorder.Clear();
    GameObject* copy = Instantiate(tmpl);
    EXPECT_EQ(copy->name(), "Gun(Clone)");
    // Only the copy's root gets the suffix. The gun finishes Awake and OnEnable before the barrel
    // begins, parent first.
    EXPECT_EQ(recorder.lines(), (Lines{"Awake Gun(Clone)", "OnEnable Gun(Clone)", "Awake Barrel", "OnEnable Barrel"}));
    auto* copyProbe = copy->GetComponent<Probe>();
    ASSERT_NE(copyProbe, nullptr);
    EXPECT_EQ(copyProbe->speed, 7);
    Transform* copyBarrel = copy->transform()->Find("Barrel");
    ASSERT_NE(copyBarrel, nullptr);
    // Compared with the copy's own barrel: a reference still pointing at the template's barrel
    // would fail here.
    EXPECT_EQ(copyProbe->target.get(), copyBarrel->gameObject());
    EXPECT_EQ(copyProbe->buddy.get(), copyBarrel->GetComponent<Probe>());
    EXPECT_EQ(copyBarrel->GetComponent<Probe>()->target.get(), outside);
}

namespace {
struct Early : Behaviour {
    // Lower runs earlier; Plain declares no order and is expected after this one.
    static constexpr int ExecutionOrder = -10;
    void Update() override { EngineTests::CurrentRecorder()->Add("early " + name()); }
};
struct Plain : Behaviour {
    void Update() override { EngineTests::CurrentRecorder()->Add("plain " + name()); }
};
}  // namespace

TEST_F(KernelTest, UpdateOrderFollowsExecutionOrderThenCreationOrder) {
    GameObject::Create("1")->AddComponent<Plain>();
    GameObject::Create("2")->AddComponent<Early>();
    GameObject::Create("3")->AddComponent<Plain>();
    GameObject::Create("4")->AddComponent<Early>();
    Driver::StepFrames(1);
    // Names give creation order: 2 and 4 come first by their order of -10, and inside each group
    // the older object leads.
    EXPECT_EQ(recorder.lines(), (Lines{"early 2", "early 4", "plain 1", "plain 3"}));
}

TEST_F(KernelTest, ASceneChangeDestroysSceneObjectsAndKeepsThoseMarkedDontDestroyOnLoad) {
    SceneManager::RegisterScene("First", [](Scene) {
        GameObject::Create("Local")->AddComponent<Probe>();
        GameObject* kept = GameObject::Create("Kept");
        kept->AddComponent<Probe>();
        DontDestroyOnLoad(kept);
    });
    SceneManager::RegisterScene("Second", [](Scene) { GameObject::Create("Next")->AddComponent<Probe>(); });
    // Called outside a frame, the load is complete on return, so the builder's objects have
    // already recorded.
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(recorder.lines(), (Lines{"Awake Local", "OnEnable Local", "Awake Kept", "OnEnable Kept"}));
    Driver::StepFrames(1);
    recorder.Clear();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    // The old scene is torn down before the new one is built. Kept adds no line at all: it is
    // neither disabled nor woken again.
    EXPECT_EQ(recorder.lines(), (Lines{"OnDisable Local", "OnDestroy Local", "Awake Next", "OnEnable Next"}));
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
}

TEST_F(KernelTest, PauseFocusAndQuitNoticesReachEveryActiveBehaviour) {
    GameObject::Create("A")->AddComponent<Probe>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Probe>();
    // Makes B the counterexample: none of the notices below may reach it.
    b->SetActive(false);
    recorder.Clear();
    SetApplicationPause(true);
    SetApplicationPause(false);
    SendApplicationQuit();
    // The second request must add nothing; the list expects Quit A once.
    SendApplicationQuit();
    EXPECT_EQ(recorder.lines(), (Lines{"Pause A", "Resume A", "Quit A"}));
    EXPECT_TRUE(IsQuitting());
}

// A lookup by class or interface answers each exact type on its own, whatever was asked before and
// whichever base comes first in the class.
TEST_F(KernelTest, ALookupByBaseOrInterfaceAnswersEachExactTypeOnItsOwn) {
    struct IDamageable {
        virtual ~IDamageable() = default;
        virtual int Armor() const = 0;
    };
    struct Plain : Behaviour {};
    struct Body : Behaviour, IDamageable {
        int Armor() const override { return 3; }
    };
    struct Shield : IDamageable, Behaviour {  // the interface first: the component sits further in
        int Armor() const override { return 7; }
    };
    GameObject* a = GameObject::Create("A");
    // Plain stands ahead of Body on the same object, so the interface lookup has to pass over a
    // component that does not implement it.
    a->AddComponent<Plain>();
    Body* body = a->AddComponent<Body>();
    GameObject* b = GameObject::Create("B");
    Shield* shield = b->AddComponent<Shield>();
    // The second round repeats the same lookups, so an answer remembered from the first, for a hit
    // or a miss, has to be right too.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first asked" : "asked again");
        ASSERT_NE(a->GetComponent<IDamageable>(), nullptr);
        EXPECT_EQ(a->GetComponent<IDamageable>()->Armor(), 3);
        ASSERT_NE(b->GetComponent<IDamageable>(), nullptr);
        EXPECT_EQ(b->GetComponent<IDamageable>()->Armor(), 7);
        EXPECT_EQ(a->GetComponent<Body>(), body);
        EXPECT_EQ(b->GetComponent<Shield>(), shield);
        // The Behaviour part of Shield lies behind its IDamageable part, so the address expected
        // here differs from that of the whole object.
        EXPECT_EQ(b->GetComponent<Behaviour>(), static_cast<Behaviour*>(shield));
        EXPECT_EQ(b->GetComponent<Body>(), nullptr);
        EXPECT_EQ(a->GetComponent<Shield>(), nullptr);
        EXPECT_NE(a->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(b->GetComponent<Plain>(), nullptr);
    }
}

TEST_F(KernelTest, LookupsFindByClassInterfaceNameAndTag) {
    struct IDamageable {
        virtual ~IDamageable() = default;
        virtual int Armor() const = 0;
    };
    struct Body : Behaviour, IDamageable {
        int Armor() const override { return 3; }
    };
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->set_tag("Enemy");
    child->AddComponent<Body>();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    hidden->AddComponent<Body>();
    // Leaves one active and one inactive Body under the root, which gives the counts 1 and 2
    // below.
    hidden->SetActive(false);

    ASSERT_NE(root->GetComponentInChildren<IDamageable>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<IDamageable>()->Armor(), 3);
    EXPECT_EQ(root->GetComponentsInChildren<Body>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Body>(true).size(), 2u);
    // The upward search starts at the object itself, so the child's own transform answers before
    // the root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), child->transform());
    EXPECT_EQ(FindObjectOfType<Body>(), child->GetComponent<Body>());
    EXPECT_EQ(GameObject::Find("Child"), child);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "Find skips inactive objects";
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), child);
    // IDamageable knows nothing of the engine, yet a handle to it has to follow the life of the
    // object that implements it.
    Ref<IDamageable> asInterface = child->GetComponent<IDamageable>();
    DestroyImmediate(child);
    EXPECT_FALSE(asInterface) << "a handle to an interface turns absent with its object";
}
