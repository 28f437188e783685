#pragma once
// What the currency and start-pack banners share of a real-money pack: its product id for the analytics,
// one purchase through the hub's store, and the gift popup listing what the pack gave.
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

namespace Store::Offer::StartupBanner::UI {

// The pack's product id; empty without a pack or product.
std::string ProductId(const StoreItemPackData* pack);
// Buys one pack with real money through the hub's store; `done` learns whether the purchase completed
// (a pending, cancelled or failed one is no purchase). Without a pack or store nothing happens.
void BuyWithRealMoney(StoreItemPackData* pack, std::function<void(bool)> done);
// Shows the pack's entries on the gift popup (a Store::IRewardPopup) with that button action.
void ShowPackGift(Engine::Component* giftPopup, const StoreItemPackData* pack, std::function<void()> buttonClick);

}  // namespace Store::Offer::StartupBanner::UI
