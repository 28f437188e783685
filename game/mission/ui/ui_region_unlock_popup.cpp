/*
 * Plays the reveal as one coroutine, begun from Start, while the name and end function come in
 * from the caller. A tap only asks the window to dismiss; the closing work sits in OnDisable, so
 * it runs whichever way the object is deactivated.
 */
#include "game/mission/ui/ui_region_unlock_popup.hpp"

#include "engine/localization/localization.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "game/mission/ui/ui_level_up.hpp"

namespace Kestrova::UI::Game::Popups {

void UIRegionUnlockPopup::Awake() {
    UIPopupWindow::Awake();
    if (Engine::GameObject* tap = _buttonTap.get())
        if (auto* button = tap->GetComponent<Engine::UI::Button>())
            _tapClick = button->onClick.Subscribe([this] { Dismiss(); });
}

void UIRegionUnlockPopup::SetInfo(const std::string& cityName) {
    // The value is stored even when the label is absent, so CityName() still answers.
    _cityNameValue = Engine::Localization::TryGet(cityName).value_or(cityName);
    if (Engine::UI::Text* label = _cityName.get()) label->set_text(_cityNameValue);
}

// Start runs once, at the first activation.
void UIRegionUnlockPopup::Start() { StartCoroutine(Reveal()); }

Engine::IEnumerator UIRegionUnlockPopup::Reveal() {
    audioSource = PopupAudioSource(*this);
    Framework::AudioSourceExtensions::PlayOneShot(audioSource.get(), &_titleClip);
    co_await Engine::WaitForSecondsRealtime{_title2cityDelay};
    Framework::AudioSourceExtensions::PlayOneShot(audioSource.get(), &_cityClip);
    if (Engine::GameObject* group = _cityGroup.get(); group && !group->activeSelf()) group->SetActive(true);
    co_await Engine::WaitForSecondsRealtime{_title2cityDelay};
    if (Engine::GameObject* tap = _buttonTap.get(); tap && !tap->activeSelf()) tap->SetActive(true);
}

void UIRegionUnlockPopup::OnDisable() {
    UIPopupWindow::OnDisable();
    ReportPopupClosed();
    // An empty std::function throws when called, hence the test. The function is not cleared, so a
    // later deactivation calls it again.
    if (_endFunction) _endFunction();
}

}  // namespace Kestrova::UI::Game::Popups
