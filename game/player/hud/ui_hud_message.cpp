/*
 * Switches the panel's message objects on and off and times the headshot celebration with a
 * coroutine. A headshot outside the kill camera starts the coroutine at once, while one during it
 * subscribes to the camera's finished event and starts the coroutine from there. The coroutine
 * handle is shared state: a new headshot uses it to stop the running display. The tutorial methods
 * close the other tutorials before opening their own.
 */
#include "game/player/hud/ui_hud_message.hpp"

#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_zoom_tutorial_message_toggler.hpp"
#include "game/player/hud/hud_objects.hpp"
#include "game/player/kill_cam_face.hpp"

namespace Kestrova::UI::Game::GameScreen {

using HudObjects::SetActive;

namespace {
// How long the headshot celebration shows, seconds of game time.
constexpr float kHeadshotSeconds = 2.0f;

// Each link may be absent: no level, no camera object or no matching component all give null,
// which the caller tests before subscribing.
Player::IKillCamera* KillCamera(LevelController* level) {
    Engine::GameObject* killCam = level ? level->KillCam() : nullptr;
    return killCam ? killCam->GetComponent<Player::IKillCamera>() : nullptr;
}
}  // namespace

void UIHUDMessage::ShowReloadingMessage(bool enable) { SetActive(_reloadingMessageObject, enable); }

void UIHUDMessage::ShowHeadshot() {
    // The older routine has to be stopped, or it would hide the new celebration early. With a
    // second headshot at 1.5 seconds, the old routine would hide it at 2.0, whereas the restarted
    // one runs until 3.5.
    if (_headshotCorutine) {
        StopCoroutine(_headshotCorutine);
        _headshotCorutine = {};
    }
    LevelController* level = LevelController::Instance();
    // This branch returns whether or not a camera component is found, so the immediate display
    // below runs only outside the kill camera state.
    if (level && level->State() == LevelController::LevelState::KillCam) {
        if (Player::IKillCamera* killCam = KillCamera(level)) {
            const int key = _nextWait++;
            _killCamWaits[key] = killCam->FinishedEvent().Subscribe([this, key] {
                _killCamWaits.erase(key);
                OnEndGameHeadShotCelebrate();
            });
        }
        return;
    }
    StartHeadshotDisplay();
}

void UIHUDMessage::OnEndGameHeadShotCelebrate() {
    // The kill-camera view hid the panel; the celebration that follows the camera shows it again.
    gameObject()->SetActive(true);
    // The panel has to be active by now, because the start is skipped while it or a parent is
    // inactive.
    StartHeadshotDisplay();
    if (!LevelController::Instance()) _killCamWaits.clear();
}

void UIHUDMessage::StartHeadshotDisplay() {
    if (!gameObject()->activeInHierarchy()) return;  // a hidden panel runs no routine
    _headshotCorutine = StartCoroutine(HeadshotDisplay());
}

Engine::IEnumerator UIHUDMessage::HeadshotDisplay() {
    ++headshotsShown;
    SetActive(_headshotObject, true);
    co_await Engine::WaitForSeconds{kHeadshotSeconds};
    SetActive(_headshotObject, false);
    // Clearing the handle marks the display as finished, so the next headshot finds nothing to
    // stop.
    _headshotCorutine = {};
}

void UIHUDMessage::CloseTutorials() {
    for (const auto* message : {&_movementTouchTutorial, &_movementTutorial}) SetActive(*message, false);
    // The two shooting tutorials are held as toggler components, so they are closed through their
    // own switch instead of SetActive.
    if (auto* toggler = _shootTouchTutorial.get()) toggler->SetIsEnabled(false);
    if (auto* toggler = _shootTutorial.get()) toggler->SetIsEnabled(false);
    for (const auto* message : {&_targetTutorial, &_zoomTutorial, &_zoomSliderTutorial, &_zoom2Tutorial,
                                &_zoomSlider2Tutorial, &_seeTargetTutorial, &_distanceOffsetTutorial, &_distanceTutorial,
                                &_windTutorial, &_windOffsetTutorial, &_windAndGravityTutorial,
                                &_windAndGravityOffsetTutorial})
        SetActive(*message, false);
}

// Closing comes first, since the message itself is among those closed and would otherwise be
// hidden again.
void UIHUDMessage::Show(const Engine::Ref<Engine::GameObject>& message) {
    CloseTutorials();
    SetActive(message, true);
}

void UIHUDMessage::ShowMovementTutorial() { Show(_movementTutorial); }
void UIHUDMessage::ShowMovementTouchTutorial() { Show(_movementTouchTutorial); }
void UIHUDMessage::ShowTargetTutorial() { Show(_targetTutorial); }
void UIHUDMessage::ShowZoomTutorial() { Show(_zoomTutorial); }
void UIHUDMessage::ShowZoomSliderAndDragTutorial() {
    Show(_zoomSliderTutorial);
    // This is the one case with two messages open together. The zoom message is added after Show,
    // which has just closed it.
    SetActive(_zoomTutorial, true);
}
void UIHUDMessage::ShowSeeTargetTutorial() { Show(_seeTargetTutorial); }
void UIHUDMessage::ShowShootTutorial() {
    CloseTutorials();
    if (auto* toggler = _shootTutorial.get()) toggler->SetIsEnabled(true);
}
void UIHUDMessage::ShowShootTouchTutorial() {
    CloseTutorials();
    if (auto* toggler = _shootTouchTutorial.get()) toggler->SetIsEnabled(true);
}
void UIHUDMessage::ShowDistanceTutorial() { Show(_distanceTutorial); }
void UIHUDMessage::ShowDistanceOffsetTutorial() { Show(_distanceOffsetTutorial); }
void UIHUDMessage::ShowWindTutorial() { Show(_windTutorial); }
void UIHUDMessage::ShowWindOffsetTutorial() { Show(_windOffsetTutorial); }
void UIHUDMessage::ShowWindAndGravityTutorial() { Show(_windAndGravityTutorial); }
void UIHUDMessage::ShowWindAndGravityOffsetTutorial() { Show(_windAndGravityOffsetTutorial); }

}  // namespace Kestrova::UI::Game::GameScreen
