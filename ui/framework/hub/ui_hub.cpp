/*
 * Connects the hub's menu pins to the screens they open and keeps two badges for upgrade parts
 * that are ready. Toggle changes run through ToggleValueChanged to Open. The badges are recomputed
 * from the store's pending orders on enabling, on return from a pause and on a delivered order.
 */
#include "ui/framework/hub/ui_hub.hpp"

#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/store_types/order.hpp"
#include "game/state/weapons/upgradable_part.hpp"

namespace Kestrova::UI::Menus {

void UIHub::Awake() {
    UIWindow::Awake();
    if (Hub::IStoreManager* store = App::Store())
        _orderUpdated = store->OrderUpdated.Subscribe([this](const std::shared_ptr<Store::Order>&, bool delivered) {
            if (delivered) RefreshBadges();
        });
    for (const auto& pin : _menuPins) {
        Engine::UI::Toggle* toggle = pin ? pin->gameObject()->GetComponent<Engine::UI::Toggle>() : nullptr;
        if (!toggle) continue;
        // The callback holds its own Ref and checks it, so a pin destroyed before the toggle fires
        // is skipped.
        Engine::Ref<UIMenuTypePin> bound = pin;
        _toggleChanges.push_back(toggle->onValueChanged.Subscribe([this, bound](bool) {
            if (bound) ToggleValueChanged(bound.get());
        }));
    }
}

void UIHub::OnEnable() {
    UIWindow::OnEnable();
    if (_missionToggle) _missionToggle->set_isOn(true);
    RefreshBadges();
}

void UIHub::OnApplicationPause(bool paused) {
    if (!paused) RefreshBadges();
}

void UIHub::ToggleValueChanged(UIMenuTypePin* pin) {
    if (!pin || pin->Islocked()) return;
    Engine::UI::Toggle* toggle = pin->gameObject()->GetComponent<Engine::UI::Toggle>();
    // A toggle also reports being switched off; acting on that would reopen the screen being left.
    if (!toggle || !toggle->isOn()) return;
    Open(pin->NowType());
}

void UIHub::Open(MenuType type) {
    if (!_menus) return;
    switch (type) {
        case MenuType::Package:
            _menus->ShowScreen(_packageObject.get());
            break;
        case MenuType::Arsenal:
            _menus->ShowScreen(_arsenal.get());
            break;
        case MenuType::Upgrade:
            _menus->ShowScreen(_upGrades.get());
            break;
        // The mission choice opens no screen from here.
        case MenuType::Mission:
            break;
    }
}

// Sorts ready part orders by weapon; orders for other items are skipped. One ready part for the
// selected weapon and one for another set both flags. Without a user or a selected weapon, each
// ready part counts as another weapon's.
UIHub::PartArrivals UIHub::ReadyPartArrivals() {
    PartArrivals arrivals;
    const WeaponDatas::WeaponData* selected = App::User() ? App::User()->SelectedWeapon() : nullptr;
    if (Hub::IStoreManager* store = App::Store()) {
        for (const auto& order : store->PendingOrders()) {
            if (!order || !order->IsReady()) continue;
            const auto* part = dynamic_cast<const WeaponDatas::UpgradablePart*>(order->Item());
            if (!part) continue;
            if (selected && part->GetWeaponData() == selected)
                arrivals.selectedWeapon = true;
            else
                arrivals.otherWeapon = true;
        }
    }
    return arrivals;
}

void UIHub::RefreshBadges() {
    const PartArrivals arrivals = ReadyPartArrivals();
    // Both badges are written each time, so one whose parts are gone is switched off again.
    if (_upgradesArrivedCurrentWeapon) _upgradesArrivedCurrentWeapon->SetActive(arrivals.selectedWeapon);
    if (_upgradesArrivedAsenal) _upgradesArrivedAsenal->SetActive(arrivals.otherWeapon);
}

}  // namespace Kestrova::UI::Menus
