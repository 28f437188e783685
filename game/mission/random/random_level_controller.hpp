#pragma once
// RandomMission::RandomLevelController: the controller of a mission scene whose content is chosen when
// the scene starts, from one seeded generator per mission (the repetition seed of repetition and
// time-event levels, the clock otherwise), so a repetition level replays the same layout until its seed
// changes. While waking it draws the weather and the wind; at its start it holds the loading screen
// (ExtraLoading) and builds: the player spot, innocents, the VIP, VIP spots, targets, persons, then the
// base initialisation (interface, briefing) and the wanted photo. Around the build: the hand-held
// photo during the briefing and pauses, the briefing component's texts, the lost screen's paid skip,
// and an optional slow stop of time after the end.
//
// Choices: a build that cannot finish (the player spot manager is not one, no player spot could be
// chosen, no VIP candidate while the scene has VIPs) logs one error, stops and releases ExtraLoading so
// the loading screen lifts. A skip with no skip item in the profile's skip pack logs an error and does
// nothing. The ballistics gate also turns ballistics off when the first region cannot be read.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/ref.hpp"
#include "framework/random/i_random.hpp"
#include "framework/util/range.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/mission_briefing.hpp"
#include "game/mission/random/photo_shooter.hpp"
#include "game/mission/random/spot_manager.hpp"
#include "game/npc/vip/vip.hpp"
#include "game/state/levels/mission_runtime.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

class LongItemData;

namespace RandomMission {

class RandomLevelController : public LevelController, public Mission::IRandomLevelController {
public:
    // The mission generator: present while a random mission controller lives, absent otherwise.
    static Framework::IRandom* Random();
    // The scene's controller as a random mission controller; throws std::bad_cast when the scene's
    // controller is another kind, and is null without a controller.
    static RandomLevelController* Instance();

    int MaxTargetPaths() const { return _maxTargetPaths; }
    VIP* CurrentVIP() const { return _currentVIP.get(); }
    bool HideWeaponDuringMenus() const { return _hideWeaponDuringMenus; }
    // The target spot manager when it is one.
    TargetSpotManager* GetTargetSpotManager() const { return dynamic_cast<TargetSpotManager*>(_targetSpotManager.get()); }
    // The profile's skip pack, and the item of its first entry (the player's stock of skips).
    static Store::StoreItemPackData* SkipStoreItem();
    static LongItemData* SkipData();
    // The hand-held photo's animator once the build made it.
    Engine::Animator* PhotoHand() const { return _photoHand.get(); }
    bool Starting() const { return _starting; }

    void ActivateVips(VIP* vip);
    void DeactivateAllVips();
    void DestroyHitables();
    // Spends one skip item, skips the level's variant and plays the level again.
    void PerformSkip() override;
    // The lost screen's skip: spends a skip item, or buys one through the lost screen's buy panel.
    void OnSkip();

    void Win(bool showKillCam) override;
    void Fail(const std::optional<std::string>& failMessage, bool isCheat) override;
    void OnTargetEliminated(Engine::GameObject* target, bool headshot) override;
    std::string GetWinMessage() const override;
    std::string GetLostTip() const override;

    static void Reflect(auto& t);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void ShowBriefing() override;
    void DisconnectEvents() override;
    void ConnectEvents() override;
    void OnStartMission() override;
    void OnResume() override;
    void OnPause() override;
    void ShowPause() override;
    void SelectWeather() override;

    void SelectWind();
    // The build routine: ExtraLoading is released when it ends or stops.
    Engine::IEnumerator RandomInit();
    void StartMissionDelayed();
    Engine::IEnumerator DelayedResume();
    void OnLevelEnded();
    Engine::IEnumerator DelayedEndPause();

    float _useWindChance = 0.0f;
    float _minWindValue = 0.0f;
    float _maxWindValue = 0.0f;
    Engine::Ref<SpotManager> _playerSpotManager;
    Engine::Ref<SpotManager> _targetSpotManager;
    Engine::Ref<SpotManager> _vipSpotManager;
    Engine::Ref<SpotManager> _personSpotManager;
    bool _destroyPlayerSpots = true;
    Engine::Ref<PhotoShooter> _photoShooter;
    std::string _photoHandPrefab;
    Engine::Ref<Engine::Transform> _photoHandParent;
    Engine::Ref<Engine::Animator> _photoHand;
    int _maxTargetPaths = 0;
    bool _pauseAfterEnd = false;
    float _endPauseDelay = 0.0f;  // seconds of real time
    bool _hideWeaponDuringMenus = false;
    HVFramework::Util::Utils::RangeInt _addInnocents;
    Engine::Ref<Engine::GameObject> _innocentPrefab;
    bool _isProtect = false;
    std::vector<Engine::Ref<VIP>> _vips;
    Engine::Ref<Engine::Transform> _weather;
    std::string _missionText;
    Engine::Ref<MissionBriefing> _missionBriefing;
    Engine::Ref<VIP> _currentVIP;
    bool _starting = false;

private:
    // Logs the build's one error and lifts the loading screen.
    void AbandonBuild(const std::string& reason);
    void SetWeaponRenderersEnabled(bool enabled);

    Engine::Connection _skipConnection;
    Engine::Connection _levelEndedConnection;
};

void RandomLevelController::Reflect(auto& t) {
    LevelController::Reflect(t);
    t.Field("_useWindChance", &RandomLevelController::_useWindChance)
        .Field("_minWindValue", &RandomLevelController::_minWindValue)
        .Field("_maxWindValue", &RandomLevelController::_maxWindValue)
        .Field("_playerSpotManager", &RandomLevelController::_playerSpotManager)
        .Field("_targetSpotManager", &RandomLevelController::_targetSpotManager)
        .Field("_vipSpotManager", &RandomLevelController::_vipSpotManager)
        .Field("_personSpotManager", &RandomLevelController::_personSpotManager)
        .Field("_destroyPlayerSpots", &RandomLevelController::_destroyPlayerSpots)
        .Field("_photoShooter", &RandomLevelController::_photoShooter)
        .Field("_photoHandPrefab", &RandomLevelController::_photoHandPrefab)
        .Field("_photoHandParent", &RandomLevelController::_photoHandParent)
        .Field("_maxTargetPaths", &RandomLevelController::_maxTargetPaths)
        .Field("_pauseAfterEnd", &RandomLevelController::_pauseAfterEnd)
        .Field("_endPauseDelay", &RandomLevelController::_endPauseDelay)
        .Field("_hideWeaponDuringMenus", &RandomLevelController::_hideWeaponDuringMenus)
        .Field("_addInnocents", &RandomLevelController::_addInnocents)
        .Field("_innocentPrefab", &RandomLevelController::_innocentPrefab)
        .Field("_isProtect", &RandomLevelController::_isProtect)
        .Field("_vips", &RandomLevelController::_vips)
        .Field("_weather", &RandomLevelController::_weather)
        .Field("_missionText", &RandomLevelController::_missionText)
        .Method("PerformSkip", &RandomLevelController::PerformSkip)
        .Method("DestroyHitables", &RandomLevelController::DestroyHitables)
        .Method("DeactivateAllVips", &RandomLevelController::DeactivateAllVips);
}

}  // namespace RandomMission
