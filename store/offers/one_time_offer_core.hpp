#pragma once
// What the one-time offer and its tournament-mode twin share: the histories of offered weapons and
// discounts, the cycling price-gap target, the play count against a growing requirement, the offer
// sessions, the candidate cards with their price gaps, the pick of the best card and the recording of an
// offer. Each kind supplies its settings, its exclusion test and its tie rule of the chance draw.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/save/save_object.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/fixed_weapon_offers.hpp"
#include "store/offers/offer_card.hpp"

namespace Store::Offer {

using WeaponCard = OffersDetail::OfferCard<WeaponDatas::WeaponData>;

// The settings both kinds read, each from its own record.
struct OneTimeOfferRules {
    bool Enabled = true;
    std::vector<int32_t> Discounts;
    std::vector<int32_t> DiscountsWithMoney;
    std::vector<std::string> Ignored;
    std::vector<std::string> IgnoredWithMoney;
    std::vector<float> DeltaRequirements;
    int32_t LastItemIgnoreCount = 2;
    int32_t LastDiscountIgnoreCount = 1;
    int32_t MinPlayCountToShow = 4;
    int32_t MaxOffersPerSession = 1;
    std::vector<int32_t> PlayContRequirements;
    float SessionThresholdMinutes = 10.0f;
    float WithMoneyOfferChance = 0.3f;
};

// Which cards a candidate list keeps: those still out of reach, or those the player can afford.
enum class CardFilter { Unaffordable, Affordable };

// Inserts the value at the front; when the list then holds more than `limit` entries, drops the last.
template <class V>
void PushFrontLimited(std::vector<V>& history, V value, int32_t limit) {
    history.insert(history.begin(), std::move(value));
    if (static_cast<int32_t>(history.size()) > limit) history.pop_back();
}

// The ignore list holds the weapon's category value name or its unique id.
bool IsIgnored(const WeaponDatas::WeaponData& weapon, const std::vector<std::string>& ignored);

class OneTimeOfferCore {
public:
    virtual ~OneTimeOfferCore() = default;

    WeaponDatas::WeaponData* CurrentOffer() const { return _currentOffer ? _currentOffer->Product.get() : nullptr; }
    const std::optional<WeaponCard>& CurrentCard() const { return _currentOffer; }
    WeaponDatas::WeaponData* OverrideArsenalOffer() const { return _overrideArsenalOffer.get(); }
    void SetOverrideArsenalOffer(WeaponDatas::WeaponData* weapon) { _overrideArsenalOffer.Reset(weapon); }
    int32_t PlayCount() const { return _playCount; }
    // Stores the smaller of the value and the current requirement.
    void SetPlayCount(int32_t value);
    // The requirement entry for the offers shown so far (the last entry for every later one).
    int32_t CurrentPlayCountRequirement() const;
    int32_t TotalShowedOfferCount() const { return _totalShowedOfferCount; }
    // Held in [0, count of requirements - 1].
    void SetTotalShowedOfferCount(int32_t value);
    int32_t SessionOfferShowCount() const { return _sessionOfferShowCount; }
    void SetSessionOfferShowCount(int32_t value) { _sessionOfferShowCount = value; }
    int32_t CurrentDeltaRequirement() const { return _currentDeltaRequirement; }
    const std::vector<std::string>& LastOfferedItemIDs() const { return _lastOfferedItemIDs; }
    const std::vector<int32_t>& LastOfferedDiscounts() const { return _lastOfferedDiscounts; }
    FixedWeaponOffers& FixedOffers() { return _fixedOffers; }
    // The price-gap target of the next offer.
    float CurrentTarget() const { return CurrentTarget(Rules()); }

    // Stamps the UTC time the app went to the background.
    void EndSession();
    // A new offer session when no end time is stamped or the pause was longer than the threshold: the
    // count drops to the requirement less the loads needed within a session, and the session's offers
    // start again from 0.
    void StartSession();

    // The candidate cards among the player's weapons for the ignore list, the discounts and the filter,
    // in weapon order, then discount order; discounts in the history are not made.
    std::vector<WeaponCard> Candidates(const std::vector<std::string>& ignored, const std::vector<int32_t>& discounts,
                                       CardFilter filter) const;
    // The weapon's cards for the discounts (no exclusion test), appended to `out`.
    void AddCards(std::vector<WeaponCard>& out, WeaponDatas::WeaponData& weapon, const std::vector<int32_t>& discounts,
                  CardFilter filter) const;
    // The card whose gap lies nearest the target; ties keep the earlier card, a card without a gap never
    // wins, and with no gap at all the first card is the result.
    static std::optional<WeaponCard> BestCard(const std::vector<WeaponCard>& cards, float target);
    // Whether the affordable card wins the uniform draw r against the chance.
    virtual bool AffordableWins(float r, float chance) const = 0;

protected:
    virtual OneTimeOfferRules Rules() const = 0;
    // The kind's exclusion test of a weapon as a candidate.
    virtual bool Excluded(const WeaponDatas::WeaponData& weapon) const = 0;
    // A new session lowered the count.
    virtual void OnPlayCountLowered() {}

    // The price-gap target of the next offer (0 when no target is configured).
    float CurrentTarget(const OneTimeOfferRules& rules) const;
    // A stretch card near the target, else none; by chance an affordable card when one exists too.
    std::optional<WeaponCard> GenerateOwnCard(const OneTimeOfferRules& rules) const;
    // Histories, target, walker, counts and the weapon's discount; then the game is saved.
    void RecordOffer(const WeaponCard& card);

    // The shared record; the kinds differ in the discount history's key and the order of two keys.
    HVFramework::Core::SaveObjectPtr SaveRecord(HVFramework::Core::SaveDocument& document, const char* discountKey,
                                                bool maxPlayCountFirst);
    void LoadRecord(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document,
                    const char* discountKey);

    std::vector<std::string> _lastOfferedItemIDs;
    std::vector<int32_t> _lastOfferedDiscounts;
    int32_t _currentDeltaRequirement = 0;
    int32_t _playCount = 0;
    std::optional<WeaponCard> _currentOffer;
    int32_t _totalShowedOfferCount = 0;
    System::DateTime _lastSessionTime;
    int32_t _sessionOfferShowCount = 0;
    FixedWeaponOffers _fixedOffers;
    Engine::Ref<WeaponDatas::WeaponData> _overrideArsenalOffer;
};

// The player's balances as the offers read them (0 without a profile).
int64_t SoftBalance();
int32_t HardBalance();
// The top level number of the first region's normal levels; -1 without one.
int32_t FirstRegionTopLevelNumber();
// The number of the player's top region; -1 without one.
int32_t TopRegionNumber();
// Saves the game for an offer whose state changed (counted, so tests can see each save).
void SaveGameForOffer();
int SavesForOffers();

}  // namespace Store::Offer
