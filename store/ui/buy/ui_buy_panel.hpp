#pragma once
// Kestrova::UI::Menus::Buy::UIBuyPanel: the buy widget every selling window embeds. It is bound to one
// sellable thing and shows the ways of paying the store's checks allow now: real money with its price,
// soft and hard currency (with discounts and tier locks), hard currency for a pending delivery now (its
// price and countdown run down every frame), or collection of a delivery that has arrived.
//
// Every scene reference is optional; a missing part skips the steps that draw it, and an option whose
// object is absent is never offered. The panel keeps the thing borrowed: the windows bind items of the
// inventory, which outlives the menus.
//
// While enabled (and not paused) it follows the balances, the store's purchases and order updates, and
// refreshes when they concern the bound thing. Disabling forgets the thing.
//
// Its buttons start the purchase flows: a shortage goes to the not-enough popup of the currency, a
// priced soft, hard or instant purchase asks the confirmation first (as the "BuyPanel" record says),
// then the store buys and the thanks step shows what fits what was bought (the weapon reveal, the
// plain thank-you popup, the pack rules of pack_thanks.hpp) or replies to the window's continuation. Every later answer (store, purchase
// bridge, video, popup) reaches the panel through a handle: a panel destroyed meanwhile is skipped and
// calls no continuation.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "game/state/store_types/buy_result.hpp"
#include "game/state/store_types/buyable.hpp"
#include "game/state/store_types/order.hpp"
#include "store/ui/buy/offer_popup_host.hpp"
#include "store/ui/ui_buy_not_enough_currency.hpp"
#include "store/ui/ui_buy_thanks.hpp"
#include "store/ui_buy_weapon_thanks.hpp"

namespace Kestrova::UI::Menus::Buy {

class UIBuyConfirmation;

class UIBuyPanel : public Engine::Behaviour {
public:
    enum Options : int32_t { None = 0, Iap = 1, Soft = 2, Hard = 4, Instant = 8, Delivery = 16, All = 31 };

    // The remote section "BuyPanel"; ConfirmOptions and ThanksOptions are never read from it.
    struct Config {
        static constexpr const char* RemoteKey = "BuyPanel";
        int32_t ConfirmOptions = Soft | Hard | Instant;
        int32_t ThanksOptions = Iap;
        bool ThanksTutorialOnly = false;
        bool ShowNoteCurrencyOffer = true;
        bool ShowTripleCurrencyOffer = true;
        bool ShouldShowNoAds = true;
        bool ShouldHideNoAdsAfterPurchase = true;
        bool ShouldReduceDeliveryByAds = true;
        bool LimitedReduceTime = true;
        float ReduceDeliveryByAdsPercentage = 0.5f;

        bool ShouldConfirm(int32_t options) const { return (options & ConfirmOptions) != 0; }
        bool ShouldThanks(int32_t options) const { return (options & ThanksOptions) != 0; }
        // The share of the full delivery time one video takes off, within 0..1.
        float ReducePercentage() const;
        static const Config& Default();
        // The remote section when present, else the default.
        static Config Current();
    };

    static void Reflect(auto& t) {
        t.Field("_levelText", &UIBuyPanel::_levelText)
            .Field("_titleLabel", &UIBuyPanel::_titleLabel)
            .Field("_labelTitleOverride", &UIBuyPanel::_labelTitleOverride)
            .Field("_quantityLabel", &UIBuyPanel::_quantityLabel)
            .Field("_iapObject", &UIBuyPanel::_iapObject)
            .Field("_iapButton", &UIBuyPanel::_iapButton)
            .Field("_iapLabel", &UIBuyPanel::_iapLabel)
            .Field("_loadingObject", &UIBuyPanel::_loadingObject)
            .Field("_soldoutObject", &UIBuyPanel::_soldoutObject)
            .Field("_iapOffObject", &UIBuyPanel::_iapOffObject)
            .Field("_iapOffLabel", &UIBuyPanel::_iapOffLabel)
            .Field("_iapOffPercentLabel", &UIBuyPanel::_iapOffPercentLabel)
            .Field("_iapOffPercentText", &UIBuyPanel::_iapOffPercentText)
            .Field("_softCurrencyObject", &UIBuyPanel::_softCurrencyObject)
            .Field("_softCurrencyLabel", &UIBuyPanel::_softCurrencyLabel)
            .Field("_softCurrencyFreeText", &UIBuyPanel::_softCurrencyFreeText)
            .Field("_softCurrencyIntegralLabel", &UIBuyPanel::_softCurrencyIntegralLabel)
            .Field("_softCurrencyLocked", &UIBuyPanel::_softCurrencyLocked)
            .Field("_softCurrencyLockMask", &UIBuyPanel::_softCurrencyLockMask)
            .Field("_softLockJinbi", &UIBuyPanel::_softLockJinbi)
            .Field("_softCurrencyLockNumber", &UIBuyPanel::_softCurrencyLockNumber)
            .Field("_dontShowSoftWithLock", &UIBuyPanel::_dontShowSoftWithLock)
            .Field("_deliveryTimeObject", &UIBuyPanel::_deliveryTimeObject)
            .Field("_deliveryTimeLabel", &UIBuyPanel::_deliveryTimeLabel)
            .Field("_deliveryTimeText", &UIBuyPanel::_deliveryTimeText)
            .Field("_hardCurrencyObject", &UIBuyPanel::_hardCurrencyObject)
            .Field("_hardCurrencyLabel", &UIBuyPanel::_hardCurrencyLabel)
            .Field("_hardCurrencyText", &UIBuyPanel::_hardCurrencyText)
            .Field("_hardCurrencyNotEnoughText", &UIBuyPanel::_hardCurrencyNotEnoughText)
            .Field("_hardCurrencyFreeText", &UIBuyPanel::_hardCurrencyFreeText)
            .Field("_hardCurrencyIntegralLabel", &UIBuyPanel::_hardCurrencyIntegralLabel)
            .Field("_instantDeliveryObject", &UIBuyPanel::_instantDeliveryObject)
            .Field("_instantDeliveryCostLabel", &UIBuyPanel::_instantDeliveryCostLabel)
            .Field("_instantDeliveryTimeLabel", &UIBuyPanel::_instantDeliveryTimeLabel)
            .Field("_instantDeliveryTimeClock", &UIBuyPanel::_instantDeliveryTimeClock)
            .Field("_reduceDeliveryTimeObject", &UIBuyPanel::_reduceDeliveryTimeObject)
            .Field("_reduceDeliveryTimeLabel", &UIBuyPanel::_reduceDeliveryTimeLabel)
            .Field("_deliveryObject", &UIBuyPanel::_deliveryObject)
            .Field("_deliveryObjectParent", &UIBuyPanel::_deliveryObjectParent)
            .Field("_discountObject", &UIBuyPanel::_discountObject)
            .Field("_discountLabel", &UIBuyPanel::_discountLabel)
            .Field("_discountText", &UIBuyPanel::_discountText)
            .Field("_anotherDiscountObject", &UIBuyPanel::_anotherDiscountObject)
            .Field("_anotherDiscountLabel", &UIBuyPanel::_anotherDiscountLabel)
            .Field("_buyItNow", &UIBuyPanel::_buyItNow)
            .Field("_orObject", &UIBuyPanel::_orObject)
            .Field("_onlyCurrentTransform", &UIBuyPanel::_onlyCurrentTransform)
            .Field("_softSlotPosition", &UIBuyPanel::_softSlotPosition)
            .Field("_hardSlotPosition", &UIBuyPanel::_hardSlotPosition)
            .Field("_softCurrencyButton", &UIBuyPanel::_softCurrencyButton)
            .Field("_hardCurrencyButton", &UIBuyPanel::_hardCurrencyButton)
            .Field("_instantDeliveryButton", &UIBuyPanel::_instantDeliveryButton)
            .Field("_deliveryButton", &UIBuyPanel::_deliveryButton)
            .Field("_reduceDeliveryTimeButton", &UIBuyPanel::_reduceDeliveryTimeButton)
            .Field("_buyNotEnoughSoftCurrency", &UIBuyPanel::_buyNotEnoughSoftCurrency)
            .Field("_buyNotEnoughHardCurrency", &UIBuyPanel::_buyNotEnoughHardCurrency)
            .Field("_buyConfirmation", &UIBuyPanel::_buyConfirmation)
            .Field("_buyThanks", &UIBuyPanel::_buyThanks)
            .Field("_buyWeaponThanks", &UIBuyPanel::_buyWeaponThanks)
            .Field("_dialogPopup", &UIBuyPanel::_dialogPopup)
            .Field("_giftPopup", &UIBuyPanel::_giftPopup);
        t.Method("BuySoftCurrency", static_cast<void (UIBuyPanel::*)()>(&UIBuyPanel::BuySoftCurrency))
            .Method("BuyHardCurrency", static_cast<void (UIBuyPanel::*)()>(&UIBuyPanel::BuyHardCurrency))
            .Method("BuyIAP", static_cast<void (UIBuyPanel::*)()>(&UIBuyPanel::BuyIAP))
            .Method("BuyInstantDeliver", &UIBuyPanel::BuyInstantDeliver)
            .Method("Deliver", &UIBuyPanel::Deliver)
            .Method("ReduceDeliveryTime", &UIBuyPanel::ReduceDeliveryTime)
            .Method("ShowDialogPopup", &UIBuyPanel::ShowDialogPopup);
    }

    // What a window's purchase through the panel answers (see CheckBuyThanks for when it runs).
    using Continuation = std::function<void(Store::BuyResult)>;

    // The button forms record the bound thing as the one being bought; the continuation forms of soft
    // and hard leave that record as it was, both real-money forms record it whenever a thing is bound.
    void BuySoftCurrency();
    void BuySoftCurrency(Continuation result);
    void BuyHardCurrency();
    void BuyHardCurrency(Continuation result);
    void BuyIAP();
    void BuyIAP(Continuation result);
    // Hard currency for the pending order now, at the price of the moment of the tap.
    void BuyInstantDeliver();
    // Collects the arrived order.
    void Deliver();
    // A rewarded video takes the record's share of the full delivery time off the pending order.
    void ReduceDeliveryTime();
    // Explains in the dialog popup which region a tier-locked weapon waits for.
    void ShowDialogPopup();
    // The end of every purchase: the purchase sound, the thank-you popup that fits the thing being
    // bought, or the reply to the continuation; then the close action of the offer popup it sits in.
    void CheckBuyThanks(Store::BuyResult result, int32_t option, const Continuation& continuation);
    Store::IBuyable* BuyableHasBuy() const { return _buyableHasBuy; }
    bool ShowingReduceDeliveryAd() const { return _showingReduceDeliveryAd; }

    // Binds everything and refreshes, unless the thing (same object), quantity, allowed options and the
    // thing's current product all equal what is bound. A thing is required (none changes nothing).
    void Set(Store::IBuyable* item, Store::IBuyable* offItem = nullptr, int32_t quantity = 1, int32_t allowedOptions = All);

    Store::IBuyable* Item() const { return _buyable; }
    // Another thing is bound and refreshed; none only forgets the thing (the displays keep their state).
    void SetItem(Store::IBuyable* item);
    int32_t Quantity() const { return _quantity; }
    void SetQuantity(int32_t quantity);
    int32_t AllowedOptions() const { return _allowedOptions; }
    void SetAllowedOptions(int32_t options);
    int32_t EnabledOptions() const { return _enabledOptions; }
    int32_t UpgradeLevelNum() const { return _upgradeLevelNum; }
    void SetUpgradeLevelNum(int32_t level);
    void OverrideTitle(const std::string& text);
    bool ShouldReduceDeliveryTimeByAd(const std::shared_ptr<Store::Order>& order) const;
    static bool ShowNoteCurrencyOffer() { return Config::Current().ShowNoteCurrencyOffer; }
    static bool ShowTripleCurrencyOffer() { return Config::Current().ShowTripleCurrencyOffer; }
    bool ShouldShowAd() const { return Config::Current().ShouldShowNoAds; }

    // Redraws everything for the bound thing and raises Updated.
    void Refresh();

    // The options a thing's prices allow, for a window that shows no panel (None when it takes no
    // purchase now).
    static int32_t OptionsFor(const Store::IBuyable* item);

    Engine::Event<> Updated;

    Engine::Ref<Engine::UI::Text> _levelText;
    Engine::Ref<Engine::UI::Text> _titleLabel, _labelTitleOverride, _quantityLabel;
    Engine::Ref<Engine::GameObject> _iapObject;
    Engine::Ref<Engine::UI::Button> _iapButton;
    Engine::Ref<Engine::UI::Text> _iapLabel;
    Engine::Ref<Engine::GameObject> _loadingObject, _soldoutObject, _iapOffObject;
    Engine::Ref<Engine::UI::Text> _iapOffLabel, _iapOffPercentLabel;
    std::string _iapOffPercentText;
    Engine::Ref<Engine::GameObject> _softCurrencyObject;
    Engine::Ref<Engine::UI::Text> _softCurrencyLabel;
    std::string _softCurrencyFreeText;
    Engine::Ref<Engine::UI::Text> _softCurrencyIntegralLabel;
    Engine::Ref<Engine::GameObject> _softCurrencyLocked, _softCurrencyLockMask;
    Engine::Ref<Engine::UI::Image> _softLockJinbi;
    Engine::Ref<Engine::UI::Text> _softCurrencyLockNumber;
    bool _dontShowSoftWithLock = false;
    Engine::Ref<Engine::GameObject> _deliveryTimeObject;
    Engine::Ref<Engine::UI::Text> _deliveryTimeLabel;
    std::string _deliveryTimeText;
    Engine::Ref<Engine::GameObject> _hardCurrencyObject;
    Engine::Ref<Engine::UI::Text> _hardCurrencyLabel;
    std::string _hardCurrencyText, _hardCurrencyNotEnoughText, _hardCurrencyFreeText;
    Engine::Ref<Engine::UI::Text> _hardCurrencyIntegralLabel;
    Engine::Ref<Engine::GameObject> _instantDeliveryObject;
    Engine::Ref<Engine::UI::Text> _instantDeliveryCostLabel, _instantDeliveryTimeLabel;
    Engine::Ref<Engine::Transform> _instantDeliveryTimeClock;
    Engine::Ref<Engine::GameObject> _reduceDeliveryTimeObject;
    Engine::Ref<Engine::UI::Text> _reduceDeliveryTimeLabel;
    Engine::Ref<Engine::GameObject> _deliveryObject, _deliveryObjectParent;
    Engine::Ref<Engine::GameObject> _discountObject;
    Engine::Ref<Engine::UI::Text> _discountLabel;
    std::string _discountText;
    Engine::Ref<Engine::GameObject> _anotherDiscountObject;
    Engine::Ref<Engine::UI::Text> _anotherDiscountLabel;
    Engine::Ref<Engine::GameObject> _buyItNow, _orObject;
    Engine::Ref<Engine::RectTransform> _onlyCurrentTransform, _softSlotPosition, _hardSlotPosition;
    // The one-time offer popup this panel sits in (borrowed; set by that popup, none elsewhere).
    IOfferPopupHost* _oneTimeOfferPopup = nullptr;
    // The buttons of the ways of paying, wired to the flows (each optional).
    Engine::Ref<Engine::UI::Button> _softCurrencyButton, _hardCurrencyButton, _instantDeliveryButton, _deliveryButton,
        _reduceDeliveryTimeButton;
    // The popups of the flows (each optional: an absent one takes the path without it).
    Engine::Ref<Kestrova::UI::Menus::UIBuyNotEnoughCurrency> _buyNotEnoughSoftCurrency, _buyNotEnoughHardCurrency;
    Engine::Ref<UIBuyConfirmation> _buyConfirmation;
    Engine::Ref<Kestrova::UI::Menus::UIBuyThanks> _buyThanks;
    Engine::Ref<Kestrova::UI::Menus::UIBuyWeaponThanks> _buyWeaponThanks;
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> _dialogPopup;
    // The menus' gift popup (a Store::IRewardPopup), which confirms packs (optional).
    Engine::Ref<Engine::Component> _giftPopup;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void BuyWithCurrency(Store::Currency currency, Continuation result, bool buttonForm);
    void CompleteWithCurrency(Store::IBuyable* item, int32_t quantity, Store::Currency currency, Continuation result);
    void CompleteInstant(const std::shared_ptr<Store::Order>& order, System::DateTime tapTime);
    void ButtonClick();
    void Subscribe();
    void Unsubscribe();
    void DrawTitle();
    void DrawQuantity();
    void DrawDiscount();
    bool DrawIap();
    bool DrawSoft();
    bool DrawHard();
    bool DrawInstant();
    bool DrawDelivery();
    void PlaceCurrencyButtons();
    bool Allowed(int32_t option) const { return (_allowedOptions & option) != 0; }
    bool ActiveInScene() const { return gameObject() && gameObject()->activeInHierarchy(); }

    Store::IBuyable* _buyable = nullptr;
    Store::IBuyable* _offBuyable = nullptr;
    int32_t _quantity = 1;
    int32_t _allowedOptions = All;
    int32_t _enabledOptions = None;
    std::optional<std::string> _iapId;
    bool _titleOverrideEnable = false;
    int32_t _upgradeLevelNum = 0;
    bool _showingReduceDeliveryAd = false;
    Store::IBuyable* _buyableHasBuy = nullptr;
    std::vector<Engine::Connection> _buttonHooks;
    Engine::Vector3 _softCurrencyObjectSlot{}, _hardCurrencyObjectSlot{};
    Engine::Vector2 _shCurrencyObjectSize{};
    std::vector<Engine::Connection> _connections;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UIBuyPanel::Config, ThanksTutorialOnly, ShowNoteCurrencyOffer,
                                                ShowTripleCurrencyOffer, ShouldShowNoAds, ShouldHideNoAdsAfterPurchase,
                                                ShouldReduceDeliveryByAds, LimitedReduceTime,
                                                ReduceDeliveryByAdsPercentage)

}  // namespace Kestrova::UI::Menus::Buy
