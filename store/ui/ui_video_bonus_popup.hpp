#pragma once
// Kestrova::UI::Menus::UIVideoBonusPopup: the video-bonus popup a return to the hub opens when no
// interstitial showed and a video gift is pending. Show(gift) keeps the gift (icon and amount come from
// it), counts the show and shows the popup.
//
// Authored: the fields of UIPopupWindow, "_amountText" (optional Engine.UI.Text for the gift's amount).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/state/app/hub_managers.hpp"

namespace Kestrova::UI::Menus {

class UIVideoBonusPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_amountText", &UIVideoBonusPopup::_amountText);
    }

    using UIPopupWindow::Show;
    void Show(const Hub::IOffers::VideoGift& gift) {
        _gift = gift;
        ++_shows;
        if (_amountText) _amountText->set_text(std::to_string(gift.Amount));
        UIPopupWindow::Show();
    }
    const std::optional<Hub::IOffers::VideoGift>& Gift() const { return _gift; }
    int32_t Shows() const { return _shows; }

    Engine::Ref<Engine::UI::Text> _amountText;

private:
    std::optional<Hub::IOffers::VideoGift> _gift;
    int32_t _shows = 0;
};

}  // namespace Kestrova::UI::Menus
