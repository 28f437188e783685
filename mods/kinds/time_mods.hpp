#pragma once
// The kinds that change time in a tournament level: the instant reload may make a reload last a short
// fixed time (the shooter's reload asks it), and the slow motion may slow game time after a headshot
// kill while the player aims through the scope.
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/state/app/hub_managers.hpp"
#include "mods/kinds/point_mods.hpp"

namespace Player {
class CameraMovement;
}

namespace Player::Mod {

// Authored: "_instaReloadTime" (seconds).
class InstantReloadMod final : public InLevelKind<UpgradableModData>, public Hub::IInstantReloadMod {
public:
    static void Reflect(auto& t) { ModData::Reflect(t); t.Field("_instaReloadTime", &InstantReloadMod::_instaReloadTime); }
    // A frame after play begins: every reload start rolls; the luck lasts until that reload ends.
    Engine::IEnumerator ModInLevelAction() override;
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    void RollReloadChance();
    void ResetReloadChance() { _mustInstaReload = false; }

    bool MustInstaReload() const override { return _mustInstaReload; }
    float InstaReloadTime() const override { return _instaReloadTime; }
    float SuccessRate() const { return _successRate; }
    float SuccessRateMax() const { return _successRateMax; }

    float _instaReloadTime = 0.3f;

private:
    float _successRate = 0, _successRateMax = 0;
    bool _hasInitialized = false;
    bool _mustInstaReload = false;
    Engine::Connection _startReloading;
    Engine::Connection _endReloading;
};

// Authored: "_slowMotionTimeScale", "_slowDownTransSpeed", "_slowDownReturnSpeed" (rates per second of
// the blends toward the slow scale and back to 1).
class SlowMotionMod final : public InLevelKind<UpgradableModData> {
public:
    static void Reflect(auto& t) {
        ModData::Reflect(t);
        t.Field("_slowMotionTimeScale", &SlowMotionMod::_slowMotionTimeScale)
            .Field("_slowDownTransSpeed", &SlowMotionMod::_slowDownTransSpeed)
            .Field("_slowDownReturnSpeed", &SlowMotionMod::_slowDownReturnSpeed);
    }
    // Each frame of play, on real time (steps capped at 0.02 s): not aiming puts the scale at 1; a won
    // slow motion within its time moves the scale toward the slow one; otherwise it returns toward 1.
    Engine::IEnumerator ModInLevelAction() override;
    // Stops listening; the time scale stays as it is (the kill camera and the menus set their own).
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // Succeeds strictly below the chance; a new headshot restarts the slow time.
    void RollSlowdownChance();

    float SuccessRate() const { return _successRate; }
    float SuccessRateMax() const { return _successRateMax; }
    float SlowDownTime() const { return _slowDownTime; }
    float SlowDownTimeMax() const { return _slowDownTimeMax; }
    bool MustSlowDown() const { return _mustSlowDown; }
    float TimeElapsed() const { return _timeElapsed; }
    bool IsShowingFeedback() const { return _isShowingFeedback; }

    float _slowMotionTimeScale = 0.3f;
    float _slowDownTransSpeed = 5.0f;
    float _slowDownReturnSpeed = 5.0f;

private:
    Engine::IEnumerator Run(Engine::Ref<Player::CameraMovement> camera, float noted);

    float _successRate = 0, _successRateMax = 0;
    float _slowDownTime = 0, _slowDownTimeMax = 0;
    bool _mustSlowDown = false;
    float _timeElapsed = 0;
    bool _isShowingFeedback = false;
    Engine::Connection _headshotScored;
};

}  // namespace Player::Mod
