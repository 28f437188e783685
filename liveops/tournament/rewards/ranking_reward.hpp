#pragma once
// RankingReward: one authored row of rank rewards: the bundle it pays, an optional item (a weapon is
// the usual prize), and the rank range it stands for, either as positions or as percentages of the
// leaderboard. TournamentReward is the row a tournament week pays; granting it applies the bundle to
// the hub's profile, gives the weapon and reports the currency movements.
//
// Authored as {"type": "TournamentReward", "fields": {"_currency": {...}, "_weapon": "@Items/...",
// "_rewardMode": 0, "_rankRange": [1, 1], "_rankPercentageRange": [], "_useThumbAsView": false}}.
// `Index` (the row's place in its list) and `Position` (the player's final position when a prize
// names the row) are run-time values, never saved; remote overrides change the asset for the run.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/rewards/rewards_data.hpp"

namespace WeaponDatas {
class WeaponData;
}

class RankingReward : public Engine::ScriptableObject {
public:
    enum class RewardMode : int32_t { PositionRange = 0, PositionPercentage = 1 };

    const RewardsData::Info& Currency() const { return _currency; }
    int64_t Coins() const { return _currency.SoftCurrency(); }
    void SetCoins(int64_t value) { _currency.SetSoftCurrency(value); }
    int32_t Diamonds() const { return _currency.HardCurrency(); }
    void SetDiamonds(int32_t value) { _currency.SetHardCurrency(value); }
    int32_t BattleTokens() const { return _currency.PVPCurrency(); }
    void SetBattleTokens(int32_t value) { _currency.SetPVPCurrency(value); }
    const std::optional<std::vector<ItemDataPack>>& Items() const { return _currency.Items(); }

    // The row's item, whatever its kind; Weapon is it only when it is a weapon.
    ItemData* WeaponItem() const { return _weapon.get(); }
    void SetWeaponItem(ItemData* item) { _weapon = Engine::Ref<ItemData>(item); }
    WeaponDatas::WeaponData* Weapon() const;

    RewardMode CurrentRewardMode() const { return _rewardMode; }
    // Position bounds (PositionRange) and percentage bounds (PositionPercentage), as the list views read them.
    const std::vector<int32_t>& RankPositionRange() const { return _rankRange; }
    const std::vector<float>& RankPercentageRange() const { return _rankPercentageRange; }
    bool UseThumbAsView() const { return _useThumbAsView; }
    void SetUseThumbAsView(bool value) { _useThumbAsView = value; }

    int32_t Index = 0;
    int32_t Position = 0;

    // Grants the row; the base row grants nothing.
    virtual void Apply() {}

    static void Reflect(auto& t) {
        t.Field("_currency", &RankingReward::_currency)
            .Field("_weapon", &RankingReward::_weapon)
            .Field("_rewardMode", &RankingReward::_rewardMode)
            .Field("_rankRange", &RankingReward::_rankRange)
            .Field("_rankPercentageRange", &RankingReward::_rankPercentageRange)
            .Field("_useThumbAsView", &RankingReward::_useThumbAsView);
    }

    RewardsData::Info _currency;
    Engine::Ref<ItemData> _weapon;
    RewardMode _rewardMode = RewardMode::PositionRange;
    std::vector<int32_t> _rankRange;
    std::vector<float> _rankPercentageRange;
    bool _useThumbAsView = false;
};

class TournamentReward : public RankingReward {
public:
    // The collected rank prize: the hub's profile applies the bundle with its energy; a weapon row adds
    // one weapon and reports it as rewarded; then "SoftCurrencyVar" and "HardCurrencyVar" of kind
    // "TournamentRankingReward" carry `Coins` and `Diamonds` with the balances after. Without a hub
    // profile nothing is granted and an error line says so.
    void Apply() override;

    static void Reflect(auto& t) { RankingReward::Reflect(t); }
};
