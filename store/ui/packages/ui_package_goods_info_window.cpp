/*
 * Fills the goods window with a pin for each present entry of the chosen pack, or with one pin for
 * the piggy bank's amount. OnClick and OnClickPig bind the buy panel, lay out the pins, move the
 * strip's cards and record the choice, which OnEnable replays. For a pack, UpdateUI works in a
 * fixed order: reset the area, fill the pins, measure them, then set the fitter. Update keeps the
 * arrows in step with the two scrollers.
 */
#include "store/ui/packages/ui_package_goods_info_window.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/state/app/app.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/piggy_bank/piggy_bank_store_item_data.hpp"
#include "store/ui/packages/packages_neighbours.hpp"

namespace Kestrova::UI::Menus {

namespace {

Engine::RectTransform* RectOf(Engine::GameObject* object) {
    return object ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
}

// Gives null without an app or when the app's indicator is of another type; both callers test for
// it.
Store::PiggyBank::PiggyBankIndicator* PiggyBank() {
    if (!App::IsVaild()) return nullptr;
    return dynamic_cast<Store::PiggyBank::PiggyBankIndicator*>(App::PiggyBankIndicator());
}

// Shows the left arrow unless the value is at its start and the right one unless at its end.
void FollowScroll(float value, Engine::GameObject* left, Engine::GameObject* right) {
    // The comparison is exact: 0 hides the left arrow, 1 hides the right one, and 0.5 shows both.
    left->SetActive(value != 0.0f);
    right->SetActive(value != 1.0f);
}

}  // namespace

// ---- pin ----

void UIGoodsInfoPin::Awake() {
    if (_button) _buttonHook = _button->onClick.Subscribe([this] { ShowInfo(gameObject()); });
}

// The click handler captures this, so its connection is given up when the component ends.
void UIGoodsInfoPin::OnDestroy() { _buttonHook = {}; }

void UIGoodsInfoPin::Show(const Store::StoreItemPackData::PackItem& entry, bool isLast) {
    // Kept as a copy because ShowInfo reads it later, on a tap.
    _itemData = entry;
    if (_plusIcon) _plusIcon->SetActive(!isLast);
    Engine::RectTransform* rect = RectOf(gameObject());
    auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(entry.Item());
    // PinsOverflow later adds up the width set here, by default 520 for a weapon and 187 for
    // anything else.
    if (rect) rect->set_sizeDelta({weapon ? _bigBgValue : _smallBgValue, PinHeight});
    // Pins are reused between packs, so these parts are switched both ways; otherwise a pin that
    // last showed a weapon would keep its weapon look.
    if (_mount) _mount->gameObject()->SetActive(!weapon);
    if (_icon) _icon->gameObject()->SetActive(!weapon);
    if (_regionObject) _regionObject->SetActive(weapon != nullptr);
    if (_weaponName) _weaponName->gameObject()->SetActive(weapon != nullptr);
    if (_weaponIcon) _weaponIcon->gameObject()->SetActive(weapon != nullptr);
    if (weapon) {
        const bool usable = weapon->IsTierUsabe();
        if (_regionNum) {
            _regionNum->set_text("R" + weapon->Tier());
            _regionNum->set_color(usable ? Engine::Color(89 / 255.0f, 42 / 255.0f, 0, 1)
                                         : Engine::Color(1, 165 / 255.0f, 31 / 255.0f, 1));
        }
        if (_weaponName) _weaponName->set_text(Engine::Localization::Get(weapon->Title()));
        if (_weaponIcon) _weaponIcon->set_sprite(weapon->Icon());
        if (_regionPass) _regionPass->SetActive(usable);
        if (_goodsBgIcon) _goodsBgIcon->set_sprite(_bigBg);
        return;
    }
    if (_regionPass) _regionPass->SetActive(false);
    if (_mount) _mount->set_text(std::to_string(entry.Amount()));
    if (_icon && entry.Item()) _icon->set_sprite(entry.Item()->Icon());
    if (_goodsBgIcon) _goodsBgIcon->set_sprite(_smallBg);
}

void UIGoodsInfoPin::ShowInfo(Engine::GameObject* pin) {
    LongItemData* item = _itemData.Item();
    if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(item)) {
        Click(weapon);
        return;
    }
    auto* bubble = dynamic_cast<IItemInfoBubble*>(_modPopup.get());
    // Tested before Highlight, because only the bubble's closing callback lowers the pin again;
    // without a bubble it would stay raised.
    if (!item || !bubble || !pin) return;
    Highlight(pin);
    // The callback runs later, when the bubble closes, so it holds its own Ref and tests it
    // instead of relying on the raw pointer or on this.
    Engine::Ref<Engine::GameObject> kept(pin);
    bubble->ShowItemInfo(Engine::Localization::Get(item->Title()), Engine::Localization::Get(item->Description()),
                         pin->transform()->position(), [kept] {
                             if (kept) HideHighlight(kept.get());
                         });
}

void UIGoodsInfoPin::Click(WeaponDatas::WeaponData* weapon) {
    if (auto* shop = dynamic_cast<IBestSaleWeaponView*>(_shoppingMall.get())) shop->ShowBestSaleWeapon(weapon);
}

void UIGoodsInfoPin::Highlight(Engine::GameObject* pin) {
    auto* canvas = pin ? pin->GetComponent<Engine::UI::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->overrideSorting = true;
    canvas->sortingLayerName = HighlightLayer;
    // The order is shifted, not stored, so each call needs one HideHighlight to match: 5 goes to
    // 15 and back to 5.
    canvas->sortOrder += 10;
}

void UIGoodsInfoPin::HideHighlight(Engine::GameObject* pin) {
    auto* canvas = pin ? pin->GetComponent<Engine::UI::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->overrideSorting = false;
    canvas->sortOrder -= 10;
}

// ---- window ----

void UIPackageGoodsInfoWindow::Awake() {
    UIWindow::Awake();
    if (_buyButton) _buyHook = _buyButton->onClick.Subscribe([this] { BuyPack(); });
}

void UIPackageGoodsInfoWindow::OnDestroy() { _buyHook = {}; }

std::vector<UIGoodsInfoPin*> UIPackageGoodsInfoWindow::Pins() const {
    std::vector<UIGoodsInfoPin*> pins;
    if (!_goodsGrid) return pins;
    // Read from the grid on each call, so pins made by ShowEntries are found without a separate
    // list; children without the component are skipped.
    for (Engine::Transform* child : _goodsGrid->transform()->children())
        if (auto* pin = child->gameObject()->GetComponent<UIGoodsInfoPin>()) pins.push_back(pin);
    return pins;
}

void UIPackageGoodsInfoWindow::OnClick(UIStoreItemPack* card) {
    if (!card) return;
    // Set before UpdateUI, whose CardTween compares the strip's cards with it to find the one to
    // move.
    _onClickItem.Reset(card->gameObject());
    if (_buyPanel) _buyPanel->Set(card->Data(), card->RefData(), 1, Buy::UIBuyPanel::All);
    UpdateUI(card->Data());
    // Type and card are recorded together, since OnEnable uses the type to pick which of the two
    // cards to open again.
    _nowType = PackageType::package;
    _originPack.Reset(card);
}

void UIPackageGoodsInfoWindow::OnClickPig(Engine::Component* card) {
    if (!card) return;
    _onClickItem.Reset(card->gameObject());
    Store::PiggyBank::PiggyBankIndicator* bank = PiggyBank();
    Store::StoreItemPackData* tier = bank ? bank->GetCurrentTier() : nullptr;
    if (_buyPanel) _buyPanel->Set(tier, nullptr, 1, Buy::UIBuyPanel::All);
    ResetPinArea();
    const auto* view = dynamic_cast<const IPiggyBankCardView*>(card);
    if (_titleName && view) _titleName->set_text(Engine::Localization::Get(view->TitleKey()));
    CardTween();
    // A tier is found only through a bank, so bank is not null inside this block. The amount has
    // to be written before ShowEntries, as the pin keeps a copy of the entry.
    if (tier && !tier->Items().empty()) {
        // The tier's first entry shows what the bank holds now.
        tier->Items().front().SetAmount(bank->CurrentAmount());
        const std::vector<UIGoodsInfoPin*> pins = Pins();
        for (size_t i = 1; i < pins.size(); ++i) pins[i]->gameObject()->SetActive(false);
        ShowEntries({tier->Items().front()});
    }
    _nowType = PackageType::piggy;
    _originPig.Reset(card);
}

void UIPackageGoodsInfoWindow::BuyPack() {
    // Buys whatever the last OnClick or OnClickPig bound to the panel.
    if (_buyPanel) _buyPanel->BuyIAP();
}

void UIPackageGoodsInfoWindow::OnEnable() {
    // Running the whole click path again also refreshes the panel and the bank's amount. A missing
    // card makes either call return at once.
    if (_nowType == PackageType::package) {
        OnClick(_originPack.get());
    } else {
        OnClickPig(_originPig.get());
    }
    if (_piggerBankObject) {
        Store::PiggyBank::PiggyBankIndicator* bank = PiggyBank();
        _piggerBankObject->SetActive(bank && bank->IsPiggyBankCanOpen() && bank->CurrentAmount() > 0);
    }
    int activeCards = 0;
    for (const Engine::Ref<Engine::GameObject>& card : _packageGrid)
        if (card && card->activeSelf()) ++activeCards;
    // Four active cards turn the strip's arrows on; three do not.
    _gamesShowArrow = activeCards > 3;
    if (_gamesShowArrow) {
        if (_leftBottomArrow) _leftBottomArrow->SetActive(true);
        if (_rightBottomArrow) _rightBottomArrow->SetActive(true);
    }
}

void UIPackageGoodsInfoWindow::ResetPinArea() {
    // The fitter goes off first so that it does not override the size copied from the region
    // below.
    if (_sizeFitter) _sizeFitter->set_enabled(false);
    Engine::RectTransform* area = _goodsGrid ? RectOf(_goodsGrid.get()) : nullptr;
    if (area && _regionRect) {
        area->anchoredPosition = _regionRect->anchoredPosition;
        area->set_sizeDelta(_regionRect->sizeDelta());
    }
}

void UIPackageGoodsInfoWindow::ShowEntries(const std::vector<Store::StoreItemPackData::PackItem>& entries) {
    std::vector<UIGoodsInfoPin*> pins = Pins();
    while (pins.size() < entries.size() && _goodsItem && _goodsGrid) {
        Engine::GameObject* made = Engine::Instantiate(_goodsItem.get(), _goodsGrid->transform());
        auto* pin = made ? made->GetComponent<UIGoodsInfoPin>() : nullptr;
        // Without this break, a template that has no pin component would keep the loop going for
        // ever, since the list would not grow.
        if (!pin) break;
        pins.push_back(pin);
    }
    // Surplus pins are hidden and not destroyed, ready for a longer pack. With 3 pins, 5 entries
    // make 2 more; a following pack of 2 entries hides 3.
    for (size_t i = entries.size(); i < pins.size(); ++i) pins[i]->gameObject()->SetActive(false);
    for (size_t i = 0; i < entries.size() && i < pins.size(); ++i) {
        pins[i]->gameObject()->SetActive(true);
        pins[i]->Show(entries[i], i + 1 == entries.size());
    }
}

bool UIPackageGoodsInfoWindow::PinsOverflow() const {
    if (!_regionRect) return false;
    float width = 0;
    // Relies on the widths Show has set, so it is meaningful only after ShowEntries. The gap is
    // counted for the last pin too: one weapon and two other items at default widths give 574 +
    // 241 + 241 = 1056, which overflows a region 1000 wide.
    for (UIGoodsInfoPin* pin : Pins())
        if (pin->gameObject()->activeSelf())
            if (Engine::RectTransform* rect = RectOf(pin->gameObject())) width += rect->sizeDelta().x + PinGap;
    return width >= _regionRect->sizeDelta().x;
}

void UIPackageGoodsInfoWindow::UpdateUI(Store::StoreItemPackData* pack) {
    if (!pack) return;
    if (_titleName) _titleName->set_text(pack->Title());
    std::vector<Store::StoreItemPackData::PackItem> entries;
    // Missing entries are dropped before counting and layout, so they take no pin and the last pin
    // shown is a real entry.
    for (const auto& entry : pack->Items())
        if (!entry.IsMissing()) entries.push_back(entry);
    _goodInfoAmout = static_cast<int32_t>(entries.size());
    ResetPinArea();
    // Weapons first, the authored order kept within each group.
    std::stable_partition(entries.begin(), entries.end(), [](const Store::StoreItemPackData::PackItem& entry) {
        return dynamic_cast<WeaponDatas::WeaponData*>(entry.Item()) != nullptr;
    });
    ShowEntries(entries);
    // Measured only now that the pins are filled: the fitter is enabled when they reach the
    // region's width, and otherwise the area keeps the region's size.
    if (_sizeFitter) _sizeFitter->set_enabled(PinsOverflow());
    CardTween();
    // A new pack starts at its left end; the vertical position is kept.
    if (_goodInfoLsit) _goodInfoLsit->set_normalizedPosition({0, _goodInfoLsit->normalizedPosition().y});
}

void UIPackageGoodsInfoWindow::CardTween() {
    for (const Engine::Ref<Engine::GameObject>& card : _packageGrid) {
        Engine::RectTransform* rect = card ? RectOf(card.get()) : nullptr;
        if (!rect) continue;
        // With the default values the chosen card goes to a height of 20 and the others return to
        // 0.
        const float target = card == _onClickItem ? _tweenToPositionY : _tweenFromPositionY;
        // Starting from the present position lets a card caught halfway move on without a jump,
        // and x is the same at both ends.
        const Engine::Vector2 at = rect->anchoredPosition;
        Engine::Tween::To(card.get(), Engine::TweenKind::AnchoredPosition, {at.x, at.y, 0, 0}, {at.x, target, 0, 0}, _tweenSpeed);
    }
}

void UIPackageGoodsInfoWindow::Update() {
    // Handled before the returns below, so the strip's arrows work even when the pin arrows are
    // absent. A missing scroller counts as 0, its left end.
    if (_gamesShowArrow && _leftBottomArrow && _rightBottomArrow)
        FollowScroll(_gamesItemList ? _gamesItemList->normalizedPosition().x : 0.0f, _leftBottomArrow.get(), _rightBottomArrow.get());
    if (!_leftArrow || !_rightArrow) return;
    // Pins that fit need no scrolling, so both arrows are hidden; the count is tested first to
    // save measuring when there are no entries.
    if (_goodInfoAmout == 0 || !PinsOverflow()) {
        _leftArrow->SetActive(false);
        _rightArrow->SetActive(false);
        return;
    }
    FollowScroll(_goodInfoLsit ? _goodInfoLsit->normalizedPosition().x : 0.0f, _leftArrow.get(), _rightArrow.get());
}

}  // namespace Kestrova::UI::Menus
