/*
 * Picks one weapon for a tournament-mode offer. WeaponOneTimeOffer refreshes the player's tier
 * from the best owned weapon, checks the play count and the session limit, then generates a card
 * and records it. Rules supplies the remote settings and Excluded leaves only weapons of the next
 * tier, so the tier has to be up to date before a card is generated.
 */
#include "store/offers/zevad_ere_one_time_offer.hpp"

#include <algorithm>

#include "framework/services/remote_config/remote_config.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"

using Store::Offer::OneTimeOfferRules;
using Store::Offer::WeaponCard;

ZevadEreOneTimeOffer::ZevadEreOneTimeOffersConfig ZevadEreOneTimeOffer::Config() {
    return HVFramework::Services::RemoteConfig::Get(ZevadEreOneTimeOffersConfig::RemoteKey,
                                                     ZevadEreOneTimeOffersConfig::Default());
}

OneTimeOfferRules ZevadEreOneTimeOffer::Rules() const {
    const ZevadEreOneTimeOffersConfig c = Config();
    // Values are matched by position, so swapping two of one type, such as Discount and
    // DiscountWithMoney, would still compile.
    return {c.Enabled,
            c.Discount,
            c.DiscountWithMoney,
            c.Ignored,
            c.IgnoreWithMoney,
            c.DeltaRequirements,
            c.LastItemIgnoreCount,
            c.LastDiscountIgnoreCount,
            c.MinPlayCountToShow,
            c.MaxOfferShowPerSession,
            c.PlayCountRequirements,
            c.SeesionThresholdMinutes,
            c.WithMoenyOfferChance};
}

std::optional<int32_t> ZevadEreOneTimeOffer::TierOf(float damage) {
    Hub::ITournamentManager* tournament = App::TournamentManager();
    if (!tournament) return std::nullopt;
    std::optional<int32_t> tier;
    const std::vector<LevelData*> levels = tournament->Levels();
    // The last match wins, without an early exit: requirements 10, 30, 20 and damage 25 give index
    // 2.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] && levels[i]->WeaponRequirements().Damage() <= damage) tier = static_cast<int32_t>(i);
    return tier;
}

bool ZevadEreOneTimeOffer::Excluded(const WeaponDatas::WeaponData& weapon) const {
    const std::string id = weapon.UniqueId();
    if (std::find(_lastOfferedItemIDs.begin(), _lastOfferedItemIDs.end(), id) != _lastOfferedItemIDs.end()) return true;
    if (weapon.Amount() > 0) return true;
    // A weapon that reaches no tier counts as 0, which never matches because the wanted tier is at
    // least 1.
    return TierOf(weapon.BaseParams().Damage()).value_or(0) != currentZevadEreTier + 1;
}

WeaponDatas::WeaponData* ZevadEreOneTimeOffer::WeaponOneTimeOffer() {
    const OneTimeOfferRules rules = Rules();
    if (!rules.Enabled) return nullptr;
    // Cleared before the play count and session checks, so a call they refuse leaves no earlier
    // card behind.
    _currentOffer.reset();
    // Rewound like the one-time offer's walker, but never consulted.
    _fixedOffers.OnWillTryToShow();
    User::Profile* profile = App::User();
    // Uses upgraded damage, while Excluded judges candidates by base damage. Without a qualifying
    // level the previous tier stays.
    if (WeaponDatas::WeaponData* best = profile ? profile->BestWeaponOwned() : nullptr)
        if (std::optional<int32_t> tier = TierOf(best->UpgradeParams().Damage())) currentZevadEreTier = *tier;
    if (_playCount < CurrentPlayCountRequirement()) return nullptr;
    if (_sessionOfferShowCount >= rules.MaxOffersPerSession) return nullptr;
    _currentOffer = GenerateOwnCard(rules);
    if (!_currentOffer || !_currentOffer->Product) return nullptr;
    RecordOffer(*_currentOffer);
    return _currentOffer->Product.get();
}

void ZevadEreOneTimeOffer::OnLevelLoaded(const std::string&, int32_t) {
    LevelData* level = LevelController::Data();
    // Counting stops at the requirement: with 4 required, further tournament loads leave the count
    // at 4.
    if (Config().Enabled && _playCount < CurrentPlayCountRequirement() && level && level->IsTournament()) ++_playCount;
}

HVFramework::Core::SaveValuePtr ZevadEreOneTimeOffer::Save(HVFramework::Core::SaveDocument& document) {
    return SaveRecord(document, "LastOfferedDiscounts", true);
}

void ZevadEreOneTimeOffer::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    LoadRecord(saveValue, document, "LastOfferedDiscounts");
}
