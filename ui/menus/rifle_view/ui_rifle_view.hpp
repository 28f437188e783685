#pragma once
// UIRifleView: the menus' 3D item view. It shows one weapon (assembled from its part templates: the
// current parts when owned, the best parts when not) or one bullet skin at a time in front of its own
// camera, standing on a UITurnCam; content not yet on the device is requested and the item shows in
// the first frame it is ready. The camera flies to the view point of the part looked at (from the
// model's RifleViewPreset); arriving at the ammunition view lays the cartridges out, leaving it gathers
// them back and hides them 0.1 s later. Upgrades refit the part and spawn a short effect at its slots.
//
// The view owns the model, its preset and its extra objects and destroys them at once when it
// replaces them, so an old and a new model never stand together. Its per-frame step is Update; the
// turntable's own step (LateUpdate) follows it in the same frame.
//
// Authored fields: "_camera" (Engine.Camera), "_lookSpeed" (per second), "_moveTime" (seconds),
// "_turnTable" (UITurnCam), "_baseView" (Engine.Transform), "_cameras" (Engine.Camera list),
// "_upgradeFeedback" (template), "_weaponDownloadStatu" and "_bulletDownloadStatu" (the download views
// told the item shown; deactivated when the view is disabled), "_sunLightWeapon", "_sunLightBulletSkin".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "ui/menus/download/ui_item_download_status.hpp"
#include "ui/menus/rifle_view/rifle_view_preset.hpp"
#include "ui/menus/rifle_view/turn_tables.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"

namespace Kestrova::UI::Menus {

// A weapon page in front of the view (the arsenal, my weapons): told to hide its weapon tip while the
// model turns freely and to show it again.
class IWeaponTipPage {
public:
    virtual ~IWeaponTipPage() = default;
    virtual void ShowWeaponTipText(bool show) = 0;
};

class UIRifleView : public Engine::Behaviour {
public:
    // Part kinds; their value names are the part names the glow operations pass.
    enum class WeaponParts : int32_t { None = 0, Body = 1, Muzzle = 2, Scope = 3, Clip = 4, Grip = 5, Ammo = 6, Silencer = 7 };
    // The parts that glow on an upgrade, in order (Grip is not among them).
    static const std::vector<WeaponParts>& GlowingParts();
    static std::string_view PartName(WeaponParts part);
    // The view point of a part name on a preset: BaseView for a name outside the map.
    static Engine::Transform* ViewFor(const RifleViewPreset& preset, std::string_view partName);

    void ShowWeapon(WeaponDatas::WeaponData* weapon, bool animParts);
    void ShowBulletSkin(WeaponDatas::BulletSkinData* bullet, bool animParts);
    void SetPartPreview(const std::string& partName);
    void SetBulletSkinView();
    void ResetView() { SetView(std::string()); }
    void UpdateData();
    void ShowUpgradeFeedback(const std::string& partName);
    void GlowWholeWeapon();
    void ViewBody() { SetView("Body"); }
    void ViewScope() { SetView("Scope"); }
    void ViewMuzzle() { SetView("Muzzle"); }
    void ViewClip() { SetView("Clip"); }
    void ViewGrip() { SetView("Grip"); }
    void ViewAmmo() { SetView("Ammo"); }
    void SwitchToMainCamera();
    bool HasFocus() const { return _turnTable && _turnTable->HasFocus(); }
    void SetHasFocus(bool value) {
        if (_turnTable) _turnTable->SetHasFocus(value);
    }
    WeaponStore* StoreWeapon() const { return _weaponStoreInstance.get(); }
    BulletSkinStore* StoreBulletSkin() const { return _bulletStoreInstance.get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& StoreAdditionObjects() const { return _storeAdditionObject; }
    RifleViewPreset* CurrentViewPreset() const { return _currentViewPreset.get(); }
    Engine::Transform* TargetView() const { return _targetView.get(); }
    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }
    WeaponDatas::WeaponData* PendingWeapon() const { return _pendingWeapon.get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Free rotation by double tap: a tap on the view's touch area while the arsenal or my-weapons
    // screen shows; two within "_touchDelay" seconds of real time switch between the preset view and
    // the free, finger-turned whole view. Authored: "_menus", "_asenalScreen", "_myWeaponScreen",
    // "_arsenalObject", "_myWeaponObject" (pages implementing IWeaponTipPage), "_touchDelay".
    void OnTouchClick();
    Engine::Ref<UIControl> _menus;
    Engine::Ref<UIScreen> _asenalScreen;
    Engine::Ref<UIScreen> _myWeaponScreen;
    Engine::Ref<Engine::Behaviour> _arsenalObject;
    Engine::Ref<Engine::Behaviour> _myWeaponObject;
    float _touchDelay = 0.8f;
    float lastTouchTime = -1.0f;
    int32_t touchCount = 0;

    static void Reflect(auto& t) {
        t.Field("_menus", &UIRifleView::_menus)
            .Field("_asenalScreen", &UIRifleView::_asenalScreen)
            .Field("_myWeaponScreen", &UIRifleView::_myWeaponScreen)
            .Field("_arsenalObject", &UIRifleView::_arsenalObject)
            .Field("_myWeaponObject", &UIRifleView::_myWeaponObject)
            .Field("_touchDelay", &UIRifleView::_touchDelay);
        t.Method("OnTouchClick", &UIRifleView::OnTouchClick);
        t.Field("_camera", &UIRifleView::_camera)
            .Field("_lookSpeed", &UIRifleView::_lookSpeed)
            .Field("_moveTime", &UIRifleView::_moveTime)
            .Field("_turnTable", &UIRifleView::_turnTable)
            .Field("_baseView", &UIRifleView::_baseView)
            .Field("_cameras", &UIRifleView::_cameras)
            .Field("_upgradeFeedback", &UIRifleView::_upgradeFeedback)
            .Field("_weaponDownloadStatu", &UIRifleView::_weaponDownloadStatu)
            .Field("_bulletDownloadStatu", &UIRifleView::_bulletDownloadStatu)
            .Field("_sunLightWeapon", &UIRifleView::_sunLightWeapon)
            .Field("_sunLightBulletSkin", &UIRifleView::_sunLightBulletSkin);
        t.Method("ViewBody", &UIRifleView::ViewBody)
            .Method("ViewScope", &UIRifleView::ViewScope)
            .Method("ViewMuzzle", &UIRifleView::ViewMuzzle)
            .Method("ViewClip", &UIRifleView::ViewClip)
            .Method("ViewGrip", &UIRifleView::ViewGrip)
            .Method("ViewAmmo", &UIRifleView::ViewAmmo)
            .Method("ResetView", &UIRifleView::ResetView)
            .Method("SwitchToMainCamera", &UIRifleView::SwitchToMainCamera);
    }

    Engine::Ref<Engine::Camera> _camera;
    float _lookSpeed = 5;
    float _moveTime = 0.3f;
    Engine::Ref<UITurnCam> _turnTable;
    Engine::Ref<Engine::Transform> _baseView;
    std::vector<Engine::Ref<Engine::Camera>> _cameras;
    Engine::Ref<Engine::GameObject> _upgradeFeedback;
    Engine::Ref<UIWeaponDownloadStatus> _weaponDownloadStatu;
    Engine::Ref<BulletSkin::UIBulletDownloadStatus> _bulletDownloadStatu;
    Engine::Ref<Engine::GameObject> _sunLightWeapon;
    Engine::Ref<Engine::GameObject> _sunLightBulletSkin;

private:
    void SetView(const std::string& partName);
    void SetView(Engine::Transform* view);
    void EnableCurrentView();
    // Destroys at once the model, the preset and every extra object, and empties the list.
    void DestroyModel(Engine::GameObject* model);
    void DestroyWeaponInstance();
    void DestroyBulletSkinInstance();
    // Extras: a "beijing_" backdrop stands on the turntable's node, any other under `follow`.
    void MakeExtras(const std::vector<Engine::GameObject*>& templates, Engine::Transform* follow);
    // Puts the model on the turntable and its preset beside it (fixed while the model turns).
    void PlaceModel(Engine::Transform* model, RifleViewPreset* preset);
    void SetAmmoSlotsActive(bool active);
    void ResetGlows();
    std::vector<Engine::Material*> GetPartMaterials(std::string_view partName) const;
    Engine::IEnumerator DelayHideAmmoGameObject();
    Engine::IEnumerator DoUpgradeFeedback(std::vector<Engine::Ref<Engine::Transform>> slots);

    Engine::Ref<Engine::Transform> _targetView;
    Engine::Ref<Engine::Transform> _preView;
    Engine::Vector3 _velocity;
    Engine::Ref<WeaponStore> _weaponStoreInstance;
    std::vector<Engine::Ref<Engine::GameObject>> _storeAdditionObject;
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    Engine::Ref<WeaponDatas::WeaponData> _pendingWeapon;
    Engine::Ref<RifleViewPreset> _currentViewPreset;
    Engine::Ref<BulletSkinStore> _bulletStoreInstance;
    Engine::Ref<WeaponDatas::BulletSkinData> _bullet;
    Engine::Ref<WeaponDatas::BulletSkinData> _pendingBullet;
};

}  // namespace Kestrova::UI::Menus
