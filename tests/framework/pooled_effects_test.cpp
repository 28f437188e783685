/*
 * Plays pooled copies through spawn, timed despawn and reuse, with time moved by hand through
 * StepFrames so that the expectations hang on frame counts. Both fixtures make an inactive
 * template in SetUp and the tests spawn from it. In the first, a probe on the template reports its
 * notices to the running test through one file-level pointer; in the second, a component on the
 * template sends its copy back by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/transform.hpp"
#include "framework/pool/pool_manager.hpp"
#include "framework/pool/poolable_audio_source.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using HVFramework::Core::Pool::PoolableAudioSource;
using HVFramework::Core::Pool::PoolManager;

namespace {

// Probes on spawned copies cannot be handed the fixture's vector, so they find it here. It must be
// set whenever a probe may be notified.
std::vector<std::string>* notices = nullptr;

class NoticeProbe : public Behaviour, public HVFramework::Core::Pool::IPoolNotified {
public:
    void OnSpawned() override { notices->push_back("spawned"); }
    void OnDespawned() override { notices->push_back("despawned"); }
};

class PooledEffectsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        notices = &lines;
        effect = GameObject::Create("HitEffect");
        effect->AddComponent<NoticeProbe>();
        effect->SetActive(false);
    }
    void TearDown() override {
        // The engine goes down first, so a notice raised while objects are removed still finds the
        // vector.
        EngineTest::TearDown();
        notices = nullptr;
    }
    std::vector<std::string> lines;
    GameObject* effect = nullptr;
};

TEST_F(PooledEffectsTest, CopiesAreReusedAfterADelayedDespawnWithNoticesEachTime) {
    Quaternion turn = Quaternion::Euler(0, 90, 0);
    Ref<GameObject> copy = PoolManager::Spawn(effect, {1, 2, 3}, turn);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    PoolManager::Despawn(copy.get(), 3.0f);
    // Eleven frames make 2.75 s, short of the 3 s delay; two more make 3.25 s, past it.
    TestSupport::Driver::StepFrames(11, 0.25f);
    EXPECT_TRUE(copy->activeSelf());
    TestSupport::Driver::StepFrames(2, 0.25f);
    EXPECT_FALSE(copy->activeSelf()) << "kept after 3 s";
    EXPECT_EQ(PoolManager::FreeCount(effect), 1);
    PoolManager::Despawn(copy.get());  // already pooled: nothing happens
    // A second entry for the same object would let two later spawns share one copy.
    EXPECT_EQ(PoolManager::FreeCount(effect), 1);

    EXPECT_EQ(PoolManager::Spawn(effect, {4, 5, 6}, Quaternion::identity()), copy.get());
    EXPECT_EQ(copy->transform()->position(), Vector3(4, 5, 6));
    Ref<GameObject> second = PoolManager::Spawn(effect, {}, Quaternion::identity());
    EXPECT_NE(second.get(), copy.get()) << "no free copy: a new one";
    EXPECT_EQ(lines, (std::vector<std::string>{"spawned", "despawned", "spawned", "spawned"}));
}

TEST_F(PooledEffectsTest, AbsentTemplatesAndStrangersAreRefusedWithTheirLogLines) {
    TestSupport::LogCapture::Get().Expect(LogType::Error, "absent template");
    EXPECT_EQ(PoolManager::Spawn(nullptr, {}, Quaternion::identity()), nullptr);
    PoolManager::Despawn(nullptr);
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(LogType::Warning, "absent object"));
    Ref<GameObject> stranger = GameObject::Create("Stranger");
    PoolManager::Despawn(stranger.get());
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(LogType::Warning, "Stranger was not spawned by a pool"));
    TestSupport::Driver::StepFrames(1);
    // An object no pool made is removed instead of kept, so the Ref is empty after the next frame.
    EXPECT_FALSE(stranger);
}

class PoolableAudioSourceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sound = GameObject::Create("HitSound");
        sound->AddComponent<PoolableAudioSource>();
        sound->SetActive(false);
    }
    GameObject* sound = nullptr;
    AudioClip hit{"hit", 0.5f};
};

TEST_F(PoolableAudioSourceTest, ASoundNeverPlayedGoesBackOneSecondAfterItsFirstCheck) {
    Ref<GameObject> copy = PoolManager::Spawn(sound, {}, Quaternion::identity());
    TestSupport::Driver::StepFrames(1, 0.25f);
    ASSERT_NE(copy->GetComponent<PoolableAudioSource>()->audioSource(), nullptr) << "added at the first frame";
    // The flag marks the return as scheduled, not done: the copy stays active for another 0.75 s
    // and leaves at 1 s.
    EXPECT_TRUE(copy->GetComponent<PoolableAudioSource>()->despawned());
    TestSupport::Driver::StepFrames(3, 0.25f);
    EXPECT_TRUE(copy->activeSelf());
    TestSupport::Driver::StepFrames(1, 0.25f);
    EXPECT_FALSE(copy->activeSelf());
}

TEST_F(PoolableAudioSourceTest, AReusedSoundGoesBackAgainAfterItsNewSoundEnds) {
    for (int use = 0; use < 2; ++use) {
        Ref<GameObject> copy = PoolManager::Spawn(sound, {}, Quaternion::identity());
        auto* poolable = copy->GetComponent<PoolableAudioSource>();
        AudioSource* source = copy->GetComponent<AudioSource>();
        // On the first use no frame has run, so the component has not added its source yet; the
        // second use finds the one left on the reused copy.
        if (!source) source = copy->AddComponent<AudioSource>();
        source->PlayOneShot(&hit);
        TestSupport::Driver::StepFrames(2, 0.125f);
        EXPECT_FALSE(poolable->despawned()) << "use " << use << ": still sounding";
        // Six frames in all make 0.75 s, past the 0.5 s clip; the nine after them, 1.125 s, cover
        // the one-second wait.
        TestSupport::Driver::StepFrames(4, 0.125f);
        EXPECT_TRUE(poolable->despawned()) << "use " << use;
        TestSupport::Driver::StepFrames(9, 0.125f);
        EXPECT_FALSE(copy->activeSelf()) << "use " << use;
        EXPECT_EQ(PoolManager::FreeCount(sound), 1);
    }
}

}  // namespace
