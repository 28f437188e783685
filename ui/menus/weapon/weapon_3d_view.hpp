#pragma once
// Kestrova::UI::Menus::Weapon3DView: the reveal of a weapon just obtained. The store's thanks window
// calls ShowWeaponAnimation before it shows itself; the view's object comes up, the box animation plays
// (scene content) and drives the sequence through its Weapon3DViewEvent relay: the gun jump plays the
// shake sound, effect 0 the shine, effect 2 the fireworks, smoke, beam and the opening sound, and the
// last step the end screen with the weapon's title. One frame after the call the weapon's store model
// (without its ground clip, with its current parts) stands on the box's pin, replacing the previous one.
//
// A tap on the reveal closes it (its object goes inactive). Whenever it is disabled its tasks stop, the
// fireworks and the end screen go off and the thanks window is dismissed; the model stays until the
// next reveal replaces it.
//
// Authored: "_arsenal" (UIArsenal, asked to equip by "OnEquiped"), "_weaponThanks" (UIBuyWeaponThanks),
// "_wuPin" (Engine.Transform), "_weaponEvent" (Weapon3DViewEvent), "_effectLihua", "_effectLightToSky",
// "_effectSmoke", "_effectShine" (Engine.ParticleSystem), "_boxShakeClip", "_boxOpenClip"
// (Engine.AudioClip), "_boxAudio" (Engine.AudioSource), "_uiEndScreen", "_weaponName" (Engine.UI.Text),
// "_equipButton" (Engine.UI.Button of the end screen, bound to OnEquiped when the view is created). The
// relay's Animator, when it has one, plays the box animation from its start at each reveal.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/effects.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "store/weapon_reveal.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"
#include "ui/menus/weapon/weapon_3d_view_event.hpp"

namespace Kestrova::UI::Menus {

// The end of a mission waits while a reveal view is showing (Mission::IWeapon3DView).
class Weapon3DView : public Engine::Behaviour,
                     public Engine::UI::IPointerClickHandler,
                     public Store::IWeaponReveal,
                     public ::Mission::IWeapon3DView {
public:
    static void Reflect(auto& t) {
        t.Field("_arsenal", &Weapon3DView::_arsenal)
            .Field("_weaponThanks", &Weapon3DView::_weaponThanks)
            .Field("_wuPin", &Weapon3DView::_wuPin)
            .Field("_weaponEvent", &Weapon3DView::_weaponEvent)
            .Field("_effectLihua", &Weapon3DView::_effectLihua)
            .Field("_effectLightToSky", &Weapon3DView::_effectLightToSky)
            .Field("_effectSmoke", &Weapon3DView::_effectSmoke)
            .Field("_effectShine", &Weapon3DView::_effectShine)
            .Field("_boxShakeClip", &Weapon3DView::_boxShakeClip)
            .Field("_boxOpenClip", &Weapon3DView::_boxOpenClip)
            .Field("_boxAudio", &Weapon3DView::_boxAudio)
            .Field("_uiEndScreen", &Weapon3DView::_uiEndScreen)
            .Field("_weaponName", &Weapon3DView::_weaponName)
            .Field("_equipButton", &Weapon3DView::_equipButton);
        t.Method("OnEquiped", &Weapon3DView::OnEquiped);
    }

    // Store::IWeaponReveal
    void ShowWeaponAnimation(WeaponDatas::WeaponData* weapon) override;
    void OnEquiped();
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

    WeaponDatas::WeaponData* ShownWeapon() const { return _weapon.get(); }
    WeaponStore* WeaponStoreInstance() const { return _weaponStoreInstance.get(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Arsenal::UIArsenal> _arsenal;
    Engine::Ref<UIBuyWeaponThanks> _weaponThanks;
    Engine::Ref<Engine::Transform> _wuPin;
    Engine::Ref<Weapon3DViewEvent> _weaponEvent;
    Engine::Ref<Engine::ParticleSystem> _effectLihua, _effectLightToSky, _effectSmoke, _effectShine;
    Engine::Ref<Engine::AudioClip> _boxShakeClip, _boxOpenClip;
    Engine::Ref<Engine::AudioSource> _boxAudio;
    Engine::Ref<Engine::GameObject> _uiEndScreen;
    Engine::Ref<Engine::UI::Text> _weaponName;
    Engine::Ref<Engine::UI::Button> _equipButton;

private:
    Engine::IEnumerator ShowWeaponProcess();
    void ShowFirstClip();
    void ShowEffectShine();
    void ShowEffectReward();
    void ShowEndUI();
    void PlayOnce(Engine::AudioClip* clip);

    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    Engine::Ref<WeaponStore> _weaponStoreInstance;
    std::vector<Engine::Connection> _relay;
};

}  // namespace Kestrova::UI::Menus
