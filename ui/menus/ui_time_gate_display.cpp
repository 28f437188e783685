/*
 * Each frame, one reading of the time passed since the profile's start is compared with the
 * authored length, and the element, the extra object and the label all follow from that result.
 */
#include "ui/menus/ui_time_gate_display.hpp"

#include "engine/core/log.hpp"
#include "engine/core/type_builder.hpp"
#include "game/state/timed/time_gate.hpp"
#include "game/state/timed/time_utils.hpp"

namespace Kestrova::UI::Menus {

System::TimeSpan UITimeGateDisplay::PassedTime() const { return TimeGate::PassedSinceProfileStart(_usePlayingTime); }

void UITimeGateDisplay::Setup(Engine::GameObject* containObject, HVFramework::Util::Utils::TimeSpanWrapper timeSpan,
                              bool usePlayingTime, Engine::GameObject* remainingTimeObject,
                              Engine::UI::Text* remainingTimeLabel) {
    _containObject = containObject;
    _timeSpan = timeSpan;
    _usePlayingTime = usePlayingTime;
    _remainingTimeObject = remainingTimeObject;
    _remainingTimeLabel = remainingTimeLabel;
}

void UITimeGateDisplay::Start() {
    if (!_containObject) Engine::Debug::LogError("UITimeGateDisplay " + name() + ": no _containObject to show", this);
}

void UITimeGateDisplay::Update() {
    // One reading of the clock per frame, so the open test and the text agree.
    const System::TimeSpan passed = PassedTime();
    // The test is strict, so a passed time equal to the length already counts as closed. With a
    // length of 01:30:00 and 01:00:00 passed, the label gets the remaining 00:30:00.
    if (!(passed < TimeSpan())) {
        // Switched off on its own, since deactivating this widget would not hide an element that
        // sits outside its hierarchy.
        if (_containObject) _containObject->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    if (_containObject) _containObject->SetActive(true);
    if (_remainingTimeObject) _remainingTimeObject->SetActive(true);
    if (_remainingTimeLabel) _remainingTimeLabel->set_text(TimeUtils::FormatTimeSpan2(TimeSpan() - passed));
}

void RegisterTimeGateDisplayType() { Engine::RegisterType<UITimeGateDisplay>("Kestrova.UI.Menus.UITimeGateDisplay"); }

}  // namespace Kestrova::UI::Menus
