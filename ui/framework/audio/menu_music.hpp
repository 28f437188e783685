#pragma once
// MenuMusic: the one place through which the game plays its menu music and its short interface sounds;
// a component of the hub's object, so it lives across scene changes. It starts the menu music when the
// menus scene has loaded (App::MenusLoaded, in the Menus state only), fades it out when a mission starts
// (Stop), pauses it around rewarded videos, and plays named one-shots from its clip table.
//
// Music: a Play of the clip already playing only resumes and fades to the clip's own volume; any other
// start stops the player at once, plays the clip (Framework::Music) and fades to 0.6 over 2 seconds,
// whatever the clip's volume. Stop fades to silence over 2 seconds without stopping the track, so the
// next Play starts it again from its beginning.
//
// One-shots (PlaySound): the same clip asked for again within 0.1 s of real time plays once (only the
// last clip is remembered, so different clips are never held back); the volume is the global interface
// volume (platform preference "Sound", default 1, read once) times the clip's; at 0.01 or below, or
// without a clip, nothing plays. The shared source sits on the listener's object (the first active,
// enabled listener, else one added to the main camera), plays at priority 50 with the given pitch; it
// is found again when the scene that held it has gone.
//
// Authored: "_data" (the clip table asset).
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "game/state/app/hub_managers.hpp"
#include "ui/framework/audio/menu_music_resouces_data.hpp"

class MenuMusic : public Engine::Behaviour, public Hub::IMenuMusic {
public:
    static constexpr float FadeDuration = 2.0f;
    // The volume every new start of the menu music fades to.
    static constexpr float StartVolume = 0.6f;
    // Seconds of real time within which the same clip asked for again stays silent.
    static constexpr float RepeatGuard = 0.1f;
    static constexpr int OneShotPriority = 50;

    static void Reflect(auto& t) {
        t.Field("_data", &MenuMusic::_data);
        t.Method("Play", static_cast<void (MenuMusic::*)()>(&MenuMusic::Play))
            .Method("PlayButtonClick", &MenuMusic::PlayButtonClick)
            .Method("PlayBackButtonClip", &MenuMusic::PlayBackButtonClip);
    }

    // The hub's menu music, when it is this component.
    static MenuMusic* Current();

    // The menu music, in the Menus state only.
    void Play();
    void PlayMainPage() override;
    void Stop() override;
    void Pause() override;
    void Unpause() override;
    void PlayButtonClick() override;
    void PlayBackButtonClip() override;
    void PlayChangeLevelClip();
    void PlayChangeRegionClip();
    void PlayMissionStartSound();
    void PlayDialogOpenSound() override;
    void PlayWheelRoSound() override;
    void PlayGetRewardSound() override;
    void PlayOpenOptionsSound() override;
    void PlayBuyAnyThingSound() override;
    void PlayEquipWeaponSound() override;
    void PlayUISound(Engine::AudioClip* clip, float volume) override;
    void PlayUISound(const Framework::IAudioClipInfo& clipInfo);
    // Does nothing: the menu music keeps no content of its own in the bundles.
    void UncacheUnusedBundles() {}
    void UncacheBundles() override { UncacheUnusedBundles(); }

    bool IsPlaying() const { return _isPlaying; }
    const Framework::IAudioClipInfo* CurrentAudio() const { return _currentAudio; }

    // The one-shot player; answers the shared source when it played, else none.
    static Engine::AudioSource* PlaySound(Engine::AudioClip* clip, float volume, float pitch = 1.0f);
    static float soundVolume();

    void Awake() override;

private:
    void Play(const Framework::IAudioClipInfo* music);
    // A one-shot of the entry when it has a clip.
    static void PlayIfSet(const Framework::AudioClipInfo& entry);

    Engine::Ref<MenuMusicResoucesData> _data;
    bool _isPlaying = false;
    // Points into `_data` (an asset kept by the resources for the run).
    const Framework::IAudioClipInfo* _currentAudio = nullptr;
    Engine::Connection _menusLoaded;
};
