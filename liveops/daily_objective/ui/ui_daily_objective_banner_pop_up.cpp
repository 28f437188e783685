/*
 * Replaces the stored objective ids before activating the object, so code run by the activation
 * sees the new list.
 */
#include "liveops/daily_objective/ui/ui_daily_objective_banner_pop_up.hpp"

#include "engine/scene/game_object.hpp"

namespace DailyObjective::UI {

void UIDailyObjectiveBannerPopUp::ShowDailyObjectiveBanner(const std::vector<std::string>& list) {
    _objectives = list;
    gameObject()->SetActive(true);
}

}  // namespace DailyObjective::UI
