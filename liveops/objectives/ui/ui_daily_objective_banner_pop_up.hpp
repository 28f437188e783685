#pragma once
// DailyObjective::UI::UIDailyObjectiveBannerPopUp: the banner that announces newly completed daily
// objectives when the menus load. Given a list, it activates itself and cycles through it: for each
// item it waits `_moveTime` + 0.1 s, brings the banner in (its tween rewound and played forwards) with
// the item's description and icon, marks the item announced, waits `_delayTime` seconds and takes the
// banner out (the tween played backwards). After the last item it waits `_moveTime` + 0.1 s once more
// and hides. The announced flags reach the save file with the game's next save.
//
// Its button (a button on the banner's own object) opens the daily objective screen and hides the banner. A new list replaces the one it held
// and starts the cycle again.
//
// Authored: "_menus" (the navigator, an IObjectiveNavigator), "_taskItem" (the banner's tween),
// "_taskIcon", "_taskDesc", "_delayTime" (seconds, 3), "_moveTime" (seconds, 0.5).
// Methods for authored bindings: "OpenScreen", "Dismiss".
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"

namespace DailyObjective::UI {

class UIDailyObjectiveBannerPopUp : public Engine::Behaviour {
public:
    using ItemPtr = DailyObjectiveManager::ItemPtr;

    static void Reflect(auto& t) {
        t.Field("_menus", &UIDailyObjectiveBannerPopUp::_menus)
            .Field("_taskItem", &UIDailyObjectiveBannerPopUp::_taskItem)
            .Field("_taskIcon", &UIDailyObjectiveBannerPopUp::_taskIcon)
            .Field("_taskDesc", &UIDailyObjectiveBannerPopUp::_taskDesc)
            .Field("_delayTime", &UIDailyObjectiveBannerPopUp::_delayTime)
            .Field("_moveTime", &UIDailyObjectiveBannerPopUp::_moveTime);
        t.Method("OpenScreen", &UIDailyObjectiveBannerPopUp::OpenScreen)
            .Method("Dismiss", &UIDailyObjectiveBannerPopUp::Dismiss);
    }

    void ShowDailyObjectiveBanner(const std::vector<ItemPtr>& list);
    // The cycle through the list.
    Engine::IEnumerator ChangeBanner();
    // The banner's button: the daily objective screen, then hidden.
    void OpenScreen();
    // Stops the cycle and hides the banner.
    void Dismiss();
    // Sets the trigger "Move" on the animator.
    void PlayAnimation(Engine::Animator* an);

    const std::vector<ItemPtr>& List() const { return _list; }

    void Awake() override;

    Engine::Ref<IObjectiveNavigator> _menus;
    Engine::Ref<Engine::Tween> _taskItem;
    Engine::Ref<Engine::UI::Image> _taskIcon;
    Engine::Ref<Engine::UI::Text> _taskDesc;
    float _delayTime = 3.0f;
    float _moveTime = 0.5f;

private:
    std::vector<ItemPtr> _list;
    Engine::Connection _click;
};

}  // namespace DailyObjective::UI
