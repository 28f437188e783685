#pragma once
// VIP: the person the player protects in some procedural missions. Its health (against a full value of
// 100) drops under its attackers' damage (VIPDamager): instant hits, and a rate per second given by
// `_damagePerPersonmultiplier` at the number of continuous attackers, who stay on it for the rest of the
// mission. From the mission start its bar on the HUD (found through the level controller) follows the
// health while the level is in Sniping, and blinks while damaged. At 0 or less `_OnKilled` runs.
//
// Choice: the death list runs once, at the first health of 0 or less (a latch), not again every frame
// while the health stays there.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"
#include "game/mission/action.hpp"
#include "game/mission/event_manager.hpp"
#include "game/npc/vip/vip_damager.hpp"
#include "game/state/profile/authored_curve.hpp"

class VIP final : public Engine::Behaviour {
public:
    static constexpr float FullHealth = 100.0f;

    // After the level controller activates the VIP: no attackers yet, and the bus heard.
    void Init();
    // One attacker's damage; none logs an error and does nothing.
    void TakeDamage(VIPDamager* person);
    void DoInstantDamage(float damage);
    void CheckDead();

    float Health() const { return _heath; }
    int ContinuousDamagers() const { return static_cast<int>(_dotDamanges.size()); }
    bool IsBlinking() const { return _isBlinking; }
    bool Killed() const { return _killed; }

    void Update() override;
    // A blink stops with the object; the next damage may start one again.
    void OnDisable() override { _isBlinking = false; }
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_damagePerPersonmultiplier", &VIP::_damagePerPersonmultiplier)
            .Field("_OnKilled", &VIP::_OnKilled)
            .Field("_blinkInterval", &VIP::_blinkInterval)
            .Field("_totalblinks", &VIP::_totalblinks)
            .Field("_cooldownBlinkPeriod", &VIP::_cooldownBlinkPeriod)
            .Field("_heath", &VIP::_heath)
            .Field("_blinkBarColor", &VIP::_blinkBarColor)
            .Method("Init", &VIP::Init)
            .Method("TakeDamage", &VIP::TakeDamageFrom)
            .Method("DoInstantDamage", &VIP::DoInstantDamage)
            .Method("CheckDead", &VIP::CheckDead);
    }

private:
    // The authored call's argument: the attacker's object, or one of its components.
    void TakeDamageFrom(Engine::Object* attacker);
    void HandleEvent(const EventManager::Event& ev);
    void StartBlink();
    Engine::IEnumerator Blink();
    void Die();

    Engine::AnimationCurve _damagePerPersonmultiplier;
    Mission::Action _OnKilled;
    float _blinkInterval = 0.0f;       // seconds
    int _totalblinks = 0;
    float _cooldownBlinkPeriod = 0.0f;  // seconds
    float _heath = FullHealth;
    std::vector<Engine::Ref<VIPDamager>> _dotDamanges;
    Engine::Ref<Engine::UI::Image> _heathUI;
    Engine::Color _originalBarColor;
    Engine::Color _blinkBarColor;
    bool _isBlinking = false;
    bool _killed = false;
    Engine::Connection _bus;
};
