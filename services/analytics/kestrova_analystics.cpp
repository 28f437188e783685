/*
 * Builds the game's named analytics events from the player's profile, the selected level and the
 * store item at hand, and sends them through Log to the analytics manager. Shared helpers add
 * level descriptors, purchase context and offer details, so related events carry the same keys.
 * Two kinds of state outlast a call: the current offer, held in memory from its showing to its
 * answer, and the counters and notes in PlayerPrefs. Install connects the mission runtime and the
 * hub to these static methods.
 */
#include "services/analytics/kestrova_analystics.hpp"

#include <cmath>
#include <optional>
#include <fmt/format.h>

#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_analytics.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/weapons/upgradable_part.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "platform/native_activity.hpp"
#include "services/analytics/analystics_loggers.hpp"

using HVFramework::Services::Analystics::AnalysticManager;

namespace {

// The hub's profile without bringing a hub up.
User::Profile* ExistingProfile() { return App::IsVaild() ? App::User() : nullptr; }

const char* CurrencyName(Store::Currency currency) {
    switch (currency) {
        case Store::Currency::Iap: return "Iap";
        case Store::Currency::Soft: return "Soft";
        case Store::Currency::Hard: return "Hard";
        case Store::Currency::Free: return "Free";
    }
    return "Free";
}

// Uses the first character of the enum's text, so a type must have a non-empty name, and types
// with the same initial would share a letter.
char TypeLetter(LevelData::Type type) { return System::EnumToString(type).front(); }

void AppendPreference(const std::string& key, const std::string& text) {
    // Keeps a comma-terminated list that only grows here: adding "Barrel" and then "Scope" to an
    // empty entry stores "Barrel,Scope,".
    Engine::PlayerPrefs::SetString(key, Engine::PlayerPrefs::GetString(key) + text + ",");
}

void WaitingDeliveryStep(KestrovaAnalystics::Parameters& scratch) {
    // A delivery already marked Instant by LogInstantDeliveryPurchased keeps that mark.
    if (Engine::PlayerPrefs::GetString("PPDelivery") != "Instant") Engine::PlayerPrefs::SetString("PPDelivery", "Waited");
    scratch = {};
    scratch["LevelWon"] = Engine::PlayerPrefs::GetString("PPPrevLevelWon");
    scratch["NextLevelN"] = Engine::PlayerPrefs::GetString("PPNextLevelN");
    scratch["NextLevelS"] = Engine::PlayerPrefs::GetString("PPNextLevelS");
}

}  // namespace

namespace {
// The hub's price-test group; -1 without a test.
int32_t CurrentPricingGroup() {
    Hub::IPricingTest* test = App::PricingTest();
    return test ? test->PricingGroup() : -1;
}
}  // namespace

void KestrovaAnalystics::SetABTestGroup(const std::string& testName, int32_t group) {
    if (group == -1) return;
    // The group is part of the event name: test "Price" in group 2 logs "ABTest_Price_2". Group -1
    // means no test and logs nothing.
    Log("ABTest_" + testName + "_" + std::to_string(group), {}, true);
}

// The named events pass through here and are dropped without notice while the manager does not
// exist. Only the two direct purchase reports in PurchaseIapSucceed go another way.
void KestrovaAnalystics::Log(const std::string& eventName, const Parameters& parameters, bool oneTime) {
    if (AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent(eventName, parameters, oneTime);
}

// Short code for a repetition level by its number: 0 gives R, 1 gives M, 5 gives 5, and below zero
// gives Neg. TopLevelDesc writes the same letters for the list positions 0 and 1.
std::string KestrovaAnalystics::GetRepetitionPrefix(int32_t number) {
    if (number < 0) return "Neg";
    if (number == 0) return "R";
    if (number == 1) return "M";
    return std::to_string(number);
}

// Ends the names of the start, win and lose events. Region 3 with repetition level 0 gives "3_R";
// other levels use the type's initial, and a level without a region gives "Unlinked".
std::string KestrovaAnalystics::GetRegionAndType(const LevelData& level) {
    const RegionData* region = level.Region();
    if (!region) return "Unlinked";
    if (level.IsRepetition()) return fmt::format("{}_{}", region->Number(), GetRepetitionPrefix(level.Number()));
    return fmt::format("{}_{}", region->Number(), TypeLetter(level.LevelType()));
}

std::string KestrovaAnalystics::GetLevelNumber(const LevelData& level) {
    using Type = LevelData::Type;
    const Type type = level.LevelType();
    // These types are counted by wins, the others by their own number. Three digits are a minimum:
    // 7 gives "007" and 1234 stays "1234".
    const bool byWins = type == Type::Repetition || type == Type::TimeEvent || type == Type::WorldTour || type == Type::Daily;
    return fmt::format("{:03}", byWins ? level.NumberOfWins() : level.Number());
}

void KestrovaAnalystics::StartLevel(LevelData& level) {
    if (!level.BelongsToRegion()) return;
    // LevelDesc holds only the padded number here, as region and type are already in the event
    // name; AddLevelDesc puts the full descriptor under the same key.
    Log("StartLevel_" + GetRegionAndType(level), {{"LevelDesc", GetLevelNumber(level)}});
}

void KestrovaAnalystics::WinLevel(LevelData& level) {
    Log("WonLevel_" + GetRegionAndType(level), {{"LevelDesc", GetLevelNumber(level)}});
}

// A level outside a region logs nothing. An empty message goes out as "None", so FailMessage has a
// text in each event.
void KestrovaAnalystics::LoseLevel(LevelData& level, const std::string& failMessage) {
    if (!level.BelongsToRegion()) return;
    Log("LoseLevel_" + GetRegionAndType(level),
        {{"LevelDesc", GetLevelNumber(level)}, {"FailMessage", failMessage.empty() ? "None" : failMessage}});
}

namespace {

// The mission runtime's face, answered by the static vocabulary.
class LevelAnalyticsFace final : public Mission::ILevelAnalytics {
public:
    void StartLevel(LevelData& level) override { KestrovaAnalystics::StartLevel(level); }
    void WinLevel(LevelData& level) override { KestrovaAnalystics::WinLevel(level); }
    void LoseLevel(LevelData& level, const std::string& failMessage) override {
        KestrovaAnalystics::LoseLevel(level, failMessage);
    }
    void LogOfferPrint(WeaponDatas::WeaponData& offer, WeaponOfferSource source) override {
        KestrovaAnalystics::LogOfferPrint(offer, source);
    }
};

// The hub's face, the same way.
class HubAnalyticsFace final : public Hub::IHubAnalytics {
public:
    void OutOfEnergy() override { KestrovaAnalystics::OutOfEnergy(); }
};

}  // namespace

void KestrovaAnalystics::Install() {
    // The installers receive bare addresses, so the faces are statics that last until the program
    // ends; calling Install again passes the same objects.
    static LevelAnalyticsFace face;
    Mission::InstallLevelAnalytics(&face);
    static HubAnalyticsFace hubFace;
    Hub::InstallHubAnalytics(&hubFace);
}

void KestrovaAnalystics::OutOfEnergy() {
    Parameters parameters;
    AddCurrentLevelDesc(parameters);
    parameters["SessionTim"] = App::IsVaild() ? App::SessionLength() : 0.0f;
    Log("OutOfEnergy", parameters);
}

// Joins region, type code and a counter: region 3 and repetition level 1 with 12 wins give
// "3_M_012", a daily level with 4 wins "3_D_004". Those two types count wins; the rest use the
// level's number. A null level gives "None".
std::string KestrovaAnalystics::GetLevelDesc(const LevelData* level) {
    if (!level) return "None";
    const RegionData* region = level->Region();
    if (!region) return "Unliked";
    switch (level->LevelType()) {
        case LevelData::Type::Repetition:
            return fmt::format("{}_{}_{:03}", region->Number(), GetRepetitionPrefix(level->Number()), level->NumberOfWins());
        case LevelData::Type::Daily: return fmt::format("{}_D_{:03}", region->Number(), level->NumberOfWins());
        default: return fmt::format("{}_{}_{:03}", region->Number(), TypeLetter(level->LevelType()), level->Number());
    }
}

// Sums up progress in a fixed layout: region 4, top normal level 12, 5 and 3 wins on the first two
// repetition levels and 87 plays in all give "4_N012S000R005M003_087-000-000-000". The S field and
// the three trailing groups are constants. A missing list or level counts as 0; a missing profile
// or top region gives "None".
std::string KestrovaAnalystics::TopLevelDesc() {
    User::Profile* profile = ExistingProfile();
    RegionData* top = profile ? profile->Regions().Top() : nullptr;
    if (!top) return "None";
    const RegionData::LevelList* normal = top->NormalLevels();
    const LevelData* topNormal = normal ? normal->Top() : nullptr;
    const RegionData::LevelList* repetition = top->RepetitionLevels();
    auto wins = [repetition](int index) {
        const LevelData* level = repetition ? repetition->At(index) : nullptr;
        return level ? level->NumberOfWins() : 0;
    };
    return fmt::format("{}_N{:03}S000R{:03}M{:03}_{:03}-000-000-000", top->Number(), topNormal ? topNormal->Number() : 0,
                       wins(0), wins(1), profile->Regions().TotalPlayCount());
}

void KestrovaAnalystics::AddLevelDesc(Parameters& parameters, const LevelData* level) {
    parameters["LevelDesc"] = GetLevelDesc(level);
    parameters["TopLevelDesc"] = TopLevelDesc();
}

std::string KestrovaAnalystics::SelectedWeaponText() {
    User::Profile* profile = ExistingProfile();
    WeaponDatas::WeaponData* weapon = profile ? profile->SelectedWeapon() : nullptr;
    if (!weapon) return "None_00";
    std::string parts;
    // Upgrade levels are joined without separators, in entry order: 2, 0 and 3 give "203", so a
    // weapon at level 5 reads as its name followed by "_005_203".
    for (const auto& entry : weapon->Upgrades().Entries()) parts += std::to_string(entry.level);
    return fmt::format("{}_{:03}_{}", weapon->name(), weapon->UpgradeParams().Level(), parts);
}

void KestrovaAnalystics::AddCurrentLevelDesc(Parameters& parameters) {
    AddLevelDesc(parameters, App::IsVaild() ? App::SelectedLevel() : nullptr);
}

// Rounds a value down to a geometric step, initialValue times a whole power of ratio, so nearby
// amounts share one figure. For GetBucket(50, 1, 2), log 50 / log 2 is about 5.64, cut to 5 steps,
// and 1 * 2^5 gives 32.
int64_t KestrovaAnalystics::GetBucket(int64_t value, int64_t initialValue, double ratio) {
    // Values below the first step come back unchanged. The other two tests keep the divisors
    // valid: an initial value of 0 or a ratio of 1 would mean a division by zero.
    if (value < initialValue || initialValue <= 0 || ratio <= 1) return value;
    const double steps = std::floor(std::log(static_cast<double>(value / initialValue)) / std::log(ratio));
    return static_cast<int64_t>(std::floor(static_cast<double>(initialValue) * std::pow(ratio, steps)));
}

// Logs a balance change under the currency text passed in, such as "HardCurrencyVar". The
// variation is signed, and the callers here negate the cost. The item is optional; without it the
// discount, item name and energy are left out.
void KestrovaAnalystics::CurrencyVariation(const std::string& currencyType, const std::string& kind, int64_t variation,
                                           int64_t newTotalCurrency, const Store::IBuyable* storeItem) {
    Parameters parameters;
    AddCurrentLevelDesc(parameters);
    parameters["Kind"] = kind;
    parameters["Delta"] = variation;
    parameters["BalanceAfter"] = newTotalCurrency;
    if (storeItem) {
        // The item's runtime type decides the extras: a weapon adds its discount, and a part's
        // name gets its current level plus one, so a part at level 2 ends in 3.
        if (const auto* weapon = dynamic_cast<const WeaponDatas::WeaponData*>(storeItem))
            parameters["Discount"] = fmt::format("{:.2f}", weapon->Discount());
        const auto* part = dynamic_cast<const WeaponDatas::UpgradablePart*>(storeItem);
        parameters["ItemBought"] = part ? storeItem->Name() + std::to_string(part->GetUpgradeLevel() + 1) : storeItem->Name();
        User::Profile* profile = ExistingProfile();
        parameters["Energy"] = profile ? profile->Energy() : 0;
    }
    Log(currencyType + "CurrencyVar", parameters);
}

void KestrovaAnalystics::LogItemPurchased(const Store::IBuyable& storeItem, Store::Currency currency) {
    LogItemReveived(storeItem, currency, "BuyItem");
}

void KestrovaAnalystics::LogItemRewarded(const Store::IBuyable& storeItem) {
    LogItemReveived(storeItem, Store::Currency::Hard, "RewardItem");
}

// Common path of bought and rewarded items. Soft and hard currency first produce a currency event
// and may update the PlayerPrefs notes; Iap and Free skip that block and go out with price 0 and
// kind "NoKind". The item event follows under the name passed in.
void KestrovaAnalystics::LogItemReveived(const Store::IBuyable& storeItem, Store::Currency currency,
                                         const std::string& eventName) {
    User::Profile* profile = ExistingProfile();
    int64_t price = 0;
    int64_t balance = 0;
    if (currency == Store::Currency::Hard) {
        price = storeItem.HardCurrencyCost().value_or(0);
        // The balance is read as it stands now, so BalanceAfter shows the amount after the
        // purchase only if the caller has already taken the money.
        balance = profile ? profile->HardCurrency() : 0;
    } else if (currency == Store::Currency::Soft) {
        price = storeItem.SoftCurrencyCost().value_or(0);
        balance = profile ? profile->SoftCurrency() : 0;
    }
    const auto* part = dynamic_cast<const WeaponDatas::UpgradablePart*>(&storeItem);
    const auto* weapon = dynamic_cast<const WeaponDatas::WeaponData*>(&storeItem);
    const bool energy = dynamic_cast<const Store::StoreEnergyPackData*>(&storeItem) != nullptr;
    std::string kind = "NoKind";
    if (currency == Store::Currency::Soft || currency == Store::Currency::Hard) {
        // An energy pack is its own kind only when paid in hard currency; in soft currency it
        // counts as "Shop".
        kind = part ? "Upgrade" : weapon ? "Weapon" : (energy && currency == Store::Currency::Hard) ? "Energy" : "Shop";
        const std::string currencyText = currency == Store::Currency::Hard ? "Hard" : "Soft";
        CurrencyVariation(currencyText, kind, -price, balance, &storeItem);
        if (part) {
            const WeaponDatas::WeaponData* selected = profile ? profile->SelectedWeapon() : nullptr;
            // The waiting step needs a part with a delivery time above zero, and the rifle test
            // looks at the selected weapon, not at the part.
            if (part->DeliveryTime().count() > 0 && selected &&
                selected->WeaponCatagory() == WeaponDatas::Category::KestrovaRifle) {
                Parameters waited;
                WaitingDeliveryStep(waited);
                Log("PPWaitingDelivery", waited);
            }
            AppendPreference("PPUpgrades", part->PartName());
        } else if (weapon && weapon->WeaponCatagory() == WeaponDatas::Category::KestrovaRifle) {
            AppendPreference("PPNewWeapons", weapon->name());
        } else if (energy && currency == Store::Currency::Hard) {
            Engine::PlayerPrefs::SetString("PPEnergy", "Refill");
        }
    }
    Parameters parameters;
    parameters["Currency"] = CurrencyName(currency);
    parameters["Kind"] = kind;
    parameters["Price"] = price;
    if (part) parameters["UpgradeLevel"] = std::to_string(part->GetUpgradeLevel() + 1);
    AddCurrentLevelDesc(parameters);
    parameters["ItemId"] = storeItem.Name();
    Log(eventName, parameters);
}

void KestrovaAnalystics::LogInstantDeliveryPurchased(const Store::IBuyable& storeItem, int32_t hardCurrencyCost) {
    User::Profile* profile = ExistingProfile();
    CurrencyVariation("Hard", "InstantDelivery", -static_cast<int64_t>(hardCurrencyCost),
                      profile ? profile->HardCurrency() : 0, &storeItem);
    Engine::PlayerPrefs::SetString("PPDelivery", "Instant");
    const auto* part = dynamic_cast<const WeaponDatas::UpgradablePart*>(&storeItem);
    Parameters parameters;
    parameters["ItemId"] = storeItem.Name();
    parameters["Kind"] = "InstantDelivery";
    parameters["TopLevelsDesc"] = TopLevelDesc();
    // HardCurrencyCost carries the grouped amount and Price the exact one: a cost of 50 is sent as
    // 32 and 50. A cost of 0 lies below the first step and stays 0.
    parameters["HardCurrencyCost"] = GetBucket(hardCurrencyCost, 1, 2);
    parameters["Price"] = hardCurrencyCost;
    parameters["UpgradeLevel"] = part ? std::to_string(part->GetUpgradeLevel() + 1) : std::string();
    Log("BuyItem", parameters);
}

// Shared by the start and failure events of a purchase. PurchaseIapSucceed sets its own country,
// group and item keys, so a change here does not reach it.
void KestrovaAnalystics::AddPurchaseContext(Parameters& parameters, const std::string& productId) {
    parameters["Country"] = Platform::CurrentActivity().RegionCode();
    parameters["PricingGroup"] = CurrentPricingGroup();
    parameters["ItemId"] = productId;
    User::Profile* profile = ExistingProfile();
    parameters["Energy"] = profile ? profile->Energy() : 0;
}

void KestrovaAnalystics::PressedStartMissionFromRecommended() { Log("PressedStartMissionFromRecommended", {}); }

namespace {
// The offer funnel's state for the run: the offer last shown (by weapon, or by name only when a screen
// names it without showing it), where it was shown, the money it needed then and the decline attempts
// since.
struct OfferState {
    // Kept apart from the name, because the weapon may be unset or gone while the name still marks
    // an open offer.
    Engine::Ref<WeaponDatas::WeaponData> weapon;
    std::string name;
    int32_t source = 0;  // WeaponOfferSource: NotSpecified
    int64_t moneyNeeded = 0;
    int32_t attempts = 0;
};
OfferState& Offer() {
    // Built on first use and shared by the offer methods; an empty name means that no offer is
    // open.
    static OfferState state;
    return state;
}

const char* OfferSourceName(int32_t source) {
    // Indexed by the enum's number, so the order must match WeaponOfferSource, and a new source
    // needs an entry here and a larger bound in the test below. Numbers out of range read as
    // NotSpecified.
    static const char* const kNames[] = {"NotSpecified", "OneTimeOffer", "ZevadEreOffer", "DailyMissionOffer",
                                         "RPG7", "NewRegionOffer", "PvpOffer"};
    return source >= 0 && source < 7 ? kNames[source] : "NotSpecified";
}

const char* LevelStatusName(LevelController::MissionResultState state) {
    switch (state) {
        case LevelController::MissionResultState::Win: return "Win";
        case LevelController::MissionResultState::Fail: return "Fail";
        case LevelController::MissionResultState::None: break;
    }
    return "None";
}

void ClearOffer() {
    Offer().weapon.Reset();
    Offer().name.clear();
    Offer().source = 0;
}
}  // namespace

void KestrovaAnalystics::SetCurrentOffer(const std::string& offerName) {
    // With no weapon held, AddOfferDetails reports a discount of 0 and stops before the cost
    // fields.
    ClearOffer();
    Offer().name = offerName;
}

const std::string& KestrovaAnalystics::CurrentOffer() { return Offer().name; }

void KestrovaAnalystics::LogOfferPrint(WeaponDatas::WeaponData& offer, Mission::ILevelAnalytics::WeaponOfferSource source) {
    User::Profile* profile = ExistingProfile();
    const int64_t soft = profile ? profile->SoftCurrency() : 0;
    const int64_t hard = profile ? profile->HardCurrency() : 0;
    const std::optional<int32_t> hardPrice = offer.HardCurrencyCost();
    OfferState& state = Offer();
    // The hard price counts only when it exists and differs from integralHardCurrencyCost;
    // otherwise the soft price is used. A soft price of 5000 with 3200 in hand needs 1800; with
    // 6000 in hand the result is -1000.
    state.moneyNeeded = !hardPrice || hardPrice == offer.integralHardCurrencyCost()
                            ? offer.SoftCurrencyCost().value_or(0) - soft
                            : *hardPrice - hard;
    state.weapon = Engine::Ref<WeaponDatas::WeaponData>(&offer);
    state.name = offer.Name();
    state.source = static_cast<int32_t>(source);
    state.attempts = 0;
    // Raised before the details are added, so the event counts this showing too. The offer state
    // must also be filled by then, since AddOfferDetails reads it back.
    Engine::PlayerPrefs::SetInt("OffersViewed", Engine::PlayerPrefs::GetInt("OffersViewed") + 1);
    Parameters parameters;
    AddCurrentLevelDesc(parameters);
    AddOfferDetails(parameters);
    Log("OfferPrint", parameters);
}

// Adds the open offer's fields, or nothing when no offer is open. Price and balance are read
// afresh, while TotalMoneyNeeded keeps the amount from the showing, so the two can disagree by the
// time of the answer.
void KestrovaAnalystics::AddOfferDetails(Parameters& parameters) {
    const OfferState& state = Offer();
    if (state.name.empty()) return;
    User::Profile* profile = ExistingProfile();
    const WeaponDatas::WeaponData* weapon = state.weapon.get();
    parameters["Weapon"] = state.name;
    parameters["Discount"] = weapon ? weapon->Discount() : 0.0f;
    parameters["OfferSource"] = OfferSourceName(state.source);
    parameters["TotalMoneyNeeded"] = state.moneyNeeded;
    parameters["TotalDeclines"] = state.attempts;
    parameters["OffersViewed"] = Engine::PlayerPrefs::GetInt("OffersViewed");
    if (LevelController* controller = LevelController::Instance())
        parameters["LevelStatus"] = LevelStatusName(controller->MissionResult());
    parameters["ConsecutiveLosses"] = profile ? profile->NumberOfConsecutiveLosses : 0;
    if (!weapon) return;
    double delta = 0;
    // A hard price takes precedence over a soft one. OfferDelta is the missing share of the price:
    // 200 with 150 in hand gives 0.250, with 300 in hand -0.500. A price of 0 gives 0 to avoid the
    // division.
    if (std::optional<int32_t> hard = weapon->HardCurrencyCost()) {
        parameters["TotalOfferCost"] = *hard;
        parameters["OfferType"] = "HardCurrency";
        delta = *hard != 0 ? static_cast<double>(*hard - (profile ? profile->HardCurrency() : 0)) / *hard : 0;
    } else if (std::optional<int64_t> soft = weapon->SoftCurrencyCost()) {
        parameters["TotalOfferCost"] = *soft;
        parameters["OfferType"] = "SoftCurrency";
        delta = *soft != 0 ? static_cast<double>(*soft - (profile ? profile->SoftCurrency() : 0)) / static_cast<double>(*soft) : 0;
    } else {
        return;
    }
    parameters["OfferDelta"] = fmt::format("{:.3f}", delta);
}

void KestrovaAnalystics::LogOfferAnswer(const std::string& eventName, bool moreInfo) {
    // An offer takes one answer: ClearOffer empties the name, so a second answer before the next
    // offer logs nothing. For the same reason the details must be added before the clearing.
    if (Offer().name.empty()) return;
    Parameters parameters;
    AddCurrentLevelDesc(parameters);
    parameters["MoreInfo"] = moreInfo;
    AddOfferDetails(parameters);
    ClearOffer();  // the money needed and the attempts stay until the next showing
    Log(eventName, parameters);
}

void KestrovaAnalystics::DeclineOffer(bool moreInfo) { LogOfferAnswer("OfferDeclined", moreInfo); }

void KestrovaAnalystics::AcceptOffer(bool moreInfo) { LogOfferAnswer("OfferAccepted", moreInfo); }

// Only LogOfferPrint sets the count back to 0; an answer leaves it.
void KestrovaAnalystics::DeclineOfferAttempt() { ++Offer().attempts; }

int32_t KestrovaAnalystics::DeclineOfferAttempts() { return Offer().attempts; }

void KestrovaAnalystics::PurchaseIapStart(const std::string& productId) {
    Parameters parameters;
    AddCurrentLevelDesc(parameters);
    AddPurchaseContext(parameters, productId);
    Log("IAP_01_Buy", parameters);
}

void KestrovaAnalystics::PurchaseIapFailed(const std::string& productId, const std::string& reason) {
    Parameters parameters;
    AddPurchaseContext(parameters, productId);
    parameters["Reason"] = reason;
    Log("IAP_02_Failed", parameters);
}

void KestrovaAnalystics::PurchaseIapSucceed(const Platform::PurchaseProduct& product) {
    // Totals are raised and stored first, so the event includes this purchase: with one earlier
    // purchase on record, IAPsTotal is 2.
    const int totalIaps = Engine::PlayerPrefs::GetInt("TotalIaps") + 1;
    const float totalMoneys = Engine::PlayerPrefs::GetFloat("TotalMoneys") + static_cast<float>(product.localizedPrice);
    Engine::PlayerPrefs::SetInt("TotalIaps", totalIaps);
    Engine::PlayerPrefs::SetFloat("TotalMoneys", totalMoneys);
    const bool hub = App::IsVaild();
    Parameters parameters;
    AddCurrentLevelDesc(parameters);
    parameters["SessionTimeSum"] = Engine::PlayerPrefs::GetFloat("TotalSessionTime") + (hub ? App::SessionLength() : 0.0f);
    parameters["IAPsTotal"] = totalIaps;
    parameters["IAPsMoney"] = totalMoneys;
    parameters["Currency"] = product.isoCurrencyCode;
    std::string uuid = Engine::SystemInfo::deviceUniqueIdentifier();
    // The hub's user id is used when the device gives no identifier; without a hub, UUID then goes
    // out empty.
    if (uuid.empty() && hub) uuid = App::Instance()->UserId();
    parameters["UUID"] = uuid;
    parameters["ItemId"] = product.id;
    parameters["Country"] = Platform::CurrentActivity().RegionCode();
    parameters["PricingGroup"] = CurrentPricingGroup();
    Log("IAP_02_Succeed", parameters);
    // The same map to the two purchase reports, beside the manager and its settings.
    HVFramework::Services::Analystics::FacebookLogger::LogPurchase(static_cast<float>(product.localizedPrice),
                                                                   product.isoCurrencyCode, parameters);
    HVFramework::Services::Analystics::EventServiceLogger::LogPurchase(product.localizedPrice, product.isoCurrencyCode,
                                                                       parameters);
}

// Shared by the three video bonus events, which differ only in name. A null gift item logs
// nothing.
void KestrovaAnalystics::LogVideoBonus(const char* eventName, const LongItemData* giftItem, int32_t amount) {
    if (!giftItem) return;
    Parameters parameters;
    parameters["Item"] = giftItem->RawTitle();
    parameters["Amount"] = amount;
    Log(eventName, parameters);
}

void KestrovaAnalystics::VideoBonusShow(const LongItemData* giftItem, int32_t amount) {
    LogVideoBonus("VideoBonus", giftItem, amount);
}
void KestrovaAnalystics::VideoBonusDecline(const LongItemData* giftItem, int32_t amount) {
    LogVideoBonus("VideoBonusDecline", giftItem, amount);
}
void KestrovaAnalystics::VideoBonusAccept(const LongItemData* giftItem, int32_t amount) {
    LogVideoBonus("VideoBonusAccept", giftItem, amount);
}
