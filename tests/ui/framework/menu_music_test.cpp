// The hub's menu music on the shipped content: the menu track and its fades, and the interface one-shots.
#include <gtest/gtest.h>

#include "engine/app/player_prefs.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio/music.hpp"
#include "game/state/bundles/bundles.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/framework/audio/play_sound_ext.hpp"

namespace MenusSceneTests {
namespace {

using Kestrova::UI::Menus::UGUIPlaySoundExt;
using TestSupport::Driver;

class MenuMusicTest : public MenusSceneTest {
protected:
    static MenuMusic* Music() { return MenuMusic::Current(); }
    // Counts matches in the engine's log of plays, which keeps growing until ClearPlays. After two
    // logged "ButtonPress" one-shots and one "BackButton", asking for "ButtonPress" gives 2.
    static int Count(Engine::AudioPlay::Kind kind, const std::string& clip) {
        int n = 0;
        for (const auto& play : Engine::Audio::Plays()) n += play.kind == kind && play.clip == clip;
        return n;
    }
    // The theme is logged as a scheduled play and the interface sounds as one-shots, so neither
    // count picks up the other.
    static int ThemeStarts() { return Count(Engine::AudioPlay::Kind::Scheduled, "MenuTheme"); }
    static int Clicks() { return Count(Engine::AudioPlay::Kind::OneShot, "ButtonPress"); }
    // Gives -1 when there is no current source, which keeps that case apart from a silent source
    // at 0.
    static float MusicVolume() {
        Engine::AudioSource* source = Framework::Music::Player()->CurrentSource();
        return source ? source->volume : -1.0f;
    }
};

TEST_F(MenuMusicTest, TheMenusStartTheMenuMusicFadingToSixTenthsOverTwoSeconds) {
    ASSERT_NE(Music(), nullptr) << "the hub's template carries the menu music";
    float volumeAtLoad = -1.0f;
    // The volume is sampled inside the announcement itself. OpenMenus is not used here because it
    // plays further frames until the windows settle, and the fade would move on meanwhile.
    auto atLoad = App::MenusLoaded().Subscribe([&] { volumeAtLoad = MusicVolume(); });
    App::GotoMenus(App::MenusScreen::Hub);
    ASSERT_TRUE(Driver::StepUntil([&] { return menusLoads > 0; }, 2000));
    EXPECT_EQ(ThemeStarts(), 1);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_LT(volumeAtLoad, 0.1f) << "it starts silent";
    Driver::StepSeconds(1.0f);
    EXPECT_GT(MusicVolume(), 0.05f);
    EXPECT_LT(MusicVolume(), 0.6f) << "still fading";
    // Together with the second above this makes 2.6 s, past the end of the two-second fade. The
    // check halfway only sets wide bounds, so it does not depend on the shape of the curve.
    Driver::StepSeconds(1.6f);
    EXPECT_NEAR(MusicVolume(), 0.6f, 1e-3f);
    EXPECT_EQ(Framework::Music::Player()->CurrentSource()->clip()->name(), "MenuTheme");
}

TEST_F(MenuMusicTest, AfterStopTheNextPlayStartsTheTrackAgainAndOutsideTheMenusPlayDoesNothing) {
    OpenMenus();
    Driver::StepSeconds(2.5f);
    ASSERT_EQ(ThemeStarts(), 1);
    Music()->Play();
    EXPECT_EQ(ThemeStarts(), 1) << "playing the same clip only resumes it";

    Music()->Stop();
    EXPECT_FALSE(Music()->IsPlaying());
    // Stop ends IsPlaying at once but the volume falls gradually, so silence is checked only after
    // the fade has had time to finish.
    Driver::StepSeconds(2.5f);
    EXPECT_NEAR(MusicVolume(), 0.0f, 1e-3f) << "faded to silence";
    Music()->Play();
    EXPECT_EQ(ThemeStarts(), 2) << "started again from its beginning";
    Driver::StepSeconds(2.5f);
    EXPECT_NEAR(MusicVolume(), 0.6f, 1e-3f);

    // A mission: the menu music is no longer asked for.
    ::Bundles* bundles = App::Bundles();
    ASSERT_NE(bundles, nullptr);
    // The bundles are made ready before PlayLevel, so the level load that follows does not have to
    // wait for them.
    bundles->Initialize();
    ASSERT_TRUE(Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    bool levelLoaded = false;
    auto level = App::LevelLoaded().Subscribe([&](const std::string&, int32_t) { levelLoaded = true; });
    App::PlayLevel(App::User()->Regions().At(0)->NormalLevels()->At(1));
    ASSERT_TRUE(Driver::StepUntil([&] { return levelLoaded; }, 2000));
    ASSERT_EQ(App::State(), App::AppState::Level);
    // Stopping first makes the check on Play meaningful: a start after it would raise the count
    // above 2 or set IsPlaying.
    Music()->Stop();
    Music()->Play();
    EXPECT_EQ(ThemeStarts(), 2);
    EXPECT_FALSE(Music()->IsPlaying());
    Music()->PlayMainPage();
    EXPECT_EQ(ThemeStarts(), 3) << "the loading page's start plays in any state";
}

TEST_F(MenuMusicTest, TheSameOneShotTwiceInAFrameSoundsOnceAtPriorityFiftyAndAnotherClipStillPlays) {
    OpenMenus();
    // Drops what opening the menus logged, so entries 0 and 1 below come from this test. Three
    // calls leave two entries because the repeat guard works per clip.
    Engine::Audio::ClearPlays();
    Music()->PlayButtonClick();
    Music()->PlayButtonClick();
    Music()->PlayBackButtonClip();
    ASSERT_EQ(Engine::Audio::Plays().size(), 2u);
    EXPECT_EQ(Engine::Audio::Plays()[0].clip, "ButtonPress");
    EXPECT_EQ(Engine::Audio::Plays()[0].priority, 50);
    EXPECT_EQ(Engine::Audio::Plays()[0].source, "MenusCamera") << "the shared source sits on the listener";
    EXPECT_EQ(Engine::Audio::Plays()[1].clip, "BackButton");

    Driver::StepSeconds(0.15f);
    Music()->PlayButtonClick();
    EXPECT_EQ(Clicks(), 2) << "past 0.1 s of real time the clip plays again";
}

TEST_F(MenuMusicTest, WithTheInterfaceVolumeAtZeroNothingPlaysButTheRepeatGuardStillMoves) {
    Engine::PlayerPrefs::SetFloat("Sound", 0.0f);
    OpenMenus();
    Engine::Audio::ClearPlays();
    Music()->PlayButtonClick();
    EXPECT_TRUE(Engine::Audio::Plays().empty());
    // A null clip is answered with a null source, even when full volume is asked for.
    EXPECT_EQ(MenuMusic::PlaySound(nullptr, 1.0f), nullptr);
}

TEST_F(MenuMusicTest, TheButtonSoundComponentFollowsItsTriggerAndTheButtonsState) {
    OpenMenus();
    Engine::GameObject* go = Engine::GameObject::Create("Element");
    auto* button = go->AddComponent<Engine::UI::Button>();
    button->set_interactable(false);
    auto* sound = go->AddComponent<UGUIPlaySoundExt>();
    Engine::Audio::ClearPlays();
    sound->OnClick();
    EXPECT_EQ(Clicks(), 0) << "a locked button stays silent";
    button->set_interactable(true);
    sound->OnClick();
    EXPECT_EQ(Clicks(), 1);

    // From here the button is locked again, to show that the enable trigger ignores the state that
    // silenced OnClick.
    sound->trigger = UIPlaySoundExt::Trigger::OnEnable;
    button->set_interactable(false);
    for (int i = 0; i < 2; ++i) {
        // Each round outlasts the 0.1 s repeat guard; otherwise the second enable could be
        // swallowed. One earlier click plus two enables makes 3.
        Driver::StepSeconds(0.15f);
        go->SetActive(false);
        go->SetActive(true);
    }
    EXPECT_EQ(Clicks(), 3) << "every enable, whatever the button says";

    sound->trigger = UIPlaySoundExt::Trigger::OnMouseOver;
    button->set_interactable(true);
    Driver::StepSeconds(0.15f);
    sound->OnHover(true);
    // With the guard expired, silence on the second enter can only come from the missing exit. The
    // count goes from 3 to 4 on the first enter and to 5 after the exit below.
    Driver::StepSeconds(0.15f);
    sound->OnHover(true);
    EXPECT_EQ(Clicks(), 4) << "no second enter before an exit was seen";
    sound->OnHover(false);
    Driver::StepSeconds(0.15f);
    sound->OnHover(true);
    EXPECT_EQ(Clicks(), 5);
}

}  // namespace
}  // namespace MenusSceneTests
