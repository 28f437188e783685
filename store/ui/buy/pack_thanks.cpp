/*
 * Chooses which thank-you popup follows the purchase of a store pack and fills it from the pack's
 * entries. Control takes one path per call: the mod packs are settled first and leave early, then
 * packs with fewer than two entries, then the larger ones. Popups that open later, after another
 * one closes, are reached through closures that hold their own references, since the call has long
 * returned by then.
 */
#include "store/ui/buy/pack_thanks.hpp"

#include <string>
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/item_data_pack.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Kestrova::UI::Menus::Buy {

namespace {

// Answers 0 when the app is not up or there is no indicator, so the gift popup can still be
// filled.
int32_t PiggyBankPaid() {
    if (!App::IsVaild()) return 0;
    const Hub::IPiggyBankIndicator* bank = App::PiggyBankIndicator();
    return bank ? bank->LastBreakPaidAmount() : 0;
}

std::vector<ItemDataPack> EntriesOf(const Store::StoreItemPackData& pack) {
    std::vector<ItemDataPack> entries;
    // Entries that are missing or whose item is not an ItemData are dropped, so the result can be
    // shorter than the pack's own list.
    for (const auto& entry : pack.Items())
        if (auto* item = dynamic_cast<ItemData*>(entry.Item()); item && !entry.IsMissing()) entries.emplace_back(item, entry.Amount());
    return entries;
}

// Shows weapon `index` of the list, and the next one when its popup closes.
void ShowWeaponChain(Engine::Ref<UIBuyWeaponThanks> popup, std::shared_ptr<std::vector<Engine::Ref<WeaponDatas::WeaponData>>> weapons,
                     size_t index) {
    while (index < weapons->size() && !(*weapons)[index]) ++index;
    // The chain ends here, past the last weapon or once the popup is gone. With three weapons of
    // which the second reference is empty, index 0 is shown, 1 is skipped, 2 is shown, and 3
    // stops.
    if (!popup || index >= weapons->size()) return;
    WeaponDatas::WeaponData* weapon = (*weapons)[index].get();
    // The closure shares ownership of the list, which keeps it alive between one popup and the
    // next.
    popup->Show(weapon, weapon->Name(), std::string(), true, [popup, weapons, index] { ShowWeaponChain(popup, weapons, index + 1); });
}

}  // namespace

void ShowPackThanks(Store::StoreItemPackData& pack, Store::BuyResult result, const PackThanksPopups& popups,
                    std::function<void()> reply) {
    if (static_cast<int32_t>(result) <= 0) return;
    if (auto* mods = dynamic_cast<Player::Mod::Interface::IModPackGatcha*>(&pack)) {
        auto* weaponPack = dynamic_cast<Player::Mod::Interface::IWeaponPackGatcha*>(&pack);
        if (weaponPack && weaponPack->GotWeapon()) {
            LongItemData* first = pack.Items().empty() ? nullptr : pack.Items().front().Item();
            auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(first);
            if (first && !first->Title().empty() && popups.buyWeaponThanks)
                popups.buyWeaponThanks->Show(weapon, Engine::Localization::Get(first->Title()), std::string(), false, std::move(reply));
        } else if (auto* modThanks = dynamic_cast<IModBuyThanks*>(popups.buyThanks); modThanks && result == Store::BuyResult::Succeeded) {
            modThanks->Init(mods->AwardedMods());
            popups.buyThanks->Show();
        }
        // A mod pack never falls through to the general rules below, even when no popup was shown
        // for it.
        return;
    }
    const auto& items = pack.Items();
    // A missing thank-you popup also leads in here, so a pack of three entries without that popup
    // only gets the reply.
    if (items.size() < 2 || !popups.buyThanks) {
        if (popups.buyThanks && items.empty()) {
            if (popups.giftPopup) popups.giftPopup->ShowReward(RewardsData::Info(0, PiggyBankPaid(), 0, 0));
        } else if (!popups.buyThanks) {
            if (reply) reply();
        } else if (dynamic_cast<NoAdsItemData*>(items.front().Item())) {
            popups.buyThanks->Show(Engine::Localization::Get("BuyThanksTitle"), Engine::Localization::Get("NoAdsBuyThanks"), std::move(reply));
        } else if (items.front().Amount() != 0) {
            if (popups.giftPopup) popups.giftPopup->ShowItems(EntriesOf(pack), nullptr);
        }
        return;
    }
    if (!popups.giftPopup) return;
    std::function<void()> chain;
    if (pack.ContainsItemOfType(typeid(WeaponDatas::WeaponData))) {
        auto weapons = std::make_shared<std::vector<Engine::Ref<WeaponDatas::WeaponData>>>();
        for (const auto& entry : items)
            if (auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(entry.Item())) weapons->emplace_back(weapon);
        // The closure runs after this function has returned, hence the Ref instead of the raw
        // pointer from `popups`. Without a weapon in the pack `chain` stays empty.
        chain = [popup = Engine::Ref<UIBuyWeaponThanks>(popups.buyWeaponThanks), weapons] { ShowWeaponChain(popup, weapons, 0); };
    }
    popups.giftPopup->ShowItems(EntriesOf(pack), std::move(chain));
}

}  // namespace Kestrova::UI::Menus::Buy
