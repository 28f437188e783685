#pragma once
// Recording stand-ins of the tournament windows' faces, for tests and for scenes without the menus: a
// navigator that records the screens asked for, the steps back, the loading overlay, the top bar and the
// screen remembered for the return; a mission start panel that counts its starts and upgrade popups.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"

namespace Kestrova::UI::Menus::Tournament {

class StandInTournamentNavigator : public Engine::Behaviour, public ITournamentNavigator {
public:
    void ShowScreenOf(Engine::Component* screen) override {
        shown.emplace_back(screen);
        ScreenComponentChanged.Invoke(screen);
    }
    void NavigateBack() override {
        for (const auto& guard : guards)
            if (!guard()) return;
        ++backs;
    }
    void SetLoadingShown(bool value) override { loading = value; }
    bool LoadingShown() const override { return loading; }
    void AddBackGuard(std::function<bool()> predicate) override { guards.push_back(std::move(predicate)); }
    UILoadingPopup* LoadingPopup() const override { return loadingPopup; }
    void SetTopBarView(TopBarView view) override { topBar = view; }
    void RememberScreenForReturn(Engine::Component* screen) override { remembered.emplace_back(screen); }

    std::vector<Engine::Ref<Engine::Component>> shown;       // every ShowScreenOf, in order
    std::vector<Engine::Ref<Engine::Component>> remembered;  // every RememberScreenForReturn, in order
    std::vector<std::function<bool()>> guards;
    int backs = 0;  // steps back that the guards allowed
    bool loading = false;
    TopBarView topBar = TopBarView::Default;
    UILoadingPopup* loadingPopup = nullptr;  // borrowed
};

class StandInMissionStartPanel : public Engine::Behaviour, public IMissionStartPanel {
public:
    Engine::Event<>& WillStartMissionEvent() override { return willStart; }
    Engine::Event<>& MissionStartCallEvent() override { return startCall; }
    // Raises WillStartMission and counts the start (playing the level is the real panel's business).
    void StartPanelMission() override {
        ++starts;
        willStart.Invoke();
    }
    void ShowUpgradeRecommendedPopup() override { ++upgradePopups; }

    Engine::Event<> willStart, startCall;
    int starts = 0;
    int upgradePopups = 0;
};

}  // namespace Kestrova::UI::Menus::Tournament
