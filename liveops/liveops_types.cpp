#include "liveops/liveops_types.hpp"

#include "engine/core/type_builder.hpp"
#include "liveops/daily_bonus/ui_daily_bonus_popup.hpp"
#include "liveops/daily_objective/ui/ui_daily_objective_banner_pop_up.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/tournament_target_reward.hpp"

void RegisterLiveOpsTypes() {
    Engine::RegisterType<DailyObjective::UI::UIDailyObjectiveBannerPopUp>("DailyObjective.UI.UIDailyObjectiveBannerPopUp");
    Engine::RegisterType<TournamentTargetReward>("TournamentTargetReward");
    Engine::RegisterType<RankingReward>("RankingReward");
    Engine::RegisterType<TournamentReward>("TournamentReward");
    Engine::RegisterType<TournamentRewardRepository>("TournamentRewardRepository");
    Engine::RegisterType<Kestrova::UI::Menus::UIDailyBonusPopup>("Kestrova.UI.Menus.UIDailyBonusPopup");
}
