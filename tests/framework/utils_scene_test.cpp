/*
 * Exercises scene helpers on live, null and destroyed objects: switching objects on and off,
 * building paths, logging errors, cloning, filtering lists, waiting in real time, and finding or
 * enabling components. The fixture starts the engine, registers the test behaviours and offers a
 * three-level hierarchy that several tests share. Handles of type Ref are used where an object
 * dies during a test, since they can still be tested afterwards. The field name used in error
 * lines is state that outlives a call, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/util/component_extensions.hpp"
#include "framework/util/utils_scene.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace Utils = HVFramework::Util::Utils;
namespace ComponentExtensions = HVFramework::Util::ComponentExtensions;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

namespace UtilsSceneTests {

// Two empty behaviours of different types, so a test can see that a helper acts on one type and
// leaves the other alone.
class Switch : public Engine::Behaviour {};
class Other : public Engine::Behaviour {};

// Destroys its victim, a later entry of the same list, when it is switched off.
class Saboteur : public Engine::Behaviour {
public:
    // A Ref tests false once its target is destroyed, which makes the check in OnDisable valid
    // where a raw pointer would dangle.
    Engine::Ref<Saboteur> victim;
    // Borrowed from the test; null means that nothing is recorded.
    std::vector<std::string>* log = nullptr;
    void OnDisable() override {
        // Recorded before the victim is destroyed, so this entry comes ahead of the one the victim
        // writes from its own OnDisable.
        if (log) log->push_back("OnDisable " + gameObject()->name());
        // Takes effect at once, so the victim runs its OnDisable and is gone before this call
        // returns.
        if (victim) Engine::DestroyImmediate(victim.get());
    }
};

}  // namespace UtilsSceneTests

using UtilsSceneTests::Other;
using UtilsSceneTests::Saboteur;
using UtilsSceneTests::Switch;

namespace {

class UtilsSceneTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base class sets up the engine before any type is registered with it.
        EngineTest::SetUp();
        Engine::RegisterType<Switch>("Tests.Utils.Switch");
        Engine::RegisterType<Other>("Tests.Utils.Other");
        Engine::RegisterType<Saboteur>("Tests.Utils.Saboteur");
    }
    void TearDown() override {
        // The name is not part of the fixture, so without this a name set by one test would appear
        // in the error lines of the next.
        Utils::SetFieldName(std::nullopt);
        EngineTest::TearDown();
    }

    // Root/Child/Leaf
    GameObject* MakeChain() {
        GameObject* root = GameObject::Create("Root");
        GameObject* child = GameObject::Create("Child");
        GameObject* leaf = GameObject::Create("Leaf");
        child->transform()->SetParent(root->transform());
        leaf->transform()->SetParent(child->transform());
        // Callers get the deepest object and climb through parent() when they need the others.
        return leaf;
    }
};

}  // namespace

TEST_F(UtilsSceneTest, SetActiveFastAndSafeChangeOnlyLiveObjects) {
    GameObject* go = GameObject::Create("Thing");
    Switch* component = go->AddComponent<Switch>();
    Utils::SetActiveFast(go, false);
    EXPECT_FALSE(go->activeSelf());
    // Asking for the state the object already has must leave it unchanged.
    Utils::SetActiveFast(go, false);
    EXPECT_FALSE(go->activeSelf());
    // Given a component, the helper switches the object that carries it.
    Utils::SetActiveSafe(component, true);
    EXPECT_TRUE(go->activeSelf());

    // Held through handles, because a raw pointer to either one would dangle after the destruction
    // below.
    Ref<GameObject> gone = GameObject::Create("Gone");
    Ref<Switch> goneComponent = gone->AddComponent<Switch>();
    Engine::DestroyImmediate(gone.get());
    Utils::SetActiveFast(gone.get(), false);  // absent: nothing happens
    Utils::SetActiveSafe(goneComponent.get(), false);
    Utils::SetActiveFast(nullptr, true);
}

TEST_F(UtilsSceneTest, ObjectPathRunsFromTheRootDown) {
    GameObject* leaf = MakeChain();
    EXPECT_EQ(Utils::GetObjectPath(leaf->transform()), "Root/Child/Leaf");
    EXPECT_EQ(Utils::GetObjectPath(leaf->transform()->root()), "Root");
    EXPECT_EQ(Utils::GetObjectPath(nullptr), "");

    // Every name takes its place in the path, empty ones included.
    GameObject* unnamedRoot = GameObject::Create("");
    GameObject* unnamedMiddle = GameObject::Create("");
    GameObject* end = GameObject::Create("End");
    unnamedMiddle->transform()->SetParent(unnamedRoot->transform());
    end->transform()->SetParent(unnamedMiddle->transform());
    // Three names joined by two slashes: "" + "/" + "" + "/" + "End". Skipping empty names would
    // give just "End" and hide how deep the object lies.
    EXPECT_EQ(Utils::GetObjectPath(end->transform()), "//End");
    EXPECT_EQ(Utils::GetObjectPath(unnamedMiddle->transform()), "/");
    EXPECT_EQ(Utils::GetObjectPath(unnamedRoot->transform()), "");
}

TEST_F(UtilsSceneTest, LogErrorNamesTheObjectTheFieldAndTheComponent) {
    GameObject* leaf = MakeChain();
    Switch* component = leaf->AddComponent<Switch>();
    Utils::SetFieldName("targetName");
    // The expectation is set before the call that logs, so the error is already announced when it
    // arrives. The component appears without the "Tests.Utils." part of its registered name.
    TestSupport::ExpectError("Missing target\nGame object: Root/Child/Leaf\nField name: targetName, component Switch");
    Utils::LogError(leaf, "Missing target", component);

    Utils::SetFieldName(std::nullopt);
    // With neither a field name nor a component, the line stops after the colon, and the trailing
    // space belongs to the expected text.
    TestSupport::ExpectError("No field\nGame object: Root/Child/Leaf\nField name: ");
    Utils::LogError(leaf, "No field");

    const auto& entries = TestSupport::LogCapture::Get().entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().message, "No field\nGame object: Root/Child/Leaf\nField name: ");
    // The context is the object's bare name, unlike the full path in the message.
    EXPECT_EQ(entries.back().context, "Leaf");
}

TEST_F(UtilsSceneTest, InstantiateParentsTheCloneAndResetsItsLocalTransform) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent stands away from the origin, so a zero local position and a zero world position
    // cannot be confused.
    parent->transform()->set_position({10, 0, 0});
    GameObject* original = GameObject::Create("Item");
    original->transform()->set_localPosition({1, 2, 3});
    original->transform()->set_localScale({2, 2, 2});
    original->AddComponent<Switch>();

    GameObject* clone = Utils::Instantiate(nullptr, original, parent->transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->transform()->parent(), parent->transform());
    EXPECT_EQ(clone->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(clone->transform()->localScale(), Vector3::one());
    // A local position of zero under a parent at x = 10 lands at (10, 0, 0); the original's (1, 2,
    // 3) plays no part.
    EXPECT_EQ(clone->transform()->position(), Vector3(10, 0, 0));
    EXPECT_NE(clone->GetComponent<Switch>(), nullptr);

    // Cloning through a component copies its whole object and returns the matching component on
    // the copy.
    Switch* componentClone = Utils::Instantiate(nullptr, original->GetComponent<Switch>(), parent->transform());
    ASSERT_NE(componentClone, nullptr);
    EXPECT_NE(componentClone->gameObject(), original);
    EXPECT_EQ(componentClone->transform()->parent(), parent->transform());
    EXPECT_EQ(componentClone->transform()->localPosition(), Vector3::zero());
}

TEST_F(UtilsSceneTest, CompactEngineObjectsDropsDestroyedObjects) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::vector<Ref<GameObject>> refs = {a, nullptr, b};
    // Destroyed after the list was built, so the list holds a stale handle as well as a null one,
    // and only A should remain.
    Engine::DestroyImmediate(b);
    std::vector<std::string> names;
    for (const auto& ref : Utils::CompactEngineObjects(refs)) names.push_back(ref->name());
    EXPECT_EQ(names, std::vector<std::string>{"A"});

    // Lists of raw pointers are filtered as well; dropping the null leaves one of the two.
    std::vector<GameObject*> pointers = {a, nullptr};
    EXPECT_EQ(std::ranges::distance(Utils::CompactEngineObjects(pointers)), 1);
}

TEST_F(UtilsSceneTest, WaitForSecondsNoTimeScaleCountsRealTimeFromItsFirstStep) {
    Engine::IEnumerator none = Utils::WaitForSecondsNoTimeScale(0);
    EXPECT_FALSE(none.MoveNext());  // no yield at all

    Engine::Time::set_timeScale(0);  // a paused game does not stop it
    Engine::IEnumerator wait = Utils::WaitForSecondsNoTimeScale(1.0f);
    // The first step starts the clock and yields, and it is already counted in frames.
    EXPECT_TRUE(wait.MoveNext());
    int frames = 1;
    while (true) {
        // Each pass advances a quarter second. The wait goes on at 0.25, 0.5 and 0.75, raising
        // frames from 1 to 4, and ends at 1.0.
        Engine::Step(0.25f);
        if (!wait.MoveNext()) break;
        ++frames;
        // Stops the loop if the wait never finishes.
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 4);
}

TEST_F(UtilsSceneTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* go = GameObject::Create("Holder");
    Other* other = go->AddComponent<Other>();
    // The component passed in only tells which object to search; the new one is added beside it.
    Switch* added = ComponentExtensions::GetOrAddComponent<Switch>(other);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Switch>(other), added);
    EXPECT_EQ(go->GetComponents<Switch>().size(), 1u);
}

TEST_F(UtilsSceneTest, EnabledAllReachesActiveObjectsBelowOnly) {
    GameObject* leaf = MakeChain();
    GameObject* child = leaf->transform()->parent()->gameObject();
    GameObject* root = child->transform()->parent()->gameObject();
    Switch* onRoot = root->AddComponent<Switch>();
    Switch* onLeaf = leaf->AddComponent<Switch>();
    Other* other = leaf->AddComponent<Other>();
    // An inactive object inside the searched hierarchy, whose component should be left out.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(child->transform());
    Switch* onHidden = hidden->AddComponent<Switch>();
    hidden->SetActive(false);

    // The search includes the starting object, so onRoot itself is switched off too.
    ComponentExtensions::EnabledAll<Switch>(onRoot, false);
    EXPECT_FALSE(onRoot->enabled());
    EXPECT_FALSE(onLeaf->enabled());
    // onHidden was skipped because its object is inactive, and other because it is of another
    // type.
    EXPECT_TRUE(onHidden->enabled());
    EXPECT_TRUE(other->enabled());

    ComponentExtensions::EnabledAll<Switch>(other, true);  // from the leaf down: the root is not below it
    EXPECT_TRUE(onLeaf->enabled());
    EXPECT_FALSE(onRoot->enabled());
}

TEST_F(UtilsSceneTest, TheFieldNameOfErrorLinesIsForgottenByAnEngineReset) {
    Utils::SetFieldName("targetName");
    // Resetting the engine must clear the name even though nobody called SetFieldName again.
    Engine::Reset();
    EXPECT_FALSE(Utils::FieldName().has_value());
}

TEST_F(UtilsSceneTest, EnabledAllSkipsAComponentThatAnEarlierOnesOnDisableDestroyed) {
    std::vector<std::string> log;
    GameObject* root = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    b->transform()->SetParent(root->transform());
    c->transform()->SetParent(root->transform());
    Saboteur* first = root->AddComponent<Saboteur>();
    Saboteur* second = b->AddComponent<Saboteur>();
    Saboteur* third = c->AddComponent<Saboteur>();
    for (Saboteur* s : {first, second, third}) s->log = &log;
    first->victim = second;  // the next one in the list, pre-order
    // Handles are taken before the call, because the raw pointer second is not valid after it.
    Ref<Saboteur> secondHandle = second;
    Ref<Saboteur> thirdHandle = third;

    // Disabling the first component destroys the second while the list is being walked. The walk
    // must notice the dead entry, pass over it and go on to the third. The log shows B once,
    // written during its destruction.
    ComponentExtensions::EnabledAll<Saboteur>(first, false);

    EXPECT_FALSE(first->enabled());
    EXPECT_FALSE(secondHandle) << "destroyed by the first one's OnDisable";
    // Stops here on failure, since the next line goes through the handle.
    ASSERT_TRUE(thirdHandle);
    EXPECT_FALSE(thirdHandle->enabled()) << "the entries after the destroyed one are still reached";
    EXPECT_EQ(log, (std::vector<std::string>{"OnDisable A", "OnDisable B", "OnDisable C"}));
}
