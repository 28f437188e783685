/*
 * Ties the C++ component classes of a mission to the text names that scene data uses for them. It
 * is one flat run of template calls: each passes a class as the type argument and its name as a
 * string, and nothing is returned or kept here. The include list is long because the template is
 * given whole component classes, for which a forward declaration would not do. The names repeat
 * the namespaces with dots in place of double colons, and two helper functions called partway add
 * to the run.
 */
#include "game/mission/mission_types.hpp"

#include "engine/core/type_builder.hpp"
#include "game/mission/action.hpp"
#include "game/mission/blob_shadow.hpp"
#include "game/mission/bullet_hiter.hpp"
#include "game/mission/destory_on_hit.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/event_to_action.hpp"
#include "game/mission/fake_bullet.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/hitable_target.hpp"
#include "game/mission/kill_cam.hpp"
#include "game/mission/spawn/target_generator.hpp"
#include "game/mission/spawn/timed_spawner.hpp"
#include "game/mission/random/range_control.hpp"
#include "game/mission/random/range_target.hpp"
#include "game/mission/random/target_counter.hpp"
#include "game/mission/kill_cam_bullet.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/mission_loader.hpp"
#include "game/mission/radial_blur.hpp"
#include "game/mission/random/photo_shooter.hpp"
#include "game/mission/random/random_attachment.hpp"
#include "game/mission/random/random_briefings.hpp"
#include "game/mission/random/player_spot_manager.hpp"
#include "game/mission/random/random_level_controller.hpp"
#include "game/mission/reload_animation.hpp"
#include "game/mission/runaway_point.hpp"
#include "game/mission/spawn/car_wheels.hpp"
#include "game/mission/spawn/np_car.hpp"
#include "game/mission/spawn/np_car_light_controls.hpp"
#include "game/mission/spawn/np_car_path.hpp"
#include "game/mission/spawn/np_car_path_agent.hpp"
#include "game/mission/scene_loaded.hpp"
#include "game/mission/scene_motion.hpp"
#include "game/mission/timed_event_thrower.hpp"
#include "game/mission/trigger_forward.hpp"
#include "game/mission/ui/ui_animated_numerical_text.hpp"
#include "game/mission/ui/ui_briefing.hpp"
#include "game/mission/ui/ui_level_up.hpp"
#include "game/mission/ui/ui_region_unlock_popup.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_paused.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/mission/ui/ui_tutorial.hpp"
#include "game/mission/ui/ui_tutorial_ballistics.hpp"
#include "game/mission/volume.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_death_animation.hpp"
#include "game/player/character_focus.hpp"
#include "game/player/character_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hint_display.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_hud_clip.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/player/player_bullet_hiter.hpp"
#include "game/player/player_types.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/player/render/aim_helper.hpp"
#include "game/player/render/acceleration_animation.hpp"
#include "game/player/render/alpha_control.hpp"
#include "game/player/weapon.hpp"
#include "game/player/weapon_bob.hpp"
#include "game/player/weapon_scope.hpp"
#include "game/player/weapon_spread.hpp"

// Call this before loading a scene that holds any of these components, since a name in scene data
// can be matched to a class only once it is registered. A new scene component needs its header
// included above and one line here.
void RegisterMissionTypes() {
    // The class and the string are independent: the compiler checks the first and nothing here
    // checks the second. Renaming a class in C++ leaves its string valid for existing scenes,
    // while editing the string cuts off the scenes that were saved with the old one.
    Engine::RegisterType<EventManager>("EventManager");
    Engine::RegisterType<LevelController>("LevelController");
    Engine::RegisterType<TimedEventThrower>("TimedEventThrower");
    // Namespace and class are joined by a dot, so Person::EventToAction becomes
    // Person.EventToAction, while a class outside any namespace, such as TriggerForward, is known
    // by its bare name.
    Engine::RegisterType<Person::EventToAction>("Person.EventToAction");
    Engine::RegisterType<TriggerForward>("TriggerForward");
    Engine::RegisterType<Mission::DeActiveObject>("Mission.DeActiveObject");
    // Scenery scenes rely on this entry: the component's Start is what loads the current level's
    // scene, after the detail scene named in its _detailSceneName field.
    Engine::RegisterType<MissionLoader>("MissionLoader");
    // Scenes supply the links and the radius through the fields that Reflect lists; IsVisible and
    // the in-view list are not among them and begin at their defaults.
    Engine::RegisterType<RandomMission::LinkedWaypoint>("RandomMission.LinkedWaypoint");
    Engine::RegisterType<RunawayPoint>("RunawayPoint");
    Engine::RegisterType<Volume>("Volume");
    Engine::RegisterType<TargetGenerator>("TargetGenerator");
    Engine::RegisterType<KillCam>("KillCam");
    Engine::RegisterType<KillCamBullet>("KillCamBullet");
    Engine::RegisterType<RadialBlur>("RadialBlur");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIScreen>("Kestrova.UI.Game.GameScreen.UIScreen");
    // The screens share the prefix Kestrova.UI.Game.GameScreen, and all of it is part of the name,
    // so UIScreenManager alone is not what is registered.
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIScreenManager>("Kestrova.UI.Game.GameScreen.UIScreenManager");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIBriefing>("Kestrova.UI.Game.GameScreen.UIBriefing");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIPaused>("Kestrova.UI.Game.GameScreen.UIPaused");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIWinChooser>("Kestrova.UI.Game.GameScreen.UIWinChooser");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIWinMission>("Kestrova.UI.Game.GameScreen.UIWinMission");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UILostMission>("Kestrova.UI.Game.GameScreen.UILostMission");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText>(
        "Kestrova.UI.Game.GameScreen.UIAnimatedNumericalText");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIHUD>("Kestrova.UI.Game.GameScreen.UIHUD");
    Engine::RegisterType<Kestrova::UI::Game::GameScreen::UIHUDClip>("Kestrova.UI.Game.GameScreen.UIHUDClip");
    // The name follows the namespace and not the folder: this class comes from the hud folder
    // beside UIHUD, but its last namespace is CrossHair instead of GameScreen.
    Engine::RegisterType<Kestrova::UI::Game::CrossHair::UISightControl>("Kestrova.UI.Game.CrossHair.UISightControl");
    Engine::RegisterType<Player::CharacterShooter>("Player.CharacterShooter");
    // HintDisplay lives in the player folder yet outside the Player namespace, so it has no
    // prefix; PlayerBulletHiter, AimHelper, AlphaControl and AccelerationAnimation below are the
    // same.
    Engine::RegisterType<HintDisplay>("HintDisplay");
    Engine::RegisterType<Player::CameraMovement>("Player.CameraMovement");
    Engine::RegisterType<Player::CharacterFocus>("Player.CharacterFocus");
    Engine::RegisterType<Player::Powerup::PowerupControl>("Player.Powerup.PowerupControl");
    Engine::RegisterType<FakeBullet>("FakeBullet");
    Engine::RegisterType<Hitable>("Hitable");
    Engine::RegisterType<HitableTarget>("HitableTarget");
    Engine::RegisterType<BulletHiter>("BulletHiter");
    // The spelling Destory is the same in the header, the class and the string. Changing it in the
    // string alone would break the match with scenes that use the name.
    Engine::RegisterType<DestoryOnHit>("DestoryOnHit");
    Engine::RegisterType<Player::Weapon>("Player.Weapon");
    Engine::RegisterType<Player::WeaponSpread>("Player.WeaponSpread");
    Engine::RegisterType<Player::WeaponScope>("Player.WeaponScope");
    Engine::RegisterType<Player::WeaponBob>("Player.WeaponBob");
    Engine::RegisterType<Player::CharacterMovement>("Player.CharacterMovement");
    Engine::RegisterType<Player::CharacterDeathAnimation>("Player.CharacterDeathAnimation");
    Engine::RegisterType<PlayerBulletHiter>("PlayerBulletHiter");
    Engine::RegisterType<AimHelper>("AimHelper");
    Engine::RegisterType<AlphaControl>("AlphaControl");
    Engine::RegisterType<AccelerationAnimation>("AccelerationAnimation");
    Engine::RegisterType<Kestrova::UI::Game::Popups::UILevelUp>("Kestrova.UI.Game.Popups.UILevelUp");
    Engine::RegisterType<Kestrova::UI::Game::Popups::UIRegionUnlockPopup>("Kestrova.UI.Game.Popups.UIRegionUnlockPopup");
    // Tutorils is spelled this way in the namespace and in all five tutorial names, so it has to
    // be changed everywhere at once, scene data included, or not at all.
    Engine::RegisterType<Kestrova::UI::Game::Tutorils::UITutorial>("Kestrova.UI.Game.Tutorils.UITutorial");
    Engine::RegisterType<Kestrova::UI::Game::Tutorils::UITutorialBuyWeapon>("Kestrova.UI.Game.Tutorils.UITutorialBuyWeapon");
    Engine::RegisterType<Kestrova::UI::Game::Tutorils::UITutorialDistance>("Kestrova.UI.Game.Tutorils.UITutorialDistance");
    Engine::RegisterType<Kestrova::UI::Game::Tutorils::UITutorialWind>("Kestrova.UI.Game.Tutorils.UITutorialWind");
    Engine::RegisterType<Kestrova::UI::Game::Tutorils::UITutorialWindAndGravity>(
        "Kestrova.UI.Game.Tutorils.UITutorialWindAndGravity");
    // Road traffic.
    Engine::RegisterType<NPCar>("NPCar");
    Engine::RegisterType<NPCarLightControls>("NPCarLightControls");
    Engine::RegisterType<NPCarPath>("NPCarPath");
    Engine::RegisterType<NPCarPathNode>("NPCarPathNode");
    Engine::RegisterType<NPCarPathAgent>("NPCarPathAgent");
    Engine::RegisterType<CarWheels>("CarWheels");
    Engine::RegisterType<SpeedPitch>("SpeedPitch");
    Engine::RegisterType<Shell>("Shell");
    Engine::RegisterType<SimpleRotator>("SimpleRotator");
    Engine::RegisterType<ReloadAnimation>("ReloadAnimation");
    Engine::RegisterType<PlayFX>("PlayFX");
    Engine::RegisterType<PlaySFX>("PlaySFX");
    Engine::RegisterType<PrefabCreator>("PrefabCreator");
    Engine::RegisterType<BlobShadow>("BlobShadow");
    Engine::RegisterType<DistanceBlocker>("DistanceBlocker");
    Engine::RegisterType<DestorySelftByTime>("DestorySelftByTime");
    // This helper and RegisterPlayerTypes run inside the same call, so a caller of
    // RegisterMissionTypes does not call them separately, and a name not found in this list may be
    // registered by one of them.
    Mission::RegisterEndFlowStandInTypes();
    RegisterPlayerTypes();
    // The shooting range and the timed spawners.
    Engine::RegisterType<RandomMission::RangeControl>("RandomMission.RangeControl");
    Engine::RegisterType<RandomMission::RangeTarget>("RandomMission.RangeTarget");
    Engine::RegisterType<RandomMission::TargetCounter>("RandomMission.TargetCounter");
    Engine::RegisterType<TimedSpawner>("TimedSpawner");
    // One trailing letter separates this name from TimedSpawner, and the two stand for different
    // classes, so a slip in scene data picks the other component without an unknown name to give
    // it away.
    Engine::RegisterType<TimedSpawnerT>("TimedSpawnerT");
    // Random missions: briefings, the wanted photo and attachments.
    Engine::RegisterType<RandomMission::BarrelShootBriefing>("RandomMission.BarrelShootBriefing");
    // MissionBriefing has no entry because its pure virtual functions make it impossible to
    // create; only concrete briefings can be placed on an object.
    Engine::RegisterType<RandomMission::MultiKillBriefing>("RandomMission.MultiKillBriefing");
    Engine::RegisterType<RandomMission::WantedBriefing>("RandomMission.WantedBriefing");
    Engine::RegisterType<RandomMission::ShootingRangeBriefing>("RandomMission.ShootingRangeBriefing");
    Engine::RegisterType<RandomMission::TournamentBriefing>("RandomMission.TournamentBriefing");
    Engine::RegisterType<RandomMission::PhotoShooter>("RandomMission.PhotoShooter");
    Engine::RegisterType<RandomMission::RandomAttachment>("RandomMission.RandomAttachment");
    Engine::RegisterType<RandomMission::RandomAttachmentOnEveryoneButTarget>("RandomMission.RandomAttachmentOnEveryoneButTarget");
    // Random missions: the controller, the spots and their managers.
    Engine::RegisterType<RandomMission::RandomLevelController>("RandomMission.RandomLevelController");
    Engine::RegisterType<RandomMission::PersonSpot>("RandomMission.PersonSpot");
    Engine::RegisterType<RandomMission::PersonVolumeSpot>("RandomMission.PersonVolumeSpot");
    Engine::RegisterType<RandomMission::TargetSpot>("RandomMission.TargetSpot");
    Engine::RegisterType<RandomMission::PlayerSpot>("RandomMission.PlayerSpot");
    Engine::RegisterType<RandomMission::PlayerVolumeSpot>("RandomMission.PlayerVolumeSpot");
    Engine::RegisterType<RandomMission::SpotManager>("RandomMission.SpotManager");
    Engine::RegisterType<RandomMission::PersonSpotManager>("RandomMission.PersonSpotManager");
    Engine::RegisterType<RandomMission::TargetSpotManager>("RandomMission.TargetSpotManager");
    Engine::RegisterType<RandomMission::HitableSpotManager>("RandomMission.HitableSpotManager");
    Engine::RegisterType<RandomMission::PlayerSpotManager>("RandomMission.PlayerSpotManager");
    // Mind the word order: the manager says SpotVolume where the spot itself is PlayerVolumeSpot.
    Engine::RegisterType<RandomMission::PlayerSpotVolumeManager>("RandomMission.PlayerSpotVolumeManager");
}
