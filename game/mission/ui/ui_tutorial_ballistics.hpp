#pragma once
// The reticle-reading lessons of the missions that bring in bullet drop, wind and both together:
// Kestrova::UI::Game::Tutorils::UITutorialDistance, UITutorialWind and UITutorialWindAndGravity. One
// design, two messages each: from the first zoom change shooting is blocked; after `_indicatorTime` the
// first message shows, after `_graduationTime` more the aim helper comes on for the rest of the mission,
// shooting is allowed again and the second message shows until the next shot.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "game/mission/event_manager.hpp"

namespace Kestrova::UI::Game::GameScreen {
class UIHUD;
class UIHUDMessage;
class UIScreenManager;
}  // namespace Kestrova::UI::Game::GameScreen

namespace Kestrova::UI::Game::Tutorils {

class UITutorialBallistics : public Engine::Behaviour {
public:
    using Message = void (GameScreen::UIHUDMessage::*)();

    template <class T>
    static void ReflectTimes(auto& t) {
        t.Field("_indicatorTime", &T::_indicatorTime).Field("_graduationTime", &T::_graduationTime);
    }

    void Start() override;
    void OnDestroy() override;

protected:
    UITutorialBallistics(Message first, Message second) : _first(first), _second(second) {}

    float _indicatorTime = 0.0f;
    float _graduationTime = 0.0f;

private:
    void OnBusEvent(const EventManager::Event& ev);
    void OnZoom();
    Engine::IEnumerator Lesson();
    void Show(Message message) const;

    Message _first;
    Message _second;
    Engine::Ref<GameScreen::UIScreenManager> _screenManager;
    Engine::Ref<GameScreen::UIHUD> _hud;
    Engine::Connection _bus, _zoomChanged;
};

class UITutorialDistance final : public UITutorialBallistics {
public:
    UITutorialDistance();
    static void Reflect(auto& t) { ReflectTimes<UITutorialDistance>(t); }
};

class UITutorialWind final : public UITutorialBallistics {
public:
    UITutorialWind();
    static void Reflect(auto& t) { ReflectTimes<UITutorialWind>(t); }
};

class UITutorialWindAndGravity final : public UITutorialBallistics {
public:
    UITutorialWindAndGravity();
    static void Reflect(auto& t) { ReflectTimes<UITutorialWindAndGravity>(t); }
};

}  // namespace Kestrova::UI::Game::Tutorils
