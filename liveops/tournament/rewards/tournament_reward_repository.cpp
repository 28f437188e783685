/*
 * Keeps the rank and clan reward rows and the score milestones, and answers lookups on them. Awake
 * numbers the rows, Start applies the remote overrides, and while the component is enabled a
 * change of the remote configuration applies them again. Overrides are written into the rows
 * themselves and nothing here restores the authored values, so a later section that no longer
 * names a row leaves its last change in place. The previous and next milestone lookups rely on
 * _scoreRewards running from the highest score to the lowest.
 */
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

User::Inventory* ExistingInventory() {
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    return profile ? &profile->Inventory() : nullptr;
}

}  // namespace

void TournamentRewardRepository::Awake() { Number(); }

void TournamentRewardRepository::Start() { ApplyRemoteOverrides(); }

void TournamentRewardRepository::OnEnable() {
    _remoteChanged = HVFramework::Services::RemoteConfig::Changed().Subscribe([this] { ApplyRemoteOverrides(); });
}

// Assigning an empty handle gives up the subscription, whose callback captures this.
void TournamentRewardRepository::OnDisable() { _remoteChanged = {}; }

// A null row is skipped but still uses up a number, so Index stays the place in the list: a row, a
// null and a row get 0 and 2. GetScoreRewards filters and sorts by the milestone numbers set here.
void TournamentRewardRepository::Number() {
    for (size_t i = 0; i < _scoreRewards.size(); ++i) _scoreRewards[i].Index = static_cast<int32_t>(i);
    for (const auto* rows : {&_rewards, &_clanRewards})
        for (size_t i = 0; i < rows->size(); ++i)
            if (TournamentReward* row = (*rows)[i].get()) row->Index = static_cast<int32_t>(i);
}

// ---- rank rows ----

TournamentReward* TournamentRewardRepository::RowAt(const std::vector<Engine::Ref<TournamentReward>>& rows,
                                                    int32_t index, const char* list) {
    // Has to come before the clamp: without rows last would be -1, and std::clamp is undefined
    // when the upper bound is below the lower.
    if (rows.empty()) {
        Engine::Debug::LogError(fmt::format("TournamentRewardRepository: no {} rows to pay position {} with", list, index));
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    // With three rows, index 7 pays row 2 and index -1 pays row 0. The slot itself may hold null,
    // so the result still needs a check.
    return rows[static_cast<size_t>(std::clamp(index, 0, last))].get();
}

TournamentReward* TournamentRewardRepository::RewardForPosition(int32_t index) const { return RowAt(_rewards, index, "rank reward"); }

TournamentReward* TournamentRewardRepository::RewardForClanPosition(int32_t index) const {
    return RowAt(_clanRewards, index, "clan reward");
}

// Covers the rank rows, not the clan rows. A weapon that two rows give is listed twice.
std::vector<WeaponDatas::WeaponData*> TournamentRewardRepository::AllWeapons() const {
    std::vector<WeaponDatas::WeaponData*> weapons;
    for (const auto& row : _rewards)
        if (WeaponDatas::WeaponData* weapon = row ? row->Weapon() : nullptr) weapons.push_back(weapon);
    return weapons;
}

std::vector<std::string> TournamentRewardRepository::RewardWeaponIds() const {
    std::vector<std::string> ids;
    for (WeaponDatas::WeaponData* weapon : AllWeapons()) ids.push_back(weapon->UniqueId());
    return ids;
}

// ---- overrides ----

void TournamentRewardRepository::ApplyRemoteOverrides() {
    ApplyOverrides(HVFramework::Services::RemoteConfig::Get<Config>(Config::RemoteKey, Config::Default()));
}

void TournamentRewardRepository::ApplyOverrides(const Config& config) {
    ApplyOverrides(config.Rewards, _rewards);
    ApplyOverrides(config.ClanRewards, _clanRewards);
}

void TournamentRewardRepository::ApplyOverrides(const std::vector<TournamentRewardVO>& overrides,
                                                const std::vector<Engine::Ref<TournamentReward>>& rows) {
    // Taken in order, so when two overrides name the same row, the later one wins for the fields
    // it carries.
    for (const TournamentRewardVO& change : overrides) {
        if (change.OverrideRank < 0 || static_cast<size_t>(change.OverrideRank) >= rows.size()) continue;
        TournamentReward* row = rows[static_cast<size_t>(change.OverrideRank)].get();
        if (!row) continue;
        // 0 is a real amount and is written; a negative one leaves the row's amount as it was.
        if (change.HardCurrency >= 0) row->SetDiamonds(change.HardCurrency);
        if (change.SoftCurrency >= 0) row->SetCoins(change.SoftCurrency);
        if (change.WeaponId) {
            if (User::Inventory* inventory = ExistingInventory()) {
                row->SetWeaponItem(inventory->FindUniqueId(*change.WeaponId));
            } else {
                Engine::Debug::LogError(fmt::format(
                    "TournamentRewardRepository: no inventory to find \"{}\" in; row {} keeps its item", *change.WeaponId,
                    change.OverrideRank));
            }
        }
        row->SetUseThumbAsView(change.UseThumbail);
    }
}

// ---- milestones ----

TournamentScoreReward TournamentRewardRepository::GetPreviousReward(int32_t score) const {
    // Walks up from the lowest milestone at the back and stops at the first one not reached. With
    // 1000, 500 and 100, a score of 600 passes 100 and 500 and returns 500; a score of 50 returns
    // Zero().
    TournamentScoreReward reached = TournamentScoreReward::Zero();
    for (auto it = _scoreRewards.rbegin(); it != _scoreRewards.rend() && score >= it->Score(); ++it) reached = *it;
    return reached;
}

const TournamentScoreReward* TournamentRewardRepository::GetNextReward(int32_t score) const {
    // The last match wins, which in a list from high to low is the nearest milestone ahead: with
    // 1000, 500 and 100, a score of 50 gives 100 and 600 gives 1000. It stays null when no
    // milestone lies above the score.
    const TournamentScoreReward* ahead = nullptr;
    for (const TournamentScoreReward& milestone : _scoreRewards)
        if (milestone.Score() > score) ahead = &milestone;
    return ahead;
}

int32_t TournamentRewardRepository::GetNextRewardIndex(int32_t score) const {
    // The unsigned counter is tested before it is lowered, so the body sees the last index down to
    // 0 and an empty list skips the loop.
    for (size_t i = _scoreRewards.size(); i-- > 0;)
        if (_scoreRewards[i].Score() > score) return static_cast<int32_t>(i);
    return static_cast<int32_t>(_scoreRewards.size()) - 1;
}

std::vector<TournamentScoreReward> TournamentRewardRepository::GetScoreRewards(int32_t score, int32_t largestEarningPointIndex) const {
    std::vector<TournamentScoreReward> earned;
    // A lower Index is a higher milestone, so the limit leaves out those from that index on. With
    // 1000, 500 and 100 and a score of 600, a limit of 2 returns 500 alone, while -1 sets no limit
    // and returns 500 and then 100.
    for (const TournamentScoreReward& milestone : _scoreRewards)
        if (milestone.Score() <= score && (largestEarningPointIndex == -1 || milestone.Index < largestEarningPointIndex))
            earned.push_back(milestone);
    std::stable_sort(earned.begin(), earned.end(),
                     [](const TournamentScoreReward& a, const TournamentScoreReward& b) { return a.Index < b.Index; });
    return earned;
}

// Returns -1 without milestones and otherwise a value from 1 to their number, so 0 is never a
// looked-up tier.
int32_t TournamentRewardRepository::GetTierForScore(int32_t score) const {
    const int32_t n = static_cast<int32_t>(_scoreRewards.size());
    if (n == 0) return -1;
    if (score < _scoreRewards.front().Score()) return n;
    for (int32_t i = n - 1; i >= 0; --i)
        if (_scoreRewards[static_cast<size_t>(i)].Score() <= score) return n - i;
    return n;
}
