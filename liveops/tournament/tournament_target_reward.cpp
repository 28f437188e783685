/*
 * Pays tournament points for what happens to one enemy. OnEnable ties the person's events to Award
 * and OnDisable cuts them. Award then reads the amount from the tournament manager and hands it to
 * the running in-game controller.
 */
#include "liveops/tournament/tournament_target_reward.hpp"

#include "engine/scene/game_object.hpp"
#include "game/npc/body/person.hpp"
#include "liveops/tournament/tournament_in_game_controller.hpp"
#include "liveops/tournament/tournament_manager.hpp"

int32_t TournamentTargetReward::Points() const {
    const TournamentManager* manager = TournamentManager::Current();
    return manager ? manager->GetScore(_targetType) : 0;
}

void TournamentTargetReward::OnEnable() {
    // Dropping old connections first keeps a repeated enable from paying twice per event.
    _connections.clear();
    _person = GetComponent<Person::Person>();
    if (Person::Person* person = _person.get()) {
        _connections.push_back(person->OnFreeze.Subscribe([this] { Award(); }));
        _connections.push_back(person->Killed.Subscribe([this] { Award(); }));
        _connections.push_back(person->OnHeadshot.Subscribe([this] { Award(); }));
    }
}

void TournamentTargetReward::OnDisable() { _connections.clear(); }

void TournamentTargetReward::OnKill() { Award(); }

void TournamentTargetReward::Award() {
    TournamentInGameController* run = TournamentInGameController::Instance();
    if (!run || _ignorePoints) return;
    const int32_t points = Points();
    // Three points give delays of 0, 0.5 and 1; zero or fewer pay nothing.
    for (int32_t i = 0; i < points; ++i) run->Scored(1, static_cast<float>(i) * 0.5f, false);
}
