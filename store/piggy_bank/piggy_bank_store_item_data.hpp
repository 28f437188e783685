#pragma once
// A piggy-bank stage's product: a pack sold for real money at one stage (the number of breaks so far).
// Buying it breaks the hub's piggy bank; its own entries are never granted.
#include <cstdint>

#include "game/state/store_types/store_item_pack_data.hpp"

namespace Store::PiggyBank {

class PiggyBankStoreItemData final : public StoreItemPackData {
public:
    int32_t PiggyBankBreakTier() const { return _piggyBankBreakTier; }

    // The hub's bank can be opened and holds something, whatever the quantity.
    bool CanBuyApply(int quantity) const override;
    // Breaks the hub's bank, whatever the quantity.
    void BuyApply(int quantity) override;

    static void Reflect(auto& t) {
        StoreItemPackData::Reflect(t);
        t.Field("_piggyBankBreakTier", &PiggyBankStoreItemData::_piggyBankBreakTier);
    }

private:
    int32_t _piggyBankBreakTier = 0;
};

}  // namespace Store::PiggyBank
