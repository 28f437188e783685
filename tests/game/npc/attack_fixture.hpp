/*
 * Builds scene descriptions as JSON for guards, victims and walls, then loads them and reads back
 * what happened. A test composes objects with the static builders, passes them to LoadScene, and
 * steps the game. Killers then leave their requests in the recording weapon on the gun child, and
 * bus events land in a list on the fixture. Both records carry game time, so a test can compare
 * when a shot was asked for with when an event was heard. The lookups by name need a loaded scene.
 */
#pragma once
// Mission scenes with armed persons: a guard (a kinematic person without a main collider, so the
// player's line of sight meets its head hit collider, with an animator offering "Aim", "AimAngle" and
// "Shoot", a message recorder and a `Person.Killer`), its gun child carrying a weapon that records what
// the killer asks of it, victims, walls, and the bus heard with the game time of each event.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/attack/killer.hpp"
#include "game/npc/weapons/weapon.hpp"
#include "game/player/character_shooter.hpp"
#include "tests/game/npc/movement_fixture.hpp"

namespace AttackTests {

// Records each request with the game time it came at; fires nothing.
class RecordingWeapon final : public Person::Weapon {
public:
    // The meaning of `value` depends on `what`: the duration for ShootOnce, the kill delay for
    // KeepShooting, and 0 for StopShooting and HitShot, which also leave the target at its
    // default.
    struct Call {
        std::string what;
        Engine::Vector3 target;
        float value = 0.0f;
        float time = 0.0f;
    };
    void ShootOnce(Engine::Vector3 target, float duration) override { calls.push_back({"ShootOnce", target, duration, Engine::Time::time()}); }
    void KeepShooting(Engine::Vector3 target, float killDelay) override {
        calls.push_back({"KeepShooting", target, killDelay, Engine::Time::time()});
    }
    void StopShooting() override { calls.push_back({"StopShooting", {}, 0.0f, Engine::Time::time()}); }
    void HitShot() override { calls.push_back({"HitShot", {}, 0.0f, Engine::Time::time()}); }
    // Matches the method name exactly and keeps call order, so the first entry is the earliest
    // request. A name that was not recorded gives an empty list.
    std::vector<Call> Of(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }
    std::vector<Call> calls;
};

class AttackTest : public MovementTests::MovementTest {
protected:
    // The registered name must equal the default `weaponType` of Guard, because the scene data
    // refers to the weapon by that string.
    void SetUp() override {
        MovementTest::SetUp();
        Engine::RegisterType<RecordingWeapon>("Tests.RecordingWeapon");
    }

    static nlohmann::json AimTable() {
        return {{"parameters", {{{"name", "Aim"}, {"type", "bool"}}, {{"name", "AimAngle"}, {"type", "float"}},
                                {{"name", "Shoot"}, {"type", "trigger"}}}},
                {"defaultState", "Idle"},
                {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}};
    }

    // A guard at `position` facing +z, with the killer's fields and a recording gun child.
    static nlohmann::json Guard(const std::string& name, Engine::Vector3 position, nlohmann::json killerFields,
                                const std::string& weaponType = "Tests.RecordingWeapon",
                                nlohmann::json weaponFields = nlohmann::json::object()) {
        // The id and the name are the same, so the lookups below can find the guard by the string
        // the test chose. The gun has to be a child named "Gun", since GunOf searches for exactly
        // that.
        return {{"id", name},
                {"name", name},
                {"position", Point(position)},
                {"components",
                 {{{"type", "Engine.Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                  {{"type", "Person.Person"}, {"fields", {{"_prefabsPaths", {"Persons/Man_A"}}}}},
                  {{"type", "Tests.MessageRecorder"}},
                  {{"type", "Engine.Animator"}, {"fields", {{"table", AimTable()}}}},
                  {{"type", "Person.Killer"}, {"fields", killerFields}}}},
                {"children", {{{"name", "Gun"}, {"position", {0.3, 1.2, 0.4}},
                               {"components", {{{"type", weaponType}, {"fields", weaponFields}}}}}}}};
    }

    // A person to be killed (kinematic, no main collider).
    static nlohmann::json Victim(const std::string& name, Engine::Vector3 position, nlohmann::json more = nlohmann::json::array()) {
        nlohmann::json components = {{{"type", "Engine.Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                                     {{"type", "Person.Person"}, {"fields", {{"_prefabsPaths", {"Persons/Man_A"}}}}}};
        // Extra components come after the body and the person, in the order given.
        for (const auto& c : more) components.push_back(c);
        return {{"id", name}, {"name", name}, {"position", Point(position)}, {"components", components}};
    }

    static nlohmann::json Wall(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                               nlohmann::json more = nlohmann::json::array()) {
        // A wall gets a collider but no rigid body, unless the test adds one through `more`.
        nlohmann::json components = {{{"type", "Engine.BoxCollider"}, {"fields", {{"size", Point(size)}}}}};
        for (const auto& c : more) components.push_back(c);
        return {{"id", name}, {"name", name}, {"position", Point(position)}, {"components", components}};
    }

    static nlohmann::json ShootPlayerTarget(float maxDistance = 0.0f) {
        return {{"_shotType", 2}, {"_maxDistance", maxDistance}};
    }
    // Keys in `more` replace equal ones, so passing "_targets" there overrides the first argument.
    static nlohmann::json Action(nlohmann::json targets, nlohmann::json more = nlohmann::json::object()) {
        nlohmann::json action = {{"_targets", targets}};
        action.update(more);
        return action;
    }

    void LoadScene(std::vector<nlohmann::json> objects) {
        Load(std::move(objects));
        // Clearing and subscribing after the load keeps events thrown while the scene loads out of
        // the record. Tests see just what follows LoadScene.
        heard.clear();
        heardConnection = EventManager::Instance()->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            heard.push_back({ev.eventType, ev.sender.get(), Engine::Time::time()});
        });
    }

    static void PlacePlayer(Engine::Vector3 position) {
        LevelController::Instance()->Player()->transform()->set_position(position);
    }
    static Person::Killer* KillerOf(const std::string& name) { return Find<Person::Killer>(name); }
    // Meant for guards built with the default weapon type; the search is for a RecordingWeapon on
    // the gun child.
    static RecordingWeapon* GunOf(const std::string& name) {
        return Engine::GameObject::Find(name)->transform()->Find("Gun")->gameObject()->GetComponent<RecordingWeapon>();
    }
    static Engine::Animator* AnimatorOf(const std::string& name) {
        return Engine::GameObject::Find(name)->GetComponent<Engine::Animator>();
    }
    static Engine::GameObject* BodyHitObject(const std::string& name) {
        return Find<Person::Person>(name)->BodyHitCollider()->gameObject();
    }

    // The sender is a raw pointer for comparing identity, and it does not keep the object alive.
    struct Heard {
        EventManager::EventType type;
        Engine::GameObject* sender;
        float time;
    };
    std::vector<Heard> Heards(EventManager::EventType type) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.type == type) out.push_back(h);
        return out;
    }
    std::vector<Heard> heard;
    // Declared after `heard`, so it is destroyed before the list its callback writes to.
    Engine::Connection heardConnection;
};

}  // namespace AttackTests
