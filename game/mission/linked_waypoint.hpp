#pragma once
// RandomMission::LinkedWaypoint: a node of a wander graph. A wandering person picks its next node among
// the node's links: any of them, preferably a visible one, or one inside the player's view (that list is
// computed once, on first use). Draws come from the mission generator when a random mission installs
// one, else from the engine's global source. A node registers with the controller when it starts.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/random/i_random.hpp"

namespace RandomMission {

class LinkedWaypoint final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<LinkedWaypoint>>& GoToList() { return _canGoTo; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    bool IsVisible = false;

    LinkedWaypoint* Next() const;
    LinkedWaypoint* NextUsingIsVisible() const;
    LinkedWaypoint* NextInView();
    // A point exactly Radius away from the node horizontally, at the node's height.
    Engine::Vector3 RandomPosition() const;
    void RemoveFromGotoList(LinkedWaypoint* waypoint);

    // The mission generator (a random mission's), or the engine's global source without one.
    static Framework::IRandom& Random();
    // Installed by a random mission for its lifetime; none puts the engine's source back.
    static void SetMissionRandom(Framework::IRandom* random);
    // The installed mission generator, or null outside random missions.
    static Framework::IRandom* InstalledMissionRandom();

    static void Reflect(auto& t) { t.Field("_canGoTo", &LinkedWaypoint::_canGoTo).Field("_radius", &LinkedWaypoint::_radius); }

    void Start() override;

private:
    std::vector<Engine::Ref<LinkedWaypoint>> _canGoTo;
    float _radius = 1.0f;
    std::vector<Engine::Ref<LinkedWaypoint>> _canGoInView;
    bool _inViewBuilt = false;
};

}  // namespace RandomMission
