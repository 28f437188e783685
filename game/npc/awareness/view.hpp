#pragma once
// Person::View: a target's sight of the other targets. Each frame it checks its watched persons in
// order; one in sight (within `_viewMaxDistance` metres and half of `_fieldOfView` degrees of the
// watcher's forward axis, and, with a ray mask, first hit by the ray from `_headHeight` metres up) runs
// `_onEnteredInSight`; one seen dead is done for good: the watcher's own target is alarmed (CautionKill
// while the person still falls, CautionBody once it lies) and `_onSawVantrelation` runs. With
// `_excuteOnlyWhenVisibleByPlayer` the checks of a frame stop while the player cannot see the watcher's head.
//
// `ReduceSightBy` and `RemoveFromViewList` are reached by name.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/mission/action.hpp"

namespace Person {

class View : public Engine::Behaviour {
public:
    void ReduceSightBy(float amount) { _viewMaxDistance -= amount; }
    void RemoveFromViewList(Engine::GameObject* toRemove);
    float ViewMaxDistance() const { return _viewMaxDistance; }
    const std::vector<Engine::Ref<Engine::GameObject>>& ViewList() const { return _viewList; }

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_viewList", &View::_viewList)
            .Field("_fieldOfView", &View::_fieldOfView)
            .Field("_headHeight", &View::_headHeight)
            .Field("_viewMaxDistance", &View::_viewMaxDistance)
            .Field("_onEnteredInSight", &View::_onEnteredInSight)
            .Field("_onSawVantrelation", &View::_onSawVantrelation)
            .Field("_increaseAwarenessLevel", &View::_increaseAwarenessLevel)
            .Field("_viewRaymask", &View::_viewRaymask)
            .Field("_excuteOnlyWhenVisibleByPlayer", &View::_excuteOnlyWhenVisibleByPlayer)
            .Field("_visibilityMask", &View::_visibilityMask)
            .Method("ReduceSightBy", &View::ReduceSightBy)
            .Method("RemoveFromViewList", &View::RemoveFromViewList);
    }

private:
    // Whether seeing the entry now would do anything: an action on sight, the player's sight check that
    // may stop the frame's checks, or a dead person to find.
    bool SightMatters(Engine::GameObject& entry) const;
    // Within range and the view cone, and first hit by the ray; a sight that does not matter is never
    // worth the ray (answers false instead).
    bool InSight(Engine::GameObject& entry) const;
    bool VisibleToPlayer() const;

    std::vector<Engine::Ref<Engine::GameObject>> _viewList;
    float _fieldOfView = 90.0f;      // degrees
    float _headHeight = 1.6f;        // metres
    float _viewMaxDistance = 80.0f;  // metres
    Mission::Action _onEnteredInSight;
    Mission::Action _onSawVantrelation;
    bool _increaseAwarenessLevel = true;
    Engine::LayerMaskField _viewRaymask{0};
    bool _excuteOnlyWhenVisibleByPlayer = false;
    Engine::LayerMaskField _visibilityMask{0};
    std::vector<bool> _viewDone;
};

}  // namespace Person
