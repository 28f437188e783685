/*
 * Exercises three object pools: one that parks returned copies up to a limit, one that is a
 * bounded queue destroying its oldest objects, and one that keeps copies per template and does its
 * delayed work in explicit Process calls. A probe component on the shared prefab writes reset and
 * start messages to a journal, which the tests clear before the step they want to observe. Weak
 * references show whether a pooled object was destroyed or merely deactivated.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/transform.hpp"
#include "framework/pool/game_object_pool.hpp"
#include "framework/pool/simple_engine_object_pool.hpp"
#include "framework/pool/simple_game_object_pool.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;
using Framework::GameObjectPool;

namespace {

// Points at the running test's lines and owns nothing. The probe writes through it unchecked, so
// it must be set before a probe can receive a message.
std::vector<std::string>* journal = nullptr;

// Records what a pool tells its copies. A reset with a template reads "reset Shell(Clone) from
// Shell"; with null it reads "reset Shell(Clone)".
class PoolProbe : public Behaviour, public GameObjectPool::IPoolable {
public:
    void set_pool(GameObjectPool* p) override { pool = p; }
    void PoolReset(GameObject* original) override {
        journal->push_back("reset " + gameObject()->name() + (original ? " from " + original->name() : ""));
    }
    void Start() override { journal->push_back("start " + gameObject()->name()); }
    GameObjectPool* pool = nullptr;
};

class ObjectPoolsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &lines;
        prefab = GameObject::Create("Shell");
        prefab->AddComponent<PoolProbe>();
        // A place unlike the origin and unlike the simple pool's default, so a test can tell where
        // a copy's position came from.
        prefab->transform()->set_position({1, 2, 3});
        lines.clear();
    }
    void TearDown() override {
        // The engine goes down first, while the journal still points at live lines, so a probe
        // message sent during teardown has somewhere to go.
        EngineTest::TearDown();
        journal = nullptr;
    }
    std::vector<std::string> lines;
    GameObject* prefab = nullptr;
};

TEST_F(ObjectPoolsTest, TheSimplePoolKeepsOneMoreThanItsMaximumAndDestroysTheSurplus) {
    auto* pool = GameObject::Create("__ShellPool")->AddComponent<SimpleEngineObjectPool>()->WithMaxObjects(20);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    std::vector<Ref<GameObject>> copies;
    for (int i = 0; i < 22; ++i) copies.emplace_back(static_cast<GameObject*>(pool->Instantiate(prefab)));
    EXPECT_EQ(copies[0]->transform()->position(), Vector3(10000, 10000, 10000)) << "the default position";
    EXPECT_EQ(copies[0]->transform()->parent(), pool->activeParent());
    lines.clear();
    for (auto& copy : copies) pool->Destory(copy.get(), 0.0f);
    // With a maximum of 20, a return is still accepted while 20 are queued, so 21 copies stay and
    // the last of the 22 is destroyed.
    EXPECT_EQ(pool->queuedCount(), 21);
    EXPECT_FALSE(copies[21]) << "the 22nd is destroyed";
    EXPECT_FALSE(copies[20]->activeSelf());
    EXPECT_EQ(copies[20]->transform()->parent(), pool->inactiveParent());
    EXPECT_EQ(lines.size(), 21u) << "each queued copy is reset";
    EXPECT_EQ(lines.front(), "reset Shell(Clone)");

    // The oldest returned copy comes back first, where it is asked for.
    auto* again = static_cast<GameObject*>(pool->Instantiate(prefab, {5, 0, 0}, Quaternion::identity()));
    EXPECT_EQ(again, copies[0].get());
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->position(), Vector3(5, 0, 0));

    // Only a game object can be returned to this pool; handing in its transform is rejected with
    // an exception.
    EXPECT_THROW(pool->DestoryImmediate(again->transform(), false), std::invalid_argument);
    EXPECT_EQ(pool->Instantiate(nullptr), nullptr);
}

TEST_F(ObjectPoolsTest, ADelayedReturnWaitsInGameTimeAndNeverComesOnceThePoolIsGone) {
    auto* pool = GameObject::Create("_BulletPool")->AddComponent<SimpleEngineObjectPool>()->WithMaxObjects(20);
    Ref<GameObject> copy = static_cast<GameObject*>(pool->Instantiate(prefab));
    Time::set_timeScale(0.5f);
    pool->Destory(copy.get(), 1.5f);
    TestSupport::Driver::StepFrames(11, 0.25f);  // 2.75 s of real time: 1.375 s of game time
    EXPECT_TRUE(copy->activeSelf());
    // Thirteen frames make 3.25 s of real time and 1.625 s of game time, just past the 1.5 s
    // delay.
    TestSupport::Driver::StepFrames(2, 0.25f);
    EXPECT_FALSE(copy->activeSelf()) << "returned after 1.5 s of game time";

    Ref<GameObject> other = static_cast<GameObject*>(pool->Instantiate(prefab));
    pool->Destory(other.get(), 1.5f);
    other->transform()->SetParent(nullptr, true);  // so it outlives the pool's object
    Engine::Destroy(pool->gameObject());
    // Twenty frames are 2.5 s of game time at half speed, well past the delay, so a return that
    // survived the pool would have shown by now.
    TestSupport::Driver::StepFrames(20, 0.25f);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->activeSelf()) << "the pool is gone, so nobody returns it";
}

TEST_F(ObjectPoolsTest, TheBoundedQueueDestroysTheOldestAndIsOffBelowZero) {
    auto* pool = GameObject::Create("Effects")->AddComponent<Framework::SimpleGameObjectPool>()->WithMaxObjects(3);
    std::vector<Ref<GameObject>> effects;
    for (int i = 0; i < 5; ++i) {
        effects.emplace_back(GameObject::Create("Effect" + std::to_string(i)));
        pool->AddObject(effects.back().get());
    }
    // The destroyed objects are checked after a frame has passed, here and after the later changes
    // to the queue.
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(effects[0]);
    EXPECT_FALSE(effects[1]);
    EXPECT_TRUE(effects[2]);
    // Lowering the maximum trims the queue without another add: of objects 2, 3 and 4 only the
    // newest remains.
    pool->set_MaxObjects(1);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(effects[3]);
    EXPECT_TRUE(effects[4]) << "the newest stays";

    // A negative maximum makes AddObject ignore what it is given. What is already queued stays
    // queued, so the count remains 1.
    pool->set_MaxObjects(-1);
    Ref<GameObject> loose = GameObject::Create("Loose");
    pool->AddObject(loose.get());
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(loose);
    EXPECT_EQ(pool->count(), 1) << "only the earlier one";
}

TEST_F(ObjectPoolsTest, ColliderSwitchingIsSpreadOverCallsTwoAtATime) {
    for (int i = 0; i < 4; ++i) {
        GameObject* part = GameObject::Create("Part" + std::to_string(i));
        part->transform()->SetParent(prefab->transform(), false);
        part->AddComponent<BoxCollider>();
    }
    // The fifth collider makes the number odd, so the counts run 5, 3, 1, 0 and the third call has
    // a single one left to switch.
    prefab->AddComponent<BoxCollider>();
    GameObjectPool pool(nullptr, true);
    Ref<GameObject> copy = static_cast<GameObject*>(pool.Instantiate(prefab));
    auto enabledCount = [&] {
        int n = 0;
        // The flag includes inactive objects; without it the colliders of a pooled copy would not
        // be found and counted.
        for (Collider* c : copy->GetComponentsInChildren<Collider>(true)) n += c->enabled() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(enabledCount(), 5);
    // With a delay of 0 the return is still only noted here; the colliders are switched off and
    // the copy deactivated in the Process calls.
    pool.Destory(copy.get(), 0.0f);
    pool.Process();
    EXPECT_EQ(enabledCount(), 3);
    pool.Process();
    EXPECT_EQ(enabledCount(), 1);
    EXPECT_TRUE(copy->activeSelf());
    pool.Process();
    EXPECT_EQ(enabledCount(), 0);
    EXPECT_FALSE(copy->activeSelf()) << "deactivated and pooled in the third call";
    EXPECT_EQ(pool.pooledCount(prefab), 1);

    // Taken out again: its colliders come back two per call.
    EXPECT_EQ(pool.Instantiate(prefab), copy.get());
    pool.Process();
    EXPECT_EQ(enabledCount(), 2);

    // A copy with no colliders at all is returned at once when its time is up.
    GameObject* bare = GameObject::Create("Bare");
    Ref<GameObject> bareCopy = static_cast<GameObject*>(pool.Instantiate(bare));
    pool.Destory(bareCopy.get(), 0.0f);
    pool.Process();
    EXPECT_FALSE(bareCopy->activeSelf());
    EXPECT_EQ(pool.pooledCount(bare), 1);
}

TEST_F(ObjectPoolsTest, PreparedCopiesStartFreshAndReusedCopiesGetTheStartMessage) {
    GameObjectPool pool;
    pool.PreparePool(prefab, 2);
    EXPECT_EQ(pool.pooledCount(prefab), 2);
    EXPECT_TRUE(pool.Contains(prefab));
    // Preparing resets each new copy and hands it the template, which the simple pool does not do.
    EXPECT_EQ(lines, (std::vector<std::string>{"reset Shell(Clone) from Shell", "reset Shell(Clone) from Shell"}));
    lines.clear();

    auto* probe = static_cast<PoolProbe*>(pool.Instantiate(prefab->GetComponent<PoolProbe>()));
    ASSERT_NE(probe, nullptr) << "a component template answers the copy's component";
    EXPECT_EQ(probe->pool, &pool);
    EXPECT_EQ(probe->transform()->position(), Vector3(1, 2, 3)) << "at the template's own place";
    pool.Process();
    EXPECT_TRUE(lines.empty()) << "a prepared copy is new: no start message";

    Ref<GameObject> copy = probe->gameObject();
    pool.DestoryImmediate(copy.get(), false);
    // The second prepared copy is also waiting in the pool, so getting this one back shows that
    // the pool works as a stack.
    EXPECT_EQ(pool.Instantiate(prefab), copy.get()) << "last returned, first reused";
    // Drops the reset written by the return, so that only what Process sends is left to compare.
    lines.clear();
    pool.Process();
    EXPECT_EQ(lines, (std::vector<std::string>{"start Shell(Clone)"}));

    GameObject* stranger = GameObject::Create("Stranger");
    // Caught by hand because the message text is checked as well as the type.
    try {
        pool.DestoryImmediate(stranger, false);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Stranger (Engine.GameObject) wasn't created with the pool");
    }

    // The delay is still running when the pool is disposed. After that, both Process and
    // Instantiate throw.
    pool.Destory(copy.get(), 5.0f);
    pool.Dispose();
    EXPECT_FALSE(copy) << "a copy awaiting its return is destroyed with the pool";
    EXPECT_THROW(pool.Process(), std::logic_error);
    EXPECT_THROW(pool.Instantiate(prefab), std::logic_error);
}

}  // namespace
