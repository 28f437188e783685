#pragma once
// Store::Offer::OneTimeOffer: now and then between missions, one weapon at a large discount chosen so the
// discounted price lies a little above the player's balance. It counts mission loads against a
// requirement that grows with every offer, offers at most `MaxOffersPerSession` times per offer session,
// takes the fixed list first, then a stretch card near the cycling price-gap target or, by chance, an
// affordable card. `WeaponNewRegionOffer` offers from the top region's configured list without the other
// gates. Saved inside the holder's record under "OneTimeOffer"; logs no analytics itself.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "framework/save/i_saveable.hpp"
#include "store/offers/i_offer.hpp"
#include "store/offers/one_time_offer_config.hpp"
#include "store/offers/one_time_offer_core.hpp"

namespace Store::Offer {

class OneTimeOffer final : public IOffer, public HVFramework::Core::ISaveable, public OneTimeOfferCore {
public:
    enum class SaveTag : int32_t {
        FixedOffer = 0,
        LastOfferedItems = 1,
        LastOfferdDiscount = 2,
        CurrentDeltaRequirement = 3,
        PlayCount = 4,
        CanShowOffer = 5,
        CurrentMaxPlayCount = 6,
        LastSessionTime = 7
    };

    static OneTimeOfferConfig Config();

    // Makes an offer now when the gates allow and answers its weapon, else none.
    WeaponDatas::WeaponData* WeaponOneTimeOffer();
    // An offer from the top region's list of `NewRegionOffers`; none when the list yields no card.
    WeaponDatas::WeaponData* WeaponNewRegionOffer();

    bool CanShowOffer() const override { return _playCount >= CurrentPlayCountRequirement(); }
    void Init() override;
    void DeInit() override;
    void OnStartSession() override { StartSession(); }
    void OnEndSession() override { EndSession(); }
    // The level-count handler of the hub's mission loads.
    void OnLevelLoaded(const std::string& levelName, int32_t levelNumber);

    bool AffordableWins(float r, float chance) const override { return r < chance; }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

protected:
    OneTimeOfferRules Rules() const override;
    bool Excluded(const WeaponDatas::WeaponData& weapon) const override;

private:
    std::optional<WeaponCard> GenerateCard(const OneTimeOfferConfig& config);
    void Prepare();

    Engine::Connection _levelLoaded;
};

// The rules of a one-time offer record.
OneTimeOfferRules RulesOf(const OneTimeOfferConfig& config);

}  // namespace Store::Offer
