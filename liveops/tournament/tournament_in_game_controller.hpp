#pragma once
// TournamentInGameController: the timed scoring run of a tournament level, beside the level's controller.
// When made it takes the difficulty of the level's current mission, sets the wind (a multiple of 20) and
// the distance, and installs itself as the run the mods and the kill bar see. The countdown starts on the
// bus's MissionStart and runs on scaled time (it stops while paused); hits count only while the level is
// in Sniping. The run finishes when the target is reached (next frame) or the time is up ("TimeOver"):
// the points join the unsynced points, the sync starts with the end screen loading, and WinMission goes
// out (with "KillCam" when the target was reached). Quit and retry report the run with 0 points and send
// nothing. While the home window has not set its tutorial flag, each tournament level shows the three
// score tutorial steps on the in-level dialog.
//
// Choice: with fewer than four difficulties in the week, the third tutorial step fills 0 for each
// missing difficulty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/hud/tournament_faces.hpp"
#include "liveops/tournament/tournament_repetition_level_data.hpp"
#include "mods/kinds/tournament_run.hpp"

namespace Kestrova::UI::Menus {
class UIDialogPopup;
}
namespace Kestrova::UI::Game::GameScreen {
class UITournamentEndScreen;
}

class TournamentInGameController final : public Engine::Behaviour,
                                         public Player::Mod::ITournamentInGameController,
                                         public Kestrova::UI::Game::GameScreen::ITournamentRun {
public:
    // The controller of the running level, or none.
    static TournamentInGameController* Instance() { return _instance.get(); }

    int32_t CapBonus() const override { return _capBonus; }
    void SetCapBonus(int32_t value) override { _capBonus = value; }
    bool UseCapBonus() const override { return _useCapBonus; }
    void SetUseCapBonus(bool value) override { _useCapBonus = value; }
    int32_t TargetPoints() const override { return _useCapBonus ? _targetPoints + _capBonus : _targetPoints; }
    void Scored(int32_t score, float delay, bool useScore) override;
    std::optional<int32_t> TargetScore() const override;
    Kestrova::UI::Game::GameScreen::UIHUD* TournamentLevelHud() const override;

    int32_t Points() const { return _points; }
    float TimeLeft() const { return _timer; }
    bool Running() const { return _running; }
    LevelController* TournamentLevelController() const { return _levelController.get(); }
    TournamentDifficultyData* Difficulty() const { return _difficulty.get(); }

    static void Reflect(auto& t) {
        t.Field("_levelController", &TournamentInGameController::_levelController)
            .Field("_level", &TournamentInGameController::_level)
            .Field("_hudTimerKey", &TournamentInGameController::_hudTimerKey);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetWindAndDistance();
    void OnBusEvent(const EventManager::Event& ev);
    void StartCounting();
    void Finish(const std::string& failMessage);
    void OnMissionFinished(const std::string& failMessage, int32_t points);
    void OnLevelLoaded();
    Engine::IEnumerator ShowTutorial();

    Engine::Ref<LevelController> _levelController;
    Engine::Ref<TournamentRepetitionLevelData> _level;
    Engine::Ref<TournamentDifficultyData> _difficulty;
    int32_t _targetPoints = 0;
    int32_t _capBonus = 0;
    bool _useCapBonus = false;
    int32_t _points = 0;
    float _timer = 0.0f;  // seconds
    bool _running = false;
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> _dialogPopup;
    Engine::Ref<Kestrova::UI::Game::GameScreen::UITournamentEndScreen> _tournamentScreen;
    std::string _hudTimerKey;
    std::vector<Engine::Connection> _levelConnections;
    Engine::Connection _busConnection;
    Engine::Connection _tutorialStep;
    static inline Engine::Ref<TournamentInGameController> _instance;
};
