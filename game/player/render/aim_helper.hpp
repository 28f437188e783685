#pragma once
// AimHelper: a scene-placed aim indicator: the green dot and the shoot hint while a target is in aim,
// the red dot (its tweens restarted at each change) and the aim hint otherwise.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

class AimHelper : public Engine::Behaviour {
public:
    // Nothing when the value is the one last set (false at creation).
    void SetTargetInAim(bool value);

    static void Reflect(auto& t) {
        t.Field("_redDot", &AimHelper::_redDot)
            .Field("_greedDot", &AimHelper::_greedDot)
            .Field("_aimHint", &AimHelper::_aimHint)
            .Field("_shootHint", &AimHelper::_shootHint)
            .Method("SetTargetInAim", &AimHelper::SetTargetInAim);
    }

private:
    Engine::Ref<Engine::GameObject> _redDot, _greedDot, _aimHint, _shootHint;
    bool _lastAimState = false;
};
