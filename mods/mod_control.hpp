#pragma once
// Player::Mod::ModControl: the mission-scene component that runs the equipped mods' in-level actions.
// Outside tournament levels, or without App::AllowMod, it removes itself as it wakes. Otherwise it
// prepares the owned copies (Init), starts every equipped copy once when play begins (the bus's
// MissionStart: the controller enters Sniping without StateChanged), stops them at the kill camera or
// the end, and stops every owned copy when it is disabled (also when the mission scene unloads). The
// in-level tasks run on this component, so none outlives the mission scene. A pause and resume start
// nothing new.
//
// The owner is reached through ModOwner().
#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"

namespace Player::Mod {

class ModControl : public Engine::Behaviour {
public:
    bool HasSubscribed() const { return _hasSubscribed; }
    bool HaveModsStarted() const { return _haveModsStarted; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnStateChanged(LevelController::LevelState state);
    void OnLevelEnded();
    void OnBusEvent(const EventManager::Event& ev);
    void SubscribeBus();
    void StopEquipped();

    bool _hasSubscribed = false;
    bool _haveModsStarted = false;
    bool _playStarted = false;  // the equipped copies were started in this level
    bool _busSubscribed = false;
    Engine::Connection _stateChanged;
    Engine::Connection _levelEnded;
    Engine::Connection _bus;
};

}  // namespace Player::Mod
