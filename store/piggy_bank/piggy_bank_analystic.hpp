#pragma once
// The piggy bank's analytics events, each named by its enumeration name, logged without the one-time
// flag through the analytics manager.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Store::PiggyBank {

class PiggyBankAnalystic {
public:
    PiggyBankAnalystic() = delete;
    enum class EventType : int32_t { PiggyBank50Full = 0, PiggyBank75Full = 1, PiggyBank90Full = 2, BrokePiggyBank = 3 };

    // After a deposit: "PiggyBank50Full" for a fill in [0.5, 0.75), "PiggyBank75Full" in [0.75, 0.9),
    // "PiggyBank90Full" from 0.9, with "FillRatio" and "TimesBroken"; nothing below 0.5.
    static void LogPiggyBankDeposit();
    // "BrokePiggyBank" with "AmountAwarded", "FillRatio" (awarded / maxAmount, clamped to 0..1) and
    // "TimesBroken" (already counting this break).
    static void LogPiggyBankBroke(int awardedAmount, int maxAmount);
};

constexpr auto EnumNames(PiggyBankAnalystic::EventType) {
    using enum PiggyBankAnalystic::EventType;
    using P = std::pair<PiggyBankAnalystic::EventType, std::string_view>;
    return std::array{P{PiggyBank50Full, "PiggyBank50Full"}, P{PiggyBank75Full, "PiggyBank75Full"},
                      P{PiggyBank90Full, "PiggyBank90Full"}, P{BrokePiggyBank, "BrokePiggyBank"}};
}

}  // namespace Store::PiggyBank
