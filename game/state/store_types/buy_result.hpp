/*
 * Gives purchase answers as signed codes, each with a printable name, and reduces them to yes or
 * no by their sign.
 */
#pragma once
// What every purchase and purchase check answers. Above 0: bought (or it may be); 0 or below: nothing
// was bought.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Store {

enum class BuyResult : int32_t {
    Succeeded = 1,
    SucceededDeliveryPending = 2,
    FailedIap = -1,
    FailedIapAlreadyOwned = -2,
    FailedNotEnoughCurrency = -3,
    FailedCurrencyNotAvailable = -4,
    FailedCantBuyApply = -5,
    FailedWaitingDelivery = -6,
    FailedIAPNotAvailable = -7,
};

// The argument picks the overload by its type and its value is not read. Nothing ties this array
// to the enum, so a new code needs its own pair here.
constexpr auto EnumNames(BuyResult) {
    using enum BuyResult;
    using P = std::pair<BuyResult, std::string_view>;
    return std::array{P{Succeeded, "Succeeded"},
                      P{SucceededDeliveryPending, "SucceededDeliveryPending"},
                      P{FailedIap, "FailedIap"},
                      P{FailedIapAlreadyOwned, "FailedIapAlreadyOwned"},
                      P{FailedNotEnoughCurrency, "FailedNotEnoughCurrency"},
                      P{FailedCurrencyNotAvailable, "FailedCurrencyNotAvailable"},
                      P{FailedCantBuyApply, "FailedCantBuyApply"},
                      P{FailedWaitingDelivery, "FailedWaitingDelivery"},
                      P{FailedIAPNotAvailable, "FailedIAPNotAvailable"}};
}

// The sign alone decides: SucceededDeliveryPending (2) passes just as Succeeded (1) does, and
// FailedIap (-1) fails. A new code must therefore take the sign of its outcome.
constexpr bool IsSuccess(BuyResult result) { return static_cast<int32_t>(result) > 0; }

}  // namespace Store
