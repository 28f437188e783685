#pragma once
// DailyObjective::UI::UIDailyObjectivePage: the daily objective screen's window, with two tabs. The Task
// tab lists today's items (completed and unclaimed first, then those in progress, then the claimed ones,
// each in today's order) above the day-bonus area (its reward slots, the claimed count out of the total,
// the slider, the bonus button and the time to the next roll); while the feature is locked or the day has
// no objective, the locked panel stands in for both tabs. The Reward tab shows the rewards panel.
//
// The page refreshes when shown, on a tab change and on the manager's ObjectivesUpdated; a reroll
// refreshes only its row and a bonus claim only the bonus effect. Rows: the template row is the first;
// the first fill copies it until there is one row per item. A later fill with more items than rows makes
// the missing rows; one with fewer hides the extra rows. A bonus of more reward items than the area has
// slots shows the first ones and warns in the engine's log.
//
// Go buttons open the screen that serves an objective's kind (see ClickGoToBtn).
//
// Authored: the fields of UIWindow, "_uiDailyRewardWindow", "_uiDailyTaskWindow", "_unLockWindow",
// "_taskGrid", "_regionTrans", "_taskItem" (the template row), "_lastRewardSlider",
// "_lastRewardHasFinished", "_lastRewardTotal", "_lastRewardTime", "_lastRewardTip", "_lastRewardGroup"
// (slots), "_lastRewardBoxEffect", "_lastRewardBox" (the bonus button, wired to CollectLastBonus),
// "_sliderEffect", "_menus" (an IObjectiveNavigator), "_freeVideoPopup", "_uiUpdateWindow" (an
// IObjectiveUpgradeWindow), "_dailyBonsPopup", "_packageGoodsInfoWindow", "_tipNum", "_tipObject",
// "_giftPopup" (an IObjectiveGiftPopup), "_dailyToggleList", "_scroller" (an IObjectiveTabScroller).
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/level_data.hpp"
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "liveops/objectives/ui/daily_type.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"
#include "liveops/objectives/ui/ui_daily_objective_pin.hpp"
#include "liveops/objectives/ui/ui_daily_objective_toggle.hpp"
#include "store/ui/packages/ui_package_goods_info_window.hpp"
#include "store/ui/ui_free_video_popup.hpp"

namespace DailyObjective::UI {

class UIDailyObjectivePage : public HVFramework::Menu::UIWindow {
public:
    using ItemPtr = DailyObjectiveManager::ItemPtr;

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_uiDailyRewardWindow", &UIDailyObjectivePage::_uiDailyRewardWindow)
            .Field("_uiDailyTaskWindow", &UIDailyObjectivePage::_uiDailyTaskWindow)
            .Field("_unLockWindow", &UIDailyObjectivePage::_unLockWindow)
            .Field("_taskGrid", &UIDailyObjectivePage::_taskGrid)
            .Field("_regionTrans", &UIDailyObjectivePage::_regionTrans)
            .Field("_taskItem", &UIDailyObjectivePage::_taskItem)
            .Field("_lastRewardSlider", &UIDailyObjectivePage::_lastRewardSlider)
            .Field("_lastRewardHasFinished", &UIDailyObjectivePage::_lastRewardHasFinished)
            .Field("_lastRewardTotal", &UIDailyObjectivePage::_lastRewardTotal)
            .Field("_lastRewardTime", &UIDailyObjectivePage::_lastRewardTime)
            .Field("_lastRewardTip", &UIDailyObjectivePage::_lastRewardTip)
            .Field("_lastRewardGroup", &UIDailyObjectivePage::_lastRewardGroup)
            .Field("_lastRewardBoxEffect", &UIDailyObjectivePage::_lastRewardBoxEffect)
            .Field("_lastRewardBox", &UIDailyObjectivePage::_lastRewardBox)
            .Field("_sliderEffect", &UIDailyObjectivePage::_sliderEffect)
            .Field("_menus", &UIDailyObjectivePage::_menus)
            .Field("_freeVideoPopup", &UIDailyObjectivePage::_freeVideoPopup)
            .Field("_uiUpdateWindow", &UIDailyObjectivePage::_uiUpdateWindow)
            .Field("_dailyBonsPopup", &UIDailyObjectivePage::_dailyBonsPopup)
            .Field("_packageGoodsInfoWindow", &UIDailyObjectivePage::_packageGoodsInfoWindow)
            .Field("_tipNum", &UIDailyObjectivePage::_tipNum)
            .Field("_tipObject", &UIDailyObjectivePage::_tipObject)
            .Field("_giftPopup", &UIDailyObjectivePage::_giftPopup)
            .Field("_dailyToggleList", &UIDailyObjectivePage::_dailyToggleList)
            .Field("_scroller", &UIDailyObjectivePage::_scroller);
        t.Method("UpdateUI", &UIDailyObjectivePage::UpdateUI)
            .Method("CollectLastBonus", &UIDailyObjectivePage::CollectLastBonus)
            .Method("OnToggleOn", &UIDailyObjectivePage::OnToggleOn);
    }

    DailyType NowType() const { return _nowType; }
    // A different tab: stored, the click sound's first-time mark cleared, the page refreshed.
    void SetNowType(DailyType type);
    void UpdateUI();
    void RefreshLastRewardUI();
    // The time to the next roll.
    void RefreshTime();
    // Opens the screen that serves objectives of that kind; kinds above 21 do nothing.
    void ClickGoToBtn(DailyObjectiveType type);
    void OnToggleChanged(UIDailyObjectiveToggle* toggle);
    // Turns on the toggle at that index, when there is one.
    void OnToggleOn(int index);
    // The bonus button.
    void CollectLastBonus();
    // The gift popup with the items, without a button action.
    void ShowGift(const std::vector<RewardItemData>& reward);
    void ObjectivesUpdatedCallBack() { UpdateUI(); }

    // The items in display order and the row objects (the template first).
    const std::vector<ItemPtr>& DailyTaskList() const { return _dailyTaskList; }
    const std::vector<Engine::Ref<UIDailyObjectivePin>>& DailyTaskItemList() const { return _dailyTaskItemList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Ref<Engine::GameObject> _uiDailyRewardWindow, _uiDailyTaskWindow, _unLockWindow;
    Engine::Ref<Engine::Transform> _taskGrid, _regionTrans;
    Engine::Ref<UIDailyObjectivePin> _taskItem;
    Engine::Ref<Engine::UI::Slider> _lastRewardSlider;
    Engine::Ref<Engine::UI::Text> _lastRewardHasFinished, _lastRewardTotal, _lastRewardTime, _lastRewardTip;
    std::vector<Engine::Ref<Engine::GameObject>> _lastRewardGroup;
    Engine::Ref<Engine::GameObject> _lastRewardBoxEffect;
    Engine::Ref<Engine::UI::Button> _lastRewardBox;
    Engine::Ref<Engine::GameObject> _sliderEffect;
    Engine::Ref<IObjectiveNavigator> _menus;
    Engine::Ref<Kestrova::UI::Menus::UIFreeVideoPopUp> _freeVideoPopup;
    Engine::Ref<IObjectiveUpgradeWindow> _uiUpdateWindow;
    Engine::Ref<Kestrova::UI::Menus::UIDailyBonusPopup> _dailyBonsPopup;
    Engine::Ref<Kestrova::UI::Menus::UIPackageGoodsInfoWindow> _packageGoodsInfoWindow;
    Engine::Ref<Engine::UI::Text> _tipNum;
    Engine::Ref<Engine::GameObject> _tipObject;
    Engine::Ref<IObjectiveGiftPopup> _giftPopup;
    std::vector<Engine::Ref<UIDailyObjectiveToggle>> _dailyToggleList;
    Engine::Ref<IObjectiveTabScroller> _scroller;

private:
    // The Task screen with the top unlocked region selected, and the level type.
    void ShowTaskScreen(LevelData::Type type, int repetitionIndex);
    void FillRows();

    std::vector<ItemPtr> _dailyTaskList;
    std::vector<Engine::Ref<UIDailyObjectivePin>> _dailyTaskItemList;
    DailyType _nowType = DailyType::Task;
    bool _isfirstSound = false;
    Engine::Connection _objectivesUpdated, _bonusHook;
};

}  // namespace DailyObjective::UI
