/*
 * Shows one reward as an icon with an amount, and opens an info popup for it on request. SetData
 * picks the icon, the item data and the text from the reward type; ShowInfo later uses that item
 * data, so without _dataNow it needs an earlier SetData. While the popup is up, the given object's
 * canvas is sorted higher, and the callback handed to the popup undoes this.
 */
#include "ui/framework/reward/ui_gift_confirmation_cell.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

#include "engine/localization/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "mods/ui/ui_mod_popup.hpp"

namespace Kestrova::UI::Menus {

Engine::GameObject* UIGiftConfirmationCell::Icon(RewardType type) const {
    switch (type) {
        case RewardType::softCurrency: return _iconCoin.get();
        case RewardType::hardCurrency: return _iconDiamonds.get();
        case RewardType::energy: return _iconEnergy.get();
        case RewardType::extraSpin: return _iconSpin.get();
        case RewardType::powerSlowMotion: return _iconPowerSlowMotion.get();
        case RewardType::powerPrecision: return _iconPowerPrecision.get();
        case RewardType::powerSpotter: return _iconPowerSpotter.get();
        case RewardType::weapon: return _iconWeapon.get();
    }
    // Reached only by a value outside the enum; SetData then hides all the icons.
    return nullptr;
}

LongItemData* UIGiftConfirmationCell::Data(RewardType type) const {
    switch (type) {
        case RewardType::softCurrency: return _dataSoftCurrency.get();
        case RewardType::hardCurrency: return _dataHardCurrency.get();
        case RewardType::energy: return _energyData.get();
        case RewardType::powerSlowMotion: return _PowerSlowMotionData.get();
        case RewardType::powerSpotter: return _PowerSpotterData.get();
        case RewardType::powerPrecision: return _PowerPrecisionData.get();
        // Extra spins and weapons have no item data here, so ShowInfo does nothing for them unless
        // _dataNow is set.
        default: return nullptr;
    }
}

void UIGiftConfirmationCell::SetData(RewardType type, float num) {
    const std::array icons{_iconCoin.get(), _iconDiamonds.get(), _iconEnergy.get(), _iconSpin.get(),
                           _iconPowerSlowMotion.get(), _iconPowerPrecision.get(), _iconPowerSpotter.get(), _iconWeapon.get()};
    Engine::GameObject* shown = Icon(type);
    for (Engine::GameObject* icon : icons)
        if (icon) icon->SetActive(icon == shown);
    gameObject()->SetActive(true);
    _itemData = Data(type);
    if (!_attachmentCount) return;
    if (type == RewardType::energy) {
        // Energy of 10 or more reads as a full refill; 9.5 is shown as the number, fraction
        // included.
        _attachmentCount->set_text(num >= 10.0f ? Engine::Localization::Get("LvlupEnergyRefill") : fmt::format("{}", num));
        return;
    }
    // Amounts beyond the 64-bit range never come from a reward; the cast is kept in range anyway.
    const double whole = std::trunc(static_cast<double>(num));
    // NaN must become 0 first, because fmin would ignore it and return 9.2e18. An out-of-range
    // cast to int64 is undefined, hence the bounds; 1250.7 becomes 1250.
    const double bounded = std::fmax(-9.2e18, std::fmin(9.2e18, std::isnan(whole) ? 0.0 : whole));
    _attachmentCount->set_text(HVFramework::Util::Utils::FormattedString(static_cast<std::int64_t>(bounded)));
}

void UIGiftConfirmationCell::ShowInfo(Engine::GameObject* obj) {
    // An assigned _dataNow wins over the data chosen by SetData and replaces it.
    if (_dataNow) _itemData = _dataNow.get();
    if (!_itemData) return;
    auto* manager = Engine::FindObjectOfType<HVFramework::Menu::UIWindowManager>();
    // A missing manager, a missing popup and a popup of another type all end as null, and nothing
    // is highlighted.
    auto* info = dynamic_cast<Player::Mod::UI::UIModNotownedPopup*>(manager ? manager->GetPopup("ShopItemInfoPopup") : nullptr);
    if (!info) return;
    info->SetupInfo(Engine::Localization::Get(_itemData->Title()), Engine::Localization::Get(_itemData->Description()));
    Highlight(obj);
    Engine::Ref<Engine::GameObject> highlighted(obj);
    const Engine::Vector3 pos = obj ? obj->transform()->position() : Engine::Vector3{};
    info->Show(pos, [highlighted](HVFramework::Menu::UIWindow*) { HideHighlight(highlighted.get()); });
}

void UIGiftConfirmationCell::Highlight(Engine::GameObject* obj) {
    Engine::UI::Canvas* canvas = obj ? obj->GetComponent<Engine::UI::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingLayerName = kHighlightLayer;
    // The shift is relative, so each Highlight needs exactly one HideHighlight: order 3 goes to 13
    // and back to 3.
    canvas->sortOrder += 10;
}

void UIGiftConfirmationCell::HideHighlight(Engine::GameObject* obj) {
    Engine::UI::Canvas* canvas = obj ? obj->GetComponent<Engine::UI::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->overrideSorting = false;
    canvas->sortOrder -= 10;
}

}  // namespace Kestrova::UI::Menus
