#pragma once
// The one-time offer's settings record, the remote-configuration section "OneTimeOffer", looked up at
// every use with `Default` as the built-in record.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Store::Offer {

struct OneTimeOfferConfig {
    static constexpr const char* RemoteKey = "OneTimeOffer";

    // The offer counts and offers at all (the new-region offer ignores it).
    bool Enabled = true;
    // Whole percents tried for stretch and new-region cards, and for affordable cards.
    std::vector<int32_t> Discounts{50, 60, 70, 80};
    std::vector<int32_t> DiscountsWithMoney{10, 15, 20};
    // Category value names ("Pistol") and weapon unique ids never used for stretch / affordable cards.
    std::vector<std::string> Ignored;
    std::vector<std::string> IgnoredWithMoney;
    // Price-gap targets, used in turn.
    std::vector<float> DeltaRequirements{0.1f, 0.15f, 0.2f};
    // Carried in the record; nothing reads it.
    std::vector<int32_t> DeltaOrder{0, 2, 1};
    int32_t LastItemIgnoreCount = 2;
    int32_t LastDiscountIgnoreCount = 1;
    // Counting and offering start once the first region's top normal level number (0-based) is at least this.
    int32_t LevelNumberToStartCount = 4;
    // Mission loads needed within a new offer session before an offer.
    int32_t MinPlayCountToShow = 4;
    int32_t MaxOffersPerSession = 1;
    // Mission loads needed for the next offer: entry i after i offers, the last for every later one.
    std::vector<int32_t> PlayContRequirements{4, 7, 10, 15, 20, 25};
    // Minutes in the background above which a comeback starts a new offer session.
    float SessionThresholdMinutes = 10.0f;
    float WithMoneyOfferChance = 0.3f;
    // Entry i: weapon unique ids offered when the player's top region is region i (0-based).
    std::vector<std::vector<std::string>> NewRegionOffers;

    static const OneTimeOfferConfig& Default() {
        static const OneTimeOfferConfig value;
        return value;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OneTimeOfferConfig, Enabled, Discounts, DiscountsWithMoney, Ignored,
                                                IgnoredWithMoney, DeltaRequirements, DeltaOrder, LastItemIgnoreCount,
                                                LastDiscountIgnoreCount, LevelNumberToStartCount, MinPlayCountToShow,
                                                MaxOffersPerSession, PlayContRequirements, SessionThresholdMinutes,
                                                WithMoneyOfferChance, NewRegionOffers)

}  // namespace Store::Offer
