/*
 * Registers the live events' classes with the engine in one explicit pass, pairing each C++ type
 * with a string name. Nothing here is registered until RegisterLiveOpsTypes is called. Tournament
 * window and view types go through two helpers that open and close the pass; the rest are listed
 * one by one. The strings follow the C++ qualified names, with dots for the double colons, except
 * for FlyWheelRo. Each template argument needs its class declared, so a new entry also needs its
 * header among the includes.
 */
#include "liveops/liveops_types.hpp"

#include "engine/core/type_builder.hpp"
#include "liveops/dailybonus/daily_bonus.hpp"
#include "liveops/tournament/ui/tournament_window_types.hpp"
#include "liveops/dailybonus/ui_daily_bonus_card.hpp"
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"
#include "liveops/objectives/ui/ui_daily_objective_banner_pop_up.hpp"
#include "liveops/objectives/ui/ui_daily_objective_contoller.hpp"
#include "liveops/objectives/ui/ui_daily_objective_icon.hpp"
#include "liveops/objectives/ui/ui_daily_objective_page.hpp"
#include "liveops/objectives/ui/ui_daily_objective_pin.hpp"
#include "liveops/objectives/ui/ui_daily_objective_toggle.hpp"
#include "liveops/objectives/daily_objective_kinds.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"
#include "liveops/tournament/identity/network_user.hpp"
#include "liveops/tournament/identity/ui_player_name.hpp"
#include "liveops/tournament/net/tournament_client.hpp"
#include "liveops/tournament/ranking/tournament_rank_controller.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"
#include "liveops/tournament/time_rechargeable_item_data.hpp"
#include "liveops/tournament/tournament_energy_pack_data.hpp"
#include "liveops/tournament/tournament_in_game_controller.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"
#include "liveops/tournament/ui/tournament_view_types.hpp"
#include "liveops/tournament/tournament_target_reward.hpp"
#include "liveops/wheel/kit/finite_state_machine.hpp"
#include "liveops/wheel/kit/fly_wheel_ro.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/ui/spin_badges.hpp"
#include "liveops/wheel/ui/spin_item.hpp"
#include "liveops/wheel/ui/ui_reward_window.hpp"
#include "liveops/wheel/ui/wheel_popups.hpp"
#include "liveops/wheel/ui/wheel_pointer.hpp"
#include "liveops/wheel/wheel_manager.hpp"
#include "liveops/wheel/wheel_spin_pack.hpp"

// The strings are literals kept apart from the template arguments, so renaming or moving a class
// leaves its registered name as it was, while editing a string registers the same class under
// another name. Anything that refers to a type by its name depends on the string, not on the
// class.
void RegisterLiveOpsTypes() {
    RegisterTournamentWindowTypes();
    Engine::RegisterType<DailyObjective::DailyObjectiveManager>("DailyObjective.DailyObjectiveManager");
    Engine::RegisterType<DailyObjective::UI::UIDailyObjectiveBannerPopUp>("DailyObjective.UI.UIDailyObjectiveBannerPopUp");
    Engine::RegisterType<DailyObjective::UI::UIDailyObjectivePage>("DailyObjective.UI.UIDailyObjectivePage");
    Engine::RegisterType<DailyObjective::UI::UIDailyObjectivePin>("DailyObjective.UI.UIDailyObjectivePin");
    Engine::RegisterType<DailyObjective::UI::UIDailyObjectiveToggle>("DailyObjective.UI.UIDailyObjectiveToggle");
    // This class lies outside the DailyObjective namespaces of its neighbours, so its name carries
    // no prefix.
    Engine::RegisterType<UIDailyObjectiveIcon>("UIDailyObjectiveIcon");
    // Contoller is spelled alike in the header name, the class and the string; changing the string
    // alone would alter the registered name. The class sits directly in DailyObjective, without
    // the UI segment.
    Engine::RegisterType<DailyObjective::UIDailyObjectiveContoller>("DailyObjective.UIDailyObjectiveContoller");
    // The bare names from here on belong to classes at global scope; the entries with dots among
    // them are namespaced.
    Engine::RegisterType<TournamentTargetReward>("TournamentTargetReward");
    Engine::RegisterType<TournamentInGameController>("TournamentInGameController");
    Engine::RegisterType<TournamentEnergyPackData>("TournamentEnergyPackData");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UITournamentEndScreen>("Kestrova.UI.Game.GameScreen.UITournamentEndScreen");
    Engine::RegisterType<RankingReward>("RankingReward");
    Engine::RegisterType<TournamentReward>("TournamentReward");
    Engine::RegisterType<TimeRechargeableItemData>("TimeRechargeableItemData");
    Engine::RegisterType<TournamentManager>("TournamentManager");
    Engine::RegisterType<Network::Restful::TournamentClient>("Network.Restful.TournamentClient");
    Engine::RegisterType<TournamentRewardRepository>("TournamentRewardRepository");
    // The week, repetition level, single repetition level and difficulty data are distinct types,
    // each with an entry of its own.
    Engine::RegisterType<TournamentWeekData>("TournamentWeekData");
    Engine::RegisterType<TournamentRepetitionLevelData>("TournamentRepetitionLevelData");
    Engine::RegisterType<TournamentSingleRepetitionLevelData>("TournamentSingleRepetitionLevelData");
    Engine::RegisterType<TournamentDifficultyData>("TournamentDifficultyData");
    Engine::RegisterType<FlagManager>("FlagManager");
    Engine::RegisterType<TournamentRankController>("TournamentRankController");
    Engine::RegisterType<NetworkUser>("NetworkUser");
    // The three player-name types are registered under Kestrova.UI.Menus although their header
    // lies in the tournament identity folder: the name follows the namespace, not the path.
    Engine::RegisterType<Kestrova::UI::Menus::UIPlayerNameController>("Kestrova.UI.Menus.UIPlayerNameController");
    Engine::RegisterType<Kestrova::UI::Menus::PlayerNameInteractor>("Kestrova.UI.Menus.PlayerNameInteractor");
    Engine::RegisterType<Kestrova::UI::Menus::UIPlayerNamePopup>("Kestrova.UI.Menus.UIPlayerNamePopup");
    // The wheel is split over two roots: the manager and the spin pack under
    // HVFramework.Services.Wheel, its menu side under Kestrova.UI.Menus.
    Engine::RegisterType<HVFramework::Services::Wheel::WheelManager>("HVFramework.Services.Wheel.WheelManager");
    Engine::RegisterType<HVFramework::Services::Wheel::WheelSpinPack>("HVFramework.Services.Wheel.WheelSpinPack");
    // The popup and its card list their authored fields in their own static Reflect, so a new
    // authored field is added there and this entry stays unchanged.
    Engine::RegisterType<Kestrova::UI::Menus::UIDailyBonusPopup>("Kestrova.UI.Menus.UIDailyBonusPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UIDailyBonusCard>("Kestrova.UI.Menus.UIDailyBonusCard");
    // Only the outer class is registered here; nested types such as DailyBonus::PrizeType have no
    // entry.
    Engine::RegisterType<DailyBonus>("DailyBonus");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::FiniteStateMachine>("Kestrova.UI.Menus.Wheel.FiniteStateMachine");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::TimeManager>("Kestrova.UI.Menus.Wheel.TimeManager");
    // The one name that does not mirror its namespace: the class is in Kestrova::UI::Menus::Wheel,
    // yet it is registered as plain FlyWheelRo. Adding the prefix for uniformity would change the
    // name it is found by.
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::FlyWheelRo>("FlyWheelRo");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::UIRewardWindow>("Kestrova.UI.Menus.Wheel.UIRewardWindow");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::SpinItem>("Kestrova.UI.Menus.Wheel.SpinItem");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::UINoMoreSpinsPopup>("Kestrova.UI.Menus.Wheel.UINoMoreSpinsPopup");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::UIFeedBackPopup>("Kestrova.UI.Menus.Wheel.UIFeedBackPopup");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::SpinButtonItem>("Kestrova.UI.Menus.Wheel.SpinButtonItem");
    // UIWheelButton is in Menus itself, so its name has no Wheel segment, unlike the entries
    // around it.
    Engine::RegisterType<Kestrova::UI::Menus::UIWheelButton>("Kestrova.UI.Menus.UIWheelButton");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::UIWheelArrow>("Kestrova.UI.Menus.Wheel.UIWheelArrow");
    Engine::RegisterType<Kestrova::UI::Menus::Wheel::UIWheelActiveElement>("Kestrova.UI.Menus.Wheel.UIWheelActiveElement");
    // The daily objective kinds, authored as data assets.
    Engine::RegisterType<DailyObjective::DailyBonusObjective>("DailyObjective.DailyBonusObjective");
    // This block holds 22 kinds, as many as DailyObjectiveType has values, but in another order:
    // FaceBookLoginObjective comes fourth here, while FaceBookLogined is 20. The shared bases
    // DailyObjectiveData, FixedDailyObjective and RandomDailyObjective leave pure virtual methods
    // open, so they cannot be instantiated, and they have no entry here.
    Engine::RegisterType<DailyObjective::VideoViewObjective>("DailyObjective.VideoViewObjective");
    Engine::RegisterType<DailyObjective::FirstWinObjective>("DailyObjective.FirstWinObjective");
    Engine::RegisterType<DailyObjective::FaceBookLoginObjective>("DailyObjective.FaceBookLoginObjective");
    // Class names and enum names are not spelled alike, for example Powerup here and PowerUpUsed
    // in the enum, so one cannot be derived from the other.
    Engine::RegisterType<DailyObjective::PowerupUsedObjective>("DailyObjective.PowerupUsedObjective");
    Engine::RegisterType<DailyObjective::NormalLevelWinObjective>("DailyObjective.NormalLevelWinObjective");
    Engine::RegisterType<DailyObjective::SpecialLevelWinObjective>("DailyObjective.SpecialLevelWinObjective");
    Engine::RegisterType<DailyObjective::AnyLevelWinObjective>("DailyObjective.AnyLevelWinObjective");
    Engine::RegisterType<DailyObjective::WantedLevelWinObjective>("DailyObjective.WantedLevelWinObjective");
    Engine::RegisterType<DailyObjective::MultiKillLevelWinObjective>("DailyObjective.MultiKillLevelWinObjective");
    Engine::RegisterType<DailyObjective::HeadKillObjective>("DailyObjective.HeadKillObjective");
    Engine::RegisterType<DailyObjective::NormalTargetKilledObjective>("DailyObjective.NormalTargetKilledObjective");
    Engine::RegisterType<DailyObjective::MultiKillTargetKilledObjective>("DailyObjective.MultiKillTargetKilledObjective");
    Engine::RegisterType<DailyObjective::AnyTargetKilledObjective>("DailyObjective.AnyTargetKilledObjective");
    Engine::RegisterType<DailyObjective::GoldUsedObjective>("DailyObjective.GoldUsedObjective");
    Engine::RegisterType<DailyObjective::BankNoteUsedObjective>("DailyObjective.BankNoteUsedObjective");
    Engine::RegisterType<DailyObjective::IapPayObjective>("DailyObjective.IapPayObjective");
    Engine::RegisterType<DailyObjective::WeaponBoughtObjective>("DailyObjective.WeaponBoughtObjective");
    Engine::RegisterType<DailyObjective::WeaponSkinBoughtObjective>("DailyObjective.WeaponSkinBoughtObjective");
    Engine::RegisterType<DailyObjective::WeaponUpdateObjective>("DailyObjective.WeaponUpdateObjective");
    Engine::RegisterType<DailyObjective::SpinRotateObjective>("DailyObjective.SpinRotateObjective");
    Engine::RegisterType<DailyObjective::PiggyBrokenObjective>("DailyObjective.PiggyBrokenObjective");
    RegisterTournamentViewTypes();
}
