#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRankController: the tournament's ranking window, with the
// ranking, milestone and clan tabs. At the end of every showing it opens the tab the class-wide
// DefaultScreen names (Ranking: the ranking tab; MileStone: the milestone tab; Clan: none), then
// DefaultScreen returns to Ranking: the tournament menu's milestone button opens that tab once.
//
// Selecting a tab hides every tab view, shows the tab's view, makes the group pressable again but for
// the chosen tab, selects it and replays the view's intro. The ranking tab refreshes the leaderboard when
// the shared throttle lets it (more than the manager's RankUpdateTime since any fetch by either ranking
// window, or an empty list in an active window): one load at a time, the loading row up meanwhile, the
// list filled from the leaderboard model, the rank rewards and the player's own row (name, position,
// points and flag). The milestone tab fills its list with the week's milestones when it is empty.
//
// It is the ITournamentRankHost of its ranking list (authored as the list's "_tournamentController"):
// the points to the next tier come from its leaderboard model; a weapon to show does nothing here.
//
// Authored: "_rankController" (TournamentRankController), "_tabRanking", "_tabMilestones",
// "_tabClanning" (UITabButton), "_tabViews", "_rankView", "_milestonesView", "_clanView", and the fields
// of UIWindow.
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/ui_window.hpp"
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"
#include "liveops/tournament/ui/i_tournament_rank_host.hpp"
#include "liveops/tournament/ui/ui_tab_button.hpp"
#include "liveops/tournament/ui/ui_tournament.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_view.hpp"
#include "liveops/tournament/ui/ui_tournament_screen.hpp"

class TournamentManager;

namespace Kestrova::UI::Menus::Tournament {

class UITournamentRankController : public HVFramework::Menu::UIWindow, public ITournamentRankHost {
public:
    // The tab the next showing opens (shared with the tournament menu, which sets MileStone).
    static UITournamentScreen& DefaultScreen() { return RankWindowDefaultScreen(); }

    void OnPressTournamentRanking();
    void OnPressTournamentMileStone();
    void OnPressTournamentClan();
    void ViewWeaponDetailOnArsenal(WeaponDatas::WeaponData*) override {}
    int32_t PointsForNextReward() const override;

    static TournamentManager* Manager();
    UITournamentRankView* RankView() const { return _rankView.get(); }
    bool IsLoadingRanking() const { return _isLoadingRanking; }

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_rankController", &UITournamentRankController::_rankController)
            .Field("_tabRanking", &UITournamentRankController::_tabRanking)
            .Field("_tabMilestones", &UITournamentRankController::_tabMilestones)
            .Field("_tabClanning", &UITournamentRankController::_tabClanning)
            .Field("_tabViews", &UITournamentRankController::_tabViews)
            .Field("_rankView", &UITournamentRankController::_rankView)
            .Field("_milestonesView", &UITournamentRankController::_milestonesView)
            .Field("_clanView", &UITournamentRankController::_clanView);
        t.Method("OnPressTournamentRanking", &UITournamentRankController::OnPressTournamentRanking)
            .Method("OnPressTournamentMileStone", &UITournamentRankController::OnPressTournamentMileStone)
            .Method("OnPressTournamentClan", &UITournamentRankController::OnPressTournamentClan);
    }

protected:
    void OnLateEnable() override;

private:
    // Shows `view` alone among the tab views and selects `tab` in its group.
    void SelectTab(UITabButton* tab, Engine::GameObject* view);
    Engine::IEnumerator LoadRanking();
    void EndLoad();

    Engine::Ref<TournamentRankController> _rankController;
    Engine::Ref<UITabButton> _tabRanking;
    Engine::Ref<UITabButton> _tabMilestones;
    Engine::Ref<UITabButton> _tabClanning;
    std::vector<Engine::Ref<Engine::GameObject>> _tabViews;
    Engine::Ref<UITournamentRankView> _rankView;
    Engine::Ref<UITournamentRewardPerTierView> _milestonesView;
    Engine::Ref<UITournamentClanView> _clanView;
    bool _isLoadingRanking = false;
};

}  // namespace Kestrova::UI::Menus::Tournament
