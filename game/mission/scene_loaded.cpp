/*
 * Loads assets by name through one helper and puts them under or on the component's object. PlayFX
 * and PlaySFX do this in coroutines that ask again once a frame while they have no asset.
 * PrefabCreator does not wait: if its template cannot be had, it stays without a child until a
 * later enable.
 */
#include "game/mission/scene_loaded.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

namespace {
template <class T>
T* LoadNamed(const std::string& name) {
    ::Bundles* bundles = App::Bundles();
    // No bundles, an empty name and a failed load all give null, so callers need just one test.
    return bundles && !name.empty() ? bundles->LoadAsset<T>(name) : nullptr;
}
}  // namespace

// ---- PlayFX ----

void PlayFX::OnEnable() { StartCoroutine(Play()); }

Engine::IEnumerator PlayFX::Play() {
    particle = LoadNamed<Engine::GameObject>(_particle);
    co_await Engine::NextFrame{};
    while (!particle) {
        particle = LoadNamed<Engine::GameObject>(_particle);
        co_await Engine::NextFrame{};
    }
    HVFramework::Util::Utils::Instantiate(this, particle.get(), transform());
}

// ---- PlaySFX ----

void PlaySFX::set_Volume(float value) { _volume = Engine::Mathf::Clamp01(value); }

void PlaySFX::Awake() {
    if (!_audioSource) _audioSource = GetComponent<Engine::AudioSource>();
}

void PlaySFX::Start() { StartCoroutine(SetUp()); }

Engine::IEnumerator PlaySFX::SetUp() {
    Engine::AudioSource* source = _audioSource.get();
    if (!source) co_return;
    source->loop = _loop;
    source->playOnAwake = _playOnAwake;
    source->volume = _volume;
    // Without a clip name the settings above still apply, and whatever clip the source already
    // holds is left alone.
    if (_audioClip.empty()) co_return;
    source->set_clip(LoadNamed<Engine::AudioClip>(_audioClip));
    co_await Engine::NextFrame{};
    // The source is fetched from its ref again after each wait, so the loop ends if the ref has
    // become empty meanwhile.
    while ((source = _audioSource.get()) && !source->clip()) {
        source->set_clip(LoadNamed<Engine::AudioClip>(_audioClip));
        co_await Engine::NextFrame{};
    }
    // The clip may arrive frames after the source woke, so playback is started here by hand.
    if (source && _playOnAwake) source->Play();
}

// ---- PrefabCreator ----

Engine::GameObject* PrefabCreator::Prefab() {
    if (!_p) _p = LoadNamed<Engine::GameObject>(_prefab);
    return _p.get();
}

bool PrefabCreator::HasInstance() {
    // Asking also loads and caches the template, so this query has a side effect.
    Prefab();
    return static_cast<bool>(_instance);
}

void PrefabCreator::OnEnable() {
    if (!HasInstance()) SpwanInstance();
}

void PrefabCreator::SpwanInstance() {
    Engine::GameObject* prefab = Prefab();
    if (!prefab) return;
    Engine::GameObject* instance = HVFramework::Util::Utils::Instantiate(this, prefab, transform());
    if (!instance) return;
    if (gameObject()->isStatic()) instance->set_isStatic(true);
    instance->set_name("__" + prefab->name());
    _instance = instance;
}

void PrefabCreator::DestroyInstance() {
    if (Engine::GameObject* instance = _instance.get()) Engine::DestroyImmediate(instance);
    // Clearing the ref lets the next enable spawn a new child.
    _instance = nullptr;
}
