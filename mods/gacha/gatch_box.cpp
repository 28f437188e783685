/*
 * Answers the box animation's relay events with particles and sounds. Both components find their
 * relay in Awake, subscribe in OnEnable and let go in OnDisable, so a disabled one stays silent; a
 * relay assigned later is picked up at the next enabling. Clips come from a coroutine on the mod
 * owner's host that fills an array shared with the audio record.
 */
#include "mods/gacha/gatch_box.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/mod_owner.hpp"

namespace Gatch {

namespace {

void PlayEffect(Engine::ParticleSystem* effect) {
    if (!effect) return;
    // Switched on before playing, so an effect may be authored inactive; nothing here switches it
    // off again.
    effect->gameObject()->SetActive(true);
    effect->Play();
}

// The clips one after another, asking once per frame until each arrives.
Engine::IEnumerator LoadClips(std::shared_ptr<std::array<Engine::AudioClip*, 3>> loaded, std::array<std::string, 3> names) {
    for (size_t i = 0; i < names.size(); ++i) {
        while (!(*loaded)[i]) {
            (*loaded)[i] = Player::Mod::Asset::AssetSource().LoadAudioClip(names[i]);
            // Also waits after a clip has arrived, so each step makes at most one request.
            co_yield Engine::NextFrame{};
        }
    }
}

}  // namespace

void GatchEffect::Awake() {
    if (!_gatchAnimEvent) _gatchAnimEvent = Engine::Ref<GatchAnimateEvent>(GetComponent<GatchAnimateEvent>());
}

void GatchEffect::OnEnable() {
    // Clearing first keeps one subscription per event, so an effect is not played twice.
    _hooks.clear();
    GatchAnimateEvent* relay = _gatchAnimEvent.get();
    if (!relay) return;
    _hooks.push_back(relay->GatchAnimStart.Subscribe([this] { PlayEffect(_startSmokeEffect.get()); }));
    _hooks.push_back(relay->GatchAnimDeliveryShow.Subscribe([this] {
        PlayEffect(_deliveryShowEffect.get());
        if (_shakeAnimation) _shakeAnimation->Restart();
    }));
    _hooks.push_back(relay->GatchAnimDeliveryStart.Subscribe([this] { PlayEffect(_deliveryStartEffect.get()); }));
    _hooks.push_back(relay->GatchAnimBoxLanded.Subscribe([this] { PlayEffect(_boxLandedEffect.get()); }));
}

void GatchEffect::OnDisable() { _hooks.clear(); }

void GatchaBoxAudio::LoadAudio() {
    if (WasLoaded()) return;
    Engine::Behaviour* host = Player::Mod::ModOwner().Host();
    // The slots stay null, so another call can try again.
    if (!host) return;
    // The names' order must match the accessors' indices: 0 open, 1 build-up, 2 spawn card. The
    // task holds its own copies of the names.
    host->StartCoroutine(LoadClips(_loaded, {_gatchaCrateOpen, _gatchaCrateBuildup, _gatchaCrateSpawnCard}));
}

void GatchAudioPlayer::Awake() {
    if (!_gatchAnimEvent) _gatchAnimEvent = Engine::Ref<GatchAnimateEvent>(GetComponent<GatchAnimateEvent>());
    if (!_soundPlayer) _soundPlayer = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    // Reached when neither the field nor this object has a source. Just the added one gets these
    // settings; an existing source keeps its own.
    if (!_soundPlayer) {
        Engine::AudioSource* source = gameObject()->AddComponent<Engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        _soundPlayer = Engine::Ref<Engine::AudioSource>(source);
    }
    _gatchBoxAudio.LoadAudio();
}

void GatchAudioPlayer::OnEnable() {
    _hooks.clear();
    GatchAnimateEvent* relay = _gatchAnimEvent.get();
    if (!relay) return;
    // The clip is read when the event fires, not when subscribing, so one that loads after
    // OnEnable is still heard at the next event.
    _hooks.push_back(relay->GatchAnimStart.Subscribe([this] { PlayOnce(_gatchBoxAudio.GatchaCrateOpen()); }));
    _hooks.push_back(relay->GatchAnimBoxOpend.Subscribe([this] { PlayOnce(_gatchBoxAudio.GatchaCrateBuildup()); }));
    _hooks.push_back(relay->GatchAnimDeliveryStart.Subscribe([this] { PlayOnce(_gatchBoxAudio.GatchaCrateSpawnCard()); }));
}

void GatchAudioPlayer::OnDisable() { _hooks.clear(); }

void GatchAudioPlayer::PlayOnce(Engine::AudioClip* clip) {
    if (clip && _soundPlayer) _soundPlayer->PlayOneShot(clip);
}

}  // namespace Gatch
