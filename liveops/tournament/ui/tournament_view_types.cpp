/*
 * Binds the ranking and reward view classes to the names the engine's type registry knows them by.
 * It is one function with a single registration per type and no state of its own.
 */
#include "liveops/tournament/ui/tournament_view_types.hpp"

#include "engine/core/type_builder.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_controller.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_list_item.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_view.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_rank_list_item.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_list_item.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_tier_view.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_view.hpp"

void RegisterTournamentViewTypes() {
    using namespace Kestrova::UI::Menus;
    // The name is a separate string, so renaming or moving the C++ class does not change it; the
    // two have to be kept in step by hand. This class has no header of its own in the list above
    // and arrives through one of the others.
    Engine::RegisterType<Tournament::UIRankingRewardListItem>("Kestrova.UI.Menus.Tournament.UIRankingRewardListItem");
    Engine::RegisterType<Tournament::UITournamentRewardPerRankListItem>("Kestrova.UI.Menus.Tournament.UITournamentRewardPerRankListItem");
    Engine::RegisterType<Tournament::UITournamentRewardPerTierView>("Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierView");
    Engine::RegisterType<Tournament::UITournamentRewardPerTierListItem>("Kestrova.UI.Menus.Tournament.UITournamentRewardPerTierListItem");
    Engine::RegisterType<Tournament::UITournamentRewardView>("Kestrova.UI.Menus.Tournament.UITournamentRewardView");
    // This class sits one namespace above the others, so its registered name has no Tournament
    // part.
    Engine::RegisterType<UIMultiplayerRankingBehaviour>("Kestrova.UI.Menus.UIMultiplayerRankingBehaviour");
    Engine::RegisterType<Tournament::UITournamentRankView>("Kestrova.UI.Menus.Tournament.UITournamentRankView");
    Engine::RegisterType<Tournament::UITournamentRankController>("Kestrova.UI.Menus.Tournament.UITournamentRankController");
    Engine::RegisterType<Tournament::UITournamentRankListItem>("Kestrova.UI.Menus.Tournament.UITournamentRankListItem");
}
