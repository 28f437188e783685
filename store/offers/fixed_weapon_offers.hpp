#pragma once
// FixedWeaponOffers: the ordered list of weapons the one-time offer must offer before it makes offers of
// its own. Each entry is offered at the largest discount that still leaves the weapon just out of the
// player's reach, keeping the last digit of the configured discount; the walk moves only on recorded
// offers and never goes back. Record: {"LastShowedFixedOfferIndex"}. Settings: "FixedWeaponOffers".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/i_saveable.hpp"
#include "store/offers/offer_card.hpp"

namespace WeaponDatas {
class WeaponData;
}

class FixedWeaponOffers : public HVFramework::Core::ISaveable {
public:
    struct Config {
        static constexpr const char* RemoteKey = "FixedWeaponOffers";
        struct FixedWeaponConfig {
            std::string WeaponId;
            // Whole percent; only its last digit is used.
            int32_t Discount = 0;
        };
        std::vector<FixedWeaponConfig> Weapons{{"412ab9ec", 70}, {"d1f1caf7", 80}, {"412ab9ec", 82}};
        int32_t MinDiscount = 50;
        static const Config& Default() {
            static const Config value;
            return value;
        }
        // The record in use, looked up at every use.
        static Config Current();
    };
    enum class SaveTag : int32_t { LastShowedFixedOfferIndex = 0 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::LastShowedFixedOfferIndex, std::string_view("LastShowedFixedOfferIndex")}};
    }
    using Card = OffersDetail::OfferCard<WeaponDatas::WeaponData>;

    // Called at the start of every offer attempt: rewinds to the last recorded entry.
    void OnWillTryToShow() { _currentFixedOfferIndex = _lastShowedFixedOfferIndex; }
    // The next qualifying entry after the last recorded one, or none.
    std::optional<Card> GetFixedWeaponOffer(int64_t softAmount, int32_t hardAmount);
    // Called whenever the owner records an offer of any kind.
    void OnDidShow() { _lastShowedFixedOfferIndex = _currentFixedOfferIndex; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    int32_t LastShowedFixedOfferIndex() const { return _lastShowedFixedOfferIndex; }
    int32_t CurrentFixedOfferIndex() const { return _currentFixedOfferIndex; }

    // The largest whole-percent discount that keeps the discounted price at or above balance + 1 in both
    // currencies, ending in the configured discount's last digit. Absent when a price of 0 (or a
    // negative one) would make the quotient infinite or undefined: such a weapon gets no card.
    static std::optional<int32_t> LargestUnaffordableDiscount(int64_t soft, int32_t hard, int64_t softPrice,
                                                              int32_t hardPrice, int32_t discount);
    // The largest value not above v ending in the digit r (truncating division, as the walker's rule).
    static int32_t KeepLastDigit(int32_t v, int32_t r);

private:
    int32_t _lastShowedFixedOfferIndex = -1;
    int32_t _currentFixedOfferIndex = -1;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FixedWeaponOffers::Config::FixedWeaponConfig, WeaponId, Discount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FixedWeaponOffers::Config, Weapons, MinDiscount)
