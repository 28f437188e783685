#pragma once
// What the mod kinds share: whether the running level is a tournament level, the chance draws, the
// rounding of their per-level numbers and the straight-line curves of a level.
#include <cstdint>
#include <functional>

#include "engine/tasks/task.hpp"

class LevelController;

namespace Player::Mod {
class TemporaryModData;
}

namespace Player::Mod::Kinds {

// A temporary kind's duration minutes for a level: 30 x level + 30.
void SetDurationForLevel(TemporaryModData& data, int32_t level);

// The running mission's controller when its level is a tournament level; none otherwise.
LevelController* TournamentController();
bool InTournamentLevel();
// The controller is in its kill-camera state (false without a controller).
bool InKillCam();

// A uniform draw in 0..1, both ends included: the engine's generator, unless a test installed its own
// draws (none puts the engine's back).
float DrawChance();
void SetChanceDraws(std::function<float()> draws);
// Success when the draw is at most the chance.
bool RollAtMost(float chance);

// The chance of the freeze shot, instant reload and slow motion: 0.2737 + 0.0263 x level to
// hundredths (0.30 at level 1, 0.80 at level 20).
float ChanceCurve(int32_t level);

// c0 + c1 x level in single precision.
float Linear(float c0, float c1, int32_t level);
// The value to 1/scale steps, halves to the even step (scale 100: hundredths, 10: tenths).
float RoundTo(float value, float scale);

}  // namespace Player::Mod::Kinds
