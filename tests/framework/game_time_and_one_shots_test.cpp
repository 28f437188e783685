#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/audio/audio_hub.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/time/game_time.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

class GameTimeTest : public TestSupport::EngineTest {};

TEST_F(GameTimeTest, ResumeAppliesTheLastScaleSetAndZeroBeforeAnyScale) {
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    GameTime::Resume();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "no scale set yet";
    GameTime::set_TimeScale(1.0f);
    GameTime::Pause();
    EXPECT_TRUE(GameTime::Paused());
    GameTime::set_TimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "paused stays stopped";
    GameTime::Resume();
    EXPECT_FALSE(GameTime::Paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(GameTimeTest, AResetForgetsTheScaleAndThePause) {
    GameTime::set_TimeScale(0.3f);
    GameTime::Pause();
    Engine::Reset();
    EXPECT_FALSE(GameTime::Paused());
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.0f);
}

class FakeHub : public Framework::IAudioHub {
public:
    bool AudioEnabled() const override { return enabled; }
    AudioClip* LoadAudioClip(const std::string& name) override {
        asked.push_back(name);
        return name == clip.name() ? &clip : nullptr;
    }
    bool enabled = true;
    AudioClip clip{"bundled", 1.0f};
    std::vector<std::string> asked;
};

class OneShotTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = GameObject::Create("Hit")->AddComponent<AudioSource>();
        Audio::ClearPlays();
    }
    void TearDown() override {
        Framework::AudioHub::Install(nullptr);
        EngineTest::TearDown();
    }
    AudioSource* source = nullptr;
    AudioClip clip{"hit", 0.5f};
};

TEST_F(OneShotTest, ClipInfosPlayOnceAtTheirVolumeOnlyWithAudioOn) {
    using Framework::AudioSourceExtensions::PlayOneShot;
    Framework::AudioClipInfo info(&clip, 0.7f);
    PlayOneShot(source, &info);
    ASSERT_EQ(Audio::Plays().size(), 1u);
    EXPECT_EQ(Audio::Plays()[0].clip, "hit");
    EXPECT_FLOAT_EQ(Audio::Plays()[0].volume, 0.7f);

    FakeHub hub;
    Framework::AudioHub::Install(&hub);
    hub.enabled = false;
    PlayOneShot(source, &info);
    std::vector<Framework::AudioClipInfo> list{info};
    PlayOneShot(source, &list, 1.5f);
    EXPECT_EQ(Audio::Plays().size(), 1u) << "audio off: nothing plays";
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);

    hub.enabled = true;
    std::vector<Framework::AudioClipInfo> empty;
    PlayOneShot(source, &empty, 1.5f);
    PlayOneShot(source, nullptr, 1.5f);
    EXPECT_EQ(Audio::Plays().size(), 1u);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f) << "an empty list leaves the pitch";
    PlayOneShot(source, &list, 1.5f);
    EXPECT_EQ(Audio::Plays().size(), 2u);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
}

TEST_F(OneShotTest, BundleClipInfosLoadThroughTheHub) {
    Framework::AudioClipInfo2 named("bundled", 0.4f);
    Framework::AudioClipInfo2 missing("gone", 1.0f);
    Framework::AudioClipInfo2 blank("", 1.0f);
    EXPECT_EQ(named.Clip(), nullptr) << "no hub yet";
    FakeHub hub;
    Framework::AudioHub::Install(&hub);
    EXPECT_EQ(named.Clip(), &hub.clip);
    EXPECT_EQ(missing.Clip(), nullptr);
    EXPECT_EQ(blank.Clip(), nullptr);
    EXPECT_EQ(hub.asked, (std::vector<std::string>{"bundled", "gone"})) << "an empty name is never asked for";
    Framework::AudioSourceExtensions::PlayOneShot(source, &named);
    ASSERT_EQ(Audio::Plays().size(), 1u);
    EXPECT_FLOAT_EQ(Audio::Plays()[0].volume, 0.4f);
}

}  // namespace
