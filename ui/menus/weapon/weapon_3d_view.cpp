/*
 * Plays the reveal of a weapon and builds its model on the pin. ShowWeaponAnimation stores the
 * weapon, activates the object and starts a coroutine that swaps the model one frame later.
 * Meanwhile the animation's relay events, subscribed in Awake, trigger sounds, effects and the end
 * screen. OnDisable undoes the visible state however the view was closed.
 */
#include "ui/menus/weapon/weapon_3d_view.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/utils_scene.hpp"

namespace Kestrova::UI::Menus {

namespace {
void PlayEffect(Engine::ParticleSystem* effect, bool activate) {
    if (!effect) return;
    // With activate false an inactive effect object stays inactive, so callers that need it shown
    // must enable it themselves.
    if (activate) effect->gameObject()->SetActive(true);
    effect->Play();
}
}  // namespace

void Weapon3DView::Awake() {
    if (_equipButton) _relay.push_back(_equipButton->onClick.Subscribe([this] { OnEquiped(); }));
    if (!_weaponEvent) return;
    _relay.push_back(_weaponEvent->WeaponAnimGunJump.Subscribe([this] { ShowFirstClip(); }));
    _relay.push_back(_weaponEvent->WeaponAnimEffect0.Subscribe([this] { ShowEffectShine(); }));
    _relay.push_back(_weaponEvent->WeaponAnimEffect2.Subscribe([this] { ShowEffectReward(); }));
    _relay.push_back(_weaponEvent->WeaponAnimShowUI.Subscribe([this] { ShowEndUI(); }));
}

void Weapon3DView::OnDestroy() { _relay.clear(); }

void Weapon3DView::ShowWeaponAnimation(WeaponDatas::WeaponData* weapon) {
    _weapon = weapon;
    gameObject()->SetActive(true);
    // An inactive parent keeps the view hidden, so nothing is started; the weapon is still
    // remembered.
    if (!gameObject()->activeInHierarchy()) return;
    // Assigning the animator its own table again restarts the box animation from the beginning.
    if (auto* box = _weaponEvent ? _weaponEvent->GetComponent<Engine::Animator>() : nullptr) box->SetTable(box->table());
    StartCoroutine(ShowWeaponProcess());
}

Engine::IEnumerator Weapon3DView::ShowWeaponProcess() {
    co_await Engine::NextFrame{};
    // The old model goes before the checks below, so a missing weapon or a prefab without
    // WeaponStore leaves the pin empty instead of showing the previous weapon.
    if (_weaponStoreInstance) Engine::Destroy(_weaponStoreInstance->gameObject());
    _weaponStoreInstance = nullptr;
    if (!_weapon) co_return;
    Engine::GameObject* prefab = _weapon->PrefabStore();
    if (!prefab || !prefab->GetComponent<WeaponStore>()) co_return;
    auto* store = HVFramework::Util::Utils::Instantiate(this, prefab->GetComponent<WeaponStore>(), _wuPin.get());
    store->SetShowGroundClip(false);
    store->SetData(_weapon.get());
    HVFramework::Util::Utils::ResetLocal(store->transform());
    _weaponStoreInstance = store;
}

void Weapon3DView::OnEquiped() {
    if (_arsenal) _arsenal->Equip();
}

// Deactivating the object is enough, as OnDisable does the cleanup.
void Weapon3DView::OnPointerClick(Engine::UI::PointerEventData&) { gameObject()->SetActive(false); }

void Weapon3DView::OnDisable() {
    StopAllCoroutines();
    if (_effectLihua) _effectLihua->gameObject()->SetActive(false);
    if (_uiEndScreen) _uiEndScreen->SetActive(false);
    if (_weaponThanks) _weaponThanks->Dismiss();
}

void Weapon3DView::PlayOnce(Engine::AudioClip* clip) {
    if (_boxAudio && clip) _boxAudio->PlayOneShot(clip);
}

void Weapon3DView::ShowFirstClip() { PlayOnce(_boxShakeClip.get()); }

void Weapon3DView::ShowEffectShine() { PlayEffect(_effectShine.get(), true); }

void Weapon3DView::ShowEffectReward() {
    // OnDisable switches this object off, so each reveal must switch it on again before playing
    // it.
    if (_effectLihua) _effectLihua->gameObject()->SetActive(true);
    PlayEffect(_effectLihua.get(), false);
    PlayEffect(_effectSmoke.get(), false);
    PlayEffect(_effectLightToSky.get(), false);
    PlayOnce(_boxOpenClip.get());
}

void Weapon3DView::ShowEndUI() {
    if (_uiEndScreen) _uiEndScreen->SetActive(true);
    if (_weapon && _weaponName) _weaponName->set_text(_weapon->Title());
}

}  // namespace Kestrova::UI::Menus
