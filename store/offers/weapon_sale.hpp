#pragma once
// Store::Offer::WeaponSale: the rotating discount on a few weapons the player does not own and cannot
// quite afford. It keeps a short list of sale cards (weapon, whole percent, expiry text), rebuilds it when
// a session starts long enough after the last build, when the menus open without a sale, when a sale
// weapon is bought out and whenever the remote override switch changes, and writes every card's discount
// and expiry onto the weapon itself, so every price shown and paid follows it. Remote promotions raise
// discounts on top; the override mode puts every candidate of one tier on one fixed discount and saves
// nothing. Saved inside the holder's record under "WeaponSale"; sends no analytics.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/i_offer.hpp"
#include "store/offers/offer_card.hpp"
#include "store/offers/weapon_sale_config.hpp"

class ItemData;

namespace Store::Offer {

class WeaponSale final : public HVFramework::Core::ISaveable, public IOffer {
public:
    using Card = OffersDetail::OfferCard<WeaponDatas::WeaponData>;

    enum class SaveTag : int32_t {
        CurrentSales = 0,
        WeaponSale = 1,
        WeaponID = 2,
        Discount = 3,
        LastSessionTime = 4,
        LastSaleGenerationTime = 5,
        UsableWeaponBefore = 6,
        DiscountExpireString = 7
    };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::CurrentSales, std::string_view("CurrentSales")},
                          std::pair{SaveTag::WeaponSale, std::string_view("WeaponSale")},
                          std::pair{SaveTag::WeaponID, std::string_view("WeaponID")},
                          std::pair{SaveTag::Discount, std::string_view("Discount")},
                          std::pair{SaveTag::LastSessionTime, std::string_view("LastSessionTime")},
                          std::pair{SaveTag::LastSaleGenerationTime, std::string_view("LastSaleGenerationTime")},
                          std::pair{SaveTag::UsableWeaponBefore, std::string_view("UsableWeaponBefore")},
                          std::pair{SaveTag::DiscountExpireString, std::string_view("DiscountExpireString")}};
    }

    // The record in use: the landed "WeaponSale" section over the holder's authored record, with the
    // override switch as this sale last set it (the remote configuration answers copies, so the sale
    // keeps its own setting for the run).
    WeaponSaleConfig Config() const;
    // The built-in default: the holder's authored record, else the constructor defaults.
    static WeaponSaleConfig DefaultConfig();

    bool HasSale() const { return _salesCardList && !_salesCardList->empty(); }
    bool HasPromotion() const { return !Config().CustomPromotion.empty(); }
    const std::optional<std::vector<Card>>& SalesCardList() const { return _salesCardList; }
    System::DateTime LastSaleGenerationTime() const { return _lastSaleGenerationTime; }
    System::DateTime NextSaleGenerationTime() const;
    System::TimeSpan TimeRemainingToNextSale() const;
    bool SalesOverride() const { return Config().OverrideSalesEnabled; }
    void SetSalesOverride(bool value) { _overrideSetting = value; }
    bool IsOnBlowout() const { return SalesOverride(); }

    WeaponDatas::WeaponData* GetBestDiscountWeapon() const;
    std::vector<WeaponSalePromotion> ValidPromotions() const;
    std::vector<WeaponSalePromotion> GetPromotions() const { return Config().CustomPromotion; }
    void ArsenalEnter();
    void Update();

    // Builds a normal sale (the override sale while the switch is on).
    void GenerateNewSales();
    // The cards a normal sale would hold for these weapons, balances and settings: the candidates carded
    // against the balances, sorted, cut per category, shuffled and cut to the sale's size.
    static std::vector<Card> BuildCards(const std::vector<WeaponDatas::WeaponData*>& weapons, float soft, float hard,
                                        const WeaponSaleConfig& config, const std::string& expireAt,
                                        Framework::IRandom& random);
    // The sale's own generator for its shuffles, so a rebuild never moves the game's shared random
    // sequence (seeded from the engine's state when the sale is made; a test may seed it).
    Framework::RandomGenerator& Random() { return _random; }
    // Larger keys first, infinite before finite, an undefined or absent key last; equal keys keep their
    // order. The key is the smaller of a card's gaps.
    static void SortByDelta(std::vector<Card>& cards);
    // The weapon passes when usability is not asked for or its base damage meets the frontier level's.
    static bool CheckWeaponUsability(const WeaponDatas::WeaponData& weapon, const WeaponSaleConfig& config);
    // UTC now plus the minutes, to the second, as invariant ISO-8601 text ("...Z").
    static std::string ExpiryText(double minutesFromNow);
    // A card as a promotion: "OfferCard-" + the weapon's unique id, the card's expiry, one item of its percent.
    static WeaponSalePromotion ToPromotion(const Card& card);

    bool CanShowOffer() const override { return false; }
    void Init() override;
    void DeInit() override;
    void OnStartSession() override;
    void OnEndSession() override;
    void CheckInit();
    void OnItemAmountChanged(::ItemData* item, int32_t oldAmount, int32_t newAmount);

    // No record while the override mode is on.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

private:
    // The engine's seeded state folded into one non-zero word: read, not drawn, so a seeded run repeats its
    // sales while the sequence missions draw from does not move.
    static int StartSeed();
    void GenerateOverrideSales();
    void ApplyDiscounts();
    void CheckAndDoPromotions();

    System::DateTime _lastSessionTime;
    System::DateTime _lastSaleGenerationTime;
    std::optional<std::vector<Card>> _salesCardList;
    bool _lastOverride = false;
    std::string _useableWeaponBefore;
    std::optional<bool> _overrideSetting;
    Framework::RandomGenerator _random{StartSeed()};
    Engine::Connection _menusLoaded;
    Engine::Connection _itemAmountChanged;
};

}  // namespace Store::Offer
