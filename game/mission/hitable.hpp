#pragma once
// Hitable: a shootable object that is not a person. Its hit points come from the mission's weapon
// requirements when it wakes; hits lower them (unless indestructible) and run the authored damage or
// destroyed actions; the shot's delayed feedback runs the destroyed feedback. It sits in the mission
// controller's hittable list from its start until it is destroyed.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/action.hpp"
#include "game/mission/mission_neighbours.hpp"

class Hitable : public Engine::Behaviour, public Mission::IHitable {
public:
    // `hitDirection` is carried for the callers' symmetry and not used.
    void TakeHit(double damage, Engine::Vector3 hitPoint, Engine::Vector3 hitNormal, Engine::Vector3 hitDirection);
    // The delayed feedback of a shot or explosion: only once destroyed, "DoFeedback" to the object (no
    // receiver required), then the destroyed-feedback actions.
    void DoFeedBack();
    double HitPoints() const { return _currentHitPoints; }
    bool Destoryed() const { return _currentHitPoints <= 0.0; }
    bool Indestructable() const { return _indestructable; }
    void SetIndestructable(bool indestructable) { _indestructable = indestructable; }
    // Spawns the destroy feedback at every entry of the player's last hit list that hit this object.
    void ExcuteDestroyedFeedback();

    static void Reflect(auto& t) {
        t.Field("_hitPointMultiplier", &Hitable::_hitPointMultiplier)
            .Field("_indestructable", &Hitable::_indestructable)
            .Field("_onDamage", &Hitable::_onDamage)
            .Field("_onDestroyed", &Hitable::_onDestroyed)
            .Field("_onDestoryedFeedback", &Hitable::_onDestoryedFeedback)
            .Field("_hitFeedback", &Hitable::_hitFeedback)
            .Field("_destoryFeedBack", &Hitable::_destoryFeedBack)
            .Method("SetIndestructable", &Hitable::SetIndestructable)
            .Method("ExcuteDestroyedFeedback", &Hitable::ExcuteDestroyedFeedback)
            .Method("DoFeedBack", &Hitable::DoFeedBack);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Spawn(Engine::GameObject* prefab, Engine::Vector3 point, Engine::Vector3 normal);

    float _hitPointMultiplier = 1.0f;
    bool _indestructable = false;
    Mission::Action _onDamage;
    Mission::Action _onDestroyed;
    Mission::Action _onDestoryedFeedback;
    Engine::Ref<Engine::GameObject> _hitFeedback;
    Engine::Ref<Engine::GameObject> _destoryFeedBack;
    double _currentHitPoints = 0.0;
    bool _registered = false;
};
