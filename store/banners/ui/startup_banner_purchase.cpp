/*
 * Connects a banner's real-money pack to the hub's store and to the gift popup. These free
 * functions keep no state, so the banner passes its pack in on every call.
 */
#include "store/banners/ui/startup_banner_purchase.hpp"

#include <vector>

#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "store/reward_popup.hpp"

namespace Store::Offer::StartupBanner::UI {

std::string ProductId(const StoreItemPackData* pack) {
    const auto product = pack ? pack->IapId() : std::nullopt;
    return product ? product->id : std::string();
}

// Without a pack or store `done` is never called, so a caller must not wait on it to undo
// something.
void BuyWithRealMoney(StoreItemPackData* pack, std::function<void(bool)> done) {
    Hub::IStoreManager* store = App::Store();
    if (!pack || !store) return;
    store->Buy(
        pack, [done = std::move(done)](BuyResult result) { done(result == BuyResult::Succeeded); }, Currency::Iap, 1);
}

void ShowPackGift(Engine::Component* giftPopup, const StoreItemPackData* pack, std::function<void()> buttonClick) {
    auto* gift = dynamic_cast<IRewardPopup*>(giftPopup);
    if (!gift || !pack) return;
    std::vector<ItemDataPack> items;
    // Missing entries are left out, so the popup's list can be shorter than the pack's.
    for (const StoreItemPackData::PackItem& entry : pack->Items())
        if (!entry.IsMissing()) items.emplace_back(dynamic_cast<ItemData*>(entry.Item()), entry.Amount());
    gift->ShowItems(items, std::move(buttonClick));
}

}  // namespace Store::Offer::StartupBanner::UI
