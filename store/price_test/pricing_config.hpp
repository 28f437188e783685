#pragma once
// The price test's settings record, the remote-configuration section "PricingTest": which pricing
// groups each country draws from (with their weights), which countries' tests are over, and what a
// player whose country no list names gets. The built-in record lists nothing, so every player draws
// from the fallback group's single weight and keeps the legacy prices.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Store::PriceTest {

// The group number of the legacy (unchanged) prices.
inline constexpr int32_t kLegacyPrice = 5;

struct PricingGroup {
    std::vector<int32_t> Values;
    std::vector<float> Probabilities{1.0f};
    std::vector<std::string> Countries;
};

// Countries whose test is over: all their players get Value.
struct PricingFinishedGroup {
    int32_t Value = kLegacyPrice;
    std::vector<std::string> Countries;
};

struct PricingConfig {
    static constexpr const char* RemoteSettingKey = "PricingTest";

    std::vector<PricingGroup> Groups;
    PricingGroup FallbackGroup;
    std::vector<PricingFinishedGroup> Finished;
    int32_t FallbackFinishedValue = 0;
    bool IsAllOn = false;

    static const PricingConfig& Default() {
        static const PricingConfig value;
        return value;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PricingGroup, Values, Probabilities, Countries)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PricingFinishedGroup, Value, Countries)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PricingConfig, Groups, FallbackGroup, Finished, FallbackFinishedValue, IsAllOn)

}  // namespace Store::PriceTest
