#pragma once
// Kestrova::UI::Menus::Mission::UITween: a small self-driven tween of three floats with a quadratic
// ease-out, on the object it runs for (added when missing). It steps by the frame's real time, so the
// menus' turns are not slowed by the game's time scale.
#include <functional>

#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus::Mission {

class UITween : public Engine::Behaviour {
public:
    using UpdateCallback = std::function<void(Engine::Vector3)>;
    using FinishCallback = std::function<void()>;

    static void Reflect(auto&) {}

    // Starts (or restarts) the object's tween from `from` to `to` over `duration` seconds.
    static UITween* ValueTo(Engine::GameObject& obj, Engine::Vector3 from, Engine::Vector3 to, float duration,
                            UpdateCallback update, FinishCallback finish);
    // The end value once the elapsed time reaches the duration; before, start + (end - start) u (2 - u)
    // with u = elapsed / duration.
    static float QuadOut(float start, float end, float duration, float elapsedTime);
    static Engine::Vector3 QuadOut(Engine::Vector3 start, Engine::Vector3 end, float duration, float elapsedTime);

    void Update() override;

    Engine::Vector3 from{}, to{};
    float duration = 0.0f;
    UpdateCallback update;
    FinishCallback finish;
    float elapsedtime = 0.0f;
    bool working = false;
};

}  // namespace Kestrova::UI::Menus::Mission
