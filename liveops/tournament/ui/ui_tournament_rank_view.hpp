#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRankView: the tournament's ranking list: one section per
// rank reward tier (the tier row, then the leaderboard rows of that tier), the player's own row pinned
// while scrolled away, and the week's time left refreshed every second.
//
// The fill (PopulateRewardList) clears the list, waits a frame and builds the sections. A player ranked
// 1 to 12 sees every row's points; any other player sees none in the first three sections. The player
// without a tier (points -1, next tier -2) sees the last tier marked as the next with 1 point to go. An
// entry of a tier no section stands for, or with a negative rank, is left out; an unranked player
// (position 0 or less) gets the own row at the very end.
//
// Choice: the leaderboard marks missing positions with one empty entry; the list shows one gap row for
// it, at the jump: just before the first row listed after the marker.
//
// Authored: "_tournamentController" (the window it stands in, an ITournamentRankHost), "_tween" (intro
// animation), and the fields of UIMultiplayerRankingBehaviour.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.hpp"
#include "liveops/tournament/ranking/tournament_rank_data.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/ui/ui_multiplayer_ranking_behaviour.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_rank_list_item.hpp"

namespace Kestrova::UI::Menus::Tournament {

class ITournamentRankHost;

class UITournamentRankView : public UIMultiplayerRankingBehaviour {
public:
    using Rows = std::vector<std::shared_ptr<const IRankingInfo>>;

    bool IsFilled() const { return _listItems && !_listItems->empty(); }
    // Runs on this view (it stops with it); a second fill replaces the rows.
    Engine::Coroutine PopulateRewardList(std::vector<Engine::Ref<TournamentReward>> rewards, Rows rankData,
                                         TournamentRankData playerData, int32_t currentRewardTier,
                                         int32_t nextRewardTier);
    void ClearList() override;
    void AnimateIn();
    // Hands a reward weapon to the window (none: nothing).
    void OpenArsenal(WeaponDatas::WeaponData* weapon);
    void SetJoinClanEnabled(bool) {}
    void UpdateTimer();

    ITournamentRankHost* Host() const;
    void SetHost(Engine::Component* host) { _tournamentController = Engine::Ref<Engine::Component>(host); }
    // The tier rows now in the list, in order; empty when not filled.
    std::vector<UITournamentRewardPerRankListItem*> TierRows() const;

    void Start() override;

    static void Reflect(auto& t) {
        UIMultiplayerRankingBehaviour::Reflect(t);
        t.Field("_tournamentController", &UITournamentRankView::_tournamentController)
            .Field("_tween", &UITournamentRankView::_tween);
        t.Method("AnimateIn", &UITournamentRankView::AnimateIn).Method("UpdateTimer", &UITournamentRankView::UpdateTimer);
    }

private:
    Engine::IEnumerator Populate(std::vector<Engine::Ref<TournamentReward>> rewards, Rows rankData, TournamentRankData playerData,
                                 int32_t currentRewardTier, int32_t nextRewardTier);

    Engine::Ref<Engine::Component> _tournamentController;
    Engine::Ref<Engine::Tween> _tween;
    std::optional<std::vector<Engine::Ref<UITournamentRewardPerRankListItem>>> _listItems;
};

}  // namespace Kestrova::UI::Menus::Tournament
