/*
 * Drives two separate paths. Music goes through Framework::Music, with `_isPlaying` and
 * `_currentAudio` deciding between resuming and restarting. One-shots go through PlaySound, whose
 * state is shared by the whole process and not tied to a component, so it works without a
 * MenuMusic instance. The named sound methods do nothing until the clip table is set.
 */
#include "ui/framework/audio/menu_music.hpp"

#include "engine/app/player_prefs.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/music.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"

namespace {

// The one-shot player's state, kept for the run.
struct OneShotPlayer {
    Engine::Ref<Engine::AudioListener> mListener;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool mLoaded = false;
    float mGlobalVolume = 1.0f;
    float mLastTimestamp = 0.0f;
    Engine::Ref<Engine::AudioClip> mLastClip;
    // Tells "nothing asked for yet" apart from a remembered empty clip, as both leave mLastClip
    // null.
    bool hasLast = false;
};

OneShotPlayer& OneShots() {
    static OneShotPlayer player;
    // Registered once, on first use. A reset forgets the last clip and the sources, and lets the
    // volume preference be read again.
    static const bool registered = Engine::RegisterResetHook("MenuMusic.OneShots", [] { player = OneShotPlayer{}; });
    (void)registered;
    return player;
}

}  // namespace

MenuMusic* MenuMusic::Current() {
    // The cast gives null when the hub's menu music is another implementation, so callers must
    // check the result.
    return App::IsVaild() ? dynamic_cast<MenuMusic*>(App::MenuMusic()) : nullptr;
}

void MenuMusic::Awake() {
    // Kept for the hub's whole life, as the hub keeps this component.
    _menusLoaded = App::MenusLoaded().Subscribe([this] { Play(); });
}

void MenuMusic::Play() {
    if (App::State() != App::AppState::Menus || !_data) return;
    Play(&_data->MenuMusic());
}

void MenuMusic::PlayMainPage() {
    if (_data) Play(&_data->MenuMusic());
}

void MenuMusic::Play(const Framework::IAudioClipInfo* music) {
    // Compares the entry's address, not its clip. Pause leaves `_isPlaying` set, so Play after
    // Pause resumes here, while Play after Stop takes the restart below.
    if (_isPlaying && music == _currentAudio) {
        Framework::Music::UnPause();
        Framework::Music::FadeVolume(music->Volume(), FadeDuration);
        return;
    }
    Framework::Music::Stop(0.0f);
    _currentAudio = music;
    Framework::Music::Play(music);
    _isPlaying = true;
    // Clears a pause left from before, which would otherwise hold the new track.
    Framework::Music::UnPause();
    Framework::Music::FadeVolume(StartVolume, FadeDuration);
}

void MenuMusic::Stop() {
    Framework::Music::FadeVolume(0.0f, FadeDuration);
    // Cleared at once, while the fade is still running, so a Play during the fade restarts the
    // track.
    _isPlaying = false;
}

void MenuMusic::Pause() { Framework::Music::set_Pause(true); }

void MenuMusic::Unpause() { Framework::Music::set_Pause(false); }

void MenuMusic::PlayButtonClick() {
    if (_data) PlaySound(_data->ButtonPressClip().Clip(), _data->ButtonPressClip().Volume());
}

void MenuMusic::PlayBackButtonClip() {
    if (_data) PlaySound(_data->BackButtonClip().Clip(), _data->BackButtonClip().Volume());
}

// An unset entry returns before PlaySound and so does not replace the clip remembered by the
// repeat guard.
void MenuMusic::PlayIfSet(const Framework::AudioClipInfo& entry) {
    if (Engine::AudioClip* clip = entry.Clip()) PlaySound(clip, entry.Volume());
}

void MenuMusic::PlayChangeLevelClip() {
    if (_data) PlayIfSet(_data->ChangeLevelClip());
}
void MenuMusic::PlayChangeRegionClip() {
    if (_data) PlayIfSet(_data->ChangeRegionClip());
}
void MenuMusic::PlayMissionStartSound() {
    if (_data) PlayIfSet(_data->MenuMissionStartClip());
}
void MenuMusic::PlayDialogOpenSound() {
    if (_data) PlayIfSet(_data->DialogOpen());
}
void MenuMusic::PlayWheelRoSound() {
    if (_data) PlayIfSet(_data->WheelRoClip());
}
void MenuMusic::PlayGetRewardSound() {
    if (_data) PlayIfSet(_data->GetRewardClip());
}
void MenuMusic::PlayOpenOptionsSound() {
    if (_data) PlayIfSet(_data->SettingSound());
}
void MenuMusic::PlayBuyAnyThingSound() {
    if (_data) PlayIfSet(_data->BuyAnyThing());
}
void MenuMusic::PlayEquipWeaponSound() {
    if (_data) PlayIfSet(_data->EquipWeapon());
}

void MenuMusic::PlayUISound(Engine::AudioClip* clip, float volume) { PlaySound(clip, volume); }

void MenuMusic::PlayUISound(const Framework::IAudioClipInfo& clipInfo) { PlaySound(clipInfo.Clip(), clipInfo.Volume()); }

float MenuMusic::soundVolume() {
    OneShotPlayer& p = OneShots();
    if (!p.mLoaded) {
        p.mLoaded = true;
        p.mGlobalVolume = Engine::PlayerPrefs::GetFloat("Sound", 1.0f);
    }
    return p.mGlobalVolume;
}

Engine::AudioSource* MenuMusic::PlaySound(Engine::AudioClip* clip, float volume, float pitch) {
    OneShotPlayer& p = OneShots();
    const float now = Engine::Time::realtimeSinceStartup();
    // A held-back request does not move the timestamp. A clip asked for at 0, 0.04, 0.08 and 0.12
    // s therefore plays at 0 and 0.12.
    if (p.hasLast && clip == p.mLastClip.get() && now < p.mLastTimestamp + RepeatGuard) return nullptr;
    // Remembered before the volume and listener checks, so a request that ends up silent also
    // starts the guard.
    p.mLastClip = clip;
    p.hasLast = true;
    p.mLastTimestamp = now;

    // For example, a global volume of 0.5 and a clip volume of 0.8 play at 0.4.
    const float v = soundVolume() * volume;
    if (v <= 0.01f || !clip) return nullptr;

    if (!p.mListener || !p.mListener->isActiveAndEnabled()) p.mListener = Engine::AudioListener::Current();
    Engine::AudioListener* listener = p.mListener.get();
    if (!listener || !listener->enabled() || !listener->gameObject()->activeInHierarchy()) return nullptr;

    if (!p.audioSource) {
        Engine::AudioSource* source = listener->GetComponent<Engine::AudioSource>();
        p.audioSource = source ? source : listener->gameObject()->AddComponent<Engine::AudioSource>();
    }
    Engine::AudioSource* source = p.audioSource.get();
    // Priority and pitch are written for every shot, because the source is reused and may still
    // carry the previous call's pitch.
    source->priority = OneShotPriority;
    source->pitch = pitch;
    source->PlayOneShot(clip, v);
    return source;
}
