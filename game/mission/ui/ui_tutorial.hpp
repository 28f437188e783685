#pragma once
// The in-level lessons of the first missions, scene components of the mission scenes that carry them.
//
// Kestrova::UI::Game::Tutorils::UITutorial: the basic-controls lesson: look around, find the target
// (its arrow), zoom, shoot; once the kill camera has ended and the win screen has closed, the
// introduction dialog "DialogIntro".
// Kestrova::UI::Game::Tutorils::UITutorialBuyWeapon: after the win, the dialog "DialogBuyWeapon", whose
// dismissal returns to the menus at the arsenal.
//
// Both wait in scaled game time, listen to the in-level bus and stop listening when destroyed.
#include <functional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tasks/task.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"

namespace Kestrova::UI::Game::GameScreen {
class UIHUD;
class UIScreenManager;
}  // namespace Kestrova::UI::Game::GameScreen

namespace Kestrova::UI::Menus {
class UIDialogPopup;
}

namespace Kestrova::UI::Game::Tutorils {

// Waits `delay` of scaled time, then while the win screen of `manager` is active and enabled, a frame at
// a time; then sets the dialog popup up with `key` split at "|" and `close` as its close action, lets
// `beforeShow` hook it, shows it and clears the win screen's button lock. A manager gone by then shows
// nothing.
Engine::IEnumerator ShowDialogAfterWin(Engine::Ref<GameScreen::UIScreenManager> manager, float delay, std::string key,
                                       std::function<void()> close,
                                       std::function<void(Kestrova::UI::Menus::UIDialogPopup&)> beforeShow);

class UITutorial final : public Engine::Behaviour {
public:
    // Given to the introduction dialog as its close action; nothing in the system attaches to it.
    Engine::Event<> Next;

    float AccumulatedMovement() const { return _acumulatedMovement; }
    bool ShowedTargetTutorial() const { return _showedTargetTutorial; }

    static void Reflect(auto& t) {
        t.Field("_movementTutorialTime", &UITutorial::_movementTutorialTime)
            .Field("_movementTutorialDuration", &UITutorial::_movementTutorialDuration)
            .Field("_movementTutorialTimeDuration", &UITutorial::_movementTutorialTimeDuration)
            .Field("_identifyTargetTime", &UITutorial::_identifyTargetTime)
            .Field("_zoomTutorialTime", &UITutorial::_zoomTutorialTime)
            .Field("_targetTutorialDuration", &UITutorial::_targetTutorialDuration)
            .Field("_targetArrow", &UITutorial::_targetArrow)
            .Field("_showDialogDelay", &UITutorial::_showDialogDelay);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBusEvent(const EventManager::Event& ev);
    void OnZoom();
    void SetArrow(bool active);
    GameScreen::UIHUD* Hud() const;
    Engine::IEnumerator LookAroundLesson();
    Engine::IEnumerator MovementCheck();
    Engine::IEnumerator ShootingLesson();

    float _movementTutorialTime = 0.0f;
    float _movementTutorialDuration = 0.0f;
    float _movementTutorialTimeDuration = 0.0f;
    float _identifyTargetTime = 0.0f;
    float _zoomTutorialTime = 0.0f;
    float _targetTutorialDuration = 0.0f;
    Engine::Ref<Engine::GameObject> _targetArrow;
    float _showDialogDelay = 0.1f;
    Engine::Ref<GameScreen::UIScreenManager> _screenManager;
    Engine::Ref<Engine::Transform> _cameraMovement;
    Engine::Vector3 _lastForward;
    float _acumulatedMovement = 0.0f;
    Engine::Ref<GameScreen::UIHUD> _hud;
    bool _showedTargetTutorial = false;
    Engine::Connection _bus, _stateChanged, _zoomChanged, _toggledZoom;
};

class UITutorialBuyWeapon final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_showDialogDelay", &UITutorialBuyWeapon::_showDialogDelay); }

    void Start() override;
    void OnDestroy() override;

private:
    void OnBusEvent(const EventManager::Event& ev);
    void OnDismissed();

    float _showDialogDelay = 0.2f;
    Engine::Ref<GameScreen::UIScreenManager> _screenManager;
    Engine::Connection _bus, _dismissed;
};

}  // namespace Kestrova::UI::Game::Tutorils
