// The in-mission kinds: wins, headshots and kills on the scene's mission controller, and the power-ups.
#include "engine/localization/localization.hpp"
#include "game/mission/level_controller.hpp"
#include "liveops/objectives/daily_objective_kinds.hpp"

namespace DailyObjective {

// Any win counts, with no mission filter. The callback holds a bare this, so the returned
// connection must be cut before the objective is destroyed.
Engine::Connection FirstWinObjective::Listen(LevelController* controller) {
    return controller->OnWin.Subscribe([this] { NotifyCompleted(1); });
}

Engine::Connection LevelWinObjective::Listen(LevelController* controller) {
    return controller->OnWin.Subscribe([this] {
        // The filter is tested at the moment of the win, not when the subscription is made.
        if (SelectedMissionPasses(Filter())) NotifyCompleted(1);
    });
}

Engine::Connection HeadKillObjective::Listen(LevelController* controller) {
    return controller->HeadshotScored.Subscribe([this] { NotifyCompleted(1); });
}

Engine::Connection TargetKilledObjective::Listen(LevelController* controller) {
    // Which target fell and the number sent with it are ignored; each event that passes the filter
    // adds one.
    return controller->TargetEliminated.Subscribe([this](Engine::GameObject*, int) {
        if (SelectedMissionPasses(Filter())) NotifyCompleted(1);
    });
}

// PowerUpUsed is a static event, so the controller is not needed.
Engine::Connection PowerupUsedObjective::Listen(LevelController*) {
    return Player::Powerup::PowerupControl::PowerUpUsed.Subscribe([this](Player::Powerup::PowerupData* used) {
        Player::Powerup::PowerupData* counted = _data.get();
        // Compared by id, so a different data object with the same id counts too.
        if (counted && used && used->UniqueId() == counted->UniqueId()) NotifyCompleted(1);
    });
}

std::string PowerupUsedObjective::Description() const {
    Player::Powerup::PowerupData* counted = _data.get();
    if (!counted) return DailyObjectiveData::Description();
    // The amount is the first argument and the localized title the second.
    return Engine::Localization::Format(RawDescription(), {RequiredAmount(), Engine::Localization::Get(counted->Title())});
}

}  // namespace DailyObjective
