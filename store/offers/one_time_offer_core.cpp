/*
 * Holds the card selection, counters and saved record that an automatic weapon offer works with.
 * Candidates filters the player's weapons, AddCards prices each one at each discount, and BestCard
 * takes the card whose price gap lies nearest a target. GenerateOwnCard runs this once for stretch
 * cards and once for affordable ones, then chooses between the two. RecordOffer must follow an
 * offer that is really made, since it alone moves the histories, the target and the counters on
 * together. Limits come from the virtual Rules, read again at each use, so stored positions are
 * clamped or wrapped against the current lists.
 */
#include "store/offers/one_time_offer_core.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Store::Offer {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

namespace {

// Counts requests to save, including those made without a valid app, where no save follows.
int g_offerSaves = 0;

std::shared_ptr<SaveArray> AsArray(const HVFramework::Core::SaveValuePtr& value) {
    return std::dynamic_pointer_cast<SaveArray>(value);
}

}  // namespace

// Entries match exactly, case included, against either the category's enum name or the weapon's
// id.
bool IsIgnored(const WeaponDatas::WeaponData& weapon, const std::vector<std::string>& ignored) {
    const std::string category(System::EnumToString(weapon.WeaponCatagory()));
    const std::string id = weapon.UniqueId();
    return std::any_of(ignored.begin(), ignored.end(), [&](const std::string& entry) { return entry == category || entry == id; });
}

// Without a profile the balance is 0, which AddCards treats as "no gap can be computed" for that
// currency.
int64_t SoftBalance() {
    User::Profile* profile = App::User();
    return profile ? profile->SoftCurrency() : 0;
}

int32_t HardBalance() {
    User::Profile* profile = App::User();
    return profile ? profile->HardCurrency() : 0;
}

// Any missing link in the chain gives -1, below level number 0, so a start threshold of 0 or more
// is not met.
int32_t FirstRegionTopLevelNumber() {
    User::Profile* profile = App::User();
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    LevelData* top = normal ? normal->Top() : nullptr;
    return top ? top->Number() : -1;
}

int32_t TopRegionNumber() {
    User::Profile* profile = App::User();
    RegionData* top = profile ? profile->Regions().Top() : nullptr;
    return top ? top->Number() : -1;
}

void SaveGameForOffer() {
    ++g_offerSaves;
    if (App::IsVaild()) App::SaveGame();
}

int SavesForOffers() { return g_offerSaves; }

// Caps the count from above only; a negative value would be stored as given.
void OneTimeOfferCore::SetPlayCount(int32_t value) { _playCount = std::min(value, CurrentPlayCountRequirement()); }

int32_t OneTimeOfferCore::CurrentPlayCountRequirement() const {
    const std::vector<int32_t> requirements = Rules().PlayContRequirements;
    // Without any requirement no offer is ever due.
    if (requirements.empty()) return std::numeric_limits<int32_t>::max();
    const int32_t last = static_cast<int32_t>(requirements.size()) - 1;
    // The clamp matters because LoadRecord stores the count unchecked. With requirements 4, 7, 10,
    // 15, 20, 25, a count of 2 needs 10 loads and a loaded count of 9 needs 25.
    return requirements[static_cast<size_t>(std::clamp(_totalShowedOfferCount, 0, last))];
}

void OneTimeOfferCore::SetTotalShowedOfferCount(int32_t value) {
    // The outer max keeps the upper bound at 0 for an empty list; std::clamp is undefined when its
    // upper bound is below its lower one.
    const int32_t last = std::max(static_cast<int32_t>(Rules().PlayContRequirements.size()) - 1, 0);
    _totalShowedOfferCount = std::clamp(value, 0, last);
}

void OneTimeOfferCore::EndSession() { _lastSessionTime = HVFramework::Core::AppDateTime::UtcNow(); }

void OneTimeOfferCore::StartSession() {
    const OneTimeOfferRules rules = Rules();
    // A default date means no pause has been stamped, and the call then opens a new session.
    const bool stamped = !(_lastSessionTime == System::DateTime());
    // A pause of exactly the threshold still continues the old session, so its show count stays.
    if (stamped && (HVFramework::Core::AppDateTime::UtcNow() - _lastSessionTime).TotalMinutes() <= rules.SessionThresholdMinutes)
        return;
    // A new session leaves at least MinPlayCountToShow loads to go, or the whole requirement if
    // that is smaller. With 10 required and a minimum of 4 the floor is 6: a count of 9 drops to
    // 6, while a count of 3 is not raised.
    const int32_t floor = std::max(CurrentPlayCountRequirement() - rules.MinPlayCountToShow, 0);
    if (_playCount > floor) {
        _playCount = floor;
        OnPlayCountLowered();
    }
    _sessionOfferShowCount = 0;
}

// Adds one card per usable discount. For a price of 1000 and a balance of 250, 70 percent off
// costs 300 and gives a gap of 0.2, a stretch card; 80 percent off costs 200 and gives -0.2, an
// affordable one.
void OneTimeOfferCore::AddCards(std::vector<WeaponCard>& out, WeaponDatas::WeaponData& weapon,
                                const std::vector<int32_t>& discounts, CardFilter filter) const {
    const std::optional<int64_t> softPrice = weapon.SoftCurrencyCost();
    const std::optional<int32_t> hardPrice = weapon.HardCurrencyCost();
    if (!softPrice && !hardPrice) return;
    const float soft = static_cast<float>(SoftBalance());
    const float hard = static_cast<float>(HardBalance());
    for (int32_t d : discounts) {
        if (std::find(_lastOfferedDiscounts.begin(), _lastOfferedDiscounts.end(), d) != _lastOfferedDiscounts.end()) continue;
        WeaponCard card(&weapon, d);
        const float keep = 1.0f - static_cast<float>(d) / 100.0f;
        // A zero balance would divide by zero, so that gap stays absent.
        if (soft != 0.0f && softPrice) card.SoftDelta = (static_cast<float>(*softPrice) * keep - soft) / soft;
        if (hard != 0.0f && hardPrice) card.HardDelta = (static_cast<float>(*hardPrice) * keep - hard) / hard;
        const bool affordable = (card.HardDelta && *card.HardDelta < 0.0f) || (card.SoftDelta && *card.SoftDelta < 0.0f);
        const bool unaffordable = (card.HardDelta && *card.HardDelta >= 0.0f) || (card.SoftDelta && *card.SoftDelta >= 0.0f);
        // A card affordable in one currency but not in the other fails both filters; a card with
        // no gap at all passes both.
        if (filter == CardFilter::Unaffordable && affordable) continue;
        if (filter == CardFilter::Affordable && unaffordable) continue;
        out.push_back(std::move(card));
    }
}

std::vector<WeaponCard> OneTimeOfferCore::Candidates(const std::vector<std::string>& ignored,
                                                     const std::vector<int32_t>& discounts, CardFilter filter) const {
    std::vector<WeaponCard> cards;
    User::Profile* profile = App::User();
    if (!profile) return cards;
    for (WeaponDatas::WeaponData* weapon : profile->AllWeapons()) {
        if (!weapon || Excluded(*weapon) || IsIgnored(*weapon, ignored)) continue;
        AddCards(cards, *weapon, discounts, filter);
    }
    return cards;
}

std::optional<WeaponCard> OneTimeOfferCore::BestCard(const std::vector<WeaponCard>& cards, float target) {
    if (cards.empty()) return std::nullopt;
    // Starting from the front card means a list without any gaps still yields a card.
    const WeaponCard* best = &cards.front();
    float g = std::numeric_limits<float>::max();
    for (const WeaponCard& card : cards) {
        if (card.SoftDelta && std::fabs(*card.SoftDelta - target) < std::fabs(g - target)) {
            g = *card.SoftDelta;
            best = &card;
        }
        if (card.HardDelta && std::fabs(*card.HardDelta - target) < std::fabs(g - target)) {
            g = *card.HardDelta;
            best = &card;
        }
    }
    return *best;
}

float OneTimeOfferCore::CurrentTarget(const OneTimeOfferRules& rules) const {
    if (rules.DeltaRequirements.empty()) return 0.0f;
    // A stored position past a shortened remote list wraps into it.
    const auto count = static_cast<int32_t>(rules.DeltaRequirements.size());
    // The second modulo handles negative positions, since % keeps the sign: with three targets, 5
    // gives 2 and -1 also gives 2.
    const int32_t index = ((_currentDeltaRequirement % count) + count) % count;
    return rules.DeltaRequirements[static_cast<size_t>(index)];
}

std::optional<WeaponCard> OneTimeOfferCore::GenerateOwnCard(const OneTimeOfferRules& rules) const {
    std::optional<WeaponCard> stretch =
        BestCard(Candidates(rules.Ignored, rules.Discounts, CardFilter::Unaffordable), CurrentTarget(rules));
    // An affordable card is only an alternative to a stretch card, so without the latter there is
    // no offer.
    if (!stretch) return std::nullopt;
    // Affordable gaps are negative, so target 0 favours the card that uses most of the balance:
    // -0.05 beats -0.3.
    std::optional<WeaponCard> affordable =
        BestCard(Candidates(rules.IgnoredWithMoney, rules.DiscountsWithMoney, CardFilter::Affordable), 0.0f);
    if (!affordable) return stretch;
    return AffordableWins(Engine::Random::value(), rules.WithMoneyOfferChance) ? affordable : stretch;
}

// Works for fixed, own and new-region cards alike, so each of them moves the target on. If the
// weapon is gone, the discount and counters are still recorded, but no id is stored and no
// discount is set.
void OneTimeOfferCore::RecordOffer(const WeaponCard& card) {
    const OneTimeOfferRules rules = Rules();
    PushFrontLimited(_lastOfferedDiscounts, card.DiscountInt, rules.LastDiscountIgnoreCount);
    WeaponDatas::WeaponData* weapon = card.Product.get();
    if (weapon) PushFrontLimited(_lastOfferedItemIDs, weapon->UniqueId(), rules.LastItemIgnoreCount);
    const auto targets = static_cast<int32_t>(rules.DeltaRequirements.size());
    _currentDeltaRequirement = targets > 0 ? (_currentDeltaRequirement + 1) % targets : 0;
    _fixedOffers.OnDidShow();
    SetTotalShowedOfferCount(_totalShowedOfferCount + 1);
    _playCount = 0;
    ++_sessionOfferShowCount;
    // Run-time state: the weapon item keeps it until the popup's decline or the sale changes it.
    if (weapon) weapon->SetDiscount(card.Discount());
    // Comes last so that the save request sees every change made above.
    SaveGameForOffer();
}

// The flag only moves "CurrentMaxPlayCount" before or after "CurrentDeltaRequirement"; the
// contents are the same. That key holds the number of offers shown, not a play count. The
// session's show count and the pause stamp are not written.
HVFramework::Core::SaveObjectPtr OneTimeOfferCore::SaveRecord(HVFramework::Core::SaveDocument& document,
                                                              const char* discountKey, bool maxPlayCountFirst) {
    auto record = std::make_shared<SaveObject>();
    record->Set("FixedOffer", _fixedOffers.Save(document));
    auto items = std::make_shared<SaveArray>();
    for (const std::string& id : _lastOfferedItemIDs) items->Add(id);
    record->Set("LastOfferedItems", items);
    auto discounts = std::make_shared<SaveArray>();
    for (int32_t d : _lastOfferedDiscounts) discounts->Add(d);
    record->Set(discountKey, discounts);
    if (maxPlayCountFirst) record->Set("CurrentMaxPlayCount", _totalShowedOfferCount);
    record->Set("CurrentDeltaRequirement", _currentDeltaRequirement);
    if (!maxPlayCountFirst) record->Set("CurrentMaxPlayCount", _totalShowedOfferCount);
    record->Set("PlayCount", _playCount);
    return record;
}

void OneTimeOfferCore::LoadRecord(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document,
                                  const char* discountKey) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    _fixedOffers.Load(record->Get("FixedOffer"), document);
    // Clearing first makes a load replace the history rather than extend it; a missing list leaves
    // it empty.
    _lastOfferedItemIDs.clear();
    if (auto items = AsArray(record->Get("LastOfferedItems")))
        for (const auto& item : *items) _lastOfferedItemIDs.push_back(SaveValue::AsString(item));
    _lastOfferedDiscounts.clear();
    if (auto discounts = AsArray(record->Get(discountKey)))
        for (const auto& d : *discounts) _lastOfferedDiscounts.push_back(SaveValue::AsInt(d));
    _currentDeltaRequirement = SaveValue::AsInt(record->Get("CurrentDeltaRequirement", 0));
    _totalShowedOfferCount = SaveValue::AsInt(record->Get("CurrentMaxPlayCount", 0));
    // An absent play count keeps the present value, while the two fields above fall back to 0.
    if (auto count = record->Get("PlayCount")) _playCount = SaveValue::AsInt(count);
}

}  // namespace Store::Offer
