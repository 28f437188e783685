/*
 * Passes a press on to the social window, clearing the notice mark's preference on the first one;
 * presses are heard only between OnEnable and OnDisable.
 */
#include "ui/framework/options/ui_option_button.hpp"

#include "framework/save/custom_prefs.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus {

void UIOptionButton::OnEnable() {
    if (_optionBtn) _click = _optionBtn->onClick.Subscribe([this] { OnOptionClick(); });
    if (_mark) _mark->SetActive(HVFramework::Core::CustomPrefs::Instance().GetInt(kOptionActKey, 0) == 0);
}

void UIOptionButton::OnDisable() { _click.Disconnect(); }

void UIOptionButton::OnOptionClick() {
    auto& prefs = HVFramework::Core::CustomPrefs::Instance();
    if (prefs.GetInt(kOptionActKey, 0) == 0) {
        prefs.SetInt(kOptionActKey, 1);
        // Runs on the first press only; later presses read 1 and skip the save.
        App::SaveGame();
    }
    if (_socialWindow) _socialWindow->OpenOptionsWindow();
}

}  // namespace Kestrova::UI::Menus
