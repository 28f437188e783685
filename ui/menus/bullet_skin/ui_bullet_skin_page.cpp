/*
 * Drives the bullet-skin screen around one chosen skin. Enabling fills the strip from the
 * inventory and calls UpdateUI, which sends the choice to the name, the 3D view, the entries, the
 * buy panel and the equip controls. Entry toggles, scroller moves and profile changes return
 * through SetSelectBulletSkin, which refreshes only when the skin differs, so the entries' own
 * callbacks cannot loop.
 */
#include "ui/menus/bullet_skin/ui_bullet_skin_page.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "ui/framework/audio/menu_music.hpp"

namespace Kestrova::UI::Menus::BulletSkin {

using WeaponDatas::BulletSkinData;

namespace {
User::Profile* Profile() { return App::Instance() ? App::User() : nullptr; }
}  // namespace

std::vector<BulletSkinData*> UIBulletSkinPage::BulletShowList() {
    std::vector<BulletSkinData*> skins;
    // The inventory mixes item kinds, and the cast keeps the bullet skins. The pointers returned
    // are not owned by the caller.
    if (User::Profile* profile = Profile())
        for (const auto& item : profile->Inventory().Items())
            if (auto* skin = dynamic_cast<BulletSkinData*>(item.get())) skins.push_back(skin);
    return skins;
}

void UIBulletSkinPage::SetSelectBulletSkin(BulletSkinData* skin) {
    // Unlike the weapon page, null while nothing is chosen also stops here; null while a skin is
    // chosen clears it, and UpdateUI picks a default.
    if (skin == _selectBulletSkin.get()) return;
    _selectBulletSkin = skin;
    UpdateUI();
}

void UIBulletSkinPage::AddEntry(UIBulletSkinToggle* entry) {
    // Entry subscriptions share one list with those of the profile and the button, so OnDestroy
    // ends them together.
    _connections.push_back(Arsenal::Strip::WatchCell<UIBulletSkinToggle>(
        entry, [this](UIBulletSkinToggle* changed) { ToggleBulletSkinOn(changed); }));
}

void UIBulletSkinPage::Awake() {
    UIWindow::Awake();
    if (User::Profile* profile = Profile()) {
        _connections.push_back(profile->SelectedBulletSkinChanged.Subscribe(
            [this](BulletSkinData*, BulletSkinData* skin) { SetSelectBulletSkin(skin); }));
        _connections.push_back(profile->Inventory().ItemAmountChanged.Subscribe([this](ItemData* item, int32_t, int32_t) {
            // Changes to other kinds of item do not concern this page and cause no refresh.
            auto* skin = dynamic_cast<BulletSkinData*>(item);
            if (!skin) return;
            // The panel ignores a rebinding of the skin it holds, but a purchase changes what it can offer.
            if (_buyPanel && _buyPanel->Item() == skin) _buyPanel->Refresh();
            UpdateUI();
        }));
    }
    if (_equipBtn) _connections.push_back(_equipBtn->onClick.Subscribe([this] { Equip(); }));
    // Entries placed in the scene are taken and watched here; Fill later reuses them and watches
    // only the copies it adds.
    Arsenal::Strip::CollectPlaced(_BulletSkinToggleList, _bulletSaleGrid.get(), [this](UIBulletSkinToggle* entry) { AddEntry(entry); });
}

void UIBulletSkinPage::OnEnable() {
    Engine::SetActiveIfPresent(_mask.get(), true);
    // Entries need their skins before UpdateUI, since SetOn finds the chosen entry by comparing
    // its data.
    CreateSaleList();
    UpdateUI();
}

void UIBulletSkinPage::CreateSaleList() {
    Arsenal::Strip::Fill<UIBulletSkinToggle, BulletSkinData>(_BulletSkinToggleList, _bulletItem.get(), _bulletSaleGrid.get(),
                                                             BulletShowList(), [this](UIBulletSkinToggle* entry) { AddEntry(entry); });
    if (_rectCenter) {
        // Follows Fill, which may have added entries under the grid.
        _rectCenter->ResetChildPos();
        _rectCenter->WeaponChoiceMove = [this](int index) { OnWeaponChoiceMove(index); };
    }
}

void UIBulletSkinPage::UpdateUI() {
    // Events can arrive while the screen is hidden; the choice is still stored, and OnEnable draws
    // it.
    if (!gameObject()->activeInHierarchy()) return;
    User::Profile* profile = Profile();
    if (!_selectBulletSkin) {
        // Used only when nothing is chosen: first the equipped skin, then the first in the
        // inventory. A skin chosen earlier is kept even if another is equipped.
        BulletSkinData* selected = profile ? profile->SelectedBulletSkin() : nullptr;
        if (!selected) {
            const auto skins = BulletShowList();
            selected = skins.empty() ? nullptr : skins.front();
        }
        _selectBulletSkin = selected;
    }
    BulletSkinData* skin = _selectBulletSkin.get();
    if (!skin) {
        // With no skin at all, the buying area and both equip controls are hidden and the entries
        // are turned off.
        Engine::SetActiveIfPresent(_buyAreasParent.get(), false);
        if (_equipBtn) _equipBtn->gameObject()->SetActive(false);
        Engine::SetActiveIfPresent(_isEquipObject.get(), false);
        if (_bulletSaleGrid)
            for (UIBulletSkinToggle* entry : _bulletSaleGrid->gameObject()->GetComponentsInChildren<UIBulletSkinToggle>(true))
                entry->SetValue(false);
        return;
    }
    if (_bulletSkinName) _bulletSkinName->set_text(Engine::Localization::Get(skin->Title()));
    if (_refleView) {
        _refleView->ShowBulletSkin(skin, true);
        _refleView->SetBulletSkinView();
    }
    // SetOn calls SetValue on each entry, and that redraws the entry, so owned marks, equip icons
    // and discounts are renewed even where the on state stays the same.
    Arsenal::Strip::SetOn(_BulletSkinToggleList, skin);
    StartCoroutine(MoveToChoice());
    if (_buyPanel) {
        // The item is set before EnabledOptions is read, so that the answer concerns this skin and
        // not the previous one.
        _buyPanel->SetItem(skin);
        Engine::SetActiveIfPresent(_buyAreasParent.get(), _buyPanel->EnabledOptions() != Buy::UIBuyPanel::None);
    }
    const bool owned = skin->Owend();
    const bool equipped = profile && profile->SelectedBulletSkin() == skin;
    // An owned skin shows either the button or the equipped mark: owned and equipped gives the
    // mark, owned only gives the button, and not owned gives neither.
    if (_equipBtn) _equipBtn->gameObject()->SetActive(owned && !equipped);
    Engine::SetActiveIfPresent(_isEquipObject.get(), owned && equipped);
}

Engine::IEnumerator UIBulletSkinPage::MoveToChoice() {
    co_await Engine::WaitForEndOfFrame{};
    // The inventory is read again after the wait, so the position matches its order at that
    // moment. It counts from 1: the second skin gives Click(2).
    if (_rectCenter && _selectBulletSkin) _rectCenter->Click(Arsenal::Strip::PositionOf(BulletShowList(), _selectBulletSkin.get()));
}

// Turning the toggle on is enough, as its listener, ToggleBulletSkinOn, makes the selection.
void UIBulletSkinPage::OnWeaponChoiceMove(int index) { Arsenal::Strip::TurnOnAt(_BulletSkinToggleList, index); }

void UIBulletSkinPage::ToggleBulletSkinOn(UIBulletSkinToggle* toggle) {
    // An entry going off gives null and is dropped here, so switching from one entry to another
    // never clears the choice in between.
    if (BulletSkinData* skin = Arsenal::Strip::CellTurnedOn(toggle, _isfirstSound)) SetSelectBulletSkin(skin);
}

void UIBulletSkinPage::Equip() {
    User::Profile* profile = Profile();
    BulletSkinData* skin = _selectBulletSkin.get();
    // Tested before the sound and the change, so a skin the profile refuses has no effect.
    if (!profile || !profile->CanSelectBulletSkin(skin)) return;
    if (MenuMusic* music = MenuMusic::Current()) music->PlayEquipWeaponSound();
    profile->SetSelectedBulletSkin(skin);
    UpdateUI();  // every entry refreshes, so the equipped icon moves
}

void UIBulletSkinPage::OnDisable() {
    UIWindow::OnDisable();
    Engine::SetActiveIfPresent(_mask.get(), false);
    // Makes the first turn-on of the next showing silent again.
    _isfirstSound = false;
    for (const auto& entry : _BulletSkinToggleList)
        if (entry && entry->Value()) entry->SetValue(false);
}

void UIBulletSkinPage::OnDestroy() { _connections.clear(); }

}  // namespace Kestrova::UI::Menus::BulletSkin
