#pragma once
// Kestrova::UI::Menus::UIStoreItemPack: one pack on a store page (the packages pages, the goods window's
// strip, the not-enough popup's lists, the power-up buy popup): the amount it grants, its gain over a
// reference pack, the best-sale mark, its real-money saving against the reference, and the buy panel bound
// to it. It answers the power-up popup's pack-view face.
//
// It refreshes when enabled, when the purchase bridge finishes an initialisation (IAP::Changed), when the
// pack's contents or the player's holdings of its items change (BuyApplyChanged), and when the player's
// pricing group changes (subscribed on its first frame).
//
// Two guards keep the labels honest: a reference granting 0 hides the comparison group (the gain would be
// infinite), and two prices of 0 skip the saving. Prices are compared in exact ten-thousandths of the
// local currency, so the saving's percent carries no binary rounding.
//
// Authored: "_data", "_referenceData" (packs), "_currencyAmountLabel", "_offLabel", "_offSalePercent",
// "_bestSaleOffText" (texts), "_currencyText" (format key of amounts, empty: the plain number),
// "_offLabelObject", "_bestSaleObject", "_buyPanel", "_quantity" (1), "_showComparativeValue".
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/player/powerups/powerup_neighbours.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"

namespace Kestrova::UI::Menus {

class UIStoreItemPack : public Engine::Behaviour, public Player::Powerup::IStoreItemPackView {
public:
    static void Reflect(auto& t) {
        t.Field("_data", &UIStoreItemPack::_data)
            .Field("_referenceData", &UIStoreItemPack::_referenceData)
            .Field("_currencyAmountLabel", &UIStoreItemPack::_currencyAmountLabel)
            .Field("_currencyText", &UIStoreItemPack::_currencyText)
            .Field("_offLabel", &UIStoreItemPack::_offLabel)
            .Field("_offLabelObject", &UIStoreItemPack::_offLabelObject)
            .Field("_offSalePercent", &UIStoreItemPack::_offSalePercent)
            .Field("_bestSaleOffText", &UIStoreItemPack::_bestSaleOffText)
            .Field("_buyPanel", &UIStoreItemPack::_buyPanel)
            .Field("_quantity", &UIStoreItemPack::_quantity)
            .Field("_showComparativeValue", &UIStoreItemPack::_showComparativeValue)
            .Field("_bestSaleObject", &UIStoreItemPack::_bestSaleObject);
        t.Method("SetBuyPanel", &UIStoreItemPack::SetBuyPanel);
    }

    Store::StoreItemPackData* Data() const { return _data.get(); }
    // Setting a pack does not refresh.
    void SetData(Store::StoreItemPackData* pack) { _data.Reset(pack); }
    Store::StoreItemPackData* RefData() const { return _referenceData.get(); }
    void SetRefData(Store::StoreItemPackData* pack) { _referenceData.Reset(pack); }
    int32_t Quantity() const { return _quantity; }
    // A different value is stored and refreshes.
    void SetQuantity(int32_t quantity);
    bool ShowComparativeValue() const { return _showComparativeValue; }
    void SetShowComparativeValue(bool value) { _showComparativeValue = value; }
    // The panel, looked up on the card's own object when not yet known.
    Buy::UIBuyPanel* BuyPanel();
    // Binds the panel (when there is one) to the pack and its reference, the quantity and every option.
    void SetBuyPanel();
    void UpdateUI();

    // The power-up popup's face.
    Store::StoreItemPackData* PackData() const override { return _data.get(); }
    bool ContainsItemOfType(const std::type_info& type) const override;

    // The amount the pack's first currency entry grants; none without such an entry.
    std::optional<int64_t> FirstCurrencyAmount() const;

    // Gain of `amount` over `reference` in whole hundredths of the reference ("f2" of the quotient, times
    // 100: 1200 against 1000 gives 20); none for a reference of 0 or less.
    static std::optional<int64_t> GainPercent(int64_t amount, int64_t reference);
    // Saving between two decimal prices, in whole percent of the larger ("f2" of the quotient rounded
    // half away from zero, times 100: 9.99 against 4.99 gives 50); none when both are 0.
    static std::optional<int64_t> SavingPercent(double referencePrice, double price);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Store::StoreItemPackData> _data, _referenceData;
    Engine::Ref<Engine::UI::Text> _currencyAmountLabel;
    std::string _currencyText;
    Engine::Ref<Engine::UI::Text> _offLabel;
    Engine::Ref<Engine::GameObject> _offLabelObject;
    Engine::Ref<Engine::UI::Text> _offSalePercent, _bestSaleOffText;
    Engine::Ref<Buy::UIBuyPanel> _buyPanel;
    int32_t _quantity = 1;
    bool _showComparativeValue = false;
    Engine::Ref<Engine::GameObject> _bestSaleObject;

private:
    std::string AmountText(int64_t amount) const;
    void RealMoneySaving();

    Engine::Connection _iapChanged, _packChanged, _pricingChanged;
};

}  // namespace Kestrova::UI::Menus
