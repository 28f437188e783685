/*
 * Drives two lessons from in-level bus events: mission start looks up the screen manager, and the
 * end of the kill camera starts the shared dialog coroutine. The controls lesson is itself a chain
 * of coroutines, where LookAroundLesson waits on MovementCheck before offering the zoom button and
 * the first zoom signal starts ShootingLesson. Scene objects are held as Refs and read again after
 * waits, because they may be destroyed while a coroutine is suspended.
 */
#include "game/mission/ui/ui_tutorial.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "game/mission/ui/ui_outcome_screens.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_hud_message.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Game::Tutorils {

using GameScreen::UIHUD;
using GameScreen::UIScreenManager;
using GameScreen::UIWinChooser;
using GameScreen::UIWinMission;

namespace {

UIScreenManager* SceneScreenManager() { return Engine::FindObjectOfType<UIScreenManager>(); }

GameScreen::UIHUDMessage* Messages(UIHUD* hud) { return hud ? hud->Messages() : nullptr; }

}  // namespace

// Parameters are taken by value because the coroutine frame must own them across its waits; a
// reference to a caller's temporary would dangle. `beforeShow` may be empty.
Engine::IEnumerator ShowDialogAfterWin(Engine::Ref<UIScreenManager> manager, float delay, std::string key,
                                       std::function<void()> close,
                                       std::function<void(Kestrova::UI::Menus::UIDialogPopup&)> beforeShow) {
    co_await Engine::WaitForSeconds{delay};
    UIScreenManager* screens = manager.get();
    Engine::Ref<UIWinMission> win = screens ? screens->GetScreen<UIWinMission>() : nullptr;
    // The lambda holds its own Ref, so a win screen destroyed during the wait reads as null and
    // ends it. With no win screen at all the wait is over at once.
    co_await Engine::WaitWhile{[win] { return win && win->isActiveAndEnabled(); }};
    screens = manager.get();
    if (!screens) co_return;
    if (Kestrova::UI::Menus::UIDialogPopup* dialog = screens->GetPopup<Kestrova::UI::Menus::UIDialogPopup>()) {
        // The order matters: the text and close action are set first, then the hook subscribes,
        // and only then is the dialog shown, so no dismissal can come before its listener.
        dialog->SetInfo(key, true, std::move(close));
        if (beforeShow) beforeShow(*dialog);
        dialog->Show();
    }
    // Reached even when no dialog popup was found, so the chooser's and win screen's buttons are
    // released either way.
    if (UIWinChooser* chooser = screens->GetScreen<UIWinChooser>()) chooser->LockButtons = false;
    if (UIWinMission* shown = win.get()) shown->SetLockButtons(false);
}

// ---- UITutorial ----

void UITutorial::Start() {
    if (EventManager* bus = EventManager::Instance())
        _bus = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { OnBusEvent(ev); });
    SetArrow(false);
    LevelController* level = LevelController::Instance();
    Player::CharacterShooter* shooter = level ? level->Player() : nullptr;
    Player::CameraMovement* camera = shooter ? shooter->AimCamera() : nullptr;
    _cameraMovement = camera ? camera->transform() : nullptr;
    // Baseline for MovementCheck. Without it, the gap between a default vector and the real view
    // direction would count as movement.
    if (Engine::Transform* view = _cameraMovement.get()) _lastForward = view->forward();
    if (level)
        _stateChanged = level->StateChanged.Subscribe([this](LevelController::LevelState) {
            // The controller is looked up at the time of the signal, not captured from Start.
            LevelController* current = LevelController::Instance();
            if (current && current->State() == LevelController::LevelState::KillCam) SetArrow(false);
        });
}

// The handlers capture a bare `this`, so the connections are cut here; a signal that outlives this
// component would otherwise call into a destroyed object.
void UITutorial::OnDestroy() {
    _bus.Disconnect();
    _stateChanged.Disconnect();
    _zoomChanged.Disconnect();
    _toggledZoom.Disconnect();
}

void UITutorial::SetArrow(bool active) {
    if (Engine::GameObject* arrow = _targetArrow.get()) arrow->SetActive(active);
}

UIHUD* UITutorial::Hud() const { return _hud.get(); }

void UITutorial::OnBusEvent(const EventManager::Event& ev) {
    if (ev.eventType == EventManager::EventType::MissionStart) {
        _screenManager = SceneScreenManager();
        _hud = _screenManager ? _screenManager->GetScreen<UIHUD>() : nullptr;
        UIHUD* hud = Hud();
        // Without a HUD the lesson does not start, and no zoom signal is hooked.
        if (!hud) return;
        _zoomChanged = hud->ZoomChanged.Subscribe([this] { OnZoom(); });
        _toggledZoom = hud->ToggledZoom.Subscribe([this] { OnZoom(); });
        // Both controls start withheld: LookAroundLesson brings the zoom button back, and
        // ShootingLesson allows shooting again.
        hud->SetShowZoomButton(false);
        hud->SetShootButtonEnabled(false);
        StartCoroutine(LookAroundLesson());
    } else if (ev.eventType == EventManager::EventType::KillCamEnded) {
        if (GameScreen::UIHUDMessage* messages = Messages(Hud())) messages->CloseTutorials();
        // The close action is handed to the dialog and may outlast this component, so it carries a
        // Ref and tests it instead of capturing `this`.
        Engine::Ref<UITutorial> self(this);
        StartCoroutine(ShowDialogAfterWin(_screenManager, _showDialogDelay, "DialogIntro",
                                          [self] {
                                              if (UITutorial* tutorial = self.get()) tutorial->Next.Invoke();
                                          },
                                          nullptr));
    }
}

// Either zoom signal ends up here, and the first one cuts both connections, with the flag as a
// second guard against a repeated lesson. Nothing here waits for LookAroundLesson, so an early
// zoom signal starts the shooting lesson alongside it.
void UITutorial::OnZoom() {
    if (!_showedTargetTutorial) {
        _showedTargetTutorial = true;
        StartCoroutine(ShootingLesson());
    }
    _zoomChanged.Disconnect();
    _toggledZoom.Disconnect();
}

Engine::IEnumerator UITutorial::LookAroundLesson() {
    co_await Engine::WaitForSeconds{_movementTutorialTime};
    if (GameScreen::UIHUDMessage* messages = Messages(Hud())) {
        if (App::UseTouchControl())
            messages->ShowMovementTouchTutorial();
        else
            messages->ShowMovementTutorial();
    }
    // Suspends this lesson until the player has looked around enough or the time limit has passed.
    co_await StartCoroutine(MovementCheck());
    if (GameScreen::UIHUDMessage* messages = Messages(Hud())) messages->CloseTutorials();
    co_await Engine::WaitForSeconds{_identifyTargetTime};
    if (GameScreen::UIHUDMessage* messages = Messages(Hud())) messages->ShowSeeTargetTutorial();
    SetArrow(true);
    co_await Engine::WaitForSeconds{_zoomTutorialTime};
    SetArrow(true);
    if (UIHUD* hud = Hud()) {
        hud->SetShowZoomButton(true);
        if (GameScreen::UIHUDMessage* messages = hud->Messages()) messages->ShowZoomSliderAndDragTutorial();
    }
}

// Sums the straight-line distance between successive unit view directions, so turning away and
// back counts twice. A 60-degree turn in one step adds 1.0; with _movementTutorialDuration at 1.5,
// that turn and the same turn back total 2.0 and end the check.
Engine::IEnumerator UITutorial::MovementCheck() {
    float time = 0.0f;
    while (true) {
        if (Engine::Transform* view = _cameraMovement.get()) {
            const Engine::Vector3 forward = view->forward();
            // The first step measures from the direction stored in Start, so it includes the net
            // turn made before the check began.
            _acumulatedMovement += (forward - _lastForward).magnitude();
            _lastForward = forward;
        }
        time += Engine::Time::deltaTime();
        co_await Engine::WaitForEndOfFrame{};
        // Tested after the frame wait, so at least one frame passes even with both limits at 0.
        // Without a camera the sum stops growing and the time limit has to end the loop.
        if (_acumulatedMovement >= _movementTutorialDuration || time >= _movementTutorialTimeDuration) break;
    }
}

Engine::IEnumerator UITutorial::ShootingLesson() {
    if (GameScreen::UIHUDMessage* messages = Messages(Hud())) messages->ShowTargetTutorial();
    if (UIHUD* hud = Hud()) hud->SetShootButtonEnabled(false);
    co_await Engine::WaitForSeconds{_targetTutorialDuration};
    // Looked up again after the wait; a HUD gone by then ends the lesson.
    UIHUD* hud = Hud();
    if (!hud) co_return;
    hud->SetShootButtonEnabled(true);
    if (GameScreen::UIHUDMessage* messages = hud->Messages()) {
        if (App::UseTouchControl())
            messages->ShowShootTouchTutorial();
        else
            messages->ShowShootTutorial();
    }
}

// ---- UITutorialBuyWeapon ----

void UITutorialBuyWeapon::Start() {
    if (EventManager* bus = EventManager::Instance())
        _bus = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { OnBusEvent(ev); });
}

void UITutorialBuyWeapon::OnDestroy() {
    _bus.Disconnect();
    _dismissed.Disconnect();
}

void UITutorialBuyWeapon::OnBusEvent(const EventManager::Event& ev) {
    if (ev.eventType == EventManager::EventType::MissionStart) {
        _screenManager = SceneScreenManager();
    } else if (ev.eventType == EventManager::EventType::KillCamEnded) {
        Engine::Ref<UITutorialBuyWeapon> self(this);
        // No close action is given; the hook listens to the dialog's own dismissal signal instead.
        StartCoroutine(ShowDialogAfterWin(_screenManager, _showDialogDelay, "DialogBuyWeapon", nullptr,
                                          [self](Kestrova::UI::Menus::UIDialogPopup& dialog) {
                                              UITutorialBuyWeapon* tutorial = self.get();
                                              if (!tutorial) return;
                                              // The connection is kept in a member because
                                              // OnDismissed uses its connected state as the mark
                                              // that the dismissal is still to be handled.
                                              tutorial->_dismissed = dialog.Dissmissed.Subscribe(
                                                  [self](HVFramework::Menu::UIWindow*) {
                                                      if (UITutorialBuyWeapon* t = self.get()) t->OnDismissed();
                                                  });
                                          }));
    }
}

void UITutorialBuyWeapon::OnDismissed() {
    // A window may report its dismissal twice; the menus are asked for once.
    if (!_dismissed.connected()) return;
    // Cut before the menus are requested, so a second report fails the test above.
    _dismissed.Disconnect();
    App::GotoMenus(App::MenusScreen::Arsenal);
}

}  // namespace Kestrova::UI::Game::Tutorils
