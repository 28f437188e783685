/*
 * Runs one tween per object: ValueTo stores the range and callbacks and enables the component, and
 * Update then feeds eased values to `update` until the duration is reached, disables itself and
 * calls `finish` once.
 */
#include "ui/menus/mission/ui_tween.hpp"

#include "engine/core/time.hpp"

namespace Kestrova::UI::Menus::Mission {

UITween* UITween::ValueTo(Engine::GameObject& obj, Engine::Vector3 from, Engine::Vector3 to, float duration,
                          UpdateCallback update, FinishCallback finish) {
    UITween* tween = obj.GetComponent<UITween>();
    // Reusing the component means a new call replaces a running tween, whose finish callback is
    // then not called.
    if (!tween) tween = obj.AddComponent<UITween>();
    tween->elapsedtime = 0.0f;
    tween->working = true;
    tween->set_enabled(true);
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->update = std::move(update);
    tween->finish = std::move(finish);
    return tween;
}

float UITween::QuadOut(float start, float end, float duration, float elapsedTime) {
    // Tested before the division, so a duration of 0 yields the end value. Halfway from 0 to 10, u
    // is 0.5 and the result 7.5.
    if (elapsedTime >= duration) return end;
    const float u = elapsedTime / duration;
    return start + (end - start) * u * (2.0f - u);
}

Engine::Vector3 UITween::QuadOut(Engine::Vector3 start, Engine::Vector3 end, float duration, float elapsedTime) {
    return {QuadOut(start.x, end.x, duration, elapsedTime), QuadOut(start.y, end.y, duration, elapsedTime),
            QuadOut(start.z, end.z, duration, elapsedTime)};
}

void UITween::Update() {
    if (!working) return;
    elapsedtime += Engine::Time::unscaledDeltaTime();
    if (update) update(QuadOut(from, to, duration, elapsedtime));
    if (elapsedtime >= duration) {
        // Cleared before the callback, so a tween started from it stays running.
        working = false;
        set_enabled(false);
        // The callback may start the next tween on this object, which replaces `finish`.
        FinishCallback done = std::move(finish);
        finish = nullptr;
        if (done) done();
    }
}

}  // namespace Kestrova::UI::Menus::Mission
