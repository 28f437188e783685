#pragma once
// One candidate of an automatic weapon offer: a product at a whole-percent discount, with the price gaps
// the offer computed for it ((discounted price - balance) / balance, single floats; absent until set).
// The holder `Offers` names this template `Offers::OfferCard<T>`; T is an engine object.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/timed/time_utils.hpp"

namespace OffersDetail {

template <class T>
class OfferCard {
public:
    OfferCard(T* product, int32_t discountInt) : Product(product), DiscountInt(discountInt) {}
    OfferCard(T* product, int32_t discountInt, std::string expireAt)
        : Product(product), DiscountInt(discountInt), DiscountExpireAtString(std::move(expireAt)) {}

    // The discount as a fraction (70 gives 0.7).
    float Discount() const { return static_cast<float>(DiscountInt) / 100.0f; }
    // Local time; the largest date when no expiry is given (the discount never ends).
    System::DateTime DiscountExpireAt() const {
        if (DiscountExpireAtString.empty()) return System::DateTime::MaxValue();
        return TimeUtils::DateTimeParse(DiscountExpireAtString).ToLocalTime();
    }

    // The offered item, held by handle (absent once the item is gone).
    Engine::Ref<T> Product;
    int32_t DiscountInt = 0;
    std::optional<float> SoftDelta;
    std::optional<float> HardDelta;
    std::string DiscountExpireAtString;
};

}  // namespace OffersDetail
