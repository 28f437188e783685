/*
 * Counts mission loads and marks a weapon offer as due when the count reaches the current gap.
 * OnLevelLoaded sets the due flag and GenerateWeaponOffer spends it: it picks a weapon through
 * GetWeaponOffer, remembers its id so the next picks skip it, and moves on to the next gap.
 * Settings are fetched again through Config on each call, so an index is clamped against the list
 * as it is at that moment. The session methods decide when the number of offers shown starts again
 * from 0.
 */
#include "store/offers/weapon_in_game_offer.hpp"

#include <algorithm>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/util/utils_collections.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "store/offers/one_time_offer_core.hpp"

namespace Store::Offer {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

WeaponInGameOffer::WeaponInGameOfferConfig WeaponInGameOffer::Config() {
    return HVFramework::Services::RemoteConfig::Get(WeaponInGameOfferConfig::RemoteKey, WeaponInGameOfferConfig::Default());
}

// With the four default entries the last index is 3, so 7 becomes 3. For an empty list the max
// turns -1 into 0, because std::clamp needs a lower bound that is not above the upper one.
int32_t WeaponInGameOffer::ClampedIndex(int32_t value) const {
    const int32_t last = std::max(static_cast<int32_t>(Config().MaxPlayCounts.size()) - 1, 0);
    return std::clamp(value, 0, last);
}

int32_t WeaponInGameOffer::MaxPlayCount() const {
    const std::vector<int32_t> counts = Config().MaxPlayCounts;
    // Without any gap every counted load makes the offer due.
    if (counts.empty()) return 0;
    return counts[static_cast<size_t>(ClampedIndex(_currentMaxPlayCountIndex))];
}

// -1 stays allowed because it marks that no load has been counted yet. The max keeps the upper
// bound from falling below it when a configured gap is lower than -1.
void WeaponInGameOffer::SetPlayCount(int32_t value) { _playCount = std::clamp(value, -1, std::max(MaxPlayCount(), -1)); }

void WeaponInGameOffer::SetCurrentPlayCountIndex(int32_t value) { _currentMaxPlayCountIndex = ClampedIndex(value); }

bool WeaponInGameOffer::CheckWeaponUsability(const WeaponDatas::WeaponData& weapon) {
    User::Profile* profile = App::User();
    RegionData* top = profile ? profile->Regions().Top() : nullptr;
    RegionData::LevelList* normal = top ? top->NormalLevels() : nullptr;
    LevelData* frontier = normal ? normal->Top() : nullptr;
    // Without a frontier level nothing can be judged usable.
    if (!frontier) return false;
    if (weapon.BaseParams().Damage() < frontier->WeaponRequirements().Damage()) return false;
    return !frontier->HasRecommendedWeaponParams(weapon.MaxParams());
}

std::optional<WeaponInGameOffer::Card> WeaponInGameOffer::GetWeaponOffer(float soft, float hard) const {
    User::Profile* profile = App::User();
    if (!profile) return std::nullopt;
    const WeaponInGameOfferConfig config = Config();
    std::optional<Card> best;
    std::optional<float> bestKey;
    for (WeaponDatas::WeaponData* weapon : profile->AllWeapons()) {
        if (!weapon) continue;
        const std::string id = weapon->UniqueId();
        if (std::find(_lastOfferedItemIDs.begin(), _lastOfferedItemIDs.end(), id) != _lastOfferedItemIDs.end()) continue;
        if (!CheckWeaponUsability(*weapon) || !weapon->CandidateForSales() || IsIgnored(*weapon, config.Ingnored)) continue;
        // Each gap is the missing part of the price relative to the balance: with 1000 soft, a
        // price of 1500 gives 0.5 and a price of 800 gives -0.2. The smaller key wins, so the
        // second weapon is preferred.
        Card card(weapon, 0);
        // IEEE quotients: a zero balance gives an infinite gap (or an undefined one for a price of 0).
        if (std::optional<int64_t> price = weapon->SoftCurrencyCost()) card.SoftDelta = (static_cast<float>(*price) - soft) / soft;
        if (std::optional<int32_t> price = weapon->HardCurrencyCost()) card.HardDelta = (static_cast<float>(*price) - hard) / hard;
        const std::optional<float> key = HVFramework::Util::Utils::NullableMin(card.SoftDelta, card.HardDelta);
        // A card without a key counts as smaller than every card with one.
        const bool better = !best || (bestKey && (!key || *key < *bestKey));
        if (better) {
            best = std::move(card);
            bestKey = key;
        }
    }
    return best;
}

WeaponDatas::WeaponData* WeaponInGameOffer::GenerateWeaponOffer() {
    const WeaponInGameOfferConfig config = Config();
    if (!config.Enabled || !_canShowOffer) return nullptr;
    if (_offerShowCount >= config.MaxOfferPerSession) return nullptr;
    std::optional<Card> card = GetWeaponOffer(static_cast<float>(SoftBalance()), static_cast<float>(HardBalance()));
    // Cleared after the session cap, so a capped offer stays due, but before the candidate test,
    // so a search that finds nothing uses up the flag and loads are counted again.
    _canShowOffer = false;
    if (!card || !card->Product) return nullptr;
    _currentOffer = card->Product;
    PushFrontLimited(_lastOfferedItemIDs, card->Product->UniqueId(), config.LastItemIgnoreCount);
    // Reached once a weapon was found, so a failed search repeats the same gap. At the last entry
    // the clamp holds the index there.
    SetCurrentPlayCountIndex(_currentMaxPlayCountIndex + 1);
    ++_offerShowCount;
    SaveGameForOffer();
    return _currentOffer.get();
}

void WeaponInGameOffer::OnLevelLoaded(const std::string&, int32_t) {
    const WeaponInGameOfferConfig config = Config();
    if (!config.Enabled || _canShowOffer) return;
    if (FirstRegionTopLevelNumber() <= config.LevelNumberToStartCount) return;
    // The first counted load swaps the -1 marker for PlayCountStart before adding one. With the
    // defaults that gives 1, which reaches the first gap of 1, so this load already makes an offer
    // due.
    if (_playCount == -1) _playCount = config.PlayCountStart;
    ++_playCount;
    if (_playCount >= MaxPlayCount()) {
        _canShowOffer = true;
        _playCount = 0;
    }
}

void WeaponInGameOffer::Init() {
    _levelLoaded = App::LevelLoaded().Subscribe(
        [this](const std::string& levelName, int32_t levelNumber) { OnLevelLoaded(levelName, levelNumber); });
}

void WeaponInGameOffer::DeInit() { _levelLoaded = Engine::Connection(); }

void WeaponInGameOffer::OnStartSession() {
    // A default time means no session has ended since this object was created, as the stamp is not
    // part of the record. A pause of up to SessionThresholdMinutes continues the old session and
    // keeps its count.
    const bool stamped = !(_lastSessionTime == System::DateTime());
    if (stamped && (HVFramework::Core::AppDateTime::UtcNow() - _lastSessionTime).TotalMinutes() <= Config().SessionThresholdMinutes)
        return;
    _offerShowCount = 0;
}

void WeaponInGameOffer::OnEndSession() { _lastSessionTime = HVFramework::Core::AppDateTime::UtcNow(); }

HVFramework::Core::SaveValuePtr WeaponInGameOffer::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    auto items = std::make_shared<SaveArray>();
    for (const std::string& id : _lastOfferedItemIDs) items->Add(id);
    record->Set(SaveTag::LastOfferedItems, items);
    record->Set(SaveTag::CurrentMaxPlayCount, _currentMaxPlayCountIndex);
    if (_playCount != -1) record->Set(SaveTag::PlayCount, _playCount);
    record->Set(SaveTag::CanShowOffer, _canShowOffer);
    return record;
}

void WeaponInGameOffer::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    _lastOfferedItemIDs.clear();
    if (auto items = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::LastOfferedItems)))
        for (const auto& item : *items) _lastOfferedItemIDs.push_back(SaveValue::AsString(item));
    // Taken as stored: MaxPlayCount clamps the index when it reads the list, so a list that has
    // become shorter since the save still yields its last entry.
    _currentMaxPlayCountIndex = SaveValue::AsInt(record->Get(SaveTag::CurrentMaxPlayCount, 0));
    _canShowOffer = SaveValue::AsBool(record->Get(SaveTag::CanShowOffer, false));
    if (auto count = record->Get(SaveTag::PlayCount)) _playCount = SaveValue::AsInt(count);
}

}  // namespace Store::Offer
