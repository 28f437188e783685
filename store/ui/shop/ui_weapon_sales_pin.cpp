/*
 * Turns one weapon-sale promotion into a filled carousel pin: texts, prices, a render-texture
 * picture and a 3D model. ShowWeaponData stores the weapon first, because the price, model and
 * click steps all read it from that field. A weapon whose content has to be fetched waits in the
 * pending reference, and Update builds its model once it reports ready. Both routes end in
 * MakeWeaponModel, which replaces the extras of the model shown before.
 */
#include "store/ui/shop/ui_weapon_sales_pin.hpp"

#include <cmath>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/timed/time_utils.hpp"
#include "store/offers/ui/offer_weapon_views.hpp"
#include "store/ui/shop/ui_shopping_mall_window.hpp"

namespace Kestrova::UI::Menus {

namespace {

using Currency = WeaponDatas::WeaponData::WeaponCurrencyType;

void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* shown = label.get()) shown->set_text(text);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* shown = object.get()) shown->SetActive(active);
}

void SetLabelActive(const Engine::Ref<Engine::UI::Text>& label, bool active) {
    if (Engine::UI::Text* shown = label.get()) shown->gameObject()->SetActive(active);
}

// A missing amount becomes an empty label rather than a zero price.
std::string BigNumber(std::optional<int64_t> amount) {
    return amount ? HVFramework::Util::Utils::FormattedString(*amount) : std::string();
}

// The fraction as a percent to the hundredth: the float product of a whole-percent discount is not
// always whole (0.15f x 100 is 15.000001f), and the label shows the percent the sale set.
float PercentOf(float fraction) { return std::round(fraction * 10000.0f) / 100.0f; }

}  // namespace

void UIWeaponSalesPin::Awake() {
    if (_button) _buttonHook = _button->onClick.Subscribe([this] { Click(); });
}

void UIWeaponSalesPin::OnDestroy() { _buttonHook = {}; }

void UIWeaponSalesPin::Click() {
    if (UIShoppingMallWindow* shop = _shoppingMall.get()) shop->ShowBestSaleWeapon(_weapon.get());
}

void UIWeaponSalesPin::ShowWeaponData(const Store::Offer::WeaponSalePromotion& promotion) {
    SetText(_timeText, TimeUtils::FormatTimeSpanShorter(promotion.TimeLeft()));
    SetActive(_timeObject, promotion.HasExpireDate());
    // A promotion without items has only its time refreshed; the weapon and prices from an earlier
    // fill stay.
    if (promotion.Items.empty()) return;
    WeaponDatas::WeaponData* weapon = promotion.Items.front().WeaponData();
    _weapon = weapon;
    // A first item naming no weapon leaves the pin without a weapon: no discount, no model.
    if (!weapon) {
        UpdateDiscountUI();
        return;
    }
    SetText(_titleName, Engine::Localization::Get(weapon->Title()));
    MakePicture();
    SetActive(_specialObject, weapon->IsSpecial());
    UpdateDiscountUI();
    ShowWeapon();
}

// Runs its body once per pin: after the first fill the icon has a texture name, so later fills
// reuse the same picture. The icon refers to the picture by name, and the instance ID in that name
// keeps several pins from sharing one. The camera's target is set here too, so an icon that
// already has a texture also leaves the camera untouched.
void UIWeaponSalesPin::MakePicture() {
    Engine::UI::RawImage* icon = _weaponIcon.get();
    if (!icon || !icon->texture().empty()) return;
    _picture = std::make_shared<Engine::RenderTexture>(PictureSize, PictureSize, PictureDepthBits);
    _picture->name = "WeaponSalesPin" + std::to_string(GetInstanceID());
    if (Engine::Camera* camera = _weaponCamera.get()) camera->targetTexture = _picture;
    icon->set_texture(_picture->name);
}

void UIWeaponSalesPin::UpdateDiscountUI() {
    if (!_discountObject || !_discountText) return;
    const WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!weapon) {
        _discountObject->SetActive(false);
        return;
    }
    const float discount = weapon->Discount();
    // The override changes only the percentage in the label; the badge and the price rows follow
    // the real discount. With a discount of 0.15 and an override of 0.3 the label gets 30, while
    // with a discount of 0 the badge hides whatever the override says.
    const float shown = weapon->OverrideShownDiscount() > 0 ? weapon->OverrideShownDiscount() : discount;
    _discountText->set_text(Engine::Localization::Format("ShopOffset", {PercentOf(shown)}));
    _discountObject->SetActive(discount > 0);

    const Currency currency = weapon->CurrencyType();
    // A SoftHardWeapon passes both this test and the hard one below, so a discounted one shows
    // both price rows. The soft row appears only during a discount, the hard row with or without
    // one.
    const bool soft = currency == Currency::SoftWeapon || currency == Currency::SoftHardWeapon;
    if (soft && discount > 0) {
        SetActive(_rmbTextObject, true);
        // Both prices must come from the same pair of getters, so that a locked weapon's old and
        // new price are read on the same terms.
        const bool locked = weapon->IsSoftCurrencyPurchaseLocked();
        SetText(_offRmbText, BigNumber(locked ? weapon->IntegralSoftCurrencyCostValueEvenIfLocked() : weapon->IntegralSoftCurrencyCost()));
        SetText(_rmbText, BigNumber(locked ? weapon->SoftCurrencyCostEvenIfLocked() : weapon->SoftCurrencyCost()));
    } else {
        SetActive(_rmbTextObject, false);
    }

    const bool hard = currency == Currency::HardWeapon || currency == Currency::SoftHardWeapon;
    SetActive(_goldTextObject, hard);
    if (!hard) return;
    const std::optional<int32_t> now = weapon->HardCurrencyCost();
    SetText(_goldText, now ? std::to_string(*now) : std::string());
    // The old price is shown only beside a reduced one; without a discount its label hides and its
    // text is left alone.
    SetLabelActive(_offGoldText, discount > 0);
    if (discount > 0) {
        const std::optional<int32_t> before = weapon->integralHardCurrencyCost();
        SetText(_offGoldText, before ? std::to_string(*before) : std::string());
    }
}

void UIWeaponSalesPin::ShowWeapon() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!weapon) return;
    // A weapon still waiting from an earlier fill must not replace this one when its content lands.
    _pendingWeapon.Reset();
    Store::Offer::PresentOfferWeapon(weapon, _pendingWeapon, _weaponDownloadStatus.get(), [this] { MakeWeaponModel(); });
}

void UIWeaponSalesPin::MakeWeaponModel() {
    // The extras go before the model is attempted, so they are gone even when no new model can be
    // made.
    for (const auto& extra : _storeAdditionObject)
        if (Engine::GameObject* made = extra.get()) Engine::Destroy(made);
    _storeAdditionObject.clear();
    WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!Store::Offer::MakeOfferWeaponModel(weapon, _weaponSlot.get(), _weaponStoreInstance, Store::Offer::OfferModelParts::Best))
        return;
    // The instance is dereferenced only after MakeOfferWeaponModel has returned true. The extras
    // become children of the model and so move with it.
    Engine::Transform* model = _weaponStoreInstance->transform();
    for (Engine::GameObject* extra : weapon->AdditionalPrefabStore())
        if (extra) _storeAdditionObject.emplace_back(Engine::Instantiate(extra, model));
}

void UIWeaponSalesPin::Update() {
    WeaponDatas::WeaponData* pending = _pendingWeapon.get();
    if (!pending || !pending->IsReady()) return;
    // Cleared before the build so that the model is made once, not again on every following frame.
    _pendingWeapon.Reset();
    MakeWeaponModel();
}

}  // namespace Kestrova::UI::Menus
