/*
 * Drives the music player with fixed frames until the audio clock reaches chosen times, then reads
 * the volume, clip and schedule of its sources. A new track goes to the source that is not
 * current, starts 0.25 s after the call when no delay is asked for, and fades in while the older
 * track fades out towards a scheduled end. The expected times add up the call time, that 0.25 s
 * and the fade length, so changing one time in a test moves those after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/audio/music.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;
using Framework::Music;

namespace {

// Frames of 1/64 s keep the audio clock exact.
constexpr float kFrame = 1.0f / 64.0f;

// RunTo only moves forward and stops at the first frame at or past the time asked for. A time
// already reached steps no frame, so the times within a test must rise.
class MusicTest : public TestSupport::EngineTest {
protected:
    // Steps until the audio clock reads `seconds` after the test's start.
    static void RunTo(double seconds) {
        while (AudioSettings::dspTime() < seconds) TestSupport::Driver::StepFrames(1, kFrame);
    }
    static AudioSource* Source(int i) { return Music::Player()->SourceAt(i); }

    AudioClip first{"first", 100.0f};
    AudioClip second{"second", 100.0f};
    AudioClip third{"third", 100.0f};
};

TEST_F(MusicTest, TheFirstUseMakesOneObjectWithTwoLoopingSources) {
    Music::Play(&first);
    GameObject* go = GameObject::Find("Framework.Music");
    ASSERT_NE(go, nullptr);
    auto sources = go->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    for (AudioSource* s : sources) {
        EXPECT_TRUE(s->loop);
        EXPECT_EQ(s->priority, 0);
        EXPECT_TRUE(s->bypassEffects && s->bypassListenerEffects);
    }
    EXPECT_EQ(Music::Player()->CurrentSource()->clip(), &first);
}

TEST_F(MusicTest, ATrackStartsAfterTheMinimumDelayAndFadesInOnTheAudioClock) {
    Time::set_timeScale(0.0f);  // fades do not follow game time
    Music::Play(&first, 0.5f, 2.0f, 0.0f);
    AudioSource* s = Music::Player()->CurrentSource();
    // A delay of 0 still leaves 0.25 s before the start. The 2 s fade then spans 0.25 to 2.25, so
    // 1.25 is its middle and the volume there is half of 0.5.
    EXPECT_DOUBLE_EQ(s->scheduledStart(), 0.25);
    RunTo(1.25);
    EXPECT_NEAR(s->volume, 0.25f, 0.01f) << "halfway";
    RunTo(2.25 - kFrame);
    EXPECT_LT(s->volume, 0.5f);
    TestSupport::Driver::StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(s->volume, 0.5f) << "reached 2.25 s after the call";
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(MusicTest, AClipInfoTrackFadesToItsAdjustedVolume) {
    Framework::AudioClipInfo info(&first, 0.5f);
    Music::Play(&info);
    AudioSource* s = Music::Player()->CurrentSource();
    RunTo(1.25 + 2 * kFrame);
    EXPECT_FLOAT_EQ(s->volume, 0.65f);
}

TEST_F(MusicTest, ANewTrackCrossfadesWithTheOldOneWhichEndsAtItsScheduledEnd) {
    Music::Play(&first, 1.0f, 1.0f, 0.0f);
    AudioSource* old = Music::Player()->CurrentSource();
    RunTo(2.0);
    Music::Play(&second, 1.0f, 1.0f, 0.0f);
    AudioSource* fresh = Music::Player()->CurrentSource();
    ASSERT_NE(old, fresh) << "the sources take turns";
    EXPECT_DOUBLE_EQ(fresh->scheduledStart(), 2.25);
    // The old track ends when the new one is fully in: 2.25 plus the 1 s fade is 3.25. At 2.75
    // both stand near 0.5.
    EXPECT_DOUBLE_EQ(old->scheduledEnd(), 3.25);
    RunTo(2.75);
    EXPECT_NEAR(old->volume, 0.5f, 0.02f);
    EXPECT_NEAR(fresh->volume, 0.5f, 0.02f);
    RunTo(3.25 + 2 * kFrame);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(old->clip(), nullptr);
    EXPECT_FLOAT_EQ(fresh->volume, 1.0f);
}

TEST_F(MusicTest, StopNowEndsBothTracksAndADelayedStopEndsOnTime) {
    Music::Play(&first, 1.0f, 1.0f, 0.0f);
    RunTo(2.0);
    Music::Play(&second, 1.0f, 1.0f, 0.0f);
    RunTo(2.5);
    // At 2.5 the crossfade from 2.25 to 3.25 is under way and both sources sound. A zero fade must
    // stop and clear them within the call, since no frame is stepped before the checks.
    Music::Stop(0.0f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Source(i)->isPlaying()) << i;
        EXPECT_EQ(Source(i)->clip(), nullptr) << i;
    }

    Music::Play(&third, 1.0f, 0.0f, 0.0f);
    AudioSource* s = Music::Player()->CurrentSource();
    RunTo(4.0);
    // The fade length comes first, then the delay: called at 4.0, the track holds its volume until
    // 5.0 and fades until 7.0, so 6.0 is halfway.
    Music::Stop(2.0f, 1.0f);
    EXPECT_DOUBLE_EQ(s->scheduledEnd(), 7.0);
    RunTo(5.0);
    EXPECT_FLOAT_EQ(s->volume, 1.0f) << "still sounding for the delay";
    RunTo(6.0);
    EXPECT_NEAR(s->volume, 0.5f, 0.02f);
    RunTo(7.0 - kFrame);
    EXPECT_TRUE(s->isPlaying());
    RunTo(7.0 + kFrame);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(MusicTest, ASecondFadeSupersedesTheFirstFromTheVolumeReached) {
    Music::Play(&first, 1.0f, 2.0f, 0.0f);
    AudioSource* s = Music::Player()->CurrentSource();
    RunTo(1.25);
    float reached = s->volume;
    Music::FadeVolume(0.2f, 1.0f);
    TestSupport::Driver::StepFrames(2, kFrame);
    EXPECT_NEAR(s->volume, reached, 0.02f) << "the newer fade starts where the older stood";
    // The first fade would have reached volume 1 at 2.25, so 4.0 is late enough to show that it no
    // longer writes.
    RunTo(4.0);
    EXPECT_FLOAT_EQ(s->volume, 0.2f) << "the older fade never set its own end volume";
}

TEST_F(MusicTest, TracksStartedWhileFadesRunAreNeverLeftSilent) {
    // Each play stops the running fades mid-way; the flags they leave must not block later fades.
    Music::Play(&first, 1.0f, 2.0f, 0.0f);
    RunTo(0.5);
    Music::Play(&second, 1.0f, 2.0f, 0.0f);
    RunTo(1.0);
    // The sources take turns, so this track takes over the one that still holds the first track,
    // whose fade-out was due to last until 2.75.
    Music::Play(&third, 1.0f, 1.0f, 0.0f);
    AudioSource* s = Music::Player()->CurrentSource();
    EXPECT_EQ(s->clip(), &third);
    RunTo(3.0);
    EXPECT_FLOAT_EQ(s->volume, 1.0f);
    AudioSource* other = Source(0) == s ? Source(1) : Source(0);
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(other->clip(), nullptr) << "the previous track faded out and ended";
}

TEST_F(MusicTest, MasterVolumeScalesTheSourcesAndMutePauseReachThem) {
    Music::Play(&first, 0.8f, 0.0f, 0.0f);
    AudioSource* s = Music::Player()->CurrentSource();
    EXPECT_FLOAT_EQ(s->volume, 0.8f);
    Music::set_Volume(0.5f);
    EXPECT_FLOAT_EQ(s->volume, 0.4f);
    EXPECT_FLOAT_EQ(Music::Volume(), 0.5f);
    // Values above 1 are clamped to 1, which brings the source back to its own 0.8.
    Music::set_Volume(2.0f);
    EXPECT_FLOAT_EQ(Music::Volume(), 1.0f);
    EXPECT_FLOAT_EQ(s->volume, 0.8f);

    Music::set_Mute(true);
    EXPECT_TRUE(Source(0)->mute && Source(1)->mute);
    RunTo(0.5);
    Music::set_Pause(true);
    EXPECT_FALSE(s->isPlaying());
    Music::UnPause();
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
