/*
 * Applies damage to a protected character and mirrors its health on a HUD bar. Instant hits are
 * subtracted on the spot, while continuous attackers join a list by which Update lowers the health
 * each frame; both paths end in CheckDead. The bar is bound only when the mission-start event
 * arrives, so code that touches it tests it first.
 */
#include "game/npc/vip/vip.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/hud/ui_hud.hpp"

void VIP::Init() {
    _dotDamanges.clear();
    // Dropping the old subscription first keeps a repeated Init from leaving two handlers on the
    // bus.
    _bus.Disconnect();
    if (EventManager* bus = EventManager::Instance())
        _bus = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { HandleEvent(ev); });
}

void VIP::OnDestroy() { _bus.Disconnect(); }

void VIP::HandleEvent(const EventManager::Event& ev) {
    if (ev.eventType != EventManager::EventType::MissionStart || !enabled() || !gameObject()->activeInHierarchy()) return;
    LevelController* controller = LevelController::Instance();
    auto* hud = controller ? controller->HUD() : nullptr;
    if (!hud || !hud->VIPHealth()) return;
    _heathUI = hud->VIPHealth();
    _heathUI->set_fillAmount(1.0f);
    _originalBarColor = _heathUI->color();
    HVFramework::Util::Utils::SetActiveFast(hud->VIPHealthGroup(), true);
}

void VIP::TakeDamageFrom(Engine::Object* attacker) {
    VIPDamager* damager = dynamic_cast<VIPDamager*>(attacker);
    if (!damager) {
        Engine::GameObject* object = dynamic_cast<Engine::GameObject*>(attacker);
        if (auto* component = dynamic_cast<Engine::Component*>(attacker)) object = component->gameObject();
        if (object) damager = object->GetComponent<VIPDamager>();
    }
    TakeDamage(damager);
}

void VIP::TakeDamage(VIPDamager* person) {
    if (!person) {
        Engine::Debug::LogError("Try to damage a vip without the VIPDamager component", gameObject());
        return;
    }
    if (person->AtOnce()) {
        DoInstantDamage(person->Damage());
        return;
    }
    // An attacker counts once however often it reports, because the list size is the input of the
    // damage curve.
    const bool listed = std::any_of(_dotDamanges.begin(), _dotDamanges.end(),
                                    [&](const Engine::Ref<VIPDamager>& d) { return d.get() == person; });
    if (!listed) _dotDamanges.emplace_back(person);
}

void VIP::DoInstantDamage(float damage) {
    _heath -= damage;
    StartBlink();
    CheckDead();
}

void VIP::CheckDead() {
    if (_heath <= 0.0f) Die();
}

void VIP::Die() {
    if (_killed) return;
    // Set before the actions run, so a death check they trigger cannot run them again.
    _killed = true;
    _OnKilled.PerformAction(gameObject());
}

void VIP::Update() {
    const float dt = Engine::Time::deltaTime();
    if (!_dotDamanges.empty()) {
        // The curve value is the loss for the whole group, not for each attacker: 6 at three
        // attackers takes 3 health in half a second.
        _heath -= dt * _damagePerPersonmultiplier.Evaluate(static_cast<float>(_dotDamanges.size()));
        StartBlink();
    }
    LevelController* controller = LevelController::Instance();
    if (_heathUI && controller && controller->State() == LevelController::LevelState::Sniping) {
        const float fill = _heathUI->fillAmount();
        // Closes a share 2 * dt of the gap: at dt 0.1 and health 50, a bar at 1.0 moves to 0.9.
        // The clamp keeps frames longer than half a second from overshooting.
        const float toward = fill + (_heath / FullHealth - fill) * std::clamp(2.0f * dt, 0.0f, 1.0f);
        _heathUI->set_fillAmount(std::min(toward, 1.0f));
    }
    CheckDead();
}

void VIP::StartBlink() {
    if (_isBlinking) return;
    StartCoroutine(Blink());
}

Engine::IEnumerator VIP::Blink() {
    // Stays set through the cooldown too, so continuous damage, which calls StartBlink every
    // frame, starts no overlapping blinks.
    _isBlinking = true;
    for (int i = 0; i < _totalblinks; ++i) {
        if (_heathUI) _heathUI->set_color(i % 2 == 1 ? _blinkBarColor : _originalBarColor);
        co_await Engine::WaitForSeconds{_blinkInterval};
    }
    co_await Engine::WaitForSeconds{_cooldownBlinkPeriod};
    _isBlinking = false;
}
