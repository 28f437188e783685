/*
 * Checks how the current AudioListener is chosen and what a play leaves in the record. FindActive
 * only searches, while Current adds a listener to a camera when the search finds none. The later
 * tests follow clips through AudioSource into Audio::Plays, a shared list that they clear before
 * playing. Time passes only through frames stepped by hand.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

class AudioListenerTest : public TestSupport::EngineTest {};

TEST_F(AudioListenerTest, TheCurrentListenerIsTheFirstActiveEnabledOne) {
    // Both unusable listeners are made before the live one, so picking by creation order alone
    // would give the wrong answer.
    auto* disabled = GameObject::Create("Disabled")->AddComponent<AudioListener>();
    disabled->set_enabled(false);
    GameObject* hiddenObject = GameObject::Create("Hidden");
    hiddenObject->AddComponent<AudioListener>();
    hiddenObject->SetActive(false);
    auto* live = GameObject::Create("Live")->AddComponent<AudioListener>();

    EXPECT_EQ(AudioListener::FindActive(), live);
    EXPECT_EQ(AudioListener::Current(), live);
}

TEST_F(AudioListenerTest, WithoutAListenerOneIsAddedToTheMainCameraOnce) {
    // Created before the main camera, so the tag has to decide and not the order.
    GameObject::Create("Other")->AddComponent<Camera>();
    GameObject* mainObject = GameObject::Create("Main");
    mainObject->set_tag("MainCamera");
    mainObject->AddComponent<Camera>();
    // Has to be checked before Current, which would add the listener.
    ASSERT_EQ(AudioListener::FindActive(), nullptr);

    AudioListener* listener = AudioListener::Current();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject(), mainObject);
    EXPECT_EQ(AudioListener::Current(), listener) << "the added listener serves the next call";
    EXPECT_EQ(mainObject->GetComponents<AudioListener>().size(), 1u);
}

TEST_F(AudioListenerTest, WithoutAMainCameraTheFirstCameraTakesTheListenerAndWithoutCamerasThereIsNone) {
    // With no camera there is no object to take a listener, so null is a normal result.
    EXPECT_EQ(AudioListener::Current(), nullptr);
    GameObject* camera = GameObject::Create("Plain");
    camera->AddComponent<Camera>();
    AudioListener* listener = AudioListener::Current();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->gameObject(), camera);
}

TEST_F(AudioListenerTest, AClipPlayedAtAPointSoundsFromItsOwnObjectUntilItEnds) {
    AudioClip clip{"ding", 0.5f};
    Audio::ClearPlays();
    AudioSource* source = AudioSource::PlayClipAtPoint(&clip, Vector3(1, 2, 3), 0.4f);
    ASSERT_NE(source, nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested after the frames where a
    // raw pointer would dangle.
    Ref<GameObject> holder(source->gameObject());
    EXPECT_EQ(holder->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(Audio::Plays().size(), 1u);
    EXPECT_EQ(Audio::Plays()[0].source, "One shot audio");
    EXPECT_EQ(Audio::Plays()[0].clip, "ding");
    EXPECT_FLOAT_EQ(Audio::Plays()[0].volume, 0.4f);

    // The clip lasts 0.5 s. It is still sounding at 0.25 s, and after two more steps, at 0.75 s,
    // its object is gone.
    TestSupport::Driver::StepFrames(1, 0.25f);
    EXPECT_TRUE(holder) << "still sounding";
    TestSupport::Driver::StepFrames(2, 0.25f);
    EXPECT_FALSE(holder) << "gone once the clip has sounded";
}

TEST_F(AudioListenerTest, AClipAtAPointWithoutAClipPlaysNothing) {
    Audio::ClearPlays();
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, Vector3(0, 0, 0)), nullptr);
    EXPECT_TRUE(Audio::Plays().empty());
}

TEST_F(AudioListenerTest, EveryPlayRecordsTheSourcesPriority) {
    AudioClip clip{"tick", 0.1f};
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->priority = 50;
    Audio::ClearPlays();
    source->PlayOneShot(&clip);
    source->set_clip(&clip);
    // Changed between the two plays: each record must hold the priority at its own call, 50 and
    // then 7.
    source->priority = 7;
    source->Play();
    ASSERT_EQ(Audio::Plays().size(), 2u);
    EXPECT_EQ(Audio::Plays()[0].priority, 50);
    EXPECT_EQ(Audio::Plays()[1].priority, 7);
}

}  // namespace
