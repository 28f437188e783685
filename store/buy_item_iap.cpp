/*
 * Runs a real-money buy for one kept article: Set stores the article, its quantity and the owner's
 * callback, CompleteBuyIap sends the first two to the store, and the answer goes to Thanks for a
 * popup before it reaches the callback. The article is held as a raw pointer, so it must stay
 * alive while it is kept here.
 */
#include "store/buy_item_iap.hpp"

#include <utility>

#include "engine/localization/localization.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/reward_popup.hpp"

namespace Store {

namespace {

std::string TitleOf(const IBuyable* item) {
    if (const auto* data = dynamic_cast<const LongItemData*>(item)) return Engine::Localization::Get(data->Title());
    return std::string();
}

std::optional<std::string> ProductOf(const IBuyable* item) {
    const auto product = item ? item->IapId() : std::nullopt;
    return product ? std::optional<std::string>(product->id) : std::nullopt;
}

}  // namespace

const BuyItemIap::Config& BuyItemIap::Config::Default() {
    static const Config value;
    return value;
}

BuyItemIap::Config BuyItemIap::Config::Current() { return HVFramework::Services::RemoteConfig::Get(RemoteKey, Default()); }

void BuyItemIap::Awake() {
    if (_buyButton) _buttonHook = _buyButton->onClick.Subscribe([this] { CompleteBuyIap(); });
}

// The button's handler captures a raw this, so the hook is dropped when the component goes.
void BuyItemIap::OnDestroy() { _buttonHook = {}; }

void BuyItemIap::Set(IBuyable* buyable, std::function<void(bool)> buyCallback, int32_t quantity) {
    // Replaced before the early return, so a repeated Set for the same article still installs the
    // new callback.
    _buyCallback = std::move(buyCallback);
    std::optional<std::string> product = ProductOf(buyable);
    if (buyable == _buyable && quantity == _quantity && product == _iapId) return;
    _buyable = buyable;
    _quantity = quantity;
    _iapId = std::move(product);
}

void BuyItemIap::CompleteBuyIap() {
    IStore* store = App::IsVaild() ? App::Store() : nullptr;
    if (!store || !_buyable) return;
    Engine::Ref<BuyItemIap> self(this);
    store->Buy(
        _buyable,
        [self](BuyResult result) {
            if (!self) return;
            self->Thanks(result, Iap);
            // Checked again because code run by the popup may have destroyed the component.
            if (!self) return;
            // Called through a copy, so a callback that calls Set does not replace the function
            // while it runs. A result of 0 or below reports false.
            if (std::function<void(bool)> callback = self->_buyCallback) callback(static_cast<int32_t>(result) > 0);
        },
        Currency::Iap, _quantity);
}

void BuyItemIap::Thanks(BuyResult result, int32_t options) {
    const int32_t r = static_cast<int32_t>(result);
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    const bool tutorialDone = profile && profile->IsTutorialCompleted();
    const std::string note = tutorialDone ? std::string() : Engine::Localization::Get(_buyThanksTutorialNote);
    // A bought weapon ends here even when its popup is not set; it does not fall through to the
    // plain thanks.
    if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(_buyable); weapon && r >= 1) {
        if (_buyWeaponThanks) _buyWeaponThanks->Show(weapon, TitleOf(weapon), note, false, nullptr);
        return;
    }
    const Config config = Config::Current();
    // With the default mask, Iap (2) & ThanksOptions (2) is 2 and passes; a mask of Soft (4) gives
    // 0, and the pack check below gets its turn.
    if (r >= 2 && _buyThanks && config.ShouldThanks(options) && (!tutorialDone || !config.ThanksTutorialOnly)) {
        _buyThanks->Show(TitleOf(_buyable), note, nullptr);
        return;
    }
    if (dynamic_cast<StoreItemPackData*>(_buyable) && r >= 1 && _buyThanks) {
        // A piggy-bank break empties the bank: the amount it paid is what the player got.
        Hub::IPiggyBankIndicator* bank = App::IsVaild() ? App::PiggyBankIndicator() : nullptr;
        if (auto* gift = dynamic_cast<IRewardPopup*>(_giftPopup.get()))
            gift->ShowReward(RewardsData::Info(0, bank ? bank->LastBreakPaidAmount() : 0, 0, 0));
    }
}

}  // namespace Store
