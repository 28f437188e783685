/*
 * Draws the ways of paying for one bound item and runs the purchase each button starts. Binding or
 * changing the item leads to Refresh, which redraws every section, collects the visible ones in a
 * bit mask and then tells the subscribers. A purchase passes through up to two windows, one for
 * too little currency and one for confirmation, before the store is called, and its result ends in
 * CheckBuyThanks. Store answers, windows and videos can finish after the panel is gone, so their
 * callbacks hold a Ref to it and test that first. Event subscriptions live while the panel is
 * enabled, button hooks until it is destroyed.
 */
#include "store/ui/buy/ui_buy_panel.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/iap/iap.hpp"
#include "store/ui/buy/pack_thanks.hpp"
#include "store/ui/buy/ui_buy_confirmation.hpp"

namespace Kestrova::UI::Menus::Buy {

namespace {

// Null while the app is not up; callers test the result before they use it.
Store::IStore* TheStore() { return App::IsVaild() ? App::Store() : nullptr; }

// The parent of a label that shows a price before its discount.
void SetParentActive(Engine::UI::Text* label, bool value) {
    if (Engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(value);
}

// Strips blanks, tabs and line ends from both ends of an authored text. For "  {0} " the first
// kept position is 2 and the last is 4, so substr takes 4 - 2 + 1 = 3 characters, "{0}". A text of
// blanks alone gives an empty string.
std::string Trimmed(const std::string& key) {
    const auto first = key.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return key.substr(first, key.find_last_not_of(" \t\r\n") - first + 1);
}

// The localized title of a thing that has one.
std::optional<std::string> TitleOf(const Store::IBuyable* item) {
    // A null item passes both casts as null and ends in nullopt, so callers need no null check of
    // their own.
    if (const auto* part = dynamic_cast<const WeaponDatas::UpgradablePart*>(item)) return Engine::Localization::Get(part->Title());
    if (const auto* data = dynamic_cast<const LongItemData*>(item)) return Engine::Localization::Get(data->Title());
    return std::nullopt;
}

const WeaponDatas::WeaponData* AsWeapon(const Store::IBuyable* item) { return dynamic_cast<const WeaponDatas::WeaponData*>(item); }

Hub::IMenuMusic* Music() { return App::IsVaild() ? App::MenuMusic() : nullptr; }

// The placement of the rewarded video that shortens a delivery (`Video.VideoLocation.ReduceDeliveryTime`).
constexpr int32_t ReduceDeliveryTimePlacement = 13;

}  // namespace

// The configured share is limited to 0..1, so a remote value of 1.5 counts as the whole delivery
// time and a negative one as nothing.
float UIBuyPanel::Config::ReducePercentage() const { return std::clamp(ReduceDeliveryByAdsPercentage, 0.0f, 1.0f); }

const UIBuyPanel::Config& UIBuyPanel::Config::Default() {
    static const Config value;
    return value;
}

// The configuration is fetched anew on each call and returned by value. A flow that needs the same
// values from start to end has to keep its copy, as ReduceDeliveryTime does.
UIBuyPanel::Config UIBuyPanel::Config::Current() { return HVFramework::Services::RemoteConfig::Get(RemoteKey, Default()); }

// Builds the mask of payment ways an item offers, judged for a quantity of one. An item with a
// soft price of 500 that is not locked, a hard price of -1 and a product id gives Soft | Iap. A
// price of 0 still counts as an offer. Whether the player can afford it is not asked here.
int32_t UIBuyPanel::OptionsFor(const Store::IBuyable* item) {
    if (!item || !item->CanBuyApply(1)) return None;
    int32_t options = None;
    // The authored price record answers a negative price for "not sold for that currency".
    if (auto soft = item->SoftCurrencyCost(); soft && *soft >= 0 && !item->IsSoftCurrencyPurchaseLocked()) options |= Soft;
    if (auto hard = item->HardCurrencyCost(); hard && *hard >= 0) options |= Hard;
    if (item->IapId()) options |= Iap;
    return options;
}

void UIBuyPanel::Awake() {
    const auto wire = [this](const Engine::Ref<Engine::UI::Button>& button, void (UIBuyPanel::*flow)()) {
        if (button) _buttonHooks.push_back(button->onClick.Subscribe([this, flow] { (this->*flow)(); }));
    };
    // The casts pick the overload without parameters; the purchase methods also exist with a
    // continuation, so the bare name would be ambiguous where both forms are declared.
    wire(_softCurrencyButton, static_cast<void (UIBuyPanel::*)()>(&UIBuyPanel::BuySoftCurrency));
    wire(_hardCurrencyButton, static_cast<void (UIBuyPanel::*)()>(&UIBuyPanel::BuyHardCurrency));
    wire(_iapButton, static_cast<void (UIBuyPanel::*)()>(&UIBuyPanel::BuyIAP));
    wire(_instantDeliveryButton, &UIBuyPanel::BuyInstantDeliver);
    wire(_deliveryButton, &UIBuyPanel::Deliver);
    wire(_reduceDeliveryTimeButton, &UIBuyPanel::ReduceDeliveryTime);
    // The two slots and their common size are read once, because PlaceCurrencyButtons later moves
    // and resizes the currency objects. All four references are needed.
    if (_hardCurrencyObject && _softCurrencyObject && _softSlotPosition && _hardSlotPosition) {
        _softCurrencyObjectSlot = _softSlotPosition->localPosition();
        _hardCurrencyObjectSlot = _hardSlotPosition->localPosition();
        _shCurrencyObjectSize = _hardSlotPosition->sizeDelta();
    }
}

void UIBuyPanel::OnEnable() {
    Subscribe();
    if (_buyable) Refresh();
}

void UIBuyPanel::OnDisable() {
    Unsubscribe();
    // Forgetting the item makes the next Set with the same item draw again instead of returning
    // early as unchanged. `_buyableHasBuy` is kept, so a purchase still under way can be thanked
    // for.
    _buyable = nullptr;
}

void UIBuyPanel::OnDestroy() {
    Unsubscribe();
    // The button hooks are made once in Awake and are not part of `_connections`, so disabling or
    // pausing the panel leaves them in place.
    _buttonHooks.clear();
}

void UIBuyPanel::OnApplicationPause(bool paused) {
    // Resuming subscribes again only when the panel is active; an inactive one waits for OnEnable.
    if (paused) Unsubscribe();
    else if (isActiveAndEnabled()) Subscribe();
}

void UIBuyPanel::Subscribe() {
    // Dropping the old connections first makes repeated calls harmless. Otherwise a resume that
    // follows OnEnable would leave two handlers for each event.
    Unsubscribe();
    if (!App::IsVaild()) return;
    const auto refreshWhenActive = [this] {
        if (ActiveInScene()) Refresh();
    };
    if (User::Profile* profile = App::User()) {
        // A change of balance can turn a price from affordable to not enough or back, so both
        // currencies trigger a full redraw.
        _connections.push_back(profile->SoftCurrencyChanged.Subscribe([refreshWhenActive](int64_t, int64_t) { refreshWhenActive(); }));
        _connections.push_back(profile->HardCurrencyChanged.Subscribe([refreshWhenActive](int32_t, int32_t) { refreshWhenActive(); }));
    }
    if (Store::IStore* store = TheStore()) {
        _connections.push_back(store->ItemBought.Subscribe([this](Store::IBuyable* item, int, Store::Currency) {
            // Events about other items are ignored; only a purchase of the bound one redraws.
            if (ActiveInScene() && item && item == _buyable) Refresh();
        }));
        _connections.push_back(store->OrderUpdated.Subscribe([this](const std::shared_ptr<Store::Order>& order, bool) {
            if (ActiveInScene() && order && _buyable && order->Item() == _buyable) Refresh();
        }));
    }
}

void UIBuyPanel::Unsubscribe() { _connections.clear(); }

// The remaining time and the cost depend on the current moment, so this one section is redrawn
// each frame. The returned flag is dropped: the mask of enabled options and the Updated event wait
// for the next Refresh.
void UIBuyPanel::Update() {
    if (_buyable) DrawInstant();
}

void UIBuyPanel::Set(Store::IBuyable* item, Store::IBuyable* offItem, int32_t quantity, int32_t allowedOptions) {
    // A null item is ignored and the old binding stays, unlike in SetItem, where null unbinds.
    if (!item) return;
    const auto product = item->IapId();
    std::optional<std::string> iapId = product ? std::optional<std::string>(product->id) : std::nullopt;
    // The product id is compared as well, because the same item object can come back with a
    // different product and then needs a new price.
    if (item == _buyable && quantity == _quantity && allowedOptions == _allowedOptions && iapId == _iapId) return;
    _buyable = item;
    _offBuyable = offItem;
    _iapId = std::move(iapId);
    _titleOverrideEnable = false;
    _quantity = quantity;
    _allowedOptions = allowedOptions;
    Refresh();
}

void UIBuyPanel::SetItem(Store::IBuyable* item) {
    if (!item) {
        // Unbinding does not redraw; it stops the redraw in Update until another item is set.
        _buyable = nullptr;
        return;
    }
    if (item == _buyable) return;
    _buyable = item;
    Refresh();
}

void UIBuyPanel::SetQuantity(int32_t quantity) {
    if (quantity == _quantity) return;
    _quantity = quantity;
    Refresh();
}

void UIBuyPanel::SetAllowedOptions(int32_t options) {
    if (options == _allowedOptions) return;
    _allowedOptions = options;
    Refresh();
}

void UIBuyPanel::SetUpgradeLevelNum(int32_t level) {
    _upgradeLevelNum = level;
    // The level is kept even without a label, because DrawInstant also formats it into the
    // remaining-time text.
    if (_levelText) _levelText->set_text(std::to_string(level));
}

void UIBuyPanel::OverrideTitle(const std::string& text) {
    if (!_labelTitleOverride) return;
    _labelTitleOverride->set_text(text);
    _titleOverrideEnable = false;
    DrawTitle();
}

// Decides whether the video button is offered. All conditions must hold: an order, no video
// already running from this panel, the feature switched on, and a video ready to show. With
// LimitedReduceTime set, an order that was already reduced is refused, so each order gets one
// reduction.
bool UIBuyPanel::ShouldReduceDeliveryTimeByAd(const std::shared_ptr<Store::Order>& order) const {
    if (!order || _showingReduceDeliveryAd) return false;
    const Config config = Config::Current();
    if (!config.ShouldReduceDeliveryByAds) return false;
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    if (!ads || !ads->CanShowIncentivizedVideo()) return false;
    return !(config.LimitedReduceTime && order->AlreadyReduced());
}

void UIBuyPanel::Refresh() {
    DrawTitle();
    DrawQuantity();
    DrawDiscount();
    // The mask is rebuilt from nothing, each bit coming from the draw method of its section. The
    // steps after it depend on the complete mask, so a new section has to be drawn before the
    // delivery parent and the currency buttons are settled.
    _enabledOptions = None;
    if (DrawIap()) _enabledOptions |= Iap;
    if (DrawSoft()) _enabledOptions |= Soft;
    if (DrawHard()) _enabledOptions |= Hard;
    if (DrawInstant()) _enabledOptions |= Instant;
    if (DrawDelivery()) _enabledOptions |= Delivery;
    Engine::SetActiveIfPresent(_deliveryObjectParent.get(), (_enabledOptions & (Instant | Delivery)) != 0);
    // This comes after DrawInstant, which may have hidden `_buyItNow`; within a Refresh the
    // decision made here is the one that stays.
    PlaceCurrencyButtons();
    // Invoked last, so that subscribers such as the confirmation window find the panel fully
    // redrawn.
    Updated.Invoke();
}

void UIBuyPanel::DrawTitle() {
    if (!_titleLabel) return;
    const auto title = TitleOf(_buyable);
    if (!title) {
        Engine::SetActiveIfPresent(_titleLabel.get(), false);
        return;
    }
    Engine::SetActiveIfPresent(_labelTitleOverride.get(), _titleOverrideEnable);
    _titleLabel->set_text(*title);
    // The normal title gives way only when the override is on and there is a label to show it;
    // otherwise the panel would have no title at all.
    Engine::SetActiveIfPresent(_titleLabel.get(), !(_titleOverrideEnable && _labelTitleOverride));
}

void UIBuyPanel::DrawQuantity() {
    if (!_quantityLabel) return;
    // A quantity of 1 is left unsaid.
    const bool shown = _buyable && _quantity != 1;
    Engine::SetActiveIfPresent(_quantityLabel.get(), shown);
    if (shown) _quantityLabel->set_text(std::to_string(_quantity));
}

void UIBuyPanel::DrawDiscount() {
    if (!_discountObject || !_discountLabel) return;
    const auto* discountable = dynamic_cast<const Store::IDiscountableBuyable*>(_buyable);
    if (!discountable) {
        Engine::SetActiveIfPresent(_discountObject.get(), false);
        Engine::SetActiveIfPresent(_anotherDiscountObject.get(), false);
        return;
    }
    // The override replaces the number but does not decide visibility. A discount of 20 with an
    // override of 50 shows 50, while a discount of 0 with the same override keeps the badge
    // hidden.
    const float shown = discountable->OverrideShownDiscount() > 0 ? discountable->OverrideShownDiscount() : discountable->Discount();
    _discountLabel->set_text(Engine::Localization::Format(_discountText, {shown}));
    const bool active = discountable->Discount() > 0;
    Engine::SetActiveIfPresent(_discountObject.get(), active);
    if (_anotherDiscountObject && _anotherDiscountLabel) {
        Engine::SetActiveIfPresent(_anotherDiscountObject.get(), active);
        _anotherDiscountLabel->set_text(_discountLabel->text());
    }
}

bool UIBuyPanel::DrawIap() {
    if (!_iapObject) return false;
    // A thing without a remembered product (bound only through SetItem, or sold for no real money) has
    // nothing to look up: the part stays hidden rather than claiming the thing is sold out.
    if (!Allowed(Iap) || !_buyable || !_iapId) {
        Engine::SetActiveIfPresent(_iapObject.get(), false);
        return false;
    }
    Engine::SetActiveIfPresent(_iapObject.get(), true);
    const auto product = _iapId ? ::IAP::GetProductById(*_iapId) : std::nullopt;
    Store::IStore* store = TheStore();
    // A refusal by the store, or no store at all, shows the sold-out mark. The method still
    // returns true, because the section itself stays visible and counts as enabled.
    if (!store || static_cast<int32_t>(store->CanBuy(_buyable, Store::Currency::Iap, _quantity)) <= 0) {
        Engine::SetActiveIfPresent(_soldoutObject.get(), true);
        return true;
    }
    // Without product data the button cannot be pressed, the price is hidden and the loading
    // object takes its place.
    if (_iapButton) _iapButton->set_interactable(product && product->availableToPurchase);
    Engine::SetActiveIfPresent(_soldoutObject.get(), false);
    if (_iapLabel) {
        Engine::SetActiveIfPresent(_iapLabel.get(), product.has_value());
        _iapLabel->set_text(product ? product->localizedPriceString : std::string());
    }
    Engine::SetActiveIfPresent(_loadingObject.get(), !product);
    if (_iapOffObject) {
        const auto offId = _offBuyable ? _offBuyable->IapId() : std::nullopt;
        const auto offProduct = offId ? ::IAP::GetProductById(offId->id) : std::nullopt;
        if (offProduct && _iapOffLabel) {
            Engine::SetActiveIfPresent(_iapOffObject.get(), true);
            _iapOffLabel->set_text(offProduct->localizedPriceString);
            // The regular price is the divisor below, so a price of 0 leaves the percent label
            // untouched.
            if (_iapOffPercentLabel && offProduct->localizedPrice != 0) {
                const double regular = offProduct->localizedPrice;
                const double price = product ? product->localizedPrice : 0.0;
                // The saving is measured against the regular price of the other product: with 10.0
                // regular and 7.5 now, 100 * (10.0 - 7.5) / 10.0 gives 25.
                _iapOffPercentLabel->set_text(Engine::Localization::Format(_iapOffPercentText, {100.0 * (regular - price) / regular}));
            }
        } else {
            Engine::SetActiveIfPresent(_iapOffObject.get(), false);
        }
    }
    return true;
}

// Draws the soft-currency section and tells whether it is visible. A locked weapon is a special
// case: it keeps its section, with lock, tier and price, although the store refuses the purchase.
bool UIBuyPanel::DrawSoft() {
    if (!_softCurrencyObject) return false;
    if (!_buyable || !Allowed(Soft) || _dontShowSoftWithLock) {
        Engine::SetActiveIfPresent(_softCurrencyObject.get(), false);
        return false;
    }
    Store::IStore* store = TheStore();
    // A missing store counts as result 0, which is a refusal like the negative results.
    const int32_t rc = store ? static_cast<int32_t>(store->CanBuy(_buyable, Store::Currency::Soft, _quantity)) : 0;
    const WeaponDatas::WeaponData* weapon = AsWeapon(_buyable);
    const bool locked = weapon && weapon->IsSoftCurrencyPurchaseLocked() && rc != -5;
    if (_softCurrencyLocked) {
        Engine::SetActiveIfPresent(_softCurrencyLocked.get(), locked);
        Engine::SetActiveIfPresent(_softCurrencyLockMask.get(), locked);
        if (_softLockJinbi) _softLockJinbi->set_color(Engine::Color(1, 1, 1, locked ? 0.7f : 1.0f));
        if (weapon && _softCurrencyLockNumber) _softCurrencyLockNumber->set_text(weapon->Tier());
    }
    // A weapon not sold for soft currency hides the section even if it is locked, so this test
    // must come before the one that lets locked weapons through.
    if (weapon && !weapon->IsSoftCurrency()) {
        Engine::SetActiveIfPresent(_softCurrencyObject.get(), false);
        return false;
    }
    if (_softCurrencyIntegralLabel) {
        if (const auto* discountable = dynamic_cast<const Store::IDiscountableBuyable*>(_buyable)) {
            SetParentActive(_softCurrencyIntegralLabel.get(), discountable->Discount() > 0);
            if (discountable->Discount() > 0) {
                // `locked` can be true only with a weapon present, so `weapon` needs no further
                // check here or where the price is read. The locked variants are used because the
                // price is to be shown despite the lock.
                const auto integral = locked ? weapon->IntegralSoftCurrencyCostValueEvenIfLocked() : discountable->IntegralSoftCurrencyCost();
                if (integral) _softCurrencyIntegralLabel->set_text(HVFramework::Util::Utils::FormattedString(*integral));
            }
        } else {
            SetParentActive(_softCurrencyIntegralLabel.get(), false);
        }
    }
    // A result of -3 keeps the section visible so that the player still sees the price and can tap
    // it, which leads to the not-enough window in BuyWithCurrency. Any other result of 0 or below
    // hides it, unless the weapon is locked.
    if (rc <= 0 && rc != -3 && !locked) {
        Engine::SetActiveIfPresent(_softCurrencyObject.get(), false);
        return false;
    }
    // A missing price and a price of 0 or less both end up as the "free" text.
    const auto price = locked ? weapon->SoftCurrencyCostEvenIfLocked() : _buyable->SoftCurrencyCost();
    Engine::SetActiveIfPresent(_softCurrencyObject.get(), true);
    if (_softCurrencyLabel)
        _softCurrencyLabel->set_text(!price || *price <= 0 ? Engine::Localization::Get(_softCurrencyFreeText)
                                                           : HVFramework::Util::Utils::FormattedString(*price));
    if (_deliveryTimeObject) {
        const auto delivery = _buyable->DeliveryTime();
        // Items that arrive at once have a zero delivery time and show no delivery line.
        const bool shown = delivery != std::chrono::milliseconds::zero();
        Engine::SetActiveIfPresent(_deliveryTimeObject.get(), shown);
        if (shown && _deliveryTimeLabel)
            _deliveryTimeLabel->set_text(Engine::Localization::Format(
                _deliveryTimeText, {HVFramework::Util::Utils::FormatTimeSpan(System::TimeSpan::FromMilliseconds(static_cast<double>(delivery.count())))}));
    }
    return true;
}

bool UIBuyPanel::DrawHard() {
    if (!_hardCurrencyObject) return false;
    if (!_buyable || !Allowed(Hard)) {
        Engine::SetActiveIfPresent(_hardCurrencyObject.get(), false);
        return false;
    }
    Store::IStore* store = TheStore();
    const int32_t rc = store ? static_cast<int32_t>(store->CanBuy(_buyable, Store::Currency::Hard, _quantity)) : 0;
    // The same rule as for soft currency, without the lock: only a positive result or -3 leaves
    // the section visible.
    if (rc <= 0 && rc != -3) {
        Engine::SetActiveIfPresent(_hardCurrencyObject.get(), false);
        return false;
    }
    Engine::SetActiveIfPresent(_hardCurrencyObject.get(), true);
    // A missing price is treated as 0 and therefore takes the "free" text below.
    const int32_t price = _buyable->HardCurrencyCost().value_or(0);
    if (_hardCurrencyLabel) {
        if (price < 1) _hardCurrencyLabel->set_text(Engine::Localization::Format(Trimmed(_hardCurrencyFreeText), {0}));
        else
            _hardCurrencyLabel->set_text(
                Engine::Localization::Format(Trimmed(rc == -3 ? _hardCurrencyNotEnoughText : _hardCurrencyText), {price}));
    }
    if (_hardCurrencyIntegralLabel) {
        if (const auto* discountable = dynamic_cast<const Store::IDiscountableBuyable*>(_buyable)) {
            if (const auto integral = discountable->integralHardCurrencyCost())
                _hardCurrencyIntegralLabel->set_text(HVFramework::Util::Utils::FormattedString(static_cast<int64_t>(*integral)));
            // The price before the discount sits under a parent of its own, which is switched as a
            // whole, so anything beside the label disappears with it.
            SetParentActive(_hardCurrencyIntegralLabel.get(), discountable->Discount() > 0);
        } else {
            SetParentActive(_hardCurrencyIntegralLabel.get(), false);
        }
    }
    return true;
}

bool UIBuyPanel::DrawInstant() {
    if (!_instantDeliveryObject) return false;
    Store::IStore* store = TheStore();
    if (_buyable && Allowed(Instant) && store) {
        // One moment is used for the check, the cost and the remaining time, so the three cannot
        // disagree within a frame.
        const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
        const int32_t rc = static_cast<int32_t>(store->CanBuyInstantDelivery(_buyable, now));
        // The order is looked up only when the store allows the purchase or answers -3. Without an
        // order, or when the order names no cost, the section is hidden at the end.
        const std::shared_ptr<Store::Order> order = rc > 0 || rc == -3 ? store->GetPendingOrderForItem(_buyable) : nullptr;
        const auto cost = order ? order->GetInstantDeliveryCost(now) : std::nullopt;
        if (cost) {
            Engine::SetActiveIfPresent(_instantDeliveryObject.get(), true);
            Engine::SetActiveIfPresent(_deliveryObjectParent.get(), true);
            // The ordinary purchase heading is switched off while an instant delivery is offered.
            Engine::SetActiveIfPresent(_buyItNow.get(), false);
            if (_instantDeliveryCostLabel)
                _instantDeliveryCostLabel->set_text(Engine::Localization::Format(rc == -3 ? _hardCurrencyNotEnoughText : _hardCurrencyText, {*cost}));
            if (_instantDeliveryTimeLabel) {
                _instantDeliveryTimeLabel->set_text(HVFramework::Util::Utils::FormatTimeSpan(order->GetRemainingTime(now)) +
                                                    Engine::Localization::Format("UpgradeRightButton", {_upgradeLevelNum}));
                if (_instantDeliveryTimeClock) {
                    auto* labelRect = dynamic_cast<Engine::RectTransform*>(_instantDeliveryTimeLabel->transform());
                    const float width = labelRect ? labelRect->rect().width : 0.0f;
                    // The clock is put one label width to the left of the label's position: a
                    // label at x = 120 with a width of 80 puts it at x = 40.
                    _instantDeliveryTimeClock->set_localPosition(
                        Engine::Vector3(_instantDeliveryTimeLabel->transform()->localPosition().x - width, 0, 0));
                }
            }
            if (_reduceDeliveryTimeObject) {
                const bool reduce = ShouldReduceDeliveryTimeByAd(order);
                // The offer is checked on every redraw, so the button follows the availability of
                // a video; a share of 0.25 is written as "25%".
                Engine::SetActiveIfPresent(_reduceDeliveryTimeObject.get(), reduce);
                if (reduce && _reduceDeliveryTimeLabel)
                    _reduceDeliveryTimeLabel->set_text(Engine::FormatText("{0:N0}%", {Config::Current().ReducePercentage() * 100.0f}));
            }
            return true;
        }
    }
    Engine::SetActiveIfPresent(_instantDeliveryObject.get(), false);
    return false;
}

bool UIBuyPanel::DrawDelivery() {
    if (!_deliveryObject) return false;
    Store::IStore* store = TheStore();
    const std::shared_ptr<Store::Order> order = _buyable && Allowed(Delivery) && store ? store->GetPendingOrderForItem(_buyable) : nullptr;
    // Only an order that is ready to collect shows this section; one still on its way belongs to
    // DrawInstant.
    const bool shown = order && order->IsReady();
    Engine::SetActiveIfPresent(_deliveryObject.get(), shown);
    return shown;
}

// Arranges the currency buttons according to the mask Refresh has just built. With both visible
// each takes its own slot; a single one takes the place reserved for it, if there is one.
void UIBuyPanel::PlaceCurrencyButtons() {
    const bool soft = (_enabledOptions & Soft) != 0, hard = (_enabledOptions & Hard) != 0;
    if (!soft && !hard) {
        Engine::SetActiveIfPresent(_buyItNow.get(), false);
        return;
    }
    Engine::SetActiveIfPresent(_buyItNow.get(), true);
    Engine::SetActiveIfPresent(_orObject.get(), soft && hard);
    const auto place = [this](Engine::GameObject* object, bool alone, Engine::Vector3 slot) {
        auto* rect = object ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
        if (!rect) return;
        // Without `_onlyCurrentTransform` the single button falls back to the slot passed in and
        // to the common slot size.
        if (alone && _onlyCurrentTransform) {
            rect->set_localPosition(_onlyCurrentTransform->localPosition());
            rect->set_sizeDelta(_onlyCurrentTransform->sizeDelta());
        } else {
            rect->set_localPosition(slot);
            rect->set_sizeDelta(_shCurrencyObjectSize);
        }
    };
    if (soft && hard) {
        place(_hardCurrencyObject.get(), false, _hardCurrencyObjectSlot);
        place(_softCurrencyObject.get(), false, _softCurrencyObjectSlot);
    } else if (soft) {
        // A lone soft button is given the hard slot as its fallback, so either currency ends up in
        // the same place when it stands alone.
        place(_softCurrencyObject.get(), true, _hardCurrencyObjectSlot);
    } else {
        place(_hardCurrencyObject.get(), true, _hardCurrencyObjectSlot);
    }
}

// ---- purchase flows ----

void UIBuyPanel::ButtonClick() {
    if (Hub::IMenuMusic* music = Music()) music->PlayButtonClick();
}

void UIBuyPanel::BuySoftCurrency() {
    // The item is remembered here because the panel may be disabled, and so lose `_buyable`,
    // before the store answers; CheckBuyThanks works from this copy.
    _buyableHasBuy = _buyable;
    BuyWithCurrency(Store::Currency::Soft, nullptr, true);
}

void UIBuyPanel::BuySoftCurrency(Continuation result) { BuyWithCurrency(Store::Currency::Soft, std::move(result), false); }

void UIBuyPanel::BuyHardCurrency() {
    _buyableHasBuy = _buyable;
    BuyWithCurrency(Store::Currency::Hard, nullptr, true);
}

void UIBuyPanel::BuyHardCurrency(Continuation result) { BuyWithCurrency(Store::Currency::Hard, std::move(result), false); }

// Common path of both currencies. It offers the not-enough window first, then the confirmation,
// and calls the store only when neither is needed or the player has agreed. `buttonForm` records
// which overload started the flow, so that a retry goes through the same one.
void UIBuyPanel::BuyWithCurrency(Store::Currency currency, Continuation result, bool buttonForm) {
    Store::IBuyable* item = _buyable;
    Store::IStore* store = TheStore();
    if (!item || !store) {
        ButtonClick();
        return;
    }
    const bool soft = currency == Store::Currency::Soft;
    const int32_t option = soft ? Soft : Hard;
    std::optional<int64_t> unitPrice = item->SoftCurrencyCost();
    if (!soft) {
        const std::optional<int32_t> hard = item->HardCurrencyCost();
        // The hard price is a 32-bit value and is widened, so that both currencies share one
        // variable.
        unitPrice = hard ? std::optional<int64_t>(*hard) : std::nullopt;
    }
    Engine::Ref<UIBuyPanel> self(this);
    if (const auto& notEnough = soft ? _buyNotEnoughSoftCurrency : _buyNotEnoughHardCurrency) {
        ButtonClick();
        // The check is made here only when there is a popup to show for it. Otherwise the flow
        // goes on and the store gives the refusal.
        if (store->CanBuy(item, currency, _quantity) == Store::BuyResult::FailedNotEnoughCurrency) {
            // The retry is this flow again, in the form it was started in.
            notEnough->Show(currency, unitPrice.value_or(0), [self, currency, result, buttonForm] {
                if (!self) return;
                const bool again = currency == Store::Currency::Soft;
                if (buttonForm) again ? self->BuySoftCurrency() : self->BuyHardCurrency();
                else again ? self->BuySoftCurrency(result) : self->BuyHardCurrency(result);
            });
            return;
        }
    }
    // Item and quantity are copied before the window opens. The player thus buys what was
    // confirmed, even if the panel is bound to something else in the meantime.
    const int32_t quantity = _quantity;
    // Purchases without a price, or with a price of 0, skip the confirmation whatever the
    // configuration says.
    if (_buyConfirmation && Config::Current().ShouldConfirm(option) && unitPrice && *unitPrice > 0) {
        ButtonClick();
        // The window may have served another panel before. It needs this one ahead of Show, which
        // can write a warning into the panel's title.
        _buyConfirmation->SetUIBuyPanel(this);
        _buyConfirmation->Show(item, quantity, option, [self, item, quantity, currency, result](bool confirmed) {
            if (self && confirmed) self->CompleteWithCurrency(item, quantity, currency, result);
        });
        return;
    }
    CompleteWithCurrency(item, quantity, currency, std::move(result));
}

void UIBuyPanel::CompleteWithCurrency(Store::IBuyable* item, int32_t quantity, Store::Currency currency, Continuation result) {
    Store::IStore* store = TheStore();
    if (!store) return;
    // The currency is translated back into an option bit, because the thank-you configuration is
    // asked by option.
    const int32_t option = currency == Store::Currency::Soft ? Soft : currency == Store::Currency::Hard ? Hard : Iap;
    Engine::Ref<UIBuyPanel> self(this);
    store->Buy(
        item,
        [self, option, result](Store::BuyResult r) {
            // If the panel is gone when the store answers, neither the thank-you step nor the
            // continuation runs.
            if (self) self->CheckBuyThanks(r, option, result);
        },
        currency, quantity);
}

void UIBuyPanel::BuyIAP() { BuyIAP(nullptr); }

void UIBuyPanel::BuyIAP(Continuation result) {
    if (!_buyable || !TheStore()) {
        ButtonClick();
        return;
    }
    _buyableHasBuy = _buyable;
    // Purchases for real money go straight to the store, without the not-enough and confirmation
    // windows of the in-game currencies.
    CompleteWithCurrency(_buyable, _quantity, Store::Currency::Iap, std::move(result));
}

// Pays to finish a pending delivery at once, with the same two windows as an ordinary purchase.
// Without an item, a store, a pending order or a cost it does nothing but play the click.
void UIBuyPanel::BuyInstantDeliver() {
    _buyableHasBuy = _buyable;
    Store::IStore* store = TheStore();
    const std::shared_ptr<Store::Order> order = _buyable && store ? store->GetPendingOrderForItem(_buyable) : nullptr;
    if (order) {
        // The moment of the tap prices the whole flow, however long the confirmation stays open.
        const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
        if (const std::optional<int32_t> cost = order->GetInstantDeliveryCost(now)) {
            Engine::Ref<UIBuyPanel> self(this);
            if (_buyNotEnoughHardCurrency) {
                ButtonClick();
                if (store->CanBuyInstantDelivery(_buyable, now) == Store::BuyResult::FailedNotEnoughCurrency) {
                    _buyNotEnoughHardCurrency->Show(Store::Currency::Hard, *cost, [self] {
                        // The retry starts the flow from the beginning, so it takes a new moment
                        // and with it a new cost.
                        if (self) self->BuyInstantDeliver();
                    });
                    return;
                }
            }
            if (_buyConfirmation && Config::Current().ShouldConfirm(Instant) && *cost > 0) {
                ButtonClick();
                _buyConfirmation->SetUIBuyPanel(this);
                // The closure shares ownership of the order, so the order confirmed is the one
                // completed even if the panel has moved to another item.
                _buyConfirmation->Show(_buyable, _quantity, Instant, [self, order, now](bool confirmed) {
                    if (self && confirmed) self->CompleteInstant(order, now);
                });
                return;
            }
            CompleteInstant(order, now);
            return;
        }
    }
    ButtonClick();
}

// Finishes the flow after the windows. `tapTime` is handed to the store as the pricing moment,
// while the check for arrival uses the current time, since the order may have become ready during
// the confirmation.
void UIBuyPanel::CompleteInstant(const std::shared_ptr<Store::Order>& order, System::DateTime tapTime) {
    Store::IStore* store = TheStore();
    if (!store) return;
    // An order that has arrived while the player decided costs nothing more: it is collected, not
    // bought, so the flow answers as the store's check would and the panel offers the collection.
    const bool arrived = order->IsReady() || !order->GetInstantDeliveryCost(HVFramework::Core::AppDateTime::UtcNow());
    const Store::BuyResult r = arrived ? Store::BuyResult::FailedCurrencyNotAvailable : store->BuyInstantDelivery(order, tapTime);
    // CheckBuyThanks can lead to the destruction of the panel, so the reference is taken before it
    // and tested before the redraw.
    Engine::Ref<UIBuyPanel> self(this);
    CheckBuyThanks(r, Instant, nullptr);
    if (self && arrived) Refresh();
}

void UIBuyPanel::Deliver() {
    if (Hub::IMenuMusic* music = Music()) music->PlayEquipWeaponSound();
    if (Store::IStore* store = TheStore(); store && _buyable) store->DeliverOrder(_buyable);
}

void UIBuyPanel::ReduceDeliveryTime() {
    // This copy serves the whole flow: the share is fixed before the video starts, and a
    // configuration change during it has no effect.
    const Config config = Config::Current();
    if (!config.ShouldReduceDeliveryByAds) return;
    Store::IStore* store = TheStore();
    const std::shared_ptr<Store::Order> order = _buyable && store ? store->GetPendingOrderForItem(_buyable) : nullptr;
    if (!order || order->IsReady()) return;
    // No separate app check is needed, because an order can only have come from a store, and
    // TheStore returns one only while the app is up.
    Hub::IAdsControl* ads = App::Ads();
    if (!ads || !ads->CanShowIncentivizedVideo()) return;
    // Set before the video is requested, so that a redraw during it does not offer a second one
    // and an immediate callback can already clear it.
    _showingReduceDeliveryAd = true;
    Engine::Ref<UIBuyPanel> self(this);
    const float share = config.ReducePercentage();
    ads->ShowIncentivizedVideo(ReduceDeliveryTimePlacement, [self, order, share](bool watched) {
        // The reduction belongs to the order, which outlives the panel: a watched video always pays it
        // while the order is still pending.
        if (watched && order->Item() && App::IsVaild() && App::Store() && App::Store()->GetPendingOrderForItem(order->Item()) == order) {
            // The share applies to the item's full delivery time, not to what remains of it. A
            // delivery of 60 minutes is 3,600,000 ms, and a share of 0.25 makes that a reduction
            // of 900,000 ms, or 15 minutes.
            const double full = static_cast<double>(order->Item()->DeliveryTime().count());
            order->SetReducedTimeSpan(System::TimeSpan::FromMilliseconds(full * share));
            // Saved at once, so the reduction the player has watched for is not left waiting for a
            // later save.
            App::SaveGame();
        }
        // Only the panel's own state is skipped when it is gone; the order has been dealt with
        // above.
        if (!self) return;
        self->_showingReduceDeliveryAd = false;
        self->Refresh();
    });
}

// Explains why a weapon of a higher tier cannot be bought, naming the region of its lowest tier.
// Without a weapon, a dialog or a profile nothing is shown.
void UIBuyPanel::ShowDialogPopup() {
    const WeaponDatas::WeaponData* weapon = AsWeapon(_buyable);
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    if (!weapon || !_dialogPopup || !profile) return;
    const int minTier = weapon->MinTier();
    const std::vector<RegionData*> regions = profile->Regions().Regions();
    // Tiers count from 1 and the list from 0, so tier 3 reads regions[2]. A tier outside the list,
    // or an empty place in it, is shown as its number.
    const std::string name = minTier >= 1 && static_cast<size_t>(minTier) <= regions.size() && regions[minTier - 1]
                                 ? regions[minTier - 1]->Title()
                                 : std::to_string(minTier);
    _dialogPopup->SetInfo(Engine::Localization::Format("DialogWeaponTierCantBuy", {name, name}), true, nullptr);
    _dialogPopup->Show();
}

// Last step of a purchase, successful or not. A bought weapon and a bought pack have their own
// popups; all else, failures included, goes to the general branch, which either shows the plain
// thank-you popup or answers the continuation. The offer popup's close action follows in each
// case, provided the panel still exists.
void UIBuyPanel::CheckBuyThanks(Store::BuyResult result, int32_t option, const Continuation& continuation) {
    Engine::Ref<UIBuyPanel> self(this);
    // This lambda refers to the caller's continuation and is used only while the call is running.
    // The pack branch makes a copy instead, because its popup may answer after the return.
    const auto reply = [&continuation, result] {
        if (continuation) continuation(result);
    };
    if (Hub::IMenuMusic* music = Music()) music->PlayBuyAnyThingSound();
    const bool bought = static_cast<int32_t>(result) > 0;
    Store::IBuyable* item = _buyableHasBuy;
    // A failed purchase of a weapon does not enter this branch; it reaches the last one, where the
    // continuation gets the failing result.
    if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(item); weapon && bought) {
        const auto title = TitleOf(weapon);
        if (title && !title->empty() && _buyWeaponThanks) _buyWeaponThanks->Show(weapon, *title, std::string(), false, nullptr);
    } else if (auto* pack = dynamic_cast<Store::StoreItemPackData*>(item); pack && bought) {
        ShowPackThanks(*pack, result,
                       {_buyThanks.get(), _buyWeaponThanks.get(), dynamic_cast<Store::IRewardPopup*>(_giftPopup.get())},
                       [continuation, result] {
                           if (continuation) continuation(result);
                       });
    } else {
        const Config config = Config::Current();
        User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
        const bool tutorialDone = profile && profile->IsTutorialCompleted();
        // The plain popup needs a successful purchase and an option configured for thanks. With
        // ThanksTutorialOnly set it is also withheld once the tutorial is completed, and the
        // continuation is answered directly.
        if (!_buyThanks || !bought || !config.ShouldThanks(option) || (tutorialDone && config.ThanksTutorialOnly)) {
            reply();
        } else if (const auto title = TitleOf(item)) {
            _buyThanks->Show(*title, std::string(), nullptr);
        }
    }
    // The continuation may have destroyed the panel (a window closing on the answer).
    if (!self || !_oneTimeOfferPopup) return;
    // The action is fetched into a local first, so the function object stays alive while it runs,
    // even if closing changes the popup that supplied it.
    if (std::function<void()> close = _oneTimeOfferPopup->OfferCloseAction()) close();
}

}  // namespace Kestrova::UI::Menus::Buy
