/*
 * Ties a stage product's purchase to the hub's bank: the check needs a present, openable bank with
 * coins in it, and applying the purchase breaks that bank.
 */
#include "store/piggy_bank/piggy_bank_store_item_data.hpp"

#include "store/piggy_bank/piggy_bank_indicator.hpp"

namespace Store::PiggyBank {

bool PiggyBankStoreItemData::CanBuyApply(int /*quantity*/) const {
    PiggyBankIndicator* indicator = HubPiggyBank();
    return indicator && indicator->IsPiggyBankCanOpen() && indicator->CurrentAmount() > 0;
}

void PiggyBankStoreItemData::BuyApply(int /*quantity*/) {
    if (PiggyBankIndicator* indicator = HubPiggyBank()) indicator->BreakPiggyBank();
}

}  // namespace Store::PiggyBank
