/*
 * Shows a list of objectives one after another in an animated banner. ShowDailyObjectiveBanner
 * stores the list and starts ChangeBanner, which hides the object through Dismiss at the end; a
 * click opens the objective screen and ends the cycle early.
 */
#include "liveops/objectives/ui/ui_daily_objective_banner_pop_up.hpp"

#include "engine/scene/game_object.hpp"

namespace DailyObjective::UI {

void UIDailyObjectiveBannerPopUp::Awake() {
    if (auto* button = GetComponent<Engine::UI::Button>()) _click = button->onClick.Subscribe([this] { OpenScreen(); });
}

void UIDailyObjectiveBannerPopUp::ShowDailyObjectiveBanner(const std::vector<ItemPtr>& list) {
    gameObject()->SetActive(true);
    StopAllCoroutines();
    _list = list;
    // A coroutine needs an active object, and an inactive parent can still keep this one inactive
    // after SetActive.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ChangeBanner());
}

Engine::IEnumerator UIDailyObjectiveBannerPopUp::ChangeBanner() {
    // A copy: a new list given while this one cycles replaces the member, not this walk.
    const std::vector<ItemPtr> list = _list;
    for (const ItemPtr& item : list) {
        // Lets the previous item's backward animation end before the text changes. With _moveTime
        // 0.5 and _delayTime 2, two items take 5.8 seconds in all.
        co_await Engine::WaitForSeconds{_moveTime + 0.1f};
        if (_taskItem) {
            _taskItem->Rewind();
            _taskItem->PlayForward();
        }
        if (item) {
            if (_taskDesc) _taskDesc->set_text(item->ObjectiveDescription());
            if (_taskIcon) _taskIcon->set_sprite(item->ObjectiveSprite());
            // Marked only when shown, so items not reached before a dismissal stay unannounced.
            item->SetClaimedNotified(true);
        }
        co_await Engine::WaitForSeconds{_delayTime};
        if (_taskItem) _taskItem->PlayBackwards();
    }
    co_await Engine::WaitForSeconds{_moveTime + 0.1f};
    Dismiss();
}

void UIDailyObjectiveBannerPopUp::OpenScreen() {
    if (_menus) _menus->ShowMenusScreen(App::MenusScreen::DailyObjective);
    Dismiss();
}

void UIDailyObjectiveBannerPopUp::Dismiss() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

void UIDailyObjectiveBannerPopUp::PlayAnimation(Engine::Animator* an) {
    if (an) an->SetTrigger("Move");
}

}  // namespace DailyObjective::UI
