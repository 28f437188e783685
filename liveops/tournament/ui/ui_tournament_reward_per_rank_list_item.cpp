/*
 * Extends the plain reward row with current-tier and next-tier markers and passes its weapon on to
 * the owning view.
 */
#include "liveops/tournament/ui/ui_tournament_reward_per_rank_list_item.hpp"

#include "engine/localization/localization.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"

namespace Kestrova::UI::Menus::Tournament {

void UITournamentRewardPerRankListItem::SetRewardData(const RankingReward* reward, bool isCurrentTier, bool isNextTier,
                                                      int32_t pointsToNext) {
    // A null reward returns before the markers are touched, so they keep whatever state they had.
    if (!reward) return;
    if (Engine::GameObject* current = _currentRankObjective.get()) current->SetActive(isCurrentTier);
    if (Engine::GameObject* next = _nextRankObjective.get()) {
        next->SetActive(isNextTier);
        if (isNextTier)
            if (auto* label = next->GetComponentInChildren<Engine::UI::Text>(true))
                label->set_text(Engine::Localization::Format(kNextRankFormatKey, {pointsToNext}));
    }
    // The base overload fills in the reward itself; this one only adds the markers.
    UIRankingRewardListItem::SetRewardData(reward);
}

void UITournamentRewardPerRankListItem::OpenArsenal() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    // A tier without a weapon makes the button do nothing.
    if (!weapon) return;
    if (UITournamentRankView* view = _view.get()) view->OpenArsenal(weapon);
}

}  // namespace Kestrova::UI::Menus::Tournament
