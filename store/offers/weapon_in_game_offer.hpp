#pragma once
// Store::Offer::WeaponInGameOffer: from time to time during missions, the usable weapon that is cheapest
// against the player's balance. It counts mission loads (once the first region's top normal level number
// passes `LevelNumberToStartCount`); after `MaxPlayCounts[i]` loads an offer is due, and the mission's
// weapon dialog asks for it with `GenerateWeaponOffer`, at most `MaxOfferPerSession` times per session.
// Saved inside the holder's record under "WeaponInGameOffer"; sends no analytics.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/i_offer.hpp"
#include "store/offers/offer_card.hpp"

namespace Store::Offer {

class WeaponInGameOffer final : public HVFramework::Core::ISaveable, public IOffer {
public:
    struct WeaponInGameOfferConfig {
        static constexpr const char* RemoteKey = "WeaponInGameOffer";
        bool Enabled = true;
        // Category value names and weapon unique ids never offered.
        std::vector<std::string> Ingnored;
        int32_t LastItemIgnoreCount = 2;
        // Loads count once the first region's top normal level number is greater than this.
        int32_t LevelNumberToStartCount = 4;
        int32_t PlayCountStart = 0;
        int32_t MaxOfferPerSession = 5;
        // Loads between offers: entry i after i offers, the last for every later gap.
        std::vector<int32_t> MaxPlayCounts{1, 10, 10, 15};
        float SessionThresholdMinutes = 5.0f;
        // Carried; nothing reads it.
        int32_t MaxOffersToReset = 3;
        static const WeaponInGameOfferConfig& Default() {
            static const WeaponInGameOfferConfig value;
            return value;
        }
    };
    enum class SaveTag : int32_t { LastOfferedItems = 0, PlayCount = 1, CanShowOffer = 2, CurrentMaxPlayCount = 3 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::LastOfferedItems, std::string_view("LastOfferedItems")},
                          std::pair{SaveTag::PlayCount, std::string_view("PlayCount")},
                          std::pair{SaveTag::CanShowOffer, std::string_view("CanShowOffer")},
                          std::pair{SaveTag::CurrentMaxPlayCount, std::string_view("CurrentMaxPlayCount")}};
    }
    using Card = OffersDetail::OfferCard<WeaponDatas::WeaponData>;

    static WeaponInGameOfferConfig Config();

    // Makes the due offer; none when disabled, not due, capped for the session (stays due) or without a
    // candidate (spent without a save).
    WeaponDatas::WeaponData* GenerateWeaponOffer();
    // The card with the smallest key (the smaller of its gaps) among the candidates, or none.
    std::optional<Card> GetWeaponOffer(float soft, float hard) const;
    // The frontier level's damage and statistics tests.
    static bool CheckWeaponUsability(const WeaponDatas::WeaponData& weapon);

    WeaponDatas::WeaponData* CurrentOffer() const { return _currentOffer.get(); }
    int32_t MaxPlayCount() const;
    int32_t PlayCount() const { return _playCount; }
    void SetPlayCount(int32_t value);
    int32_t CurrentPlayCountIndex() const { return _currentMaxPlayCountIndex; }
    void SetCurrentPlayCountIndex(int32_t value);
    int32_t OfferShowCount() const { return _offerShowCount; }
    void SetOfferShowCount(int32_t value) { _offerShowCount = value; }
    const std::vector<std::string>& LastOfferedItemIDs() const { return _lastOfferedItemIDs; }

    bool CanShowOffer() const override { return _canShowOffer; }
    void SetCanShowOffer(bool value) { _canShowOffer = value; }
    void Init() override;
    void DeInit() override;
    void OnStartSession() override;
    void OnEndSession() override;
    void OnLevelLoaded(const std::string& levelName, int32_t levelNumber);

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

private:
    int32_t ClampedIndex(int32_t value) const;

    std::vector<std::string> _lastOfferedItemIDs;
    int32_t _playCount = -1;
    bool _canShowOffer = false;
    Engine::Ref<WeaponDatas::WeaponData> _currentOffer;
    int32_t _currentMaxPlayCountIndex = 0;
    System::DateTime _lastSessionTime;
    int32_t _offerShowCount = 0;
    Engine::Connection _levelLoaded;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WeaponInGameOffer::WeaponInGameOfferConfig, Enabled, Ingnored,
                                                LastItemIgnoreCount, LevelNumberToStartCount, PlayCountStart,
                                                MaxOfferPerSession, MaxPlayCounts, SessionThresholdMinutes,
                                                MaxOffersToReset)

}  // namespace Store::Offer
