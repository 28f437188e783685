#pragma once
// Player::Powerup: the power-up items (owned, spent from the head-up display's buttons, each running a
// timed effect) and PowerupControl, the player's power-up controller that starts them and stops them at
// the kill camera and the level's end.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/levels/powerups.hpp"

#include "game/state/levels/level_data.hpp"

namespace Player {
class CharacterShooter;
}

namespace Player::Powerup {

// An owned power-up. Its run state lives on the asset and is cleared whenever the asset is enabled or
// disabled; "TutorialDone" is saved in the item record.
class PowerupData : public ItemData {
public:
    enum class SaveTag : int32_t { TutorialDone = 0 };
    friend constexpr auto EnumNames(SaveTag) { return std::array{std::pair{SaveTag::TutorialDone, std::string_view("TutorialDone")}}; }

    Engine::Event<> Activated;
    Engine::Event<> Deactivated;
    Engine::Event<float> UpdateTimer;  // the remaining fraction of the running time

    // Spends one and starts the effect and the timer on `parent`; nothing while running or with none left.
    void Execute(Engine::Behaviour& parent);
    // Starts without spending; nothing while running.
    void TutorialExecute(Engine::Behaviour& parent);
    // A running power-up stops and raises Deactivated; a second stop does nothing.
    void Stop();
    void UpdateRemindTime(float percent);

    const std::string& TutorialKey() const { return _tutorialKey; }
    bool TutorialDone() const { return _tutorialDone; }
    void SetTutorialDone(bool value) { _tutorialDone = value; }
    bool Executing() const { return _executing; }

    // The exact class of each kind is told by Kind(); Spotter and None have none.
    virtual Powerups Kind() const = 0;
    // The first inventory item of the kind's exact class, or none.
    static PowerupData* GetDataFromEnum(Powerups kind);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(auto& t) {
        ItemData::Reflect(t);
        t.Field("_tutorialKey", &PowerupData::_tutorialKey);
    }

protected:
    virtual Engine::IEnumerator TimeCounter();
    virtual Engine::IEnumerator ActionUpdate() = 0;
    void SaveTo(SaveObject& saveObject, SaveDocument& documet) override;
    void LoadFrom(const SaveObject& saveObject, SaveDocument& document) override;

    std::string _tutorialKey;
    bool _tutorialDone = false;
    bool _executing = false;

private:
    void Begin(Engine::Behaviour& parent);
};

class TimedPowerupData : public PowerupData {
public:
    float Duration() const { return _duration; }
    static void Reflect(auto& t) {
        PowerupData::Reflect(t);
        t.Field("_duration", &TimedPowerupData::_duration);
    }

protected:
    // Counts the running time down in game time, so pauses and slow motion stretch it.
    Engine::IEnumerator TimeCounter() override;
    float _duration = 20.0f;
};

// Precision bullets: larger hit zones, no drop or wind, one-hit kills, the aim helper and markers on what
// a shot would hit now.
class PowerupBullet : public TimedPowerupData {
public:
    Powerups Kind() const override { return Powerups::Precision; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Markers() const { return _markers; }
    static void Reflect(auto& t) {
        TimedPowerupData::Reflect(t);
        t.Field("_headColliderScale", &PowerupBullet::_headColliderScale)
            .Field("_bodyColliderScale", &PowerupBullet::_bodyColliderScale)
            .Field("_maker", &PowerupBullet::_maker)
            .Field("_maxMarkerCount", &PowerupBullet::_maxMarkerCount);
    }

protected:
    Engine::IEnumerator ActionUpdate() override;

private:
    void PlaceMarkers(CharacterShooter& shooter);
    float _headColliderScale = 1.0f;
    float _bodyColliderScale = 1.0f;
    Engine::Ref<Engine::GameObject> _maker;
    int32_t _maxMarkerCount = 0;
    std::vector<Engine::Ref<Engine::GameObject>> _markers;
};

// Slow motion while the player looks through the scope.
class PowerupSlowMotion : public TimedPowerupData {
public:
    Powerups Kind() const override { return Powerups::Slowmo; }
    static void Reflect(auto& t) {
        TimedPowerupData::Reflect(t);
        t.Field("_timeScaleMultiplier", &PowerupSlowMotion::_timeScaleMultiplier)
            .Field("_transitionSpeed", &PowerupSlowMotion::_transitionSpeed);
    }

protected:
    Engine::IEnumerator ActionUpdate() override;

private:
    float _timeScaleMultiplier = 0.5f;
    float _transitionSpeed = 1.0f;
};

// A marker over every mission target listed at the start, turned toward the player.
class PowerupTargetHelper : public TimedPowerupData {
public:
    Powerups Kind() const override { return Powerups::TargetHelper; }
    std::vector<Engine::GameObject*> Spotters() const;
    static void Reflect(auto& t) {
        TimedPowerupData::Reflect(t);
        t.Field("_spotter", &PowerupTargetHelper::_spotter).Field("_spotterPostion", &PowerupTargetHelper::_spotterPostion);
    }

protected:
    Engine::IEnumerator ActionUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _spotter;
    Engine::Vector3 _spotterPostion;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, Engine::Ref<Engine::GameObject>>> _targetSpotters;
};

class PowerupControl : public Engine::Behaviour {
public:
    // Raised after every activation request outside the tutorial, accepted or not.
    static inline Engine::Event<PowerupData*> PowerUpUsed;

    virtual void ActivatePowerup(PowerupData* powerup);

    const std::vector<Engine::Ref<PowerupData>>& Powerups() const { return _powerupRefs; }
    const std::vector<Engine::Ref<LevelData>>& TutorialLevels() const { return _tutorialLevelRefs; }
    bool IsOnTutorial() const { return _isOnTutorial; }
    void SetIsOnTutorial(bool value) { _isOnTutorial = value; }

    void Start() override;

    static void Reflect(auto& t) {
        t.Field("_powerupIds", &PowerupControl::_powerupIds).Field("_tutorialLevelIds", &PowerupControl::_tutorialLevelIds);
    }

private:
    Engine::IEnumerator StartRoutine();
    void Resolve();
    void StopAll();
    // Adds an unforced tutorial for the first power-up whose explanation is due: its introduction
    // level is completed or the player is past the sixth normal level.
    void AddDueTutorial();
    bool ButtonRule() const;

    std::vector<std::string> _powerupIds;
    std::vector<std::string> _tutorialLevelIds;
    std::vector<Engine::Ref<LevelData>> _tutorialLevelRefs;
    std::vector<Engine::Ref<PowerupData>> _powerupRefs;
    bool _isOnTutorial = false;
    Engine::Connection _stateConnection;
};

}  // namespace Player::Powerup
