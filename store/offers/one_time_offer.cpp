/*
 * Decides whether a one-time offer may be made now, picks its card and has the shared core record
 * it. Mission loads raise the play count through OnLevelLoaded, and WeaponOneTimeOffer spends it:
 * gates first, then Prepare, then a card, then RecordOffer. WeaponNewRegionOffer takes another
 * route to the same RecordOffer, so both share one history of weapons, discounts and counts.
 * Settings are fetched anew on each call, so a remote change applies from the next attempt.
 */
#include "store/offers/one_time_offer.hpp"

#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"

namespace Store::Offer {

OneTimeOfferRules RulesOf(const OneTimeOfferConfig& c) {
    // Values are passed by position, so this order must match OneTimeOfferRules; two neighbours of
    // one type, such as the discount lists, could be swapped without a compile error.
    return {c.Enabled,
            c.Discounts,
            c.DiscountsWithMoney,
            c.Ignored,
            c.IgnoredWithMoney,
            c.DeltaRequirements,
            c.LastItemIgnoreCount,
            c.LastDiscountIgnoreCount,
            c.MinPlayCountToShow,
            c.MaxOffersPerSession,
            c.PlayContRequirements,
            c.SessionThresholdMinutes,
            c.WithMoneyOfferChance};
}

OneTimeOfferConfig OneTimeOffer::Config() {
    return HVFramework::Services::RemoteConfig::Get(OneTimeOfferConfig::RemoteKey, OneTimeOfferConfig::Default());
}

OneTimeOfferRules OneTimeOffer::Rules() const { return RulesOf(Config()); }

// With MaxTier 5 a weapon drops out once the top region number reaches 4. Without a top region the
// number is -1, which excludes only weapons whose MaxTier is 0 or less.
bool OneTimeOffer::Excluded(const WeaponDatas::WeaponData& weapon) const {
    const std::string id = weapon.UniqueId();
    if (std::find(_lastOfferedItemIDs.begin(), _lastOfferedItemIDs.end(), id) != _lastOfferedItemIDs.end()) return true;
    // Usability: the weapon must still serve beyond the player's top region.
    if (TopRegionNumber() >= weapon.MaxTier() - 1) return true;
    return !weapon.CandidateForSales();
}

void OneTimeOffer::Prepare() {
    _currentOffer.reset();
    _fixedOffers.OnWillTryToShow();
}

std::optional<WeaponCard> OneTimeOffer::GenerateCard(const OneTimeOfferConfig& config) {
    if (std::optional<WeaponCard> fixed = _fixedOffers.GetFixedWeaponOffer(SoftBalance(), HardBalance())) return fixed;
    return GenerateOwnCard(RulesOf(config));
}

WeaponDatas::WeaponData* OneTimeOffer::WeaponOneTimeOffer() {
    const OneTimeOfferConfig config = Config();
    if (!config.Enabled) return nullptr;
    if (FirstRegionTopLevelNumber() < config.LevelNumberToStartCount) return nullptr;
    // The two gates above return before this, so they leave the previous current offer in place;
    // later exits have already cleared it.
    Prepare();
    if (_playCount < CurrentPlayCountRequirement()) return nullptr;
    if (_sessionOfferShowCount >= config.MaxOffersPerSession) return nullptr;
    _currentOffer = GenerateCard(config);
    if (!_currentOffer) return nullptr;
    WeaponDatas::WeaponData* weapon = _currentOffer->Product.get();
    if (!weapon) return nullptr;
    ::Bundles* bundles = App::Bundles();
    // A weapon that is not ready needs a bundle connection. Leaving here records nothing: the play
    // count stays, and the next Prepare rewinds the fixed list.
    if (!weapon->IsReady() && !(bundles && bundles->IsConnectionAvailabe())) return nullptr;
    RecordOffer(*_currentOffer);
    return weapon;
}

WeaponDatas::WeaponData* OneTimeOffer::WeaponNewRegionOffer() {
    const OneTimeOfferConfig config = Config();
    // This path never walks the fixed list, so after the rewind the OnDidShow inside RecordOffer
    // stores the index it already had.
    Prepare();
    const int32_t region = TopRegionNumber();
    if (region < 0 || region >= static_cast<int32_t>(config.NewRegionOffers.size())) return nullptr;
    User::Profile* profile = App::User();
    if (!profile) return nullptr;
    std::vector<WeaponCard> cards;
    for (const std::string& id : config.NewRegionOffers[static_cast<size_t>(region)]) {
        if (!_lastOfferedItemIDs.empty() && _lastOfferedItemIDs.front() == id) continue;
        // An id naming no weapon item is passed over.
        auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId(id));
        if (!weapon || Excluded(*weapon)) continue;
        AddCards(cards, *weapon, config.Discounts, CardFilter::Unaffordable);
    }
    _currentOffer = BestCard(cards, CurrentTarget(RulesOf(config)));
    if (!_currentOffer || !_currentOffer->Product) return nullptr;
    // Counts as a full offer: the play count returns to 0 and the session count rises, which with
    // MaxOffersPerSession 1 closes WeaponOneTimeOffer until a new session.
    RecordOffer(*_currentOffer);
    return _currentOffer->Product.get();
}

void OneTimeOffer::Init() {
    // The handler captures this, so the connection must not outlive the offer.
    _levelLoaded = App::LevelLoaded().Subscribe(
        [this](const std::string& levelName, int32_t levelNumber) { OnLevelLoaded(levelName, levelNumber); });
}

void OneTimeOffer::DeInit() { _levelLoaded = Engine::Connection(); }

void OneTimeOffer::OnLevelLoaded(const std::string&, int32_t) {
    const OneTimeOfferConfig config = Config();
    // Counting stops at the requirement: with 4 needed, a fifth load leaves the count at 4.
    if (config.Enabled && _playCount < CurrentPlayCountRequirement() &&
        FirstRegionTopLevelNumber() >= config.LevelNumberToStartCount)
        ++_playCount;
}

HVFramework::Core::SaveValuePtr OneTimeOffer::Save(HVFramework::Core::SaveDocument& document) {
    // The key's spelling must match the one in Load, or stored discounts are not found again.
    return SaveRecord(document, "LastOfferdDiscount", false);
}

void OneTimeOffer::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    LoadRecord(saveValue, document, "LastOfferdDiscount");
}

}  // namespace Store::Offer
