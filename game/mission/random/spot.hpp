#pragma once
// RandomMission::Spot and its person and target kinds: an authored candidate place of a random mission.
// A spot says whether it can be used now (IsPlaceable) and places its content (Place): a person or a
// hittable object drawn from the list its manager gives it, or a target standing on the ground below
// it. Draws are mission draws (the mission generator, or the engine's source outside a random mission).
//
// Choices: a spot asked to place with nothing to place logs an error and places nothing; without a
// player (or an aim camera) to test against, a spot counts as out of view. The authoring alignment a
// spot does outside play has no counterpart here: the headless engine only plays.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/random/i_random.hpp"

class Volume;

namespace RandomMission {

// The source of every mission draw of spots and their managers.
Framework::IRandom& MissionDraws();
// The aim camera's view test of the direction from the scene's player to `point`; false without a
// player or an aim camera.
bool InPlayerView(Engine::Vector3 point);

class Spot : public Engine::Behaviour {
public:
    // Places the spot's content; answers the placed object or none.
    virtual Engine::GameObject* Place() = 0;
    // May the spot be used now.
    virtual bool IsPlaceable() = 0;
    Engine::Transform* Head() const { return _head.get(); }

    static void Reflect(auto& t) { t.Field("_head", &Spot::_head); }

protected:
    Engine::Ref<Engine::Transform> _head;
};

// Places one object drawn from GameObjectList at the spot, then hides itself.
class PersonSpot : public Spot {
public:
    bool InPlayerSight() const { return _inPlayerSight; }
    void SetInPlayerSight(bool value) { _inPlayerSight = value; }
    const std::vector<Engine::Ref<Engine::GameObject>>& GameObjectList() const { return _gameobjectList; }
    void SetGameObjectList(std::vector<Engine::Ref<Engine::GameObject>> list) { _gameobjectList = std::move(list); }

    bool IsPlaceable() override;
    Engine::GameObject* Place() override;

    static void Reflect(auto& t) {
        Spot::Reflect(t);
        t.Field("_inPlayerSight", &PersonSpot::_inPlayerSight).Field("_gameobjectList", &PersonSpot::_gameobjectList);
    }

protected:
    // A drawn entry of GameObjectList, or none (logged) when the list holds none.
    Engine::GameObject* DrawTemplate();

    bool _inPlayerSight = false;
    std::vector<Engine::Ref<Engine::GameObject>> _gameobjectList;
};

// Always usable; places at a point of its volume's diagonal and stays as it is.
class PersonVolumeSpot final : public PersonSpot {
public:
    bool IsPlaceable() override { return true; }
    Engine::GameObject* Place() override;

    static void Reflect(auto& t) {
        PersonSpot::Reflect(t);
        t.Field("_volume", &PersonVolumeSpot::_volume);
    }

private:
    Engine::Ref<Volume> _volume;
};

// Places a target of its manager's list on the ground below it; out of view it hides itself.
class TargetSpot final : public Spot {
public:
    // Raycast reach, metres, from the spot down to the ground it stands a target on.
    static constexpr float GroundReach = 50.0f;

    bool InPlayerSight() const { return _inPlayerSight; }
    // Also shows or hides the spot.
    void SetInPlayerSight(bool value);

    bool IsPlaceable() override;
    Engine::GameObject* Place() override;
    // The ground point below the spot within GroundReach on the manager's ground mask, else the spot.
    Engine::Vector3 SpawnPosition() const;

    static void Reflect(auto& t) {
        Spot::Reflect(t);
        t.Field("_inPlayerSight", &TargetSpot::_inPlayerSight);
    }

private:
    bool _inPlayerSight = false;
};

}  // namespace RandomMission
