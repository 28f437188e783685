/*
 * Sells the currency pack that matches the player's progress. The tier is worked out again on each
 * request and never stored; the texts, the analytics and the purchase go through CurrentPack(),
 * which rests on it.
 */
#include "store/banners/ui/ui_startup_currency_banner.hpp"

#include <algorithm>

#include "framework/format/formatting_extensions.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "store/banners/ui/startup_banner_purchase.hpp"

namespace Store::Offer::StartupBanner::UI {

// With three offers, region number 3 gives tier 1, and number 9 gives 4, clamped to 2. A missing
// profile or region counts as 0. The inner max keeps the upper bound at 0 when there are no
// offers, so the result is no valid index then and CurrentPack() checks for that first.
int UIStartupCurrencyBanner::Tier() const {
    const User::Profile* profile = App::User();
    RegionData* top = profile ? profile->Regions().Top() : nullptr;
    const int number = top ? top->Number() : 0;
    return std::clamp(number / 2, 0, std::max(0, static_cast<int>(_offers.size()) - 1));
}

StoreItemPackData* UIStartupCurrencyBanner::CurrentPack() const {
    if (_offers.empty()) return nullptr;
    return _offers[static_cast<size_t>(Tier())].PackData.get();
}

UIStartupBanner::AnalyticsParameters UIStartupCurrencyBanner::Parameters() const {
    return {{"Item_Id", ProductId(CurrentPack())}};
}

void UIStartupCurrencyBanner::OnEnable() {
    StoreItemPackData* pack = CurrentPack();
    if (!pack) return;
    using HVFramework::Util::BigNumerFormatting::LongFormattingExtension;
    const int64_t amount = pack->Items().empty() ? 0 : pack->Items().front().Amount();
    SetText(_packageTitle, pack->Title());
    SetText(_offerAmount, LongFormattingExtension::FormattedString(amount));
    // Kept as the product owner wrote it: the "original" amount is half the offer.
    SetText(_originalAmount, LongFormattingExtension::FormattedString(amount / 2));
    // Indexing is in range here because a non-null pack means _offers is not empty.
    if (Engine::GameObject* thumbnail = _offers[static_cast<size_t>(Tier())].Thumbnail.get()) thumbnail->SetActive(true);
}

void UIStartupCurrencyBanner::OnAccept() {
    UIStartupBanner::OnAccept();
    StoreItemPackData* pack = CurrentPack();
    // The store may answer after the banner is gone, so the callback holds a Ref and checks it.
    Engine::Ref<UIStartupCurrencyBanner> self(this);
    BuyWithRealMoney(pack, [self](bool bought) {
        UIStartupCurrencyBanner* banner = self.get();
        if (!bought || !banner) return;
        ShowPackGift(banner->_buyThanks.get(), banner->CurrentPack(), nullptr);
        // Closes through DismissParent rather than OnDecline, so a purchase is not reported as a
        // decline.
        banner->DismissParent();
    });
}

}  // namespace Store::Offer::StartupBanner::UI
