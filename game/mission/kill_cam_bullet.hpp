#pragma once
// KillCamBullet: the bullet model the kill camera follows (a weapon's or a bullet skin's template). Its
// optional effect object (a trail, a glow) is switched off when the bullet arrives.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

class KillCamBullet : public Engine::Behaviour {
public:
    void OnKillCamFinish();
    Engine::GameObject* Effect() const { return _effect.get(); }

    static void Reflect(auto& t) { t.Field("_effect", &KillCamBullet::_effect).Method("OnKillCamFinish", &KillCamBullet::OnKillCamFinish); }

private:
    Engine::Ref<Engine::GameObject> _effect;
};
