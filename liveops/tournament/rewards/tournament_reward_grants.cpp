// Granting tournament prizes: the rank prize after the week and the score milestones after a run.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/rewards/tournament_score_reward.hpp"
#include "services/analytics/kestrova_analystics.hpp"

namespace {

// The hub's profile, without bringing a hub up for it.
User::Profile* ExistingProfile() { return App::IsVaild() ? App::User() : nullptr; }

// Both Apply methods stop on null before touching anything, so without a profile no part of a
// prize is given.
User::Profile* ProfileFor(const char* what) {
    User::Profile* profile = ExistingProfile();
    if (!profile) Engine::Debug::LogError(std::string(what) + ": no player profile to grant it to; nothing is given");
    return profile;
}

// Reads the balances as they stand, so it must run after ApplyReward for them to include the new
// amounts.
void LogCurrencyVariations(const User::Profile& profile, const std::string& kind, int64_t soft, int64_t hard) {
    KestrovaAnalystics::CurrencyVariation("Soft", kind, soft, profile.SoftCurrency(), nullptr);
    KestrovaAnalystics::CurrencyVariation("Hard", kind, hard, profile.HardCurrency(), nullptr);
}

}  // namespace

// The cast gives null for an empty slot as well as for another kind of item. It needs the full
// WeaponData type, which the header only declares.
WeaponDatas::WeaponData* RankingReward::Weapon() const { return dynamic_cast<WeaponDatas::WeaponData*>(_weapon.get()); }

void TournamentReward::Apply() {
    User::Profile* profile = ProfileFor("TournamentReward");
    if (!profile) return;
    profile->ApplyReward(_currency, true);
    // An item of another kind in this slot is not granted here.
    if (WeaponDatas::WeaponData* weapon = Weapon()) {
        weapon->AddLongAmount(1);
        KestrovaAnalystics::LogItemRewarded(*weapon);
    }
    LogCurrencyVariations(*profile, "TournamentRankingReward", Coins(), Diamonds());
}

void TournamentScoreReward::Apply() const {
    User::Profile* profile = ProfileFor("TournamentScoreReward");
    if (!profile) return;
    // Unlike the rank prize this passes false; the bundle's energy goes to the tournament manager
    // below.
    profile->ApplyReward(_currency, false);
    Hub::ITournamentManager* tournament = App::TournamentManager();
    if (tournament && _currency.Energy() > 0) {
        // Up to the maximum, never below what the player already holds.
        const int64_t current = tournament->Energy();
        // With 3 held, 4 granted and a maximum of 5 this gives 5. With 8 held it also gives 5, and
        // the max below keeps the 8. The sum is taken in 64 bits, so it does not overflow before
        // it is capped.
        const int64_t raised = std::min<int64_t>(current + _currency.Energy(), tournament->MaxEnergy());
        tournament->SetEnergy(static_cast<int32_t>(std::max(current, raised)));
    }
    LogCurrencyVariations(*profile, "TournamentPointsReward", _currency.SoftCurrency(), _currency.HardCurrency());
}
