#pragma once
// Recording stand-ins of the daily objective screens' faces, for tests and scenes without the menus: a
// navigator that records the screens asked for, an upgrade window that keeps its weapon, a gift popup
// that keeps every list it was asked to show, and a scroller that records its centrings.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"

namespace DailyObjective::UI {

class StandInObjectiveNavigator : public Engine::Behaviour, public IObjectiveNavigator {
public:
    void ShowMenusScreen(App::MenusScreen screen) override { shown.push_back(screen); }
    std::vector<App::MenusScreen> shown;  // in order
};

class StandInObjectiveUpgradeWindow : public Engine::Behaviour, public IObjectiveUpgradeWindow {
public:
    void SetSelectWeapon(WeaponDatas::WeaponData* value) override { weapon = value; }
    Engine::Ref<WeaponDatas::WeaponData> weapon;
};

class StandInObjectiveGiftPopup : public Engine::Behaviour, public IObjectiveGiftPopup {
public:
    void ShowRewardItems(const std::vector<RewardItemData>& items, std::function<void()> buttonClick) override {
        shown.push_back(items);
        withButtonAction.push_back(static_cast<bool>(buttonClick));
    }
    std::vector<std::vector<RewardItemData>> shown;
    std::vector<bool> withButtonAction;
};

class StandInObjectiveTabScroller : public Engine::Behaviour, public IObjectiveTabScroller {
public:
    void Click(int num) override { clicks.push_back(num); }
    void SetDailyTaskChoiceMove(std::function<void(int)> value) override { handler = std::move(value); }
    std::vector<int> clicks;
    std::function<void(int)> handler;
};

}  // namespace DailyObjective::UI
