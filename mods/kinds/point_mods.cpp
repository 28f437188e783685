/*
 * Works out and applies the rewards of the point and headshot kinds. CalcSpecificModStat stores
 * the numbers for a level, and the descriptions and in-level code later read those stored numbers.
 * Skull coins and gold headshot wait a frame, check that a tournament level is running and the mod
 * is still active, and only then touch the run or subscribe. Their finalizers undo that work only
 * if the start got through, which a flag records.
 */
#include "mods/kinds/point_mods.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_list.hpp"
#include "mods/kinds/kind_support.hpp"
#include "mods/kinds/tournament_run.hpp"

namespace Player::Mod {

using Kinds::Linear;
using Kinds::RoundTo;

// The body lives here rather than in the header, so other source files depend on the two
// instantiations below. A kind built on another base needs a further one.
template <class Base>
Engine::IEnumerator InLevelKind<Base>::ModInAppAction() {
    return OneFrame();
}
template class InLevelKind<TemporaryModData>;
template class InLevelKind<UpgradableModData>;

// ---- skull coins ----

void MoreSkullCoinsMod::CalcSpecificModStat(int32_t modLevel) {
    // Level 10: 0.065 + 0.367 = 0.432, rounded to 0.43, which the description shows as 43.
    _pointMult = RoundTo(Linear(0.065f, 0.0367f, modLevel), 100.0f);
    _pointMultMax = RoundTo(Linear(0.065f, 0.0367f, MaxLevel()), 100.0f);
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string MoreSkullCoinsMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_pointMult * 100.0f});
}

std::string MoreSkullCoinsMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_pointMultMax * 100.0f});
}

Engine::IEnumerator MoreSkullCoinsMod::ModInLevelAction() {
    // Cleared before the wait, so that stopping the mod during that frame leaves the finalizer
    // nothing to undo.
    _hasInitialized = false;
    co_yield Engine::NextFrame{};
    LevelController* controller = Kinds::TournamentController();
    // Tested after the wait, since the level or the mod may have ended in the meantime.
    if (!controller || !IsExcutingInLevel()) co_return;
    ITournamentInGameController& run = TournamentInGameInstance();
    const std::optional<int32_t> targetScore = run.TargetScore();
    if (!targetScore) co_return;
    // A target score of 500 at 0.43 adds 215. The bonus is set and switched on before the kill bar
    // reads the target points; the other order would show the bar the target without it.
    run.SetCapBonus(Engine::Mathf::RoundToInt(static_cast<float>(*targetScore) * _pointMult));
    run.SetUseCapBonus(true);
    if (auto* hud = controller->HUD())
        if (auto* killBar = hud->KillBar()) killBar->Setup(run.TargetPoints());
    // Set even when there is no HUD or kill bar, because the bonus already counts and must be
    // switched off.
    _hasInitialized = true;
}

void MoreSkullCoinsMod::FinalizeInLevelAction() {
    if (!_hasInitialized) return;
    TournamentInGameInstance().SetUseCapBonus(false);
    _hasInitialized = false;
}

// ---- skull headshot ----

void SkullHeadshotMod::CalcSpecificModStat(int32_t modLevel) {
    _pointAward = modLevel;
    _pointAwardMax = MaxLevel();
    Kinds::SetDurationForLevel(*this, modLevel);
}

std::string SkullHeadshotMod::GetModDescription() { return Engine::Localization::Format(_descriptionKey, {_pointAward}); }

std::string SkullHeadshotMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_pointAwardMax});
}

Engine::IEnumerator SkullHeadshotMod::ModInLevelAction() { return OneFrame(); }

void SkullHeadshotMod::GainPoints() {
    TournamentInGameInstance().Scored(_pointAward, 0.75f, true);
    ShowGameUIFeedback(true);
}

// ---- gold headshot ----

void GoldHeadshotMod::CalcSpecificModStat(int32_t modLevel) {
    // Without a hub, user or top region the factor stays 1. The amount is fixed at this call, so a
    // region reached later counts only once the stats are calculated again.
    int32_t region = 0;
    // Asking the hub's user without a hub would build one.
    if (::User::Profile* user = App::IsVaild() ? App::User() : nullptr)
        if (RegionData* top = user->Regions().Top()) region = std::max(0, top->Number());
    // The lower bound above and the cap here keep the shift within range. Region 2 gives a factor
    // of 4, so level 3 pays 5 x 3 x 4 = 60.
    const int32_t factor = 1 << std::min(region, 24);
    _softCurAmount = 5 * modLevel * factor;
    _softCurAmountMax = 5 * MaxLevel() * factor;
    _successRate = 0.3f;
    _successRateMax = 0.3f;
}

std::string GoldHeadshotMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRate * 100.0f, _softCurAmount});
}

std::string GoldHeadshotMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRateMax * 100.0f, _softCurAmountMax});
}

Engine::IEnumerator GoldHeadshotMod::ModInLevelAction() {
    _hasInitialized = false;
    co_yield Engine::NextFrame{};
    LevelController* controller = Kinds::TournamentController();
    if (!controller || !IsExcutingInLevel()) co_return;
    _hasInitialized = true;
    // The callback captures this mod, so the connection is kept in a member and dropped by the
    // finalizer.
    _headshotScored = controller->HeadshotScored.Subscribe([this] { RollRewardChance(); });
}

void GoldHeadshotMod::FinalizeInLevelAction() {
    if (_hasInitialized) _headshotScored = {};
}

void GoldHeadshotMod::RollRewardChance() {
    if (!Kinds::RollAtMost(_successRate)) return;
    // Paid whatever state the level is in; only the feedback below depends on it.
    if (::User::Profile* user = App::IsVaild() ? App::User() : nullptr) user->SetSoftCurrency(user->SoftCurrency() + _softCurAmount);
    LevelController* controller = LevelController::Instance();
    if (controller && controller->State() == LevelController::LevelState::Sniping) ShowGameUIFeedback(true);
}

}  // namespace Player::Mod
