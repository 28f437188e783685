/*
 * Backs the mod kinds with level queries, chance rolls and per-level curves. The queries read the
 * level controller afresh on each call and keep nothing; the only state here is the replaceable
 * draw source, which every roll passes through.
 */
#include "mods/kinds/kind_support.hpp"

#include <cmath>
#include <utility>

#include "engine/core/random.hpp"
#include "framework/core/singleton.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/app/app.hpp"
#include "mods/mod_data.hpp"

namespace Player::Mod::Kinds {

namespace {
// Built on first call, so it is ready whenever it is asked for. An empty function stands for the
// engine's generator.
std::function<float()>& Draws() {
    static std::function<float()> draws;
    return draws;
}
}  // namespace

void SetDurationForLevel(TemporaryModData& data, int32_t level) {
    data.SetDurationMinutes(data.CalcStat(level, ModStatCurve::DefaultDurationCurve));
}

LevelController* TournamentController() {
    LevelController* controller = LevelController::Instance();
    LevelData* level = LevelController::Data();
    return controller && level && level->IsTournament() ? controller : nullptr;
}

bool InTournamentLevel() { return TournamentController() != nullptr; }

bool InKillCam() {
    LevelController* controller = LevelController::Instance();
    return controller && controller->State() == LevelController::LevelState::KillCam;
}

float DrawChance() { return Draws() ? Draws()() : Engine::Random::value(); }

void SetChanceDraws(std::function<float()> draws) { Draws() = std::move(draws); }

// A chance of 1 cannot fail, while a chance of 0 still succeeds on a draw of exactly 0.
bool RollAtMost(float chance) { return DrawChance() <= chance; }

float Linear(float c0, float c1, int32_t level) { return ModData::CalcStat(static_cast<float>(level), {c0, c1}); }

float ChanceCurve(int32_t level) { return RoundTo(Linear(0.2737f, 0.0263f, level), 100.0f); }

// Level 10 of the chance curve: 0.5367 x 100 = 53.67, to 54, gives 0.54.
float RoundTo(float value, float scale) { return std::nearbyint(value * scale) / scale; }

}  // namespace Player::Mod::Kinds
