#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRewardPerRankListItem: a rank reward tier row of the
// tournament's ranking list. Beside the reward itself it marks the player's current tier and the next
// one, the latter with the points still missing ("NextRankFormat", {0} = points), and its button hands
// the tier's weapon to the list (which passes it to its window).
//
// Authored: "_view" (the UITournamentRankView it belongs to) and the fields of UIRankingRewardListItem.
#include <cstdint>

#include "liveops/tournament/ui/ui_ranking_reward_list_item.hpp"

namespace Kestrova::UI::Menus::Tournament {

class UITournamentRankView;

class UITournamentRewardPerRankListItem : public UIRankingRewardListItem {
public:
    static constexpr const char* kNextRankFormatKey = "NextRankFormat";

    using UIRankingRewardListItem::SetRewardData;
    void SetRewardData(const RankingReward* reward, bool isCurrentTier, bool isNextTier, int32_t pointsToNext);
    void OpenArsenal();


    static void Reflect(auto& t) {
        UIRankingRewardListItem::Reflect(t);
        t.Field("_view", &UITournamentRewardPerRankListItem::_view);
        t.Method("OpenArsenal", &UITournamentRewardPerRankListItem::OpenArsenal);
    }

private:
    Engine::Ref<UITournamentRankView> _view;
};

}  // namespace Kestrova::UI::Menus::Tournament
