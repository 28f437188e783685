/*
 * Binds the tournament's window, menu and pin classes to their names in the engine's type
 * registry, one call per type.
 */
#include "liveops/tournament/ui/tournament_window_types.hpp"

#include "engine/core/type_builder.hpp"
#include "liveops/tournament/ui/ui_tab_button.hpp"
#include "liveops/tournament/ui/ui_tournament.hpp"
#include "liveops/tournament/ui/ui_tournament_controller.hpp"
#include "liveops/tournament/ui/ui_tournament_menu.hpp"
#include "liveops/tournament/ui/ui_tournament_mile_stone_card_view.hpp"
#include "liveops/tournament/ui/ui_tournament_mission_info_view.hpp"
#include "liveops/tournament/ui/ui_tournament_pin.hpp"

void RegisterTournamentWindowTypes() {
    using namespace Kestrova::UI::Menus::Tournament;
    // The tab button belongs to Kestrova::UI, outside the namespace opened above, so it is written
    // out in full and its registered name has no Menus.Tournament part.
    Engine::RegisterType<Kestrova::UI::UITabButton>("Kestrova.UI.UITabButton");
    Engine::RegisterType<UITournament>("Kestrova.UI.Menus.Tournament.UITournament");
    // The clan view and the energy view on the next line have no headers of their own above; their
    // declarations arrive through the other window headers, so removing an include can break these
    // lines.
    Engine::RegisterType<UITournamentClanView>("Kestrova.UI.Menus.Tournament.UITournamentClanView");
    Engine::RegisterType<UITournamentBuyEnergyView>("Kestrova.UI.Menus.Tournament.UITournamentBuyEnergyView");
    Engine::RegisterType<UITournamentMenu>("Kestrova.UI.Menus.Tournament.UITournamentMenu");
    Engine::RegisterType<UITournamentPin>("Kestrova.UI.Menus.Tournament.UITournamentPin");
    Engine::RegisterType<UITournamentMissionInfoView>("Kestrova.UI.Menus.Tournament.UITournamentMissionInfoView");
    Engine::RegisterType<UITournamentController>("Kestrova.UI.Menus.Tournament.UITournamentController");
    Engine::RegisterType<UITournamentMileStoneCardView>("Kestrova.UI.Menus.Tournament.UITournamentMileStoneCardView");
}
