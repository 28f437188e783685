/*
 * Draws one weapon's state into its strip cell and keeps the delivered-upgrade marker current.
 * SetData and SetValue both end in UpdateUI, which redraws the whole cell from the weapon and the
 * profile and does nothing while no weapon is set. Store order updates take a shorter path and
 * refresh just the marker, from Awake until OnDestroy disconnects them.
 */
#include "ui/menus/arsenal/ui_arsenal_weapon_toggle.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile_campaign.hpp"
#include "ui/menus/arsenal/weapon_strip.hpp"

namespace Kestrova::UI::Menus::Arsenal {

// Parts are matched by UniqueId rather than by pointer. Orders that are not ready or carry no item
// are skipped, and a null weapon or absent store gives false.
bool UIArsenalWeaponToggle::HasArrivedUpgrade(const WeaponDatas::WeaponData* weapon) {
    Hub::IStoreManager* store = weapon && App::Instance() ? App::Store() : nullptr;
    if (!store) return false;
    for (const auto& order : store->PendingOrders()) {
        if (!order || !order->IsReady() || !order->Item()) continue;
        const std::string id = order->Item()->UniqueId();
        for (const auto& part : weapon->UpgradableParts())
            if (part && part->UniqueId() == id) return true;
    }
    return false;
}

void UIArsenalWeaponToggle::SetValue(bool on) {
    if (Engine::UI::Toggle* toggle = Toggle()) toggle->set_isOn(on);
    // Redrawn after the toggle changes, because the title colour is read from Value().
    UpdateUI();
}

void UIArsenalWeaponToggle::SetData(WeaponDatas::WeaponData* weapon) {
    if (weapon == _data.get()) return;
    _data = weapon;
    UpdateUI();
}

void UIArsenalWeaponToggle::Awake() {
    if (Hub::IStoreManager* store = App::Instance() ? App::Store() : nullptr)
        _orderUpdated = store->OrderUpdated.Subscribe([this](const std::shared_ptr<Store::Order>&, bool) { UpdateUpgradesArrived(); });
}

// The handler captures this cell, so it must not stay subscribed once the cell is destroyed.
void UIArsenalWeaponToggle::OnDestroy() { _orderUpdated.Disconnect(); }

void UIArsenalWeaponToggle::UpdateUI() {
    WeaponDatas::WeaponData* weapon = _data.get();
    if (!weapon) return;
    UpdateDiscountUI();
    if (_titleLabel) {
        _titleLabel->set_color(Value() ? Engine::Color::white() : _toggleOffColor);
        _titleLabel->set_text(Engine::Localization::Get(weapon->Title()));
    }
    const bool owned = weapon->Owend();
    Engine::SetActiveIfPresent(_ownedObject.get(), owned);
    if (_upgradesNum) _upgradesNum->gameObject()->SetActive(owned);
    if (App::Instance()) {
        User::Profile* profile = App::User();
        Engine::SetActiveIfPresent(_equipIcon.get(), profile && profile->SelectedWeapon() == weapon);
        if (_upgradesNum) {
            // With a top region number of 3, progress of 0.96 is shown as 0 while 0.94 stays 0.94;
            // from 4 on, or without a profile, the true value is shown.
            float percent = weapon->UpdateToAllPercent();
            // Early players see no nearly full bar: the last upgrades are out of their reach yet.
            if (profile && User::Campaign::FirstRegionTopNormalNumber(profile->Regions()) <= 3 && percent >= 0.95f) percent = 0.0f;
            _upgradesNum->set_value(percent);
        }
    }
    if (_regionText) {
        _regionText->set_text("R" + weapon->Tier());
        _regionText->set_color(weapon->IsTierUsabe() ? _regionColor : _regionOffColor);
    }
    Engine::SetActiveIfPresent(_regionCanPlayObject.get(), weapon->IsTierUsabe());
    UpdateUpgradesArrived();
}

void UIArsenalWeaponToggle::UpdateDiscountUI() {
    Strip::ShowDiscount({_discountObject.get(), _discountLabel.get(), _discountText, _discountTime.get()}, _data.get());
}

void UIArsenalWeaponToggle::UpdateUpgradesArrived() {
    if (!_upgradesArrived) return;
    _upgradesArrived->SetActive(HasArrivedUpgrade(_data.get()));
}

}  // namespace Kestrova::UI::Menus::Arsenal
