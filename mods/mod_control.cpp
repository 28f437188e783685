/*
 * Ties the owned mods to the course of a tournament level through three subscriptions: state
 * changes, level end and the event bus. Awake must finish preparing the copies before a
 * MissionStart is accepted, which _haveModsStarted guards. _playStarted is not reset, so one
 * component starts the equipped copies once at most.
 */
#include "mods/mod_control.hpp"

#include "game/state/app/app.hpp"
#include "mods/kinds/kind_support.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"

namespace Player::Mod {

void ModControl::Awake() {
    _haveModsStarted = false;
    LevelController* controller = LevelController::Instance();
    LevelData* level = LevelController::Data();
    // _hasSubscribed stays false on this path, so a Start that still runs subscribes to nothing.
    if (!::App::AllowMod || !controller || !level || !level->IsTournament()) {
        Engine::Destroy(this);
        return;
    }
    _stateChanged = controller->StateChanged.Subscribe([this](LevelController::LevelState s) { OnStateChanged(s); });
    _levelEnded = controller->LevelEnded.Subscribe([this] { OnLevelEnded(); });
    _hasSubscribed = true;
    SubscribeBus();
    for (const auto& item : ModOwner().OwnedMods())
        if (item) item->Init();
    _haveModsStarted = true;
}

// Second attempt, for a bus that did not exist yet during Awake; SubscribeBus does nothing when
// the first one succeeded.
void ModControl::Start() { SubscribeBus(); }

void ModControl::SubscribeBus() {
    if (_busSubscribed || !_hasSubscribed) return;
    if (EventManager* bus = EventManager::Instance()) {
        _bus = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { OnBusEvent(ev); });
        _busSubscribed = true;
    }
}

void ModControl::OnBusEvent(const EventManager::Event& ev) {
    if (ev.eventType != EventManager::EventType::MissionStart || _playStarted || !_haveModsStarted) return;
    _playStarted = true;
    for (ModItem* item : ModOwner().EquippedMods()) {
        ModData* data = item ? item->ModInfo() : nullptr;
        if (data && !data->IsExcutingInLevel()) item->Execute(*this);
    }
}

void ModControl::StopEquipped() {
    for (ModItem* item : ModOwner().EquippedMods()) {
        if (!item) continue;
        item->Stop();
        // Cleared once an equipped copy has been stopped, which makes OnDisable return early and
        // OnBusEvent refuse a start.
        _haveModsStarted = false;
    }
}

void ModControl::OnStateChanged(LevelController::LevelState state) {
    if (state == LevelController::LevelState::KillCam || state == LevelController::LevelState::Ended) StopEquipped();
}

void ModControl::OnLevelEnded() {
    if (!_hasSubscribed) return;
    _stateChanged = {};
    _levelEnded = {};
    _hasSubscribed = false;
}

void ModControl::OnDisable() {
    // The owner is reached only after the application object is confirmed valid.
    if (!App::IsVaild() || !_haveModsStarted) return;
    for (const auto& item : ModOwner().OwnedMods())
        if (item) item->Stop();
    _haveModsStarted = false;
}

}  // namespace Player::Mod
