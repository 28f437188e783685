#pragma once
// Store::BuyItemIap: binds one article to a real-money buy button, for windows that sell a single
// article without the buy panel (the piggy bank's popup). A press buys the article through the store
// with real money; the answer shows the thank-you popup that fits the article (the weapon reveal, the
// plain thank-you popup for a pending delivery, the gift popup with the hard currency a piggy-bank
// break paid) and then calls the owner back with whether it was bought. The store's answer reaches the
// component through a handle: one destroyed meanwhile is skipped and calls nobody back.
//
// Authored: "_buyThanks", "_buyWeaponThanks", "_buttonDialogPopup" (kept, not used), "_giftPopup" (an
// IRewardPopup), "_buyThanksTutorialNote" (key of the note shown during the tutorial), "_buyButton"
// (wired to CompleteBuyIap).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/store_types/buy_result.hpp"
#include "game/state/store_types/buyable.hpp"
#include "store/ui/ui_buy_thanks.hpp"
#include "store/ui_buy_weapon_thanks.hpp"

namespace Store {

class BuyItemIap : public Engine::Behaviour {
public:
    enum Options : int32_t { None = 0, Iap = 2, Soft = 4, Hard = 8, Instant = 16, Delivery = 32, Pvp = 64, All = 126 };

    // The remote section "BuyItemIap"; of it the component reads ThanksOptions and ThanksTutorialOnly.
    struct Config {
        static constexpr const char* RemoteKey = "BuyItemIap";
        int32_t ConfirmOptions = Soft | Hard | Instant | Pvp;
        int32_t ThanksOptions = Iap;
        bool ThanksTutorialOnly = false;
        bool ShowTripleCurrencyOffer = true;
        bool ShowNoteCurrencyOffer = true;
        bool ShouldShowNoAds = false;
        bool ShouldHideNoAdsAfterPurchase = true;

        bool ShouldThanks(int32_t options) const { return (options & ThanksOptions) != 0; }
        bool ShouldConfirm(int32_t options) const { return (options & ConfirmOptions) != 0; }
        static const Config& Default();
        // The remote section when present, else the default.
        static Config Current();
    };

    static void Reflect(auto& t) {
        t.Field("_buyThanks", &BuyItemIap::_buyThanks)
            .Field("_buyWeaponThanks", &BuyItemIap::_buyWeaponThanks)
            .Field("_buttonDialogPopup", &BuyItemIap::_buttonDialogPopup)
            .Field("_buyThanksTutorialNote", &BuyItemIap::_buyThanksTutorialNote)
            .Field("_giftPopup", &BuyItemIap::_giftPopup)
            .Field("_buyButton", &BuyItemIap::_buyButton);
        t.Method("CompleteBuyIap", &BuyItemIap::CompleteBuyIap);
    }

    // Keeps the callback; takes the article, the quantity and the article's current product unless all
    // three equal what is kept.
    void Set(IBuyable* buyable, std::function<void(bool)> buyCallback, int32_t quantity = 1);
    // The buy button: real money for the kept article.
    void CompleteBuyIap();

    IBuyable* Buyable() const { return _buyable; }
    int32_t Quantity() const { return _quantity; }
    const std::optional<std::string>& IapId() const { return _iapId; }

    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Kestrova::UI::Menus::UIBuyThanks> _buyThanks;
    Engine::Ref<Kestrova::UI::Menus::UIBuyWeaponThanks> _buyWeaponThanks;
    Engine::Ref<Engine::Component> _buttonDialogPopup;
    std::string _buyThanksTutorialNote;
    Engine::Ref<Engine::Component> _giftPopup;
    Engine::Ref<Engine::UI::Button> _buyButton;

private:
    void Thanks(BuyResult result, int32_t options);

    IBuyable* _buyable = nullptr;
    std::optional<std::string> _iapId;
    int32_t _quantity = 1;
    std::function<void(bool)> _buyCallback;
    Engine::Connection _buttonHook;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuyItemIap::Config, ConfirmOptions, ThanksOptions, ThanksTutorialOnly,
                                                ShowTripleCurrencyOffer, ShowNoteCurrencyOffer, ShouldShowNoAds,
                                                ShouldHideNoAdsAfterPurchase)

}  // namespace Store
