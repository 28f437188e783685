#pragma once
// VIPDamager: on an attacker of a VIP, how it damages it: all at once (`_atOnce`, `_damage` health) or
// continuously, at the VIP's rate for the number of continuous attackers on it. Its kill and damage
// notices do nothing: a continuous damager goes on damaging after its death.
#include "engine/scene/behaviour.hpp"

class VIPDamager final : public Engine::Behaviour {
public:
    float Damage() const { return _damage; }
    bool AtOnce() const { return _atOnce; }
    void OnKill() {}
    void DamageVIP() {}

    static void Reflect(auto& t) {
        t.Field("_damage", &VIPDamager::_damage)
            .Field("_atOnce", &VIPDamager::_atOnce)
            .Method("OnKill", &VIPDamager::OnKill)
            .Method("DamageVIP", &VIPDamager::DamageVIP);
    }

private:
    float _damage = 0.0f;  // health
    bool _atOnce = false;
};
