#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRewardPerTierListItem: one score milestone as a row: the
// score that reaches it, its reward cells, and the next-milestone background when it is the player's
// next one (the default background otherwise).
//
// Authored: "_labelRankingValue", "_labelScoreNeededValue" (labels), "_scorePointText" (key, {0} =
// score), "_rewardItems" (IRewardCell components), "_defaultBg", "_nextBg".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "liveops/tournament/rewards/tournament_score_reward.hpp"

namespace Kestrova::UI::Menus::Tournament {

class UITournamentRewardPerTierListItem : public Engine::Behaviour {
public:
    void SetRewardData(const TournamentScoreReward& reward);
    bool IsPlayerTier() const { return _isPlayerTier; }
    void SetIsPlayerTier(bool value);
    // "3." for 3.
    void SetTier(int32_t tier);
    void SetScoreNeeded(const std::string& text);
    void ResetPosition() {}

    static void Reflect(auto& t) {
        t.Field("_labelRankingValue", &UITournamentRewardPerTierListItem::_labelRankingValue)
            .Field("_labelScoreNeededValue", &UITournamentRewardPerTierListItem::_labelScoreNeededValue)
            .Field("_scorePointText", &UITournamentRewardPerTierListItem::_scorePointText)
            .Field("_rewardItems", &UITournamentRewardPerTierListItem::_rewardItems)
            .Field("_defaultBg", &UITournamentRewardPerTierListItem::_defaultBg)
            .Field("_nextBg", &UITournamentRewardPerTierListItem::_nextBg);
    }

private:
    Engine::Ref<Engine::UI::Text> _labelRankingValue;
    Engine::Ref<Engine::UI::Text> _labelScoreNeededValue;
    std::string _scorePointText;
    std::vector<Engine::Ref<Engine::Component>> _rewardItems;
    Engine::Ref<Engine::GameObject> _defaultBg;
    Engine::Ref<Engine::GameObject> _nextBg;
    bool _isPlayerTier = false;
};

}  // namespace Kestrova::UI::Menus::Tournament
