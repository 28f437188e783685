/*
 * Turns the player's pricing group into one of a price record's product ids, with the record's own
 * id as the way out.
 */
#include "store/price_test/pricing_test_iap_id_chooser.hpp"

#include "store/price_test/pricing_test.hpp"

namespace Store::PriceTest::IAP {

std::string PricingTestIapIdChooser::FindBestFitIap(const BuyableInfo& info) const {
    const std::string& own = info.DefaultIapId();
    // A chooser without a test behaves as if no group were drawn.
    const int32_t group = _pricingTest ? _pricingTest->PricingGroup() : -1;
    if (info.AllIapIds().empty() || group == -1) return own;
    for (const IAPPricing& variant : info.AllIapIds())
        if (variant.PricingGroup() == group) return variant.IapId();
    return own;
}

}  // namespace Store::PriceTest::IAP
