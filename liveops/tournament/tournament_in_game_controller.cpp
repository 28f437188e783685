/*
 * Drives a tournament run inside a loaded level, from registration to the final report. Awake
 * picks the level and its difficulty, publishes this controller to the player, HUD and mission
 * code and sets the wind; Start reads the run's time from the tournament manager. The clock begins
 * only when the event bus announces MissionStart, after which Update counts down and Scored
 * gathers points in `_points`. Running out of time or reaching the target leads through Finish,
 * which banks the points and ends the mission, while quitting and retrying go straight to the
 * analytics report.
 */
#include "liveops/tournament/tournament_in_game_controller.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/util/logger_util.hpp"
#include "game/mission/random/random_level_controller.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "game/state/timed/time_utils.hpp"
#include "liveops/tournament/analytics/tournament_analystics.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/tournament_results.hpp"
#include "liveops/tournament/ui_tournament_end_screen.hpp"

using Kestrova::UI::Game::GameScreen::UIHUD;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::GameScreen::UITournamentEndScreen;

namespace {

// The end flow's results of the level: the manager's, while a run lives.
TournamentResults gResults;

std::string WeekText(const TournamentManager& manager) { return std::to_string(manager.TournamentId()); }

// Gathers what both mission reports share. A missing level or difficulty leaves its fields at
// their defaults, so a report can still be sent without them.
Analystics::TournamentLevelFacts Facts(const TournamentRepetitionLevelData* level, const TournamentDifficultyData* difficulty,
                                       const TournamentManager& manager) {
    Analystics::TournamentLevelFacts facts;
    if (level) {
        facts.scenery = level->Scenery();
        facts.levelDifficultyKey = level->DifficultyAnalysticsKey();
    }
    if (difficulty) facts.missionDifficultyKey = difficulty->AnalysticsKey();
    facts.totalPlayCount = manager.TotalPlayCount();
    return facts;
}

}  // namespace

// ---- life ----

void TournamentInGameController::Awake() {
    // A level already set is kept. Otherwise the level controller's data is used, and the cast
    // gives null for a level of another kind, leaving the run without a difficulty and with a
    // target of 0.
    if (!_level) _level = dynamic_cast<TournamentRepetitionLevelData*>(LevelController::Data());
    if (TournamentRepetitionLevelData* level = _level.get()) _difficulty = level->DifficultyData();
    _targetPoints = _difficulty ? _difficulty->TargetScore() : 0;
    _instance = this;
    Player::Mod::SetTournamentInGameInstance(this);
    Kestrova::UI::Game::GameScreen::TournamentRunSlot::Install(this);
    Mission::InstallTournamentResults(&gResults);
    if (LevelController* controller = _levelController.get()) {
        _levelConnections.push_back(controller->LevelLoaded.Subscribe([this] { OnLevelLoaded(); }));
        // Quit and retry bypass Finish: they report 0 points, bank nothing for the player and
        // throw no WinMission event.
        _levelConnections.push_back(controller->OnLevelQuit.Subscribe([this] { OnMissionFinished("UserQuit", 0); }));
        _levelConnections.push_back(controller->OnLevelRetry.Subscribe([this] { OnMissionFinished("UserRetry", 0); }));
    }
    SetWindAndDistance();
}

void TournamentInGameController::SetWindAndDistance() {
    LevelController* controller = _levelController.get();
    TournamentDifficultyData* difficulty = _difficulty.get();
    if (!controller || !difficulty) return;
    Framework::IRandom* random = RandomMission::RandomLevelController::Random();
    const int a = random ? random->Range(difficulty->MinWindVariation(), difficulty->MaxWindVariation()) : difficulty->MinWindVariation();
    // The strength drawn above gets its direction here: a draw of 0 or more is positive, a
    // negative one negative. The signed value is then rounded to a multiple of 20: a strength of
    // 50 with sign -1 gives -2.5 steps, which round to -2, so the wind is -40; a strength of 30
    // gives 1.5 steps, hence 40.
    const int sign = (random ? random->Range(-2, 2) : 0) >= 0 ? 1 : -1;
    controller->SetDistanceScale(static_cast<float>(difficulty->DistanceFactor()));
    // Halves to even: the default rounding mode.
    controller->SetWind(std::nearbyint(static_cast<float>(a * sign) / 20.0f) * 20.0f);
    controller->SetUseBallistics(difficulty->DistanceFactor() > 0);
}

void TournamentInGameController::Start() {
    // Subscribed before the manager check, so MissionStart still starts the run when there is no
    // manager; only the time and the analytics below depend on it.
    if (EventManager* bus = EventManager::Instance())
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { OnBusEvent(ev); });
    TournamentManager* manager = TournamentManager::Current();
    if (!manager) return;
    _timer = manager->TournamentLevelTimeDuration();
    if (manager->PlayCount() == 1) Analystics::TournamentAnalystics::TournamentEventStart(WeekText(*manager));
    TournamentRepetitionLevelData* level = _level.get();
    const LevelData::MissionInfo* mission = level ? level->CurrentMissionInfo() : nullptr;
    Analystics::TournamentAnalystics::TournamentMissionStarted(
        Facts(level, _difficulty.get(), *manager), WeekText(*manager), mission ? mission->SceneName() : std::string(),
        manager->DifficultyLevel(), manager->PlayCount(), manager->TotalPlayCount(), manager->PlayerScore(),
        manager->PlayerPosition());
}

void TournamentInGameController::Update() {
    if (!_running || !_levelController) return;
    // Time is tested before points, so a frame in which both conditions hold finishes with
    // "TimeOver"; Finish still judges the win by points alone. The HUD clock is refreshed only
    // while the run goes on.
    _timer -= Engine::Time::deltaTime();
    if (_timer < 0.0f) {
        Finish("TimeOver");
    } else if (_points >= TargetPoints()) {
        Finish("");
    } else if (UIHUD* hud = _levelController->HUD()) {
        hud->SetScreenInfoZevadEreContent(TimeUtils::ConvertToTimer(_timer));
    }
}

void TournamentInGameController::OnDestroy() {
    _levelConnections.clear();
    _busConnection.Disconnect();
    _tutorialStep.Disconnect();
    // The instance, the mod slot and the run slot are each cleared only while they still point to
    // this controller, so a successor that has already registered keeps its place.
    if (_instance.get() == this) _instance = nullptr;
    if (&Player::Mod::TournamentInGameInstance() == this) Player::Mod::SetTournamentInGameInstance(nullptr);
    if (&Kestrova::UI::Game::GameScreen::TournamentRunSlot::Current() == this)
        Kestrova::UI::Game::GameScreen::TournamentRunSlot::Install(nullptr);
    if (&Mission::TournamentResults() == &gResults) Mission::InstallTournamentResults(nullptr);
}

// ---- the run ----

void TournamentInGameController::OnBusEvent(const EventManager::Event& ev) {
    // An announcement that arrives while the component is inactive or disabled is ignored.
    if (ev.eventType == EventManager::EventType::MissionStart && isActiveAndEnabled()) StartCounting();
}

void TournamentInGameController::StartCounting() {
    // Set before the HUD is looked up: without a HUD the run is still timed and can finish, it
    // just shows nothing.
    _running = true;
    UIHUD* hud = _levelController ? _levelController->HUD() : nullptr;
    if (!hud) return;
    hud->SetShowScreenInfoZevadEre(true);
    hud->SetScreenInfoZevadEreContent(TimeUtils::ConvertToTimer(_timer));
    if (auto* bar = hud->KillBar()) {
        bar->gameObject()->SetActive(true);
        bar->Setup(TargetPoints());
    }
    if (auto* mods = hud->ModList()) mods->gameObject()->SetActive(true);
    hud->ShowObjective("");
}

// The difficulty's authored target, none without a difficulty. The progress bar and the win test
// use TargetPoints() instead.
std::optional<int32_t> TournamentInGameController::TargetScore() const {
    if (!_difficulty) return std::nullopt;
    return _difficulty->TargetScore();
}

UIHUD* TournamentInGameController::TournamentLevelHud() const {
    return _levelController ? _levelController->HUD() : nullptr;
}

void TournamentInGameController::Scored(int32_t score, float delay, bool useScore) {
    LevelController* controller = _levelController.get();
    if (!controller || controller->State() != LevelController::LevelState::Sniping) return;
    // Without `useScore` the caller's score is ignored and the difficulty's points per kill count
    // instead, or 0 without a difficulty.
    if (!useScore) score = _difficulty ? _difficulty->ScorePerKill() : 0;
    const int64_t sum = static_cast<int64_t>(_points) + score;
    // The sum is taken in 64 bits so it cannot overflow before the clamp. At 90 points with a
    // target of 100, a hit of 25 gives 115 and is stored as 100; a negative score stops at 0. The
    // inner max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    _points = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::max(0, TargetPoints())));
    if (UIHUD* hud = controller->HUD())
        if (auto* bar = hud->KillBar()) bar->UpdateProgress(_points, TargetPoints(), delay);
}

void TournamentInGameController::Finish(const std::string& failMessage) {
    // Cleared first, so that Update does not finish the same run again on the next frame.
    _running = false;
    // The reply handler below holds this reference rather than the controller, since the reply may
    // come after the level is gone; it looks the screen up again before touching it.
    Engine::Ref<UITournamentEndScreen> screen = _tournamentScreen;
    if (screen) screen->ShowLoading(true);
    if (TournamentManager* manager = TournamentManager::Current()) {
        manager->SetLastEarnedPoints(_points);
        TournamentPlayer& player = manager->Player();
        // Added to what is still unsynced instead of replacing it, so points from earlier runs go
        // along: 40 waiting plus 100 from this run makes 140. This must precede SyncPlayer.
        player.SetUnsyncedEarnedPoints(player.UnsyncedEarnedPoints() + _points);
        manager->SyncPlayer([screen](bool isSuccess, bool serverError) {
            if (UITournamentEndScreen* s = screen.get()) s->ShowLoading(false);
            if (!isSuccess || serverError) HVFramework::Util::LoggerUtil::Log("Tournament server error");
        });
    }
    // Both outcomes throw WinMission; the "KillCam" argument is what tells a won run from a lost
    // one.
    const bool won = _points >= TargetPoints();
    if (won)
        EventManager::ThrowEvent(EventManager::EventType::WinMission, gameObject(), {"KillCam"});
    else
        EventManager::ThrowEvent(EventManager::EventType::WinMission, gameObject());
    OnMissionFinished(failMessage, _points);
}

void TournamentInGameController::OnMissionFinished(const std::string& failMessage, int32_t points) {
    TournamentManager* manager = TournamentManager::Current();
    const TournamentRepetitionLevelData* level = _level.get();
    if (!manager || !manager->IsEnabled() || !level || !level->IsTournament()) return;
    const TournamentDifficultyData* current = manager->CurrentDifficultyData();
    // Kept as the dashboards read it: a run counts as won only at exactly the difficulty's target, so a
    // run that reached a raised target is reported as lost.
    const bool won = current && _points == current->TargetScore();
    Analystics::TournamentAnalystics::TournamentMissionFinished(
        Facts(_level.get(), _difficulty.get(), *manager), manager->DifficultyLevel(), manager->PlayerScore(),
        static_cast<int32_t>(_timer), failMessage, WeekText(*manager), won, points, manager->PlayerPosition(),
        manager->PlayCount(), manager->TotalPlayCount());
}

// ---- the score tutorial ----

void TournamentInGameController::OnLevelLoaded() {
    // The popup and end screen are fetched once the level has loaded. If they are not found,
    // Finish runs without the loading display and the tutorial is not started.
    auto* screens = Engine::FindObjectOfType<UIScreenManager>(true);
    if (!screens) return;
    _dialogPopup = screens->GetPopup<Kestrova::UI::Menus::UIDialogPopup>();
    _tournamentScreen = screens->GetScreen<UITournamentEndScreen>();
    TournamentManager* manager = TournamentManager::Current();
    if (!manager || manager->HasShowedTutorial() || !_dialogPopup) return;
    StartCoroutine(ShowTutorial());
}

// Shows three pages in one popup, waiting for the player to dismiss the first two. It ends early
// if the popup is gone when a page is due or if the manager has disappeared during a wait.
Engine::IEnumerator TournamentInGameController::ShowTutorial() {
    Engine::Ref<Kestrova::UI::Menus::UIDialogPopup> dialog = _dialogPopup;
    // Shared with the dismissal handler, which may outlive this task's frame.
    auto dismissed = std::make_shared<bool>(false);
    auto show = [&](const std::string& text) {
        Kestrova::UI::Menus::UIDialogPopup* popup = dialog.get();
        if (!popup) return false;
        popup->SetInfoText(text, true, nullptr);
        popup->Show();
        return true;
    };
    auto awaitDismissal = [&] {
        *dismissed = false;
        // Kept in a member so that OnDestroy can drop the subscription while the coroutine is
        // still waiting. The flag is reset beforehand, otherwise the first page's dismissal would
        // count for the second.
        _tutorialStep = dialog->Dissmissed.Subscribe([dismissed](HVFramework::Menu::UIWindow*) { *dismissed = true; });
    };
    if (!show(Engine::Localization::Get("TournamentScoreTutorial1"))) co_return;
    awaitDismissal();
    while (!*dismissed) co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    TournamentManager* manager = TournamentManager::Current();
    if (!manager) co_return;
    using T = TournamentTargetType;
    if (!show(Engine::Localization::Format("TournamentScoreTutorial2",
                                           {manager->GetScore(T::RifleMan), manager->GetScore(T::BomberMan),
                                            manager->GetScore(T::Roboot), manager->GetScore(T::Drone),
                                            manager->GetScore(T::JetpackMan), manager->GetScore(T::Kestrova)})))
        co_return;
    awaitDismissal();
    while (!*dismissed) co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    // Looked up again because the manager may have gone while the page was open; the pointer taken
    // before the wait must not be reused.
    manager = TournamentManager::Current();
    if (!manager) co_return;
    // A difficulty level that does not exist shows as 0, so the text still receives its four
    // values.
    auto perKill = [manager](int32_t level) {
        const TournamentDifficultyData* difficulty = manager->GetDifficultyData(level);
        return difficulty ? difficulty->ScorePerKill() : 0;
    };
    // Nothing waits for the last page, so the dismissal subscription is dropped before it is
    // shown.
    _tutorialStep.Disconnect();
    show(Engine::Localization::Format("TournamentScoreTutorial3", {perKill(0), perKill(1), perKill(2), perKill(3)}));
}
