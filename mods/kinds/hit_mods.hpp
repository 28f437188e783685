#pragma once
// The kinds that react to the player's hits in a tournament level: the body blow may blow up a
// tournament target a shot has just killed, the freeze shot may freeze a target instead of killing it
// (the person's damage handling asks it), and frenzy pays extra points for kill streaks.
//
// A tournament target carries the tournament face (Person::ITournamentTarget); a bomber carries its own
// Person::Explosion. Chances are rolled as Kinds::RollAtMost.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"  // the authored form of a colour
#include "game/mission/event_manager.hpp"
#include "game/player/weapon.hpp"
#include "game/state/app/hub_managers.hpp"
#include "mods/kinds/point_mods.hpp"

namespace Person {
class Person;
class Explosion;
}  // namespace Person

namespace Player::Mod {

// Authored: "_explosionGroundPrefab", "_explosionAirPrefab" (each carrying a Person::Explosion).
class BodyBlowMod final : public InLevelKind<UpgradableModData> {
public:
    static void Reflect(auto& t) {
        ModData::Reflect(t);
        t.Field("_explosionGroundPrefab", &BodyBlowMod::_explosionGroundPrefab)
            .Field("_explosionAirPrefab", &BodyBlowMod::_explosionAirPrefab);
    }
    // Arms on the shooter's hits a frame after play begins; then, each frame, a pending explosion goes
    // off (also in the frame after the mod was stopped) and its push waits for the kill camera to end.
    Engine::IEnumerator ModInLevelAction() override;
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // The shot's first hit only: a kill of a tournament person (no bomber) may leave an explosion pending;
    // a first hit that is no such person drops a pending one.
    void RollExplosionChance(const std::vector<Player::Weapon::HitInfo>& hits);

    float SuccessRate() const { return _successRate; }
    float SuccessRateMax() const { return _successRateMax; }
    bool MustExplode() const { return _mustExplode; }

    Engine::Ref<Engine::GameObject> _explosionGroundPrefab;
    Engine::Ref<Engine::GameObject> _explosionAirPrefab;

private:
    Engine::IEnumerator Run();
    void WaitKillCam(const EventManager::Event& ev);
    void DoExplosionFeedBack();

    float _successRate = 0, _successRateMax = 0;
    bool _hasInitialized = false;
    Engine::Ref<Engine::GameObject> _targetHit;
    bool _mustExplode = false;
    Engine::Ref<Person::Explosion> _curExplosion;
    Engine::Connection _shotHit;
    Engine::Connection _killCamWait;
};

// Authored: "_freezeTiming" (seconds), "_freezeTintColor", "_freezeShader" (a shader name),
// "_freezeEffectPrefab".
class FreezeShotMod final : public InLevelKind<UpgradableModData>, public Hub::IFreezeShotMod {
public:
    struct FreezeInfo {
        float CurTime = 0.0f;  // seconds elapsed
        float EndTime = 0.0f;  // seconds to reach
    };

    static void Reflect(auto& t) {
        ModData::Reflect(t);
        t.Field("_freezeTiming", &FreezeShotMod::_freezeTiming)
            .Field("_freezeTintColor", &FreezeShotMod::_freezeTintColor)
            .Field("_freezeShader", &FreezeShotMod::_freezeShader)
            .Field("_freezeEffectPrefab", &FreezeShotMod::_freezeEffectPrefab);
    }
    // Each frame of play: frozen targets stiffen (animator speed x (1 - t)) and their "_Color" moves
    // toward the tint by 2 t, t the share of the freeze time passed; done or destroyed targets leave.
    Engine::IEnumerator ModInLevelAction() override;
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // False in the kill camera, for bombers and for non-tournament targets; else rolls, and on success
    // shows the feedback and freezes the target a frame later on the mods' owner.
    bool RollFreezeChance(Person::Person& target) override;

    float SuccessRate() const { return _successRate; }
    float SuccessRateMax() const { return _successRateMax; }
    // The targets being frozen; none before the first freeze of a level.
    const std::optional<std::vector<std::pair<Engine::Ref<Person::Person>, FreezeInfo>>>& FrozenTargets() const {
        return _forzenTargets;
    }

    float _freezeTiming = 1.0f;
    Engine::Color _freezeTintColor{1, 1, 1, 1};
    std::string _freezeShader;
    Engine::Ref<Engine::GameObject> _freezeEffectPrefab;

private:
    // Holds the target by a handle: the owner outlives the mission scene, the target may not.
    Engine::IEnumerator ApplyFreeze(Engine::Ref<Person::Person> target);
    void StepFrozen();

    float _successRate = 0, _successRateMax = 0;
    bool _hasInitialized = false;
    std::optional<std::vector<std::pair<Engine::Ref<Person::Person>, FreezeInfo>>> _forzenTargets;
};

class FrenzyMod final : public InLevelKind<TemporaryModData> {
public:
    static void Reflect(auto& t) { TemporaryModData::Reflect(t); }
    Engine::IEnumerator ModInLevelAction() override;
    void FinalizeInLevelAction() override;
    void CalcSpecificModStat(int32_t modLevel) override;
    std::string GetModDescription() override;
    std::string GetModMaxDescription() override;
    // A streak kill: a killed person, a destroyed tournament hittable, or a hittable whose blast killed.
    void CheckFrenzy(const std::vector<Player::Weapon::HitInfo>& hits);
    // Pays the counter (from the second kill on), then counts up to the cap.
    void FrenzyHit();
    // A shot that hit nothing restarts the streak.
    void ResetFrenzy(Engine::Vector3 point);

    int32_t FrenzyCap() const { return _frenzyCap; }
    int32_t FrenzyCapMax() const { return _frenzyCapMax; }
    int32_t FrenzyCount() const { return _frenzyCounter; }
    bool WasFrenzyHit() const { return _wasFrenzyHit; }

private:
    int32_t _frenzyCap = 0, _frenzyCapMax = 0;
    int32_t _frenzyCounter = 0;
    bool _hasInitialized = false;
    bool _wasFrenzyHit = false;
    Engine::Connection _shotMiss;
    Engine::Connection _shotHit;
};

}  // namespace Player::Mod
