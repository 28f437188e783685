/*
 * Shows one score milestone: its localized score text, its reward cells and one of two
 * backgrounds. The row does not work out whether it is the player's next milestone; its owner
 * tells it through SetIsPlayerTier.
 */
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_list_item.hpp"

#include "engine/localization/localization.hpp"
#include "liveops/tournament/ui/reward_cells.hpp"

namespace Kestrova::UI::Menus::Tournament {

void UITournamentRewardPerTierListItem::SetRewardData(const TournamentScoreReward& reward) {
    SetScoreNeeded(Engine::Localization::Format(_scorePointText, {reward.Score()}));
    FillRewardCells(_rewardItems, &reward.Currency());
}

// Keeps the flag for IsPlayerTier even when neither background is authored, and switches the two
// so that only one is active.
void UITournamentRewardPerTierListItem::SetIsPlayerTier(bool value) {
    _isPlayerTier = value;
    if (Engine::GameObject* next = _nextBg.get()) next->SetActive(value);
    if (Engine::GameObject* normal = _defaultBg.get()) normal->SetActive(!value);
}

void UITournamentRewardPerTierListItem::SetTier(int32_t tier) {
    if (Engine::UI::Text* label = _labelRankingValue.get()) label->set_text(std::to_string(tier) + ".");
}

void UITournamentRewardPerTierListItem::SetScoreNeeded(const std::string& text) {
    if (Engine::UI::Text* label = _labelScoreNeededValue.get()) label->set_text(text);
}

}  // namespace Kestrova::UI::Menus::Tournament
