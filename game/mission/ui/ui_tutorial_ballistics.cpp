/*
 * Runs one lesson shape for three missions: the base class owns the events, waits and HUD access,
 * and each derived class only supplies two message functions. Mission start hooks the HUD's zoom
 * signal, the first zoom starts Lesson, and a fired shot closes the tutorial messages.
 */
#include "game/mission/ui/ui_tutorial_ballistics.hpp"

#include "engine/scene/game_object.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_hud_message.hpp"
#include "game/player/hud/ui_sight_control.hpp"

namespace Kestrova::UI::Game::Tutorils {

using GameScreen::UIHUDMessage;

void UITutorialBallistics::Start() {
    if (EventManager* bus = EventManager::Instance())
        _bus = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) { OnBusEvent(ev); });
}

void UITutorialBallistics::OnDestroy() {
    // Both handlers capture `this`, so neither connection may outlive the component.
    _bus.Disconnect();
    _zoomChanged.Disconnect();
}

void UITutorialBallistics::OnBusEvent(const EventManager::Event& ev) {
    if (ev.eventType == EventManager::EventType::MissionStart) {
        _screenManager = Engine::FindObjectOfType<GameScreen::UIScreenManager>();
        _hud = _screenManager ? _screenManager->GetScreen<GameScreen::UIHUD>() : nullptr;
        if (GameScreen::UIHUD* hud = _hud.get()) _zoomChanged = hud->ZoomChanged.Subscribe([this] { OnZoom(); });
    } else if (ev.eventType == EventManager::EventType::Fired) {
        // The lesson's progress is not consulted: each Fired event closes whichever tutorial
        // message is up.
        if (GameScreen::UIHUD* hud = _hud.get())
            if (UIHUDMessage* messages = hud->Messages()) messages->CloseTutorials();
    }
}

void UITutorialBallistics::OnZoom() {
    // Only the first zoom change teaches.
    _zoomChanged.Disconnect();
    StartCoroutine(Lesson());
}

void UITutorialBallistics::Show(Message message) const {
    // Calls the chosen member function on the current message panel. The HUD is read on each call
    // because Lesson comes here after waits; with no HUD or panel, nothing shows.
    if (GameScreen::UIHUD* hud = _hud.get())
        if (UIHUDMessage* messages = hud->Messages()) (messages->*message)();
}

// With _indicatorTime 2 and _graduationTime 3, the first message comes 2 seconds after the zoom,
// and the helper, shooting and second message come at 5, so shooting is blocked for all 5 seconds.
Engine::IEnumerator UITutorialBallistics::Lesson() {
    if (GameScreen::UIHUD* hud = _hud.get()) hud->SetShootButtonEnabled(false);
    co_await Engine::WaitForSeconds{_indicatorTime};
    Show(_first);
    co_await Engine::WaitForSeconds{_graduationTime};
    LevelController* level = LevelController::Instance();
    Player::CharacterShooter* shooter = level ? level->Player() : nullptr;
    // A missing level, player or sight skips only the helper; shooting is still allowed again
    // below.
    if (CrossHair::UISightControl* sight = shooter ? shooter->SightControl() : nullptr) sight->SetShowHelper(true);
    if (GameScreen::UIHUD* hud = _hud.get()) hud->SetShootButtonEnabled(true);
    Show(_second);
}

UITutorialDistance::UITutorialDistance()
    : UITutorialBallistics(&UIHUDMessage::ShowDistanceTutorial, &UIHUDMessage::ShowDistanceOffsetTutorial) {}

UITutorialWind::UITutorialWind() : UITutorialBallistics(&UIHUDMessage::ShowWindTutorial, &UIHUDMessage::ShowWindOffsetTutorial) {}

UITutorialWindAndGravity::UITutorialWindAndGravity()
    : UITutorialBallistics(&UIHUDMessage::ShowWindAndGravityTutorial, &UIHUDMessage::ShowWindAndGravityOffsetTutorial) {}

}  // namespace Kestrova::UI::Game::Tutorils
