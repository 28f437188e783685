// Update order, per-type lookups and handles: what the world's bookkeeping promises whatever the history.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;
using EngineTests::KernelTest;
using EngineTests::Probe;
using TestSupport::Driver;

namespace {

// The negative ExecutionOrder puts this ahead of the probes although the order test creates it
// last. Its line has the same form as a probe's, so both kinds can be compared in one list.
class Early : public Behaviour {
public:
    static constexpr int ExecutionOrder = -10;
    void Update() override { EngineTests::CurrentRecorder()->Add(std::string("Update ").append(name())); }
};

// The pair lets the lookup tests tell a base query from a derived one: a search for Marker must
// also find a Special, while a search for Special must pass over a plain Marker.
class Marker : public Behaviour {};
class Special : public Marker {};

Probe* MakeProbe(const std::string& name) {
    Probe* p = GameObject::Create(name)->AddComponent<Probe>();
    p->recordUpdates = true;
    return p;
}

// Clears the recorder first, so lines recorded before the call are lost to the caller, then steps
// one frame and keeps the update lines in the order they were written.
std::vector<std::string> UpdatesOfOneFrame(TestSupport::Recorder& recorder) {
    recorder.Clear();
    Driver::StepFrames(1);
    std::vector<std::string> out;
    for (auto& line : recorder.lines())
        if (line.rfind("Update ", 0) == 0) out.push_back(line);
    return out;
}

}  // namespace

TEST_F(KernelTest, UpdateOrderIsExecutionOrderThenCreationOrderAfterAnyToggles) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c");
    GameObject::Create("early")->AddComponent<Early>();
    // Startup happens in this frame, so the measured frames hold nothing but settled updates.
    Driver::StepFrames(1);
    using Lines = std::vector<std::string>;
    const Lines expected{"Update early", "Update a", "Update b", "Update c"};
    EXPECT_EQ(UpdatesOfOneFrame(recorder), expected);

    struct Toggle {
        const char* what;
        std::function<void()> run;
    };
    // The toggles run one after another on the same world, so each starts from whatever history
    // the earlier ones left. Each ends with all three probes enabled, which is why one expected
    // list serves for every entry.
    const Toggle toggles[] = {
        {"disable and enable a", [&] { a->set_enabled(false); a->set_enabled(true); }},
        {"disable a for a frame", [&] { a->set_enabled(false); Driver::StepFrames(1); a->set_enabled(true); }},
        {"deactivate b's object for a frame",
         [&] { b->gameObject()->SetActive(false); Driver::StepFrames(1); b->gameObject()->SetActive(true); }},
        {"toggle c then a then b",
         [&] {
             // Neither loop follows creation order. A list that simply appended on enabling would
             // now update b, c, a instead of a, b, c.
             for (Probe* p : {c, a, b}) p->set_enabled(false);
             for (Probe* p : {b, c, a}) p->set_enabled(true);
         }},
    };
    for (auto& t : toggles) {
        t.run();
        EXPECT_EQ(UpdatesOfOneFrame(recorder), expected) << t.what;
    }

    // Many toggles in a frame leave tombstones; the order still holds after they are compacted away.
    for (int i = 0; i < 200; ++i) MakeProbe(std::string("x").append(std::to_string(i)))->set_enabled(false);
    // The 200 extra probes stay disabled, so they must not show up in the expected lines, while b
    // is taken out and put back three times within the same frame gap.
    for (int i = 0; i < 3; ++i) {
        b->set_enabled(false);
        b->set_enabled(true);
    }
    EXPECT_EQ(UpdatesOfOneFrame(recorder), expected);
}

TEST_F(KernelTest, ABehaviourEnabledDuringUpdateRunsFromTheNextFrame) {
    Probe* a = MakeProbe("a");
    Probe* late = MakeProbe("late");
    late->set_enabled(false);
    Driver::StepFrames(1);
    struct Enabler : Behaviour {
        Ref<Probe> target;
        void Update() override {
            // The target is set after AddComponent returns, so it may still be null if an update
            // came before that.
            if (target) target->set_enabled(true);
        }
    };
    GameObject::Create("enabler")->AddComponent<Enabler>()->target = late;
    (void)a;
    recorder.Clear();
    Driver::StepFrames(1);  // the enabler starts, then enables `late` during the Update pass
    ASSERT_TRUE(late->enabled());
    // `late` was created before the enabler and has the same kind of order as `a`; being enabled
    // in mid-pass must still not give it a turn in that pass.
    EXPECT_EQ(recorder.Count("Update late"), 0) << "enabled during the pass";
    recorder.Clear();
    Driver::StepFrames(1);
    // The enabler calls set_enabled(true) again in this frame. The count of 1 shows that enabling
    // an enabled behaviour does not add a second update.
    EXPECT_EQ(recorder.Count("Update late"), 1);
}

// The tree is root with child and sibling below it, and grandchild below child. Components are
// added to sibling, grandchild, then child, so an answer in creation order would differ from the
// expected one.
TEST_F(KernelTest, FindObjectOfTypeAnswersInSceneThenHierarchyOrderAndSkipsTemplatesAndInactive) {
    SceneManager::RegisterScene("Second", [](Scene) {});
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    GameObject* grandchild = GameObject::Create("grandchild");
    grandchild->transform()->SetParent(child->transform());
    GameObject* sibling = GameObject::Create("sibling");
    sibling->transform()->SetParent(root->transform());

    // Created in an order unlike the hierarchy's.
    Special* onSibling = sibling->AddComponent<Special>();
    Marker* onGrandchild = grandchild->AddComponent<Marker>();
    Special* onChild = child->AddComponent<Special>();
    ASSERT_TRUE(SceneManager::LoadScene("Second", LoadSceneMode::Additive));
    // New objects go to the active scene, so this switch is what places "second root" in Second.
    SceneManager::SetActiveScene(SceneManager::GetSceneByName("Second"));
    Marker* inSecond = GameObject::Create("second root")->AddComponent<Marker>();

    EXPECT_EQ(FindObjectOfType<Marker>(), onChild);
    EXPECT_EQ(FindObjectOfType<Special>(), onChild);
    // Pre-order within the first scene gives child, grandchild, sibling; the object in the second
    // scene follows.
    EXPECT_EQ(FindObjectsOfType<Marker>(), (std::vector<Marker*>{onChild, onGrandchild, onSibling, inSecond}));
    EXPECT_EQ(FindObjectsOfType<Special>(), (std::vector<Special*>{onChild, onSibling}));

    // Deactivating child also hides grandchild, which is inactive through its parent, so the first
    // Marker left is the one on sibling.
    child->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), onSibling);
    EXPECT_EQ(FindObjectOfType<Marker>(true), onChild);
    DestroyImmediate(sibling);
    // The one Special left sits on the inactive child, so the default search finds none.
    EXPECT_EQ(FindObjectOfType<Special>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(), inSecond);
}

TEST_F(KernelTest, CameraMainIsTheFirstEnabledCameraTaggedMainOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    // This camera is created first and is enabled, so it would win if the tag were not checked.
    GameObject* untagged = GameObject::Create("untagged");
    untagged->AddComponent<Camera>();
    GameObject* first = GameObject::Create("first");
    first->set_tag("MainCamera");
    Camera* a = first->AddComponent<Camera>();
    GameObject* second = GameObject::Create("second");
    second->set_tag("MainCamera");
    Camera* b = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), a);
    a->set_enabled(false);
    EXPECT_EQ(Camera::main(), b);
    // The camera is enabled again before its object is deactivated, so the next answer depends on
    // the object's state alone.
    a->set_enabled(true);
    first->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    DestroyImmediate(second);
    // What remains is an untagged camera and a tagged one on an inactive object; neither
    // qualifies.
    EXPECT_EQ(Camera::main(), nullptr);
}

// Pre-order visits root, a, deep, b. The marker on b is both added earlier and nearer the root, so
// a breadth-first or creation-order search would answer wrongly.
TEST_F(KernelTest, GetComponentInChildrenAnswersThePreOrderFirst) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a");
    a->transform()->SetParent(root->transform());
    GameObject* b = GameObject::Create("b");
    b->transform()->SetParent(root->transform());
    GameObject* deep = GameObject::Create("deep");
    deep->transform()->SetParent(a->transform());
    Marker* inB = b->AddComponent<Marker>();
    Marker* inDeep = deep->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), inDeep);
    deep->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), inB);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), inDeep);
}

TEST_F(KernelTest, AHandleStaysAbsentWhenItsSlotIsReusedByANewerObject) {
    Ref<GameObject> old = GameObject::Create("old");
    Ref<Marker> oldMarker = old->AddComponent<Marker>();
    // The object is gone when this call returns, with no frame stepped, so the handle can be
    // checked right away.
    DestroyImmediate(old.get());
    ASSERT_FALSE(old);
    // Freed slots are reused: create enough objects to reuse the old ones.
    std::vector<Ref<GameObject>> fresh;
    for (int i = 0; i < 16; ++i) fresh.emplace_back(GameObject::Create("new"));
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldMarker);
    EXPECT_TRUE(old == nullptr);
    for (auto& f : fresh) EXPECT_TRUE(f);
    // Copies of a handle follow the object, and compare equal to it.
    Ref<GameObject> copy = fresh.front();
    EXPECT_TRUE(copy == fresh.front());
    // Destroying through one handle must empty the other copy too, since both refer to the same
    // object.
    DestroyImmediate(fresh.front().get());
    EXPECT_FALSE(copy);
}

TEST_F(KernelTest, AddComponentAnswersNullWhenItsAwakeDestroysIt) {
    struct SelfDestroying : Behaviour {
        void Awake() override { DestroyImmediate(this); }
    };
    GameObject* go = GameObject::Create("go");
    // The component dies inside the AddComponent call, so the caller must get null rather than a
    // pointer to a destroyed object.
    EXPECT_EQ(go->AddComponent<SelfDestroying>(), nullptr);
    EXPECT_EQ(go->GetComponent<SelfDestroying>(), nullptr);
}
