/*
 * Turns an authored price record into a delivery span and a product to sell; the product id is
 * settled first, then looked up in the shipped catalogue.
 */
#include "game/state/store_types/buyable.hpp"

namespace Store {

std::chrono::milliseconds BuyableInfo::DeliveryTime() const {
    using namespace std::chrono;
    // Summed in 64 bits: 32-bit authored parts cannot overflow it.
    return duration_cast<milliseconds>(days(_deliveryTime._days)) + hours(_deliveryTime._hours) +
           minutes(_deliveryTime._minutes) + seconds(_deliveryTime._seconds) + milliseconds(_deliveryTime._milliseconds);
}

std::optional<std::string> BuyableInfo::ChosenIapId() const {
    // An empty choice from the chooser does not fall back to _iapId; it means no product.
    std::string id = _chooser ? _chooser->FindBestFitIap(*this) : _iapId;
    if (id.empty()) return std::nullopt;
    return id;
}

std::optional<ProductCatalogItem> BuyableInfo::IapId() const {
    std::optional<std::string> id = ChosenIapId();
    if (!id) return std::nullopt;
    return ProductCatalog::Shipped().Find(*id);
}

}  // namespace Store
