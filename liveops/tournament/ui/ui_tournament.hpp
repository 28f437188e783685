#pragma once
// The view pieces under the tournament home window.
//
// Kestrova::UI::Menus::Tournament::UITournament: the tabbed window the home window's logic drives: its
// tab views (ranking, milestones), its tab buttons, the time-left and server-return labels, the start
// button and the two difficulty buttons. A server return reads as whole hours from now (UTC), cut toward
// zero and kept within 1..360.
// Authored: "_rankView", "_missionView", "_buyEnergyView", "_tabRanking", "_tabReward", "_tabBtns",
// "_rewardPerTierView", "_tabViews", "_labelTournamentTimeLeft", "_labelZevadEreReturnLabel",
// "_startMissionButton", "_buttonDecreaseDifficutly", "_buttonIncreaseDifficulty", "_zevadEreReturnKey".
//
// UITournamentClanView: the clan tab's view; only its intro animation ("_animation").
// UITournamentBuyEnergyView: the tournament's not-enough-energy popup with its own title ("_labelTitle").
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "framework/system/date_time.hpp"
#include "liveops/tournament/ui/ui_tab_button.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_view.hpp"
#include "store/ui/ui_not_enough_energy.hpp"

namespace Kestrova::UI::Menus::Tournament {

class UITournamentMissionInfoView;

class UITournamentBuyEnergyView : public UINotEnoughEnergy {
public:
    static void Reflect(auto& t) {
        UINotEnoughEnergy::Reflect(t);
        t.Field("_labelTitle", &UITournamentBuyEnergyView::_labelTitle);
        t.Method("SetTitle", &UITournamentBuyEnergyView::SetTitle);
    }
    void SetTitle(const std::string& text);
    std::string Title() const { return _labelTitle ? _labelTitle->text() : std::string(); }

    Engine::Ref<Engine::UI::Text> _labelTitle;
};

class UITournamentClanView : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_animation", &UITournamentClanView::_animation);
        t.Method("AnimateIn", &UITournamentClanView::AnimateIn);
    }
    void AnimateIn();

    Engine::Ref<Engine::Tween> _animation;
};

class UITournament : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_rankView", &UITournament::_rankView)
            .Field("_missionView", &UITournament::_missionView)
            .Field("_buyEnergyView", &UITournament::_buyEnergyView)
            .Field("_tabRanking", &UITournament::_tabRanking)
            .Field("_tabReward", &UITournament::_tabReward)
            .Field("_tabBtns", &UITournament::_tabBtns)
            .Field("_rewardPerTierView", &UITournament::_rewardPerTierView)
            .Field("_tabViews", &UITournament::_tabViews)
            .Field("_labelTournamentTimeLeft", &UITournament::_labelTournamentTimeLeft)
            .Field("_labelZevadEreReturnLabel", &UITournament::_labelZevadEreReturnLabel)
            .Field("_startMissionButton", &UITournament::_startMissionButton)
            .Field("_buttonDecreaseDifficutly", &UITournament::_buttonDecreaseDifficutly)
            .Field("_buttonIncreaseDifficulty", &UITournament::_buttonIncreaseDifficulty)
            .Field("_zevadEreReturnKey", &UITournament::_zevadEreReturnKey);
        t.Method("DisableTabs", &UITournament::DisableTabs)
            .Method("ShowRankingView", &UITournament::ShowRankingView)
            .Method("ShowRewardPerTierView", &UITournament::ShowRewardPerTierView)
            .Method("SetRankingTabEnabled", &UITournament::SetRankingTabEnabled);
    }

    UITournamentRankView* RankView() const { return _rankView.get(); }
    UITournamentMissionInfoView* MissionView() const;
    UITournamentBuyEnergyView* BuyEnergy() const { return _buyEnergyView.get(); }
    UITournamentRewardPerTierView* RewardPerTierView() const { return _rewardPerTierView.get(); }

    void SetIsStartMissionButtonEnabled(bool value);
    bool IsStartMissionButtonEnabled() const;
    void DisableTabs();
    void ShowRankingView();
    void ShowRewardPerTierView();
    void SetRankingTabEnabled();
    void SetTimeLeft(const std::string& text);
    void SetZevadEreReturnLable(System::DateTime date);
    // The decrease button is pressable for difficulty > 0, the increase one below the highest.
    void OnChangedDifficulty(int32_t difficulty, int32_t maxDifficulty);

    Engine::Ref<UITournamentRankView> _rankView;
    Engine::Ref<Engine::Behaviour> _missionView;
    Engine::Ref<UITournamentBuyEnergyView> _buyEnergyView;
    Engine::Ref<UITabButton> _tabRanking, _tabReward;
    std::vector<Engine::Ref<UITabButton>> _tabBtns;
    Engine::Ref<UITournamentRewardPerTierView> _rewardPerTierView;
    std::vector<Engine::Ref<Engine::GameObject>> _tabViews;
    Engine::Ref<Engine::UI::Text> _labelTournamentTimeLeft, _labelZevadEreReturnLabel;
    Engine::Ref<Engine::UI::Button> _startMissionButton, _buttonDecreaseDifficutly, _buttonIncreaseDifficulty;
    std::string _zevadEreReturnKey;

private:
    // Every tab button becomes pressable exactly when it is not `tab`, and `tab` is selected.
    void SelectTab(UITabButton* tab);
    void ShowTabView(Engine::GameObject* view);
};

}  // namespace Kestrova::UI::Menus::Tournament
