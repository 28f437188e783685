#pragma once
// The thank-you rules the buy panel's thanks step applies when what was bought is a store pack.
//
// A mod pack (known by its gacha faces) that gave its weapon shows the weapon thank-you popup for the
// first entry's item, replying when it closes; otherwise, when the panel's thank-you popup is the mod
// one (IModBuyThanks) and the result is exactly Succeeded, it gets the opening's copies and shows.
// Any other pack: a pack without entries (a piggy-bank tier) shows the gift popup with the hard
// currency the bank's latest break paid; no thank-you popup replies; the one no-ads entry shows the
// thank-you popup with "BuyThanksTitle" and "NoAdsBuyThanks", replying when it closes; one entry of a
// non-zero amount shows the gift popup, one of amount 0 nothing. Two entries or more go to the gift
// popup, whose button then starts the weapon chain when the pack holds a weapon: each weapon entry in
// turn in the weapon thank-you popup (its name, go-to-hub on), the next when one closes.
//
// The panel knows the mod thank-you popup only through IModBuyThanks, which the mods implement, and the
// gift popup through Store::IRewardPopup, which the menus' gift popup implements.
#include <functional>
#include <memory>
#include <vector>

#include "game/state/store_types/buy_result.hpp"
#include "game/state/store_types/pack_gatcha.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/ui_buy_thanks.hpp"
#include "store/ui_buy_weapon_thanks.hpp"

namespace Kestrova::UI::Menus::Buy {

// The mod thank-you popup as the buy panel sees it: the copies to reveal, before its Show().
class IModBuyThanks {
public:
    virtual ~IModBuyThanks() = default;
    virtual void Init(const std::vector<std::shared_ptr<Player::Mod::ModItem>>& mods) = 0;
};

struct PackThanksPopups {
    UIBuyThanks* buyThanks = nullptr;
    UIBuyWeaponThanks* buyWeaponThanks = nullptr;
    Store::IRewardPopup* giftPopup = nullptr;
};

// Applies the rules for a pack bought with `result` (above 0); `reply` answers the flow's continuation.
void ShowPackThanks(Store::StoreItemPackData& pack, Store::BuyResult result, const PackThanksPopups& popups,
                    std::function<void()> reply);

}  // namespace Kestrova::UI::Menus::Buy
