#pragma once
// Store::Offer::StartupBanner::UI::UIStartupCurrencyBanner: the real-money currency pack scaled to the
// player's progress. The tier is the top region's number halved, within the authored tiers; the banner
// shows the tier pack's title, its first entry's amount and, as the struck-out "original" amount, half of
// it. Accepting buys the pack; a completed purchase shows the gift popup with the pack's entries and
// closes the popup, any other result leaves the banner open.
//
// Authored: "_offers" (one element per tier, lowest first), texts "_packageTitle", "_originalAmount",
// "_offerAmount", "_buyThanks" (the menus' gift popup, a Store::IRewardPopup), and the base's fields.
#include <vector>

#include "store/banners/ui/ui_startup_banner.hpp"
#include "store/banners/ui/ui_startup_banner_offer_element.hpp"

namespace Store::Offer::StartupBanner::UI {

class UIStartupCurrencyBanner : public UIStartupBanner {
public:
    StartupBannerType Type() const override { return StartupBannerType::Currency; }
    // "Item_Id": the product id of the current tier's pack.
    AnalyticsParameters Parameters() const override;
    void OnAccept() override;
    void OnEnable() override;

    // The tier for the top region's number (0-based), and its pack (none without tiers).
    int Tier() const;
    StoreItemPackData* CurrentPack() const;

    static void Reflect(auto& t) {
        UIStartupBanner::Reflect(t);
        t.Field("_offers", &UIStartupCurrencyBanner::_offers)
            .Field("_packageTitle", &UIStartupCurrencyBanner::_packageTitle)
            .Field("_originalAmount", &UIStartupCurrencyBanner::_originalAmount)
            .Field("_offerAmount", &UIStartupCurrencyBanner::_offerAmount)
            .Field("_buyThanks", &UIStartupCurrencyBanner::_buyThanks);
    }

    // Authored.
    std::vector<UIStartupBannerOfferElement> _offers;
    Engine::Ref<Engine::UI::Text> _packageTitle, _originalAmount, _offerAmount;
    Engine::Ref<Engine::Component> _buyThanks;
};

}  // namespace Store::Offer::StartupBanner::UI
