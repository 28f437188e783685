#pragma once
// Kestrova::UI::Game::GameScreen::UIHUDMessage: the head-up display's message panel: the reloading
// message, the headshot celebration (two seconds; a second headshot restarts it; during the kill
// camera it waits for the camera to finish), and the in-level tutorial messages, at most one at a time.
//
// Choice: the kill-camera view hides the panel; a celebration that follows the kill camera shows the
// panel again, so the headshot is seen. A panel hidden in a hidden display starts nothing.
#include <map>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Game::Tutorils {
class UIZoomTutorialMessageToggler;
}

namespace Kestrova::UI::Game::GameScreen {

class UIHUDMessage : public Engine::Behaviour {
public:
    void ShowReloadingMessage(bool enable);
    void ShowHeadshot();
    // Starts the celebration and stops waiting for the kill camera.
    void OnEndGameHeadShotCelebrate();
    void CloseTutorials();
    void ShowMovementTutorial();
    void ShowMovementTouchTutorial();
    void ShowTargetTutorial();
    void ShowZoomTutorial();
    void ShowZoomSliderAndDragTutorial();
    void ShowSeeTargetTutorial();
    void ShowShootTutorial();
    void ShowShootTouchTutorial();
    void ShowDistanceTutorial();
    void ShowDistanceOffsetTutorial();
    void ShowWindTutorial();
    void ShowWindOffsetTutorial();
    void ShowWindAndGravityTutorial();
    void ShowWindAndGravityOffsetTutorial();
    bool HeadshotRunning() const { return _headshotCorutine && !_headshotCorutine.done(); }
    // How many celebrations started.
    int headshotsShown = 0;

    static void Reflect(auto& t) {
        t.Field("_reloadingMessageObject", &UIHUDMessage::_reloadingMessageObject)
            .Field("_headshotObject", &UIHUDMessage::_headshotObject)
            .Field("_movementTutorial", &UIHUDMessage::_movementTutorial)
            .Field("_movementTouchTutorial", &UIHUDMessage::_movementTouchTutorial)
            .Field("_targetTutorial", &UIHUDMessage::_targetTutorial)
            .Field("_zoomTutorial", &UIHUDMessage::_zoomTutorial)
            .Field("_zoomSliderTutorial", &UIHUDMessage::_zoomSliderTutorial)
            .Field("_zoom2Tutorial", &UIHUDMessage::_zoom2Tutorial)
            .Field("_zoomSlider2Tutorial", &UIHUDMessage::_zoomSlider2Tutorial)
            .Field("_seeTargetTutorial", &UIHUDMessage::_seeTargetTutorial)
            .Field("_shootTutorial", &UIHUDMessage::_shootTutorial)
            .Field("_shootTouchTutorial", &UIHUDMessage::_shootTouchTutorial)
            .Field("_distanceTutorial", &UIHUDMessage::_distanceTutorial)
            .Field("_distanceOffsetTutorial", &UIHUDMessage::_distanceOffsetTutorial)
            .Field("_windTutorial", &UIHUDMessage::_windTutorial)
            .Field("_windOffsetTutorial", &UIHUDMessage::_windOffsetTutorial)
            .Field("_windAndGravityTutorial", &UIHUDMessage::_windAndGravityTutorial)
            .Field("_windAndGravityOffsetTutorial", &UIHUDMessage::_windAndGravityOffsetTutorial);
        t.Method("CloseTutorials", &UIHUDMessage::CloseTutorials)
            .Method("ShowZoomSliderAndDragTutorial", &UIHUDMessage::ShowZoomSliderAndDragTutorial)
            .Method("ShowShootTutorial", &UIHUDMessage::ShowShootTutorial)
            .Method("ShowShootTouchTutorial", &UIHUDMessage::ShowShootTouchTutorial)
            .Method("ShowWindTutorial", &UIHUDMessage::ShowWindTutorial)
            .Method("ShowWindOffsetTutorial", &UIHUDMessage::ShowWindOffsetTutorial)
            .Method("ShowWindAndGravityTutorial", &UIHUDMessage::ShowWindAndGravityTutorial)
            .Method("ShowWindAndGravityOffsetTutorial", &UIHUDMessage::ShowWindAndGravityOffsetTutorial);
    }

private:
    Engine::IEnumerator HeadshotDisplay();
    void StartHeadshotDisplay();
    void Show(const Engine::Ref<Engine::GameObject>& message);

    Engine::Ref<Engine::GameObject> _reloadingMessageObject, _headshotObject;
    Engine::Ref<Engine::GameObject> _movementTutorial, _movementTouchTutorial;
    Engine::Ref<Engine::GameObject> _targetTutorial, _zoomTutorial, _zoomSliderTutorial;
    Engine::Ref<Engine::GameObject> _zoom2Tutorial, _zoomSlider2Tutorial, _seeTargetTutorial;
    Engine::Ref<Tutorils::UIZoomTutorialMessageToggler> _shootTutorial, _shootTouchTutorial;
    Engine::Ref<Engine::GameObject> _distanceTutorial, _distanceOffsetTutorial;
    Engine::Ref<Engine::GameObject> _windTutorial, _windOffsetTutorial;
    Engine::Ref<Engine::GameObject> _windAndGravityTutorial, _windAndGravityOffsetTutorial;

    Engine::Coroutine _headshotCorutine;
    // Each headshot during the kill camera waits for its end once, under its own key.
    std::map<int, Engine::Connection> _killCamWaits;
    int _nextWait = 0;
};

}  // namespace Kestrova::UI::Game::GameScreen
