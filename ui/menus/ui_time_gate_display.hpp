#pragma once
// UITimeGateDisplay: shows an element only while a time window measured from the start of the player's
// profile is open, with the time left as text. Every frame: when the window has closed, the element is
// hidden and the widget's own object deactivated (which stops these updates until something activates
// it again); otherwise the element is shown, the optional remaining-time element too, and the optional
// label reads the time left as FormatTimeSpan2 writes it ("01:30:00").
//
// Authored fields: "_containObject" (the element shown while the window is open), "_timeSpan" (the
// window's length, {"_days": .., "_hours": .., ...}), "_usePlayingTime" (measure play time instead of
// real time since the profile's creation), "_remainingTimeObject" (optional), "_remainingTimeLabel"
// (optional Engine.UI.Text). A widget without its element logs one error when it starts and then only
// hides itself when the window closes.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "framework/system/time_span.hpp"
#include "framework/util/time_span_wrapper.hpp"

namespace Kestrova::UI::Menus {

class UITimeGateDisplay : public Engine::Behaviour {
public:
    // The window's length.
    System::TimeSpan TimeSpan() const { return _timeSpan.ToTimeSpan(); }
    // As TimeGate measures it.
    System::TimeSpan PassedTime() const;
    // Open: the passed time is under the length.
    bool IsVaild() const { return PassedTime() < TimeSpan(); }

    // For code that builds the widget instead of a description.
    void Setup(Engine::GameObject* containObject, HVFramework::Util::Utils::TimeSpanWrapper timeSpan, bool usePlayingTime,
               Engine::GameObject* remainingTimeObject = nullptr, Engine::UI::Text* remainingTimeLabel = nullptr);

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_containObject", &UITimeGateDisplay::_containObject)
            .Field("_timeSpan", &UITimeGateDisplay::_timeSpan)
            .Field("_usePlayingTime", &UITimeGateDisplay::_usePlayingTime)
            .Field("_remainingTimeObject", &UITimeGateDisplay::_remainingTimeObject)
            .Field("_remainingTimeLabel", &UITimeGateDisplay::_remainingTimeLabel);
    }

private:
    Engine::Ref<Engine::GameObject> _containObject;
    HVFramework::Util::Utils::TimeSpanWrapper _timeSpan;
    bool _usePlayingTime = false;
    Engine::Ref<Engine::GameObject> _remainingTimeObject;
    Engine::Ref<Engine::UI::Text> _remainingTimeLabel;
};

// Registers the widget as "Kestrova.UI.Menus.UITimeGateDisplay" for descriptions and templates.
void RegisterTimeGateDisplayType();

}  // namespace Kestrova::UI::Menus
