/*
 * Sells the starter pack and walks the player through what it gave. The pack is read by position:
 * entries 0 to 4 feed the amount texts and entry 5 must be the weapon, so reordering the pack's
 * data changes what the banner shows. Refresh runs on enabling and on each purchase bridge change
 * until the banner is disabled. After a purchase the gift popup comes first, and its button starts
 * the chain of weapon thanks.
 */
#include "store/banners/ui/ui_startup_start_pack_banner.hpp"

#include <string>

#include "framework/format/formatting_extensions.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/startup_banner_control.hpp"
#include "store/banners/ui/startup_banner_purchase.hpp"
#include "store/iap/iap.hpp"

namespace Store::Offer::StartupBanner::UI {

namespace {
constexpr size_t kWeaponEntry = 5;
}

bool UIStartupStartPackBanner::CanShow() const {
    const StoreItemPackData* pack = _data.get();
    return pack && pack->CanBuyApply(1);
}

UIStartupBanner::AnalyticsParameters UIStartupStartPackBanner::Parameters() const { return {{"Item_Id", ProductId(_data.get())}}; }

// Returning early leaves the banner inactive, which the popup notices when it looks for active
// banners. A pack of five entries stops at the size check, since index 5 needs at least six.
void UIStartupStartPackBanner::Show() {
    const StoreItemPackData* pack = _data.get();
    if (!pack || pack->Items().size() <= kWeaponEntry) return;
    auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(pack->Items()[kWeaponEntry].Item());
    if (!weapon) return;
    _weapon = weapon;
    UIStartupBanner::Show();
}

void UIStartupStartPackBanner::Awake() {
    UIStartupBanner::Awake();
    if (Engine::UI::Button* button = _closeButton.get()) _closeHook = button->onClick.Subscribe([this] { Close(); });
}

// The subscription lasts only while the banner is enabled; OnDisable drops it, so an inactive
// banner is not refreshed.
void UIStartupStartPackBanner::OnEnable() {
    _iapChanged = IAP::Changed().Subscribe([this](bool) { Refresh(); });
    Refresh();
}

void UIStartupStartPackBanner::OnDisable() {
    DismissParent();
    _iapChanged.Disconnect();
}

// Needs just the five amount entries, not the weapon. The first three amounts use the long number
// format, the last two are plain digits.
void UIStartupStartPackBanner::Refresh() {
    StoreItemPackData* pack = _data.get();
    if (!pack || pack->Items().size() <= 4) return;
    using HVFramework::Util::BigNumerFormatting::LongFormattingExtension;
    const auto& entries = pack->Items();
    SetText(_rewardBanknote, LongFormattingExtension::FormattedString(entries[0].Amount()));
    SetText(_gold, LongFormattingExtension::FormattedString(entries[1].Amount()));
    SetText(_presiciousAmount, LongFormattingExtension::FormattedString(entries[2].Amount()));
    SetText(_slowerAmount, std::to_string(entries[3].Amount()));
    SetText(_assitAimAmount, std::to_string(entries[4].Amount()));
    SetText(_titleName, pack->Title());
    if (auto* panel = _buyPanel.get()) panel->Set(pack, _refData.get(), 1, Kestrova::UI::Menus::Buy::UIBuyPanel::All);
}

void UIStartupStartPackBanner::OnAccept() {
    UIStartupBanner::OnAccept();
    Engine::Ref<UIStartupStartPackBanner> self(this);
    BuyWithRealMoney(_data.get(), [self](bool bought) {
        UIStartupStartPackBanner* banner = self.get();
        if (!bought || !banner) return;
        // The weapons are gathered now and copied into the button's action, so the later thanks do
        // not read the pack again.
        std::vector<Engine::Ref<WeaponDatas::WeaponData>> weapons;
        for (const auto& entry : banner->_data->Items())
            if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(entry.Item())) weapons.emplace_back(weapon);
        ShowPackGift(banner->_buyThanks.get(), banner->_data.get(), [self, weapons] {
            if (UIStartupStartPackBanner* b = self.get()) b->ThankWeapon(weapons, 0);
        });
        // This closes the banner's popup while the gift popup's action is still to come. That
        // action checks only that the banner exists, not that it is active, so the thanks can
        // still run.
        banner->OnDecline();
        if (StartupBannerControl* control = HubStartupBanners()) control->ConsumeBanner(StartupBannerType::StartPack);
    });
}

// Each popup's callback calls this again with the next index. For the list A, empty, B: index 0
// shows A, index 1 skips to 2 and shows B, and index 3 equals the size and ends the chain.
void UIStartupStartPackBanner::ThankWeapon(std::vector<Engine::Ref<WeaponDatas::WeaponData>> weapons, size_t index) {
    Kestrova::UI::Menus::UIBuyWeaponThanks* thanks = _buyWeaponThanks.get();
    while (index < weapons.size() && !weapons[index]) ++index;
    if (!thanks || index >= weapons.size()) return;
    WeaponDatas::WeaponData* weapon = weapons[index].get();
    Engine::Ref<UIStartupStartPackBanner> self(this);
    thanks->Show(weapon, weapon->Name(), "", true, [self, weapons, index] {
        if (UIStartupStartPackBanner* b = self.get()) b->ThankWeapon(weapons, index + 1);
    });
}

}  // namespace Store::Offer::StartupBanner::UI
