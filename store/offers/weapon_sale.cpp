/*
 * Runs timed weapon discounts. BuildCards chooses weapons the player cannot yet afford, even at
 * the reduced price, and the resulting card list is the state the other methods share;
 * ApplyDiscounts copies it onto the weapons, and CheckAndDoPromotions then raises single weapons
 * to a configured promotion's discount. A new list is made when a session starts after the reset
 * time, when the menus load without a sale, when the last card's weapon is acquired, or when the
 * override setting changes. In override mode the cards come from one weapon tier instead and are
 * not saved.
 */
#include "store/offers/weapon_sale.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/random.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/util/utils_collections.hpp"
#include "framework/util/utils_random.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "store/offers/offers.hpp"
#include "store/offers/one_time_offer_core.hpp"

namespace Store::Offer {

using HVFramework::Core::AppDateTime;
using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;
using WeaponDatas::WeaponData;

namespace {

User::Profile* Profile() { return App::User(); }

std::vector<WeaponData*> AllWeapons() {
    User::Profile* profile = Profile();
    return profile ? profile->AllWeapons() : std::vector<WeaponData*>{};
}

// The top normal level of the player's top region, or none.
LevelData* FrontierLevel() {
    User::Profile* profile = Profile();
    RegionData* top = profile ? profile->Regions().Top() : nullptr;
    RegionData::LevelList* normal = top ? top->NormalLevels() : nullptr;
    return normal ? normal->Top() : nullptr;
}

// Tests whether a price exists, not how large it is: a price of 0 counts.
bool HasPrice(const WeaponData& weapon) { return weapon.HardCurrencyCost() || weapon.SoftCurrencyCost(); }

// Whole-number tier text only: "9" matches 9, a range such as "8-9" matches nothing.
bool TierIs(const WeaponData& weapon, int32_t tier) {
    const std::string& text = weapon.Tier();
    int32_t value = 0;
    // For "8-9" this reads 8 and leaves end at the dash, so the end test rejects the text. Empty
    // text fails with an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value == tier;
}

}  // namespace

// ---- promotions ----

::ItemData* WeaponSalePromotionItem::ItemData() const {
    // The lookup result is kept after the first success. While there is no profile or no such item
    // the reference stays empty, so the next call looks again.
    if (!_itemData) {
        User::Profile* profile = Profile();
        if (profile) _itemData.Reset(profile->Inventory().FindUniqueId(ItemId));
    }
    return _itemData.get();
}

WeaponData* WeaponSalePromotionItem::WeaponData() const { return dynamic_cast<WeaponDatas::WeaponData*>(ItemData()); }

// Given in local time because IsExpired and TimeLeft compare it with LocalNow. Without a date it
// is the latest possible time, so TimeLeft stays large.
System::DateTime WeaponSalePromotion::ExpiresAtTime() const {
    if (!HasExpireDate()) return System::DateTime::MaxValue();
    return TimeUtils::DateTimeParse(ExpiresAt).ToLocalTime();
}

bool WeaponSalePromotion::IsExpired() const { return HasExpireDate() && !(AppDateTime::LocalNow() < ExpiresAtTime()); }

System::TimeSpan WeaponSalePromotion::TimeLeft() const { return ExpiresAtTime() - AppDateTime::LocalNow(); }

int32_t WeaponSalePromotion::MaxDiscount() const {
    int32_t best = 0;
    for (const WeaponSalePromotionItem& item : Items) best = std::max(best, item.Discount);
    return best;
}

bool WeaponSalePromotion::HasAvailableWeapons() const {
    return std::any_of(Items.begin(), Items.end(), [](const WeaponSalePromotionItem& item) { return item.WeaponData(); });
}

// ---- settings ----

WeaponSaleConfig WeaponSale::DefaultConfig() {
    if (auto* holder = dynamic_cast<Offers*>(App::Offers())) return holder->WeaponSaleConfig();
    return WeaponSaleConfig::Default();
}

WeaponSaleConfig WeaponSale::Config() const {
    WeaponSaleConfig config = HVFramework::Services::RemoteConfig::Get(WeaponSaleConfig::RemoteKey, DefaultConfig());
    // The local setting wins over the configured one. GenerateOverrideSales sets it to false when
    // no weapon fits, and later calls then report the override as off.
    if (_overrideSetting) config.OverrideSalesEnabled = *_overrideSetting;
    return config;
}

System::DateTime WeaponSale::NextSaleGenerationTime() const {
    return _lastSaleGenerationTime.AddMinutes(Config().MinutesToReset);
}

System::TimeSpan WeaponSale::TimeRemainingToNextSale() const { return NextSaleGenerationTime() - AppDateTime::UtcNow(); }

std::string WeaponSale::ExpiryText(double minutesFromNow) {
    const System::DateTime at = AppDateTime::UtcNow().AddMinutes(minutesFromNow);
    // A tick is 100 ns. Taking off the remainder drops the fraction of a second, so 12:00:05.73
    // becomes 12:00:05.
    constexpr int64_t ticksPerSecond = 10'000'000;
    return System::DateTime(at.Ticks() - at.Ticks() % ticksPerSecond, System::DateTimeKind::Utc).ToString();
}

// Gives a generated card the shape of a configured promotion with one item, so ValidPromotions can
// test and return both kinds alike.
WeaponSalePromotion WeaponSale::ToPromotion(const Card& card) {
    WeaponSalePromotion promotion;
    const std::string id = card.Product ? card.Product->UniqueId() : std::string();
    promotion.PromotionId = "OfferCard-" + id;
    promotion.ExpiresAt = card.DiscountExpireAtString;
    WeaponSalePromotionItem item;
    item.ItemId = id;
    item.Discount = card.DiscountInt;
    promotion.Items.push_back(std::move(item));
    return promotion;
}

// ---- building ----

bool WeaponSale::CheckWeaponUsability(const WeaponData& weapon, const WeaponSaleConfig& config) {
    if (!config.OnlyBetterWeapons) return true;
    LevelData* frontier = FrontierLevel();
    // Without a frontier level there is nothing to measure against: no weapon counts as better.
    if (!frontier) return false;
    return weapon.BaseParams().Damage() >= frontier->WeaponRequirements().Damage();
}

int WeaponSale::StartSeed() {
    // Folds the four words of the engine generator's state into one seed instead of drawing a
    // number from it.
    const Engine::Random::State state = Engine::Random::state();
    const std::uint32_t folded = state.s0 ^ state.s1 ^ state.s2 ^ state.s3;
    return static_cast<int>(folded != 0 ? folded : 1u);  // 0 would seed from the clock
}

void WeaponSale::SortByDelta(std::vector<Card>& cards) {
    // Rank 0: a number (larger first, infinities included); rank 1: undefined or absent.
    auto key = [](const Card& card) { return HVFramework::Util::Utils::NullableMin(card.SoftDelta, card.HardDelta); };
    // Ranking numbers ahead of the rest keeps NaN out of the > comparison, where it would break
    // the strict ordering std::stable_sort requires. Keys 0.2, NaN, 3.0 end as 3.0, 0.2, NaN;
    // equal keys keep their order.
    std::stable_sort(cards.begin(), cards.end(), [&](const Card& a, const Card& b) {
        const std::optional<float> ka = key(a);
        const std::optional<float> kb = key(b);
        const bool aNumber = ka && !std::isnan(*ka);
        const bool bNumber = kb && !std::isnan(*kb);
        if (aNumber != bNumber) return aNumber;
        return aNumber && *ka > *kb;
    });
}

std::vector<WeaponSale::Card> WeaponSale::BuildCards(const std::vector<WeaponData*>& weapons, float soft, float hard,
                                                     const WeaponSaleConfig& config, const std::string& expireAt,
                                                     Framework::IRandom& random) {
    std::vector<Card> accepted;
    for (WeaponData* weapon : weapons) {
        if (!weapon || !weapon->CandidateForSales() || !CheckWeaponUsability(*weapon, config)) continue;
        if (IsIgnored(*weapon, config.Ignored) || !HasPrice(*weapon)) continue;
        // Each weapon tries the discounts in its own random order and takes the first that passes,
        // so it gets at most one card, or none if all of them fail.
        std::vector<int32_t> discounts = config.Discounts;
        HVFramework::Util::Utils::Shuffle(discounts, random);
        for (int32_t percent : discounts) {
            Card card(weapon, percent, expireAt);
            const float keep = 1.0f - static_cast<float>(percent) / 100.0f;
            // IEEE quotients: a zero balance gives an infinite gap (undefined for a price of 0), which is
            // not at most 0, so the card stands.
            if (std::optional<int64_t> price = weapon->SoftCurrencyCost())
                card.SoftDelta = (static_cast<float>(*price) * keep - soft) / soft;
            if (std::optional<int32_t> price = weapon->HardCurrencyCost())
                card.HardDelta = (static_cast<float>(*price) * keep - hard) / hard;
            // Refuses a discount that brings the price within the balance in either currency, then
            // tries the next one. At 30 percent off, a price of 1000 becomes 700: a balance of 500
            // gives a gap of 0.4 and the card stands, a balance of 800 gives -0.125 and it is
            // refused.
            if ((card.HardDelta && *card.HardDelta <= 0) || (card.SoftDelta && *card.SoftDelta <= 0)) continue;
            accepted.push_back(std::move(card));
            break;
        }
    }
    // Rounded up, and counted before the category limits apply: 7 accepted cards at a share of 0.5
    // give 3.5, so 4, which MaxSales may lower.
    const double share = std::ceil(static_cast<double>(config.WeaponSalesPrecent) * static_cast<double>(accepted.size()));
    const int64_t n = std::min<int64_t>(config.MaxSales, static_cast<int64_t>(share));

    // Has to come before the category loop, which hands out places in list order: the cards with
    // the largest gaps get them first.
    SortByDelta(accepted);
    std::vector<int32_t> allowances = config.MaxSalesPerCategory;
    std::array<std::vector<Card>, 4> perCategory;
    for (Card& card : accepted) {
        const auto index = static_cast<int32_t>(card.Product->WeaponCatagory()) - 1;
        // A category without an allowance (None, or a short list) takes no card.
        if (index < 0 || index >= 4 || index >= static_cast<int32_t>(allowances.size())) continue;
        if (allowances[static_cast<size_t>(index)] <= 0) continue;
        --allowances[static_cast<size_t>(index)];
        perCategory[static_cast<size_t>(index)].push_back(std::move(card));
    }
    std::vector<Card> joined = HVFramework::Util::Utils::ConcatLists<Card>(
        {&perCategory[0], &perCategory[1], &perCategory[2], &perCategory[3]});
    // The joined list is still grouped by category. Without this shuffle the cut to n cards would
    // favour the first categories.
    HVFramework::Util::Utils::Shuffle(joined, random);
    // Also covers a negative MaxSales, which would otherwise put begin() + n before the start of
    // the list.
    if (n <= 0) return {};
    if (static_cast<int64_t>(joined.size()) > n) joined.erase(joined.begin() + n, joined.end());
    return joined;
}

void WeaponSale::GenerateNewSales() {
    const WeaponSaleConfig config = Config();
    if (!config.Enabled) return;
    if (config.OverrideSalesEnabled) {
        GenerateOverrideSales();
        return;
    }
    const auto soft = static_cast<float>(SoftBalance());
    const auto hard = static_cast<float>(HardBalance());
    _salesCardList = BuildCards(AllWeapons(), soft, hard, config, ExpiryText(config.MinutesToReset), _random);
    // Must run before CheckAndDoPromotions: it sets the weapons back to 0 first and would wipe out
    // the promotions' discounts.
    ApplyDiscounts();
    _lastSaleGenerationTime = AppDateTime::UtcNow();
    CheckAndDoPromotions();
    SaveGameForOffer();
}

// Makes one card for each priced sale candidate of the configured tier, all with the same
// discount, without an expiry text or a look at the balance. It neither saves the game nor stamps
// the generation time.
void WeaponSale::GenerateOverrideSales() {
    const WeaponSaleConfig config = Config();
    _salesCardList.emplace();
    for (WeaponData* weapon : AllWeapons()) {
        if (!weapon || !weapon->CandidateForSales() || !HasPrice(*weapon)) continue;
        if (!TierIs(*weapon, config.OverrideTier)) continue;
        _salesCardList->emplace_back(weapon, config.OverrideDiscount);
    }
    // With no matching weapon the override is switched off. If Update had last seen it on, its
    // next call notices the change and generates normal sales.
    if (!_salesCardList->empty())
        ApplyDiscounts();
    else
        _overrideSetting = false;
}

void WeaponSale::ApplyDiscounts() {
    if (!HasSale()) return;
    // Clears what earlier cards and promotions left behind, since a weapon that was on sale before
    // may have no card now.
    for (WeaponData* weapon : AllWeapons())
        if (weapon) weapon->SetDiscount(0);
    for (const Card& card : *_salesCardList) {
        if (!card.Product) continue;
        card.Product->SetDiscount(card.Discount());
        card.Product->SetDiscountExpireDate(card.DiscountExpireAt());
    }
}

void WeaponSale::CheckAndDoPromotions() {
    for (const WeaponSalePromotion& promotion : Config().CustomPromotion) {
        if (promotion.IsExpired()) continue;
        for (const WeaponSalePromotionItem& item : promotion.Items) {
            WeaponData* weapon = item.WeaponData();
            if (!weapon) continue;
            const float discount = static_cast<float>(item.Discount) / 100.0f;
            // A promotion can raise a discount but not lower it: 20 percent gives 0.2, which
            // replaces 0.1 and leaves 0.3 alone. On a tie the weapon also keeps its expiry date.
            if (discount <= weapon->Discount()) continue;
            weapon->SetDiscount(discount);
            if (promotion.HasExpireDate()) weapon->SetDiscountExpireDate(promotion.ExpiresAtTime());
        }
    }
}

void WeaponSale::ArsenalEnter() {
    if (!HasPromotion()) return;
    ApplyDiscounts();
    CheckAndDoPromotions();
}

// ---- answers ----

WeaponData* WeaponSale::GetBestDiscountWeapon() const {
    if (!HasSale()) return nullptr;
    const Card* best = nullptr;
    for (const Card& card : *_salesCardList) {
        if (!card.Product) continue;
        // The larger discount wins, then the lower category number, then the earlier card: of two
        // cards at 30 in categories 2 and 1, the one in category 1 is taken. Cards without a
        // product were skipped, so best->Product is set here.
        if (!best || card.DiscountInt > best->DiscountInt ||
            (card.DiscountInt == best->DiscountInt &&
             static_cast<int32_t>(card.Product->WeaponCatagory()) < static_cast<int32_t>(best->Product->WeaponCatagory())))
            best = &card;
    }
    return best ? best->Product.get() : nullptr;
}

std::vector<WeaponSalePromotion> WeaponSale::ValidPromotions() const {
    std::vector<WeaponSalePromotion> valid;
    for (const WeaponSalePromotion& promotion : Config().CustomPromotion)
        if (!promotion.IsExpired() && promotion.HasAvailableWeapons()) valid.push_back(promotion);
    if (HasSale()) {
        // A card past its expiry stays in the list until the list is replaced, but it is filtered
        // out of this answer.
        for (const Card& card : *_salesCardList) {
            WeaponSalePromotion promotion = ToPromotion(card);
            if (!promotion.IsExpired() && promotion.HasAvailableWeapons()) valid.push_back(std::move(promotion));
        }
    }
    return valid;
}

// ---- lifecycle ----

void WeaponSale::Update() {
    const bool overrideOn = Config().OverrideSalesEnabled;
    if (overrideOn == _lastOverride) return;
    // Stored before generating, because GenerateOverrideSales may switch the override off again
    // and the next call has to see that as a change.
    _lastOverride = overrideOn;
    GenerateNewSales();
}

void WeaponSale::Init() {
    _menusLoaded = App::MenusLoaded().Subscribe([this] { CheckInit(); });
    if (User::Profile* profile = Profile())
        _itemAmountChanged = profile->Inventory().ItemAmountChanged.Subscribe(
            [this](::ItemData* item, int32_t oldAmount, int32_t newAmount) { OnItemAmountChanged(item, oldAmount, newAmount); });
}

// Both subscribed lambdas hold this object's address, so the connections have to be dropped before
// the object goes away.
void WeaponSale::DeInit() {
    _menusLoaded = Engine::Connection();
    _itemAmountChanged = Engine::Connection();
}

void WeaponSale::OnStartSession() {
    const WeaponSaleConfig config = Config();
    const System::DateTime now = AppDateTime::UtcNow();
    const bool stamped = !(_lastSessionTime == System::DateTime());
    // A pause of at most SessionThresholdMinutes continues the old session, and the sale is left
    // as it is even if its reset time has passed. Without a recorded session end the check below
    // runs.
    if (stamped && (now - _lastSessionTime).TotalMinutes() <= config.SessionThresholdMinutes) return;
    if ((now - _lastSaleGenerationTime).TotalMinutes() > config.MinutesToReset || config.OverrideSalesEnabled)
        GenerateNewSales();
}

void WeaponSale::OnEndSession() { _lastSessionTime = AppDateTime::UtcNow(); }

void WeaponSale::CheckInit() {
    LevelData* frontier = FrontierLevel();
    const int32_t levelNumber = frontier ? frontier->Number() : 0;
    if (levelNumber >= Config().StartAtLevel && !HasSale()) GenerateNewSales();
    // Reads the settings again, because the generation above may just have switched the override
    // off.
    if (Config().OverrideSalesEnabled) GenerateOverrideSales();
}

void WeaponSale::OnItemAmountChanged(::ItemData* item, int32_t oldAmount, int32_t newAmount) {
    if (!HasSale()) return;
    auto* weapon = dynamic_cast<WeaponData*>(item);
    // A change from 0 to 1 is taken as the weapon being acquired; others, such as 1 to 2, leave
    // the cards alone.
    if (!weapon || oldAmount != 0 || newAmount != 1) return;
    auto found = std::find_if(_salesCardList->begin(), _salesCardList->end(),
                              [&](const Card& card) { return card.Product && card.Product->UniqueId() == weapon->UniqueId(); });
    if (found != _salesCardList->end()) {
        _salesCardList->erase(found);
        SaveGameForOffer();
    }
    // A sale existed on entry, so this is reached when the acquired weapon held the last card. The
    // next sale then starts at once instead of waiting for the reset time.
    if (!HasSale()) GenerateNewSales();
}

// ---- record ----

HVFramework::Core::SaveValuePtr WeaponSale::Save(HVFramework::Core::SaveDocument&) {
    // Keeps override cards out of the record; they are made again from the settings when the menus
    // load.
    if (Config().OverrideSalesEnabled) return nullptr;
    auto record = std::make_shared<SaveObject>();
    if (_salesCardList) {
        auto cards = std::make_shared<SaveArray>();
        for (const Card& card : *_salesCardList) {
            // The price gaps are not written: BuildCards needs them to choose cards, and a
            // restored card has already been chosen.
            auto entry = std::make_shared<SaveObject>();
            entry->Set(SaveTag::WeaponID, card.Product ? card.Product->UniqueId() : std::string());
            entry->Set(SaveTag::Discount, card.DiscountInt);
            entry->Set(SaveTag::DiscountExpireString, card.DiscountExpireAtString);
            cards->Add(entry);
        }
        record->Set(SaveTag::CurrentSales, cards);
    }
    if (!(_lastSaleGenerationTime == System::DateTime()))
        record->Set(SaveTag::LastSaleGenerationTime, SaveUtils::SaveDateTime(_lastSaleGenerationTime));
    if (!(_lastSessionTime == System::DateTime()))
        record->Set(SaveTag::LastSessionTime, SaveUtils::SaveDateTime(_lastSessionTime));
    record->Set(SaveTag::UsableWeaponBefore, _useableWeaponBefore);
    return record;
}

void WeaponSale::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    _lastSaleGenerationTime = SaveUtils::LoadDateTime(record->Get(SaveTag::LastSaleGenerationTime));
    _lastSessionTime = SaveUtils::LoadDateTime(record->Get(SaveTag::LastSessionTime));
    _salesCardList.emplace();
    User::Profile* profile = Profile();
    if (auto cards = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::CurrentSales))) {
        for (const auto& element : *cards) {
            auto entry = std::dynamic_pointer_cast<SaveObject>(element);
            if (!entry || !profile) continue;
            auto* weapon = dynamic_cast<WeaponData*>(
                profile->Inventory().FindUniqueId(SaveValue::AsString(entry->Get(SaveTag::WeaponID))));
            // A stored id that no longer leads to a weapon loses its card, and the other cards
            // still load.
            if (!weapon) continue;
            const auto expiry = entry->Get(SaveTag::DiscountExpireString);
            _salesCardList->emplace_back(weapon, SaveValue::AsInt(entry->Get(SaveTag::Discount, 0)),
                                         expiry ? SaveValue::AsString(expiry) : std::string());
        }
    }
    if (auto before = record->Get(SaveTag::UsableWeaponBefore)) _useableWeaponBefore = SaveValue::AsString(before);
    // Turns an empty list back into no list, so a later Save writes no CurrentSales entry for it.
    if (_salesCardList->empty()) _salesCardList.reset();
    // The discounts live on the weapons as well, so they are set again from the restored cards.
    // Promotions are not added here; GenerateNewSales and ArsenalEnter do that.
    ApplyDiscounts();
}

}  // namespace Store::Offer
