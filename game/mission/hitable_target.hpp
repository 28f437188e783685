#pragma once
// HitableTarget: makes its object a mission target while `_isObjective`: registered when it starts,
// eliminated by "OnKill" (the message a killed person broadcasts, or an authored action list), removed
// when destroyed. The HUD's warning stack does not exist yet, so `SetCautionToMax` and the disable
// notice have nothing to add to or remove from.
#include "engine/scene/behaviour.hpp"

class HitableTarget : public Engine::Behaviour {
public:
    void OnKill();
    void SetCautionToMax() {}
    bool IsObjective() const { return _isObjective; }

    static void Reflect(auto& t) {
        t.Field("_isObjective", &HitableTarget::_isObjective)
            .Method("OnKill", &HitableTarget::OnKill)
            .Method("SetCautionToMax", &HitableTarget::SetCautionToMax);
    }

    void Start() override;
    void OnDestroy() override;

private:
    bool _isObjective = false;
    int _warningId = 0;
};
