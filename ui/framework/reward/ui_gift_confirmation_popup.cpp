/*
 * Turns a reward bundle, a single item or a list of gifts into a row of cells and then opens the
 * popup. The Show forms share one path: Begin stores the callback, ClearCells empties the row,
 * AddCell fills the next cell and Present opens the window; item-based input first gets its cell
 * kind from Classify or PowerUp. _showNumbers links these steps, being both the count of filled
 * cells and the index of the next one to reuse, so ClearCells has to run before the first AddCell.
 */
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"

#include <utility>

#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "ui/framework/audio/menu_music.hpp"

namespace Kestrova::UI::Menus {

void UIGiftConfirmationPopup::Awake() {
    UIPopupWindow::Awake();
    _okHook = HVFramework::Menu::BindButton(_okButton, [this] { OnButtonClick(); });
}

void UIGiftConfirmationPopup::Begin(ButtonClick buttonClick) { buttonCallback = std::move(buttonClick); }

void UIGiftConfirmationPopup::Show(const RewardsData::Info* info, ButtonClick buttonClick) {
    Begin(std::move(buttonClick));
    if (!info) return;
    ClearCells();
    if (info->SoftCurrency() > 0) AddCell(RewardType::softCurrency, static_cast<float>(info->SoftCurrency()));
    if (info->HardCurrency() > 0) AddCell(RewardType::hardCurrency, static_cast<float>(info->HardCurrency()));
    if (info->Energy() > 0) AddCell(RewardType::energy, static_cast<float>(info->Energy()));
    if (info->XP() > 0) AddCell(RewardType::extraSpin, static_cast<float>(info->XP()));
    Present();
}

void UIGiftConfirmationPopup::Show(const std::string& itemId, float mount, ButtonClick buttonClick) {
    Begin(std::move(buttonClick));
    if (itemId.empty()) return;
    ClearCells();
    RewardType type;
    if (PowerUp(itemId, type)) AddCell(type, mount);
    Present();
}

void UIGiftConfirmationPopup::Show(const std::vector<ItemDataPack>* itemGiftList, ButtonClick buttonClick) {
    Begin(std::move(buttonClick));
    if (!itemGiftList) return;
    ClearCells();
    for (const ItemDataPack& pack : *itemGiftList) {
        RewardType type;
        ItemData* item = pack.Item();
        // A null item has no id to read, so it passes an empty one and Classify refuses it.
        if (Classify(item, item ? item->UniqueId() : std::string(), type)) AddCell(type, static_cast<float>(pack.Amount()));
    }
    Present();
}

void UIGiftConfirmationPopup::Show(const std::vector<RewardItemData>* itemGiftList, ButtonClick buttonClick) {
    Begin(std::move(buttonClick));
    if (!itemGiftList) return;
    ClearCells();
    for (const RewardItemData& entry : *itemGiftList) {
        RewardType type;
        if (!Classify(entry.GetItemData(), entry.ItemDataId(), type)) continue;
        AddCell(type, static_cast<float>(entry.Amount()));
        // Classify answers weapon only when this same cast succeeded, so the stored pointer is not
        // null.
        if (type == RewardType::weapon) _giftWeapons.emplace_back(dynamic_cast<WeaponDatas::WeaponData*>(entry.GetItemData()));
    }
    Present();
}

bool UIGiftConfirmationPopup::PowerUp(const std::string& id, RewardType& type) const {
    // An unauthored id never names a power-up, so an item without an id matches none of them.
    if (id.empty()) return false;
    if (id == _powerSlowMotionItemId) type = RewardType::powerSlowMotion;
    else if (id == _powerSpotterItemId) type = RewardType::powerSpotter;
    else if (id == _powerPrecisionItemId) type = RewardType::powerPrecision;
    else return false;
    return true;
}

// The profile's own items are matched by identity first, then the weapon type, then the power-up
// ids. Without a profile the three identity tests are skipped. `type` is written only when the
// answer is true, so a caller must not read it after false.
bool UIGiftConfirmationPopup::Classify(ItemData* item, const std::string& powerUpId, RewardType& type) const {
    if (!item) return false;
    const ::User::Profile* profile = App::User();
    if (profile && item == profile->SoftCurrencyData()) type = RewardType::softCurrency;
    else if (profile && item == profile->HardCurrencyData()) type = RewardType::hardCurrency;
    else if (profile && item == profile->EnergyData()) type = RewardType::energy;
    else if (dynamic_cast<WeaponDatas::WeaponData*>(item)) type = RewardType::weapon;
    else return PowerUp(powerUpId, type);
    return true;
}

void UIGiftConfirmationPopup::ClearCells() {
    _showNumbers = 0;
    for (const Engine::Ref<UIGiftConfirmationCell>& cell : attachmentList)
        if (cell && cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
    if (!_content) return;
    // An enabled sizer would size the content itself, so it goes off before the resting size is
    // put back.
    _content->set_enabled(false);
    if (!_regionRect) return;
    Engine::Transform* content = _content->gameObject()->transform();
    content->set_localPosition(_regionRect->localPosition());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(content)) {
        rect->anchoredPosition = _regionRect->anchoredPosition;
        rect->set_sizeDelta(_regionRect->sizeDelta());
    }
}

void UIGiftConfirmationPopup::AddCell(RewardType type, float num) {
    // Tested before the cell is added: with `_maxShow` at 5 the first five cells leave the sizer
    // off, and the sixth, arriving with _showNumbers at 5, switches it on.
    if (_showNumbers == _maxShow && _content) _content->set_enabled(true);
    UIGiftConfirmationCell* cell = nullptr;
    // After a showing of three cells, one of five refills cells 0 to 2 and instantiates 3 and 4.
    if (_showNumbers < static_cast<int>(attachmentList.size())) {
        cell = attachmentList[static_cast<size_t>(_showNumbers)].get();
    } else {
        if (!_attachMentCell) return;
        Engine::Transform* parent = _content ? _content->gameObject()->transform() : transform();
        Engine::GameObject* made = Engine::Instantiate(_attachMentCell.get(), parent);
        if (!made) return;
        made->transform()->set_localPosition({0, 0, 0});
        made->transform()->set_localScale({1, 1, 1});
        cell = made->GetComponent<UIGiftConfirmationCell>();
        if (!cell) return;
        attachmentList.emplace_back(cell);
    }
    if (!cell) return;
    cell->SetData(type, num);
    // Counted only once a cell is filled, so an early return above leaves no gap in the numbering.
    ++_showNumbers;
}

void UIGiftConfirmationPopup::Present() {
    UIPopupWindow::Show();
    if (_titleAim) {
        // A tween that has already played stands at its end, so it is rewound before each showing.
        _titleAim->Rewind();
        _titleAim->PlayForward();
    }
    if (auto* music = dynamic_cast<MenuMusic*>(App::MenuMusic())) music->PlayGetRewardSound();
}

void UIGiftConfirmationPopup::OnButtonClick() {
    // When there are weapons to reveal, ShowWeaponThanks takes over running the callback, so it is
    // not run here as well.
    if (!_giftWeapons.empty() && _buyWeaponThanks) ShowWeaponThanks();
    else if (buttonCallback) buttonCallback();
    Dismiss();
}

void UIGiftConfirmationPopup::ShowWeaponThanks() {
    // The index starts at -1, so the first call reveals weapon 0. With two weapons the calls see
    // 0, 1 and then 2, which is past the end and runs the callback.
    ++_currentWeaponIndex;
    if (_currentWeaponIndex < static_cast<int>(_giftWeapons.size())) {
        WeaponDatas::WeaponData* weapon = _giftWeapons[static_cast<size_t>(_currentWeaponIndex)].get();
        if (_buyWeaponThanks) {
            // The continuation runs after OK has already dismissed this popup, so it holds a Ref
            // and tests it instead of capturing `this`.
            Engine::Ref<UIGiftConfirmationPopup> self(this);
            _buyWeaponThanks->Show(weapon, weapon ? weapon->Title() : std::string(), std::string(), false, [self] {
                if (self) self->ShowWeaponThanks();
            });
        }
        return;
    }
    if (buttonCallback) buttonCallback();
}

void UIGiftConfirmationPopup::Dismiss(bool instant) {
    // Checked before the decoration is touched, so a popup that may not close keeps its title
    // intact.
    if (!CanDismiss()) return;
    if (_titleBg) _titleBg->SetActive(false);
    if (_titleEffect) _titleEffect->SetActive(false);
    UIPopupWindow::Dismiss(instant);
}

}  // namespace Kestrova::UI::Menus
