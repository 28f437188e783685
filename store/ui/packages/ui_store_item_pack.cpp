/*
 * Keeps one store card in step with its pack, its reference pack and the shop's prices. Each
 * change event, and each enabling, runs the same full refresh, which writes the amount and gain
 * labels, then the real-money saving, then binds the buy panel. The connections last until the
 * card is destroyed, so a disabled card is refreshed too. Missing widgets or data skip their part
 * of the work and leave the rest running.
 */
#include "store/ui/packages/ui_store_item_pack.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/item_kinds.hpp"
#include "store/iap/iap.hpp"
#include "store/price_test/pricing_test.hpp"
#include "store/ui/packages/best_sale_goods_manager.hpp"

namespace Kestrova::UI::Menus {

namespace {

// "f2" of a value, read back and times 100, as whole hundredths: rounds half away from zero.
int64_t Hundredths(int64_t numerator, int64_t denominator) { return (2 * numerator * 100 + denominator) / (2 * denominator); }

// The service's decimal price in exact ten-thousandths (the price carries at most four decimals).
int64_t TenThousandths(double price) { return std::llround(price * 10000.0); }

}  // namespace

// The difference is taken without its sign, so 800 against 1000 gives 20 just as 1200 does; the
// caller cannot tell a gain from a loss.
std::optional<int64_t> UIStoreItemPack::GainPercent(int64_t amount, int64_t reference) {
    if (reference <= 0) return std::nullopt;
    // The quotient in 32-bit floating point, then "f2": the float rounding is kept, the "f2" text is whole
    // hundredths.
    const float quotient = static_cast<float>(std::llabs(amount - reference)) / static_cast<float>(reference);
    // Widened to double before the multiplication so the product is not rounded in float again.
    // 1500 against 900 is 0.6667 and gives 67.
    return std::llround(static_cast<double>(quotient) * 100.0);
}

// Dividing by the larger price keeps the result between 0 and 100 for prices that are not
// negative, whichever comes first. 9.99 and 7.99 become 99900 and 79900; the difference of 20000
// over 99900 gives 20.
std::optional<int64_t> UIStoreItemPack::SavingPercent(double referencePrice, double price) {
    const int64_t reference = TenThousandths(referencePrice), own = TenThousandths(price);
    const int64_t larger = std::max(reference, own);
    if (larger <= 0) return std::nullopt;
    return Hundredths(std::llabs(reference - own), larger);
}

void UIStoreItemPack::Awake() {
    _iapChanged = IAP::Changed().Subscribe([this](bool) { UpdateUI(); });
    // Connects to the pack held at this moment, so a pack must be in place before Awake for its
    // changes to be followed.
    if (_data) _packChanged = _data->BuyApplyChanged.Subscribe([this] { UpdateUI(); });
}

void UIStoreItemPack::Start() {
    auto* pricing = App::IsVaild()
                        ? dynamic_cast<Store::PriceTest::PricingTest*>(App::PricingTest())
                        : nullptr;
    if (pricing) _pricingChanged = pricing->OnPricingGroupChanged.Subscribe([this] { UpdateUI(); });
}

void UIStoreItemPack::OnEnable() {
    BuyPanel();
    UpdateUI();
    // Raised last, so listeners find the card already refreshed. OnDisable raises the same event
    // without an argument, so they must check the card's state themselves.
    EnabelChanged.Invoke();
}

void UIStoreItemPack::OnDisable() { EnabelChanged.Invoke(); }

void UIStoreItemPack::OnDestroy() {
    _iapChanged = {};
    _packChanged = {};
    _pricingChanged = {};
}

// The quantity reaches only the buy panel; the labels keep showing what a single pack grants.
void UIStoreItemPack::SetQuantity(int32_t quantity) {
    if (quantity == _quantity) return;
    _quantity = quantity;
    UpdateUI();
}

Buy::UIBuyPanel* UIStoreItemPack::BuyPanel() {
    // An assigned panel wins over the lookup, and a failed lookup is tried again on the next call.
    if (!_buyPanel) _buyPanel.Reset(gameObject()->GetComponent<Buy::UIBuyPanel>());
    return _buyPanel.get();
}

void UIStoreItemPack::SetBuyPanel() {
    if (Buy::UIBuyPanel* panel = BuyPanel()) panel->Set(_data.get(), _referenceData.get(), _quantity, Buy::UIBuyPanel::All);
}

bool UIStoreItemPack::ContainsItemOfType(const std::type_info& type) const {
    return _data && _data->ContainsItemOfType(type);
}

std::optional<int64_t> UIStoreItemPack::FirstCurrencyAmount() const {
    const auto* entry = _data ? _data->GetFirstItemOfType<CurrencyItemData>() : nullptr;
    // None differs from 0: SetPopularGoods skips a card without a currency entry but counts one
    // granting 0 when the shortage is positive.
    if (!entry) return std::nullopt;
    return entry->Amount();
}

std::string UIStoreItemPack::AmountText(int64_t amount) const {
    if (_currencyText.empty()) return std::to_string(amount);
    return Engine::Localization::Format(_currencyText, {amount});
}

void UIStoreItemPack::UpdateUI() {
    // Packs with several entries skip this whole block, so their amount and comparison widgets
    // stay as they are.
    if (_currencyAmountLabel && _data && _data->Items().size() == 1) {
        const auto* entry = _data->GetFirstItemOfType<ItemData>();
        const int64_t amount = entry ? entry->Amount() : 0;
        const auto* reference = _referenceData ? _referenceData->GetFirstItemOfType<CurrencyItemData>() : nullptr;
        std::optional<int64_t> gain;
        // A gain exists only when the reference entry and both widgets do, which is why the branch
        // below uses them without testing.
        if (reference && _offLabel && _offLabelObject) gain = GainPercent(amount, reference->Amount());
        if (gain) {
            // This label carries the reference's amount, not the card's: for 1200 against 1000 it
            // shows 1000, and the percent text gets 20.
            _offLabel->set_text(AmountText(reference->Amount()));
            if (_offSalePercent) _offSalePercent->set_text(Engine::Localization::Format("PackageOffset", {*gain}));
            _offLabelObject->SetActive(true);
        } else if (_offLabelObject) {
            _offLabelObject->SetActive(false);
        }
        _currencyAmountLabel->set_text(AmountText(amount));
        if (_bestSaleObject)
            if (BestSaleGoodsManager* bestSale = BestSaleGoodsManager::OnHub())
                _bestSaleObject->SetActive(bestSale->IsBestSale(*_data));
    }
    // Must follow the block above, because it may overrule the best-sale mark set there with the
    // result of the price comparison.
    RealMoneySaving();
    SetBuyPanel();
}

void UIStoreItemPack::RealMoneySaving() {
    if (!_bestSaleOffText || !_bestSaleObject || !_data || !_referenceData) return;
    const auto ownId = _data->IapId(), referenceId = _referenceData->IapId();
    if (!ownId || !referenceId) return;
    IAP* bridge = IAP::Get();
    // Prices can be read only from an initialised bridge. Until then the texts stay untouched, and
    // the IAP::Changed connection runs this again.
    if (!bridge || !bridge->Initialized()) return;
    const auto own = IAP::GetProductById(ownId->id), reference = IAP::GetProductById(referenceId->id);
    if (!own || !reference) return;
    const std::optional<int64_t> saving = SavingPercent(reference->localizedPrice, own->localizedPrice);
    if (!saving) return;
    // The saving has no sign, so the direction is tested here: a card dearer than its reference
    // gets no mark. Comparing whole ten-thousandths keeps binary noise from separating equal
    // prices.
    _bestSaleObject->SetActive(TenThousandths(reference->localizedPrice) > TenThousandths(own->localizedPrice));
    _bestSaleOffText->set_text(Engine::Localization::Format("ShopOffset", {*saving}));
}

}  // namespace Kestrova::UI::Menus
