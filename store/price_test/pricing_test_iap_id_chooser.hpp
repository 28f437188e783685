#pragma once
// The product-id chooser every registered pack gets: it sells the price record's entry of the player's
// pricing group, else the record's own product. The factory holds the test its choosers read.
#include <memory>
#include <string>

#include "game/state/store_types/store_item_pack_data.hpp"

namespace Store::PriceTest {
class PricingTest;
}

namespace Store::PriceTest::IAP {

class PricingTestIapIdChooser final : public IapIdChooser {
public:
    explicit PricingTestIapIdChooser(std::shared_ptr<const PriceTest::PricingTest> pricingTest) : _pricingTest(std::move(pricingTest)) {}
    const PriceTest::PricingTest& PricingTest() const { return *_pricingTest; }
    // The record's own id without variants or while the group is -1; else the first variant of the
    // group, or the own id when none is.
    std::string FindBestFitIap(const BuyableInfo& info) const override;

private:
    std::shared_ptr<const PriceTest::PricingTest> _pricingTest;
};

// The store's implementation of the factory face the profile takes.
class PricingTestIdChooserFactory final : public IapIdChooserFactory {
public:
    explicit PricingTestIdChooserFactory(std::shared_ptr<const PriceTest::PricingTest> pricingTest)
        : _pricingTest(std::move(pricingTest)) {}
    std::shared_ptr<const IapIdChooser> CreatePricingTestIdChooser() const override {
        return std::make_shared<PricingTestIapIdChooser>(_pricingTest);
    }

private:
    std::shared_ptr<const PriceTest::PricingTest> _pricingTest;
};

}  // namespace Store::PriceTest::IAP
