#pragma once
// The narrow faces through which the tournament's windows reach the menus below them (the navigator,
// the mission start panels, the arsenal window and the top bar live in ui/, which liveops may not
// include). ui/ implements them: UIControl the navigator, UIMissions and UIMissionWindow the start
// panel, UIArsenal the weapon view. Recording stand-ins for tests sit in tournament_menu_stand_ins.hpp.
#include <functional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace HVFramework::Menu {
class UIWindow;
}
namespace Kestrova::UI::Menus {
class UILoadingPopup;
}
namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Menus::Tournament {

// The menus' navigator as the tournament windows use it. Screens are given as their screen components.
class ITournamentNavigator {
public:
    enum class TopBarView : int32_t { Default = 0, Tournament = 1 };

    virtual ~ITournamentNavigator() = default;

    // Raised after every screen change with the screen now shown (its screen component).
    Engine::Event<Engine::Component*> ScreenComponentChanged;

    // Shows that screen (the navigator's own rules apply: a closed mode shows its dialog instead).
    virtual void ShowScreenOf(Engine::Component* screen) = 0;
    // One step back in the screen stack (the back guard may refuse).
    virtual void NavigateBack() = 0;
    // The navigator's loading overlay.
    virtual void SetLoadingShown(bool shown) = 0;
    virtual bool LoadingShown() const = 0;
    // Adds a predicate to the navigator's back guard (it stays installed).
    virtual void AddBackGuard(std::function<bool()> predicate) = 0;
    // The navigator's busy popup, none when it has none.
    virtual UILoadingPopup* LoadingPopup() const = 0;
    virtual void SetTopBarView(TopBarView view) = 0;
    // Remembers that screen as the one the menus reopen at after the level (the hub's navigation record).
    virtual void RememberScreenForReturn(Engine::Component* screen) = 0;
};

// A mission start panel: its start (which raises WillStartMission and plays the selected level), its
// upgrade-recommended popup and the two events the tournament windows listen to.
class IMissionStartPanel {
public:
    virtual ~IMissionStartPanel() = default;
    virtual Engine::Event<>& WillStartMissionEvent() = 0;
    // Raised by the upgrade-recommended popup's start choice.
    virtual Engine::Event<>& MissionStartCallEvent() = 0;
    virtual void StartPanelMission() = 0;
    virtual void ShowUpgradeRecommendedPopup() = 0;
};

// The arsenal window shown with a reward weapon selected among a list.
class IArsenalWeaponView {
public:
    virtual ~IArsenalWeaponView() = default;
    virtual void ShowWeaponAmong(WeaponDatas::WeaponData* weapon, std::vector<WeaponDatas::WeaponData*> list) = 0;
};

}  // namespace Kestrova::UI::Menus::Tournament
