#pragma once
// The tournament-mode twin of the one-time offer: a weapon that lifts the player exactly one tournament
// tier above what the best owned weapon reaches, counting only tournament mission loads. The holder
// creates it on first read and nothing hooks it into sessions, level loads or the save: its state lasts
// one run. `ZevadEreThompsonOffer` is an empty placeholder.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/i_saveable.hpp"
#include "store/offers/one_time_offer_core.hpp"

class ZevadEreOneTimeOffer final : public HVFramework::Core::ISaveable, public Store::Offer::OneTimeOfferCore {
public:
    // Read from the same section as the one-time offer's record: the remote configuration keeps one
    // parsed record per section and type, so both read it.
    struct ZevadEreOneTimeOffersConfig {
        static constexpr const char* RemoteKey = "OneTimeOffer";
        bool Enabled = true;
        std::vector<int32_t> Discount{50, 60, 70, 80};
        std::vector<int32_t> DiscountWithMoney{10, 15, 20};
        std::vector<std::string> Ignored{"Pistol", "Shotgun"};
        std::vector<std::string> IgnoreWithMoney{"KestrovaRifle"};
        std::vector<float> DeltaRequirements{0.1f, 0.15f, 0.2f};
        std::vector<int32_t> DeltaOrder{0, 2, 1};
        int32_t LastItemIgnoreCount = 2;
        int32_t LastDiscountIgnoreCount = 1;
        int32_t LevelNumberStartCount = 4;
        int32_t MinPlayCountToShow = 4;
        int32_t MaxOfferShowPerSession = 1;
        std::vector<int32_t> PlayCountRequirements{4, 10, 17, 25, 35};
        float SeesionThresholdMinutes = 10.0f;
        float WithMoenyOfferChance = 0.05f;
        static const ZevadEreOneTimeOffersConfig& Default() {
            static const ZevadEreOneTimeOffersConfig value;
            return value;
        }
    };
    enum class SaveTag : int32_t {
        FixedOffer = 0,
        LastOfferedItems = 1,
        LastOfferedDiscounts = 2,
        CurrentDeltaRequirement = 3,
        PlayCount = 4,
        CanShowOffer = 5,
        CurrentMaxPlayCount = 6,
        LastSessionTime = 7
    };

    static ZevadEreOneTimeOffersConfig Config();
    // The index of the last tournament level of the week whose weapon requirement damage is at most the
    // damage; absent when none qualifies.
    static std::optional<int32_t> TierOf(float damage);

    WeaponDatas::WeaponData* WeaponOneTimeOffer();
    bool CanShowOffer() const { return _playCount >= CurrentPlayCountRequirement(); }
    int32_t CurrentZevadEreTier() const { return currentZevadEreTier; }
    void OnStartSession() { StartSession(); }
    void OnEndSession() { EndSession(); }
    // Counts a load of a tournament mission.
    void OnLevelLoaded(const std::string& levelName, int32_t levelNumber);

    // The affordable card wins when the draw equals the chance too.
    bool AffordableWins(float r, float chance) const override { return r <= chance; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

protected:
    Store::Offer::OneTimeOfferRules Rules() const override;
    bool Excluded(const WeaponDatas::WeaponData& weapon) const override;
    void OnPlayCountLowered() override { Store::Offer::SaveGameForOffer(); }

private:
    int32_t currentZevadEreTier = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ZevadEreOneTimeOffer::ZevadEreOneTimeOffersConfig, Enabled, Discount,
                                                DiscountWithMoney, Ignored, IgnoreWithMoney, DeltaRequirements,
                                                DeltaOrder, LastItemIgnoreCount, LastDiscountIgnoreCount,
                                                LevelNumberStartCount, MinPlayCountToShow, MaxOfferShowPerSession,
                                                PlayCountRequirements, SeesionThresholdMinutes, WithMoenyOfferChance)

// A placeholder offer: an empty record, nothing loaded, nothing disabled.
class ZevadEreThompsonOffer final : public HVFramework::Core::ISaveable {
public:
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument&) override {
        return std::make_shared<HVFramework::Core::SaveObject>();
    }
    void Load(const HVFramework::Core::SaveValuePtr&, HVFramework::Core::SaveDocument&) override {}
    void DisableOffer() {}
};
