/*
 * Checks the playback state of AudioSource against the audio clock, AudioSettings::dspTime, which
 * each stepped frame moves on. Play, PlayScheduled and PlayOneShot start sounds and add to
 * Audio::Plays; position and isPlaying then follow from the clock, the clip length, pauses and
 * scheduled times. Pause and volume of AudioListener are static and act on all sources. The clock
 * starts at zero in each test, so expected times are plain sums of quarter seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

class AudioSourceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the speaker is created in the state the test will
        // run in.
        EngineTest::SetUp();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    // Steps of a quarter second keep the clock exact.
    static void Quarter(int count = 1) { TestSupport::Driver::StepFrames(count, 0.25f); }

    // Four quarter steps end this clip, while the 10 s clip does not reach its end in any test
    // here. Sources keep a pointer to them, so they live as long as the fixture.
    AudioClip clip{"shot", 1.0f};
    AudioClip longClip{"theme", 10.0f};
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, TheClockRunsOnRealTimeAndTheHookRunsBeforeInputEndsTheFrame) {
    Time::set_timeScale(0.0f);
    Quarter(4);
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 1.0) << "a stopped game clock does not stop the audio clock";
    auto phases = Frame::PhaseNames();
    auto ours = std::find(phases.begin(), phases.end(), "Audio:Audio.Sources");
    auto input = std::find(phases.begin(), phases.end(), "Audio:Input.EndFrame");
    // Both names must be found before the comparison: a missing input phase would be end(), and
    // the order check would pass for nothing.
    ASSERT_NE(ours, phases.end());
    ASSERT_NE(input, phases.end());
    EXPECT_LT(ours, input);
}

TEST_F(AudioSourceTest, ANonLoopingClipPlaysForItsLengthAndALoopGoesOn) {
    source->set_clip(&clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Quarter(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    // The fourth quarter brings the position to 1.0 s, the clip's length, and reaching it already
    // counts as ended.
    Quarter();
    EXPECT_FALSE(source->isPlaying()) << "the clip has ended";

    source->loop = true;
    source->Play();
    // Nine quarters are 2.25 s: two full rounds of the 1 s clip and 0.25 s of the third.
    Quarter(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);

    AudioSource* silent = GameObject::Create("Silent")->AddComponent<AudioSource>();
    silent->Play();
    EXPECT_FALSE(silent->isPlaying()) << "nothing to play without a clip";
}

TEST_F(AudioSourceTest, AScheduledClipCountsAsPlayingFromTheCallAndSoundsFromItsStartToItsEnd) {
    source->set_clip(&longClip);
    source->PlayScheduled(AudioSettings::dspTime() + 0.5);
    EXPECT_TRUE(source->isPlaying());
    // Brings the clock to 0.5 s, exactly the start time, so the position is still zero.
    Quarter(2);
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "not started yet";
    Quarter();
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    // The clock stands at 0.75 s, so the end falls at 1.25 s: still playing after one quarter,
    // ended after the second.
    source->SetScheduledEndTime(AudioSettings::dspTime() + 0.5);
    Quarter();
    EXPECT_TRUE(source->isPlaying());
    Quarter();
    EXPECT_FALSE(source->isPlaying()) << "ended at its scheduled end";
    EXPECT_EQ(source->clip(), &longClip) << "the clip stays set";
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndStopEndsIt) {
    source->set_clip(&longClip);
    source->Play();
    Quarter(2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // A full second passes on the clock, but the position must stay at 0.5 s and go on from there
    // after UnPause.
    Quarter(4);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    Quarter();
    EXPECT_FLOAT_EQ(source->time(), 0.75f);

    AudioListener::set_pause(true);
    Quarter(2);
    EXPECT_FLOAT_EQ(source->time(), 0.75f) << "a paused listener holds every source";
    // The pause is static, so it is lifted here before Stop is checked.
    AudioListener::set_pause(false);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Stop goes back to the start, unlike Pause, which kept the position.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, APlayPositionSetAfterPlayGoesOnFromThere) {
    source->set_clip(&longClip);
    source->Play();
    // Moves a running clip without restarting it: 4.0 s plus two quarters gives 4.5 s.
    source->set_time(4.0f);
    Quarter(2);
    EXPECT_FLOAT_EQ(source->time(), 4.5f);
    EXPECT_TRUE(source->isPlaying());
    source->set_time(-1.0f);
    EXPECT_FLOAT_EQ(source->time(), 0.0f) << "no position before the start";
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheSourceForTheirLengthAndEveryPlayIsRecorded) {
    Audio::ClearPlays();
    source->volume = 0.5f;
    // The scale multiplies the source's volume, so the record shows 0.5 * 0.5 = 0.25.
    source->PlayOneShot(&clip, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Quarter(3);
    EXPECT_TRUE(source->isPlaying());
    Quarter();
    EXPECT_FALSE(source->isPlaying());

    source->set_clip(&longClip);
    // Four quarters have passed, so the call is made at 1.0 s for a start at 3.0 s. The record
    // keeps both times.
    source->PlayScheduled(AudioSettings::dspTime() + 2.0);
    const auto& plays = Audio::Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].kind, AudioPlay::Kind::OneShot);
    EXPECT_EQ(plays[0].clip, "shot");
    EXPECT_EQ(plays[0].source, "Speaker");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_EQ(plays[1].kind, AudioPlay::Kind::Scheduled);
    EXPECT_DOUBLE_EQ(plays[1].at, 3.0);
    EXPECT_DOUBLE_EQ(plays[1].dspTime, 1.0);
}

TEST_F(AudioSourceTest, DisablingASourceSilencesItAndAResetRestartsTheClock) {
    source->set_clip(&longClip);
    source->Play();
    source->PlayOneShot(&clip);
    // Both the clip and the one-shot have to end, since either one alone would keep isPlaying
    // true.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Above the range on purpose: the volume is held at 1.
    AudioListener::set_volume(2.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::set_volume(0.3f);
    // Moves the clock off zero, so the zero read after the reset can only come from the reset.
    Quarter(2);
    Engine::Reset();
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(Audio::Plays().empty());
}

}  // namespace

namespace {

TEST_F(AudioSourceTest, ACopyKeepsTheAuthoredSettingsButNotThePlayback) {
    source->set_clip(&longClip);
    source->volume = 0.3f;
    source->loop = true;
    source->pitch = 1.5f;
    // The original is playing when it is copied, so a playback state that was copied along would
    // show in isPlaying.
    source->Play();
    GameObject* copy = Instantiate(source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    // The copy refers to the same clip object, not to a clip of its own.
    EXPECT_EQ(copied->clip(), &longClip);
    EXPECT_FLOAT_EQ(copied->volume, 0.3f);
    EXPECT_TRUE(copied->loop);
    EXPECT_FLOAT_EQ(copied->pitch, 1.5f);
    EXPECT_FALSE(copied->isPlaying());
}

}  // namespace
