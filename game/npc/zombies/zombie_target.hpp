#pragma once
// Person::ZombieTarget: a zombie as a mission target. It follows the target's awareness (see
// TargetAwareness) with these differences: five times the level's effective damage as health; it hears
// the bus always but answers only the player's death (`Killed`: its health bar hides and its automatic
// flight stops), never awareness triggers; "ShootPlayer" alarms twice, so an unaware zombie is spotted
// at once; it turns to the player also once dead; its health bar over the head faces the player's
// camera rig and shows the health ratio; spawn, hurt (`ShowBlood`, by name) and death sounds.
#include "engine/core/ref.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/npc/awareness/target_awareness.hpp"
#include "game/npc/zombies/zombie_sound_controller.hpp"

namespace Person {

class ZombieTarget : public TargetAwareness {
public:
    ZombieTarget() { _healthMultiplier = 5.0f; }

    // Shows the health bar and plays the hurt sound.
    void ShowBlood();
    void ShootPlayer() override;
    void OnKill() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        t.Field("_zombieSoundAu", &ZombieTarget::_zombieSoundAu).Field("_bloodSlider", &ZombieTarget::_bloodSlider);
        TargetAwareness::Reflect(t);
        t.Method("ShowBlood", &ZombieTarget::ShowBlood);
    }

protected:
    bool AlwaysListensToBus() const override { return true; }
    void HandleNotifyEvent(const EventManager::Event& evt) override;
    bool TurnsOnlyWhileAlive() const override { return false; }

private:
    void ShowBar(bool shown);
    Engine::Transform* FindCameraRig() const;

    Engine::Ref<ZombieSoundController> _zombieSoundAu;
    Engine::Ref<Engine::UI::Slider> _bloodSlider;
    Engine::Ref<Engine::Transform> _playerCamera;
};

}  // namespace Person
