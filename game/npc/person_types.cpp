/*
 * Binds the C++ component classes of persons, their weapons, zombies, scripted movers and the VIP
 * to string names, one RegisterType call per class. There is no state or branching here: whoever
 * calls the one function gets the whole table in a single pass. The class is the template argument
 * and the name a separate literal, so nothing in this function ties the two together and each pair
 * has to be kept right by hand.
 */
#include "game/npc/person_types.hpp"

#include "engine/core/type_builder.hpp"
#include "game/npc/attack/killer.hpp"
#include "game/npc/attack/killer_of_person.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/body/person_model.hpp"
#include "game/npc/body/wanted_person.hpp"
#include "game/npc/feedback/explosion.hpp"
#include "game/npc/feedback/freeze_controller.hpp"
#include "game/npc/feedback/ragdoll_feed_back.hpp"
#include "game/npc/feedback/wall_fx.hpp"
#include "game/npc/movement/animation.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/movement/flee.hpp"
#include "game/npc/movement/flee_auto.hpp"
#include "game/npc/movement/follow_shot.hpp"
#include "game/npc/movement/go_to_closest_point_to_player.hpp"
#include "game/npc/movement/seek_target.hpp"
#include "game/npc/movement/wander.hpp"
#include "game/npc/movement/wander_way_point.hpp"
#include "game/npc/awareness/hearing.hpp"
#include "game/npc/awareness/people_shouting.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/awareness/view.hpp"
#include "game/npc/awareness/visibility.hpp"
#include "game/npc/scripted/fly_path.hpp"
#include "game/npc/vip/vip.hpp"
#include "game/npc/vip/vip_damager.hpp"
#include "game/npc/scripted/uncontrolled.hpp"
#include "game/npc/weapons/bullet.hpp"
#include "game/npc/weapons/kestrova_laser.hpp"
#include "game/npc/weapons/weapon.hpp"
#include "game/npc/zombies/zombie_animation_event.hpp"
#include "game/npc/zombies/zombie_kill.hpp"
#include "game/npc/zombies/zombie_sound_controller.hpp"
#include "game/npc/zombies/zombie_target.hpp"

// The strings are the lasting half of each pair, because authored content refers to them. A C++
// class can be renamed or moved to another namespace freely as long as its string stays; changing
// a string cuts off the content that uses it.
void RegisterPersonTypes() {
    Engine::RegisterType<Person::Person>("Person.Person");
    Engine::RegisterType<Person::PersonModel>("Person.PersonModel");
    Engine::RegisterType<Wanted::WantedPerson>("Wanted.WantedPerson");
    Engine::RegisterType<Person::Animation>("Person.Animation");
    Engine::RegisterType<Person::FollowPath>("Person.FollowPath");
    Engine::RegisterType<Person::FollowShot>("Person.FollowShot");
    Engine::RegisterType<Person::Wander>("Person.Wander");
    Engine::RegisterType<Person::WanderWayPoint>("Person.WanderWayPoint");
    Engine::RegisterType<Person::RagdollFeedBack>("Person.RagdollFeedBack");
    Engine::RegisterType<Person::Explosion>("Person.Explosion");
    Engine::RegisterType<Person::FreezeController>("Person.FreezeController");
    // WallFX is declared outside any namespace, so its name has no prefix; PeopleShouting, Bullet,
    // VIP and VIPDamager follow the same pattern.
    Engine::RegisterType<WallFX>("WallFX");
    // PersonTarget has no fields or methods of its own, so this name is all that content needs to
    // put the mark on an object.
    Engine::RegisterType<Person::PersonTarget>("Person.PersonTarget");
    Engine::RegisterType<Person::View>("Person.View");
    Engine::RegisterType<Person::Hearing>("Person.Hearing");
    Engine::RegisterType<Person::Visibility>("Person.Visibility");
    Engine::RegisterType<PeopleShouting>("PeopleShouting");
    Engine::RegisterType<Person::ZombieTarget>("Person.ZombieTarget");
    Engine::RegisterType<Person::ZombieKill>("Person.ZombieKill");
    Engine::RegisterType<Person::ZombieAnimationEvent>("Person.ZombieAnimationEvent");
    Engine::RegisterType<Person::ZombieSoundController>("Person.ZombieSoundController");
    Engine::RegisterType<Person::Killer>("Person.Killer");
    Engine::RegisterType<Person::KillerOfPerson>("Person.KillerOfPerson");
    Engine::RegisterType<Person::KillRandomTarget>("Person.KillRandomTarget");
    Engine::RegisterType<Person::Weapon>("Person.Weapon");
    Engine::RegisterType<Person::KestrovaLaser>("Person.KestrovaLaser");
    Engine::RegisterType<Bullet>("Bullet");
    // This class and the next live in namespace Person but are registered without the prefix, so a
    // name can't be derived mechanically from the C++ scope.
    Engine::RegisterType<Person::PersonRifleReloadBehaviour>("PersonRifleReloadBehaviour");
    Engine::RegisterType<Person::WeaponReloadBehaviour>("WeaponReloadBehaviour");
    // FlyPath and PathNode belong together: a path's _controlPoints field refers to PathNode
    // components.
    Engine::RegisterType<Mission::FlyPath>("Mission.FlyPath");
    Engine::RegisterType<Mission::PathNode>("Mission.PathNode");
    Engine::RegisterType<Mission::Uncontrolled>("Mission.Uncontrolled");
    // DecelerateOnRetry is declared in uncontrolled.hpp. The Deceleration rule it applies is a
    // plain struct, not a behaviour, and so has no entry.
    Engine::RegisterType<Mission::DecelerateOnRetry>("Mission.DecelerateOnRetry");
    // Fleeing, seeking and the VIP.
    Engine::RegisterType<Person::Flee>("Person.Flee");
    Engine::RegisterType<Person::FleeAuto>("Person.FleeAuto");
    Engine::RegisterType<Person::SeekTarget>("Person.SeekTarget");
    Engine::RegisterType<Person::GoToClosestPointToPlayer>("Person.GoToClosestPointToPlayer");
    Engine::RegisterType<VIP>("VIP");
    Engine::RegisterType<VIPDamager>("VIPDamager");
}
