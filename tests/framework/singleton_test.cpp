/*
 * Checks how the singleton kinds find, store, create and lose their one instance. A read answers
 * the stored handle while its object lives and otherwise searches the scene; the auto kinds may
 * then create an object or instantiate a template. Managers also move to the DontDestroyOnLoad
 * scene, unless another instance has already been stored. A quit notice or a failed load blocks
 * creation until Engine::Reset, so the order of reads, quits and registrations decides each
 * result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/core/singleton.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using namespace HVFramework::Core;

namespace SingletonTests {

struct Placed : Singleton<Placed> {};
struct SceneManagerKind : Manager<SceneManagerKind> {};
// Inside the struct, Instance() is the accessor that creates a missing object, and Access() opens
// it to the tests. Singleton<Created>::Instance() only looks for one.
struct Created : AutoCreateSingleton<Created> {
    static Created* Access() { return Instance(); }
};
struct CreatedManager : AutoCreateManager<CreatedManager> {
    static CreatedManager* Access() { return Instance(); }
};
struct Loaded : AutoLoadManager<Loaded> {
    static Loaded* Access() { return Instance(); }
    // Set by the template's builder, so a value of 7 shows that the instance came from the
    // template.
    int fromTemplate = 0;
    static void Reflect(auto& t) { t.Field("fromTemplate", &Loaded::fromTemplate); }
};
// The lock left by a failed load belongs to one type: after this type has failed, Loaded still
// loads in the same run.
struct NeverLoaded : AutoLoadSingleton<NeverLoaded> {
    static NeverLoaded* Access() { return Instance(); }
};
struct LoadedOnReset : AutoLoadSingleton<LoadedOnReset> {
    static LoadedOnReset* Access() { return Instance(); }
};

}  // namespace SingletonTests

using namespace SingletonTests;
using Fixture = TestSupport::EngineTest;

TEST_F(Fixture, ASceneSingletonReadBeforeItsObjectExistsIsAbsentThenFoundAndStored) {
    EXPECT_EQ(Placed::Instance(), nullptr);
    EXPECT_FALSE(Placed::IsVaild());
    GameObject* go = GameObject::Create("Placed");
    Placed* placed = go->AddComponent<Placed>();
    EXPECT_FALSE(Placed::IsVaild()) << "IsVaild does not search";
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_TRUE(Placed::IsVaild());
    // Destroyed at once, so the stored handle is already absent on the next line.
    DestroyImmediate(go);
    EXPECT_FALSE(Placed::IsVaild());
    EXPECT_EQ(Placed::Instance(), nullptr);
    Placed* second = GameObject::Create("Again")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Get(), second) << "the next read searches again";
}

TEST_F(Fixture, TheStoredHandleIsAnsweredWithoutSearchingUntilItsObjectIsDestroyed) {
    GameObject* firstObject = GameObject::Create("First");
    Placed* first = firstObject->AddComponent<Placed>();
    ASSERT_EQ(Placed::Instance(), first);
    // A search would skip an inactive object and find the second one: the stored handle is answered.
    firstObject->SetActive(false);
    Placed* second = GameObject::Create("Second")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), first);
    EXPECT_EQ(FindObjectOfType<Placed>(), second);

    DestroyImmediate(firstObject);
    EXPECT_FALSE(Placed::IsVaild()) << "the handle turned absent with its object";
    EXPECT_EQ(Placed::Instance(), second) << "and the next read found the other one";
    EXPECT_TRUE(Placed::IsVaild());
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(Placed::Instance(), nullptr);
}

TEST_F(Fixture, AnEngineResetLeavesNoInstanceAndLiftsTheQuitAndCreationLocksOfTheRun) {
    Placed* placed = GameObject::Create("P")->AddComponent<Placed>();
    ASSERT_EQ(Placed::Instance(), placed);
    ASSERT_NE(Created::Access(), nullptr);
    EXPECT_EQ(LoadedOnReset::Access(), nullptr) << "no template: creation locked for this run";
    // The quit notice blocks auto creation for the rest of the run. It is sent after Created was
    // made, so that a new one after the reset proves the block is gone.
    SendApplicationQuit();

    Engine::Reset();

    EXPECT_FALSE(Placed::IsVaild());
    EXPECT_EQ(Placed::Instance(), nullptr);
    ASSERT_NE(Created::Access(), nullptr) << "the quit of the earlier run no longer holds";
    // The template is registered only now because the first attempt had to fail. Without the reset
    // in between, the read below would still give null, as it does for NeverLoaded.
    Resources::RegisterTemplate("SingletonTests.LoadedOnReset", [](GameObject& root) { root.AddComponent<LoadedOnReset>(); });
    EXPECT_NE(LoadedOnReset::Access(), nullptr) << "the failed attempt of the earlier run no longer holds";
}

TEST_F(Fixture, ASecondManagerAfterTheFirstWasReadRaisesDuplicatedManagerAndIsNotKept) {
    // The builder runs at each load of the scene, so loading it twice makes two managers.
    SceneManager::RegisterScene("WithManager", [](Scene) { GameObject::Create("M")->AddComponent<SceneManagerKind>(); });
    ASSERT_TRUE(SceneManager::LoadScene("WithManager"));
    // This read stores the instance, and that makes the next manager a duplicate. Without it both
    // would be kept, as the next test shows.
    SceneManagerKind* first = SceneManagerKind::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
    // The exception is announced before the load that raises it.
    TestSupport::ExpectLog(LogType::Exception, "Duplicated manager");
    ASSERT_TRUE(SceneManager::LoadScene("WithManager"));
    EXPECT_EQ(SceneManagerKind::Instance(), first);
    auto all = FindObjectsOfType<SceneManagerKind>();
    ASSERT_EQ(all.size(), 2u);
    // Index 0 is the duplicate: the search lists the loaded scene's manager ahead of the kept one.
    EXPECT_EQ(all[0]->gameObject()->scene().name(), "WithManager") << "the duplicate stays in its scene";
    DestroyImmediate(all[0]->gameObject());
    EXPECT_EQ(SceneManagerKind::Instance(), first) << "destroying the duplicate leaves the instance";
}

// With no read in between, no instance is stored when the second manager arrives, so both move to
// the kept scene and no log is expected.
TEST_F(Fixture, TwoManagersCreatedBeforeAnyReadBothSurviveWithoutAnError) {
    GameObject::Create("A")->AddComponent<SceneManagerKind>();
    GameObject::Create("B")->AddComponent<SceneManagerKind>();
    auto all = FindObjectsOfType<SceneManagerKind>();
    ASSERT_EQ(all.size(), 2u);
    for (auto* m : all) EXPECT_EQ(m->gameObject()->scene().name(), "DontDestroyOnLoad");
    // Which of the two is answered is left open.
    EXPECT_NE(SceneManagerKind::Instance(), nullptr);
}

TEST_F(Fixture, AnAutoCreatedSingletonIsMadeOnFirstUseAndNotAfterTheQuitNotice) {
    EXPECT_EQ(Singleton<Created>::Instance(), nullptr) << "the public accessor never creates";
    Created* c = Created::Access();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), "SingletonTests.Created");
    EXPECT_EQ(Created::Access(), c);
    CreatedManager* m = CreatedManager::Access();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->scene().name(), "DontDestroyOnLoad");
    SendApplicationQuit();
    // The object has to go first: while it lives, the stored handle would be answered and the
    // block on creation would not be reached.
    DestroyImmediate(m->gameObject());
    EXPECT_EQ(CreatedManager::Access(), nullptr);
    // The refused access left no stray object behind under the type's name either.
    EXPECT_EQ(GameObject::Find("SingletonTests.CreatedManager"), nullptr);
}

TEST_F(Fixture, AnAutoLoadedManagerComesFromItsTemplateOnceAndAFailedFirstAttemptIsFinal) {
    // This read must come before the registration below, since it is the failure that sets the
    // lock.
    EXPECT_EQ(NeverLoaded::Access(), nullptr);
    Resources::RegisterTemplate("SingletonTests.NeverLoaded", [](GameObject& root) { root.AddComponent<NeverLoaded>(); });
    EXPECT_EQ(NeverLoaded::Access(), nullptr) << "the first attempt, without a template, locked creation";

    Resources::RegisterTemplate("SingletonTests.Loaded", [](GameObject& root) { root.AddComponent<Loaded>()->fromTemplate = 7; });
    Loaded* l = Loaded::Access();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->fromTemplate, 7);
    EXPECT_EQ(l->gameObject()->name(), "SingletonTests.Loaded");
    EXPECT_EQ(l->gameObject()->scene().name(), "DontDestroyOnLoad");
    TestSupport::ExpectLog(LogType::Exception, "Duplicated manager !");
    // Instantiating the template by hand bypasses Access() and so yields a second manager while
    // the first is stored.
    GameObject* duplicate = Instantiate(Resources::LoadTemplate("SingletonTests.Loaded"));
    EXPECT_EQ(Loaded::Access(), l);
    // The duplicate is destroyed too, otherwise the search in the last read could find it and hide
    // that no new instance is loaded.
    DestroyImmediate(duplicate);
    DestroyImmediate(l->gameObject());
    EXPECT_EQ(Loaded::Access(), nullptr) << "created at most once per run";
}

TEST_F(Fixture, ResetDestroysTheStoredInstanceObjectAtOnce) {
    Placed* p = GameObject::Create("P")->AddComponent<Placed>();
    ASSERT_EQ(Placed::Instance(), p);
    // The Ref turns false when its object is destroyed, so it can be tested after Reset(), when p
    // itself must no longer be used.
    Ref<GameObject> go = p->gameObject();
    p->Reset();
    EXPECT_FALSE(go);
    EXPECT_FALSE(Placed::IsVaild());
}

namespace SingletonTests {
struct PlacedManager : Manager<PlacedManager> {};
}  // namespace SingletonTests

// Each manager kind refuses a second copy once its instance has been read, with its own message, word
// for word: the duplicate stays out of the kept scene and the instance stays the first.
TEST_F(Fixture, EachManagerKindRefusesADuplicateWithItsOwnExactMessage) {
    Resources::RegisterTemplate("SingletonTests.Loaded", [](GameObject& root) { root.AddComponent<Loaded>(); });
    // The lambdas capture nothing, so they convert to plain function pointers, and the common
    // Behaviour* lets three unrelated types share one table. Each row makes the first instance,
    // makes a second copy and reads the stored instance.
    struct Case {
        const char* kind;
        const char* message;
        Behaviour* (*first)();
        GameObject* (*duplicate)();
        Behaviour* (*instance)();
    };
    const std::vector<Case> cases = {
        {"Manager", "Duplicated manager",
         [] { return static_cast<Behaviour*>(GameObject::Create("First")->AddComponent<PlacedManager>()); },
         [] {
             GameObject* go = GameObject::Create("Second");
             go->AddComponent<PlacedManager>();
             return go;
         },
         [] { return static_cast<Behaviour*>(PlacedManager::Instance()); }},
        {"AutoCreateManager", "Duplicated manager", [] { return static_cast<Behaviour*>(CreatedManager::Access()); },
         [] {
             GameObject* go = GameObject::Create("Second");
             go->AddComponent<CreatedManager>();
             return go;
         },
         [] { return static_cast<Behaviour*>(CreatedManager::Access()); }},
        {"AutoLoadManager", "Duplicated manager !", [] { return static_cast<Behaviour*>(Loaded::Access()); },
         [] { return Instantiate(Resources::LoadTemplate("SingletonTests.Loaded")); },
         [] { return static_cast<Behaviour*>(Loaded::Access()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Behaviour* first = c.first();
        ASSERT_NE(first, nullptr);
        // The Manager row only added a component so far, so this read is what stores it. The other
        // two rows stored theirs through Access().
        ASSERT_EQ(c.instance(), first) << "read, so the next copy is a duplicate";
        // Cleared before the duplicate is made, so that exactly one entry, the one of this row, is
        // left to count.
        TestSupport::LogCapture::Get().Clear();
        TestSupport::ExpectLog(LogType::Exception, c.message);
        GameObject* duplicate = c.duplicate();
        const auto& entries = TestSupport::LogCapture::Get().entries();
        ASSERT_EQ(entries.size(), 1u);
        const std::string& line = entries[0].message;
        const std::string tail = std::string(": ") + c.message;
        // Only the end of the line is compared, as text precedes the message. The size check comes
        // first because the subtraction is unsigned and would wrap on a short line. The tail ":
        // Duplicated manager" has 20 characters, and a line ending in " !" does not match it, so
        // the two wordings stay apart.
        EXPECT_TRUE(line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
            << line;
        EXPECT_NE(duplicate->scene().name(), "DontDestroyOnLoad");
        EXPECT_EQ(c.instance(), first);
        EXPECT_EQ(first->gameObject()->scene().name(), "DontDestroyOnLoad");
    }
}
