#pragma once
// Kestrova::UI::Game::Popups::UIRegionUnlockPopup: the in-level popup announcing a region unlocked by the
// won mission. On its first showing it plays the title sound, then after `_title2cityDelay` seconds the
// region's sound with its name block, then after as long again the tap-to-close control; later showings
// find both already shown. The waits run in real time: a mission may leave the time scale at 0 behind
// its end screens.
//
// Closing (any deactivation) runs the window's own notice, then tells the in-level screen manager that
// the showing popup closed (so a queued one shows), then runs the end function.
//
// Authored, after the window's: "_cityName" (text), "_cityGroup", "_cityFX", "_buttonTap" (objects; a
// Button on the tap object dismisses the popup), "_titleClip", "_cityClip" (clips with volume),
// "_title2cityDelay" (seconds).
#include <functional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/text.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Game::Popups {

class UIRegionUnlockPopup final : public HVFramework::Menu::UIPopupWindow {
public:
    // The region's name: the localized text of the key, or the text itself when it is no key.
    void SetInfo(const std::string& cityName);
    void SetEndFunction(std::function<void()> endFunction) { _endFunction = std::move(endFunction); }
    const std::string& CityName() const { return _cityNameValue; }

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_cityName", &UIRegionUnlockPopup::_cityName)
            .Field("_cityGroup", &UIRegionUnlockPopup::_cityGroup)
            .Field("_cityFX", &UIRegionUnlockPopup::_cityFX)
            .Field("_buttonTap", &UIRegionUnlockPopup::_buttonTap)
            .Field("_titleClip", &UIRegionUnlockPopup::_titleClip)
            .Field("_cityClip", &UIRegionUnlockPopup::_cityClip)
            .Field("_title2cityDelay", &UIRegionUnlockPopup::_title2cityDelay);
    }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::IEnumerator Reveal();

    Engine::Ref<Engine::UI::Text> _cityName;
    Engine::Ref<Engine::GameObject> _cityGroup, _cityFX, _buttonTap;
    Framework::AudioClipInfo _titleClip, _cityClip;
    float _title2cityDelay = 0.0f;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::function<void()> _endFunction;
    std::string _cityNameValue;
    Engine::Connection _tapClick;
};

}  // namespace Kestrova::UI::Game::Popups
