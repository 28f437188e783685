#pragma once
// Kestrova::UI::Menus::UIWeaponSalesPin: one page of the shop's sale carousel, filled from one valid
// weapon-sale promotion: the first item's weapon in 3D (its best parts, rendered by the pin's camera into
// the pin's picture, fetched first when its content is not there), its title, the discount, the time left
// (only for a promotion with an expiry) and the soft and hard prices now and before the discount. A tap
// opens the arsenal on the weapon through the window.
//
// Authored: "_shoppingMall", "_weaponCamera", "_weaponSlot", "_weaponDownloadStatus" (a
// Store::Offer::IOfferDownloadView), "_weaponIcon", "_titleName", "_discountText", "_discountObject",
// "_timeText", "_timeObject", "_goldText", "_offGoldText", "_goldTextObject", "_rmbTextObject", "_rmbText",
// "_offRmbText", "_specialObject" (optional), "_button" (wired to Click).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/weapon_sale_config.hpp"

namespace Kestrova::UI::Menus {

class UIShoppingMallWindow;

class UIWeaponSalesPin : public Engine::Behaviour {
public:
    // The picture the pin's camera renders the weapon into.
    static constexpr int PictureSize = 1024;
    static constexpr int PictureDepthBits = 16;

    static void Reflect(auto& t) {
        t.Field("_shoppingMall", &UIWeaponSalesPin::_shoppingMall)
            .Field("_weaponCamera", &UIWeaponSalesPin::_weaponCamera)
            .Field("_weaponSlot", &UIWeaponSalesPin::_weaponSlot)
            .Field("_weaponDownloadStatus", &UIWeaponSalesPin::_weaponDownloadStatus)
            .Field("_weaponIcon", &UIWeaponSalesPin::_weaponIcon)
            .Field("_titleName", &UIWeaponSalesPin::_titleName)
            .Field("_discountText", &UIWeaponSalesPin::_discountText)
            .Field("_discountObject", &UIWeaponSalesPin::_discountObject)
            .Field("_timeText", &UIWeaponSalesPin::_timeText)
            .Field("_timeObject", &UIWeaponSalesPin::_timeObject)
            .Field("_goldText", &UIWeaponSalesPin::_goldText)
            .Field("_offGoldText", &UIWeaponSalesPin::_offGoldText)
            .Field("_goldTextObject", &UIWeaponSalesPin::_goldTextObject)
            .Field("_rmbTextObject", &UIWeaponSalesPin::_rmbTextObject)
            .Field("_rmbText", &UIWeaponSalesPin::_rmbText)
            .Field("_offRmbText", &UIWeaponSalesPin::_offRmbText)
            .Field("_specialObject", &UIWeaponSalesPin::_specialObject)
            .Field("_button", &UIWeaponSalesPin::_button);
    }

    // Fills the pin from the promotion: the time left, then (for a promotion with items) the first item's
    // weapon, its title, picture, special marker, prices and 3D model.
    void ShowWeaponData(const Store::Offer::WeaponSalePromotion& promotion);
    // Opens the arsenal on the pin's weapon through the window.
    void Click();
    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }
    Engine::GameObject* WeaponStoreInstance() const { return _weaponStoreInstance.get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& StoreAdditionObjects() const { return _storeAdditionObject; }

    void Awake() override;
    void OnDestroy() override;
    // Shows a pending weapon once its content is there.
    void Update() override;

    Engine::Ref<UIShoppingMallWindow> _shoppingMall;
    Engine::Ref<Engine::Camera> _weaponCamera;
    Engine::Ref<Engine::Transform> _weaponSlot;
    Engine::Ref<Engine::Component> _weaponDownloadStatus;
    Engine::Ref<Engine::UI::RawImage> _weaponIcon;
    Engine::Ref<Engine::UI::Text> _titleName;
    Engine::Ref<Engine::UI::Text> _discountText;
    Engine::Ref<Engine::GameObject> _discountObject;
    Engine::Ref<Engine::UI::Text> _timeText;
    Engine::Ref<Engine::GameObject> _timeObject;
    Engine::Ref<Engine::UI::Text> _goldText, _offGoldText;
    Engine::Ref<Engine::GameObject> _goldTextObject;
    Engine::Ref<Engine::GameObject> _rmbTextObject;
    Engine::Ref<Engine::UI::Text> _rmbText, _offRmbText;
    Engine::Ref<Engine::GameObject> _specialObject;
    Engine::Ref<Engine::UI::Button> _button;

private:
    void MakePicture();
    void UpdateDiscountUI();
    void ShowWeapon();
    void MakeWeaponModel();

    Engine::Ref<Engine::GameObject> _weaponStoreInstance;
    std::vector<Engine::Ref<Engine::GameObject>> _storeAdditionObject;
    Engine::Ref<WeaponDatas::WeaponData> _weapon, _pendingWeapon;
    std::shared_ptr<Engine::RenderTexture> _picture;
    Engine::Connection _buttonHook;
};

}  // namespace Kestrova::UI::Menus
