/*
 * Computes the level-dependent numbers of two mods and runs their in-level actions: one rolls a
 * chance at each reload start, the other lowers the game's time scale after a headshot.
 * CalcSpecificModStat fills the chances and times that the rolls and descriptions read, so it has
 * to run first for the copy concerned. Event handlers only set flags; the shooter or the frame
 * loop acts on them, and FinalizeInLevelAction drops the subscriptions.
 */
#include "mods/kinds/time_mods.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "mods/kinds/kind_support.hpp"

namespace Player::Mod {

using Kinds::Linear;
using Kinds::RoundTo;

namespace {
float SlowTimeCurve(int32_t level) { return RoundTo(Linear(4.85f, 0.1575f, level), 10.0f); }
}  // namespace

// ---- instant reload ----

void InstantReloadMod::CalcSpecificModStat(int32_t modLevel) {
    _successRate = Kinds::ChanceCurve(modLevel);
    _successRateMax = Kinds::ChanceCurve(MaxLevel());
}

std::string InstantReloadMod::GetModDescription() {
    // The rate is a fraction, so 0.25 is shown as 25.
    return Engine::Localization::Format(_descriptionKey, {_successRate * 100.0f});
}

std::string InstantReloadMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRateMax * 100.0f});
}

Engine::IEnumerator InstantReloadMod::ModInLevelAction() {
    _hasInitialized = false;
    co_yield Engine::NextFrame{};
    LevelController* controller = Kinds::TournamentController();
    Player::CharacterShooter* shooter = controller ? controller->Player() : nullptr;
    // The action can be stopped during the frame waited above. Its finalizer has then already run,
    // so subscribing without this check would leave handlers connected after the stop.
    if (shooter && IsExcutingInLevel()) {
        _mustInstaReload = false;
        _startReloading = shooter->StartReloading.Subscribe([this] { RollReloadChance(); });
        _endReloading = shooter->EndReloading.Subscribe([this] { ResetReloadChance(); });
    }
    _hasInitialized = true;
}

void InstantReloadMod::RollReloadChance() {
    if (!Kinds::RollAtMost(_successRate)) return;
    _mustInstaReload = true;
    ShowGameUIFeedback(true);
}

void InstantReloadMod::FinalizeInLevelAction() {
    if (!_hasInitialized) return;
    _startReloading = {};
    _endReloading = {};
}

// ---- slow motion ----

void SlowMotionMod::CalcSpecificModStat(int32_t modLevel) {
    _successRate = Kinds::ChanceCurve(modLevel);
    _successRateMax = Kinds::ChanceCurve(MaxLevel());
    _slowDownTime = SlowTimeCurve(modLevel);
    _slowDownTimeMax = SlowTimeCurve(MaxLevel());
}

std::string SlowMotionMod::GetModDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRate * 100.0f, _slowDownTime});
}

std::string SlowMotionMod::GetModMaxDescription() {
    return Engine::Localization::Format(_descriptionKey, {_successRateMax * 100.0f, _slowDownTimeMax});
}

// Not a coroutine itself: the reset, the subscription and the time stamp happen at the call, and
// only Run is spread over frames.
Engine::IEnumerator SlowMotionMod::ModInLevelAction() {
    _mustSlowDown = false;
    _timeElapsed = 0.0f;
    _isShowingFeedback = false;
    Engine::Ref<Player::CameraMovement> camera;
    if (LevelController* controller = LevelController::Instance()) {
        _headshotScored = controller->HeadshotScored.Subscribe([this] { RollSlowdownChance(); });
        if (Player::CharacterShooter* shooter = controller->Player()) camera = shooter->AimCamera();
    }
    return Run(camera, Engine::Time::realtimeSinceStartup());
}

Engine::IEnumerator SlowMotionMod::Run(Engine::Ref<Player::CameraMovement> camera, float noted) {
    co_yield Engine::NextFrame{};
    while (IsExcutingInLevel()) {
        const float now = Engine::Time::realtimeSinceStartup();
        // Real time keeps the slowed scale from stretching the timer. The cap makes long frames
        // count for less: at 0.04 s a frame, a slow time of 5 s lasts about 10 s.
        const float step = std::clamp(now - noted, 0.0f, 0.02f);
        noted = now;
        _timeElapsed += step;
        Player::CameraMovement* aim = camera.get();
        if (aim && aim->IsAiming()) {
            if (_mustSlowDown && _timeElapsed < _slowDownTime) {
                // With the default scale 0.3 and speed 5, a full step of 0.02 blends by 0.1: 1
                // becomes 0.93, then 0.867, so the feedback appears on the second such frame.
                const float scale = Engine::Mathf::Lerp(GameTime::TimeScale(), _slowMotionTimeScale, step * _slowDownTransSpeed);
                GameTime::set_TimeScale(scale);
                if (scale <= 0.9f && !_isShowingFeedback) {
                    ShowGameUIFeedback(true);
                    _isShowingFeedback = true;
                }
                co_yield Engine::NextFrame{};
                continue;
            }
            const float scale = Engine::Mathf::Lerp(GameTime::TimeScale(), 1.0f, step * _slowDownReturnSpeed);
            GameTime::set_TimeScale(scale);
            // Below 0.8 the feedback stays up; from 0.8 on, control falls through to the dismissal
            // below.
            if (scale < 0.8f) {
                co_yield Engine::NextFrame{};
                continue;
            }
        } else {
            // A missing camera counts as not aiming. The slow time keeps running here, so aiming
            // again resumes only what is left of it.
            GameTime::set_TimeScale(1.0f);
        }
        if (_isShowingFeedback) {
            DismissGameUIFeedback(false);
            _isShowingFeedback = false;
        }
        co_yield Engine::NextFrame{};
    }
}

void SlowMotionMod::RollSlowdownChance() {
    // A failed roll leaves a slow motion that is already running untouched.
    if (!(Kinds::DrawChance() < _successRate)) return;
    _mustSlowDown = true;
    _timeElapsed = 0.0f;
}

void SlowMotionMod::FinalizeInLevelAction() {
    _headshotScored = {};
    _mustSlowDown = false;
}

}  // namespace Player::Mod
