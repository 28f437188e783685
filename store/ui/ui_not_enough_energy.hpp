#pragma once
// Kestrova::UI::Menus::UINotEnoughEnergy: the popup shown when a mission costs more energy than the
// player has. It offers one energy for a rewarded video, or opens the friends screen to ask friends for
// energy. The mission windows show it, dismiss it and ask whether it is active; a caller that shows it
// through ShowNotEnoughEnergy reads ShouldAutoStartMission while the popup is about to close to start
// its mission once the energy suffices.
//
// Authored: "_menu" (the navigator, an HVFramework::Menu::IMenuNavigator), "_friendMenuScreen",
// "_uiFriendMenu", "_hardCurrencyWatchVideoButton" (optional; a canvas group on its object, wired to
// WatchVideo), "_giftPopup" (a Store::IRewardPopup), "_askFriendsButton" and "_closeButton" (optional,
// wired to AskForEnergy and OnCancel), and the fields of UIPopupWindow.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "services/facebook/ui/ui_friends_menu.hpp"

namespace Kestrova::UI::Menus {

class UINotEnoughEnergy : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_menu", &UINotEnoughEnergy::_menu)
            .Field("_friendMenuScreen", &UINotEnoughEnergy::_friendMenuScreen)
            .Field("_uiFriendMenu", &UINotEnoughEnergy::_uiFriendMenu)
            .Field("_hardCurrencyWatchVideoButton", &UINotEnoughEnergy::_hardCurrencyWatchVideoButton)
            .Field("_giftPopup", &UINotEnoughEnergy::_giftPopup)
            .Field("_askFriendsButton", &UINotEnoughEnergy::_askFriendsButton)
            .Field("_closeButton", &UINotEnoughEnergy::_closeButton);
        t.Method("ShowNotEnoughEnergy", &UINotEnoughEnergy::ShowNotEnoughEnergy)
            .Method("WatchVideo", &UINotEnoughEnergy::WatchVideo)
            .Method("AskForEnergy", &UINotEnoughEnergy::AskForEnergy)
            .Method("OnCancel", &UINotEnoughEnergy::OnCancel);
    }

    // Marks the showing as one that may start the mission afterwards (the mark stays), then shows.
    void ShowNotEnoughEnergy();
    // While the popup is active in the hierarchy and it was once shown through ShowNotEnoughEnergy.
    bool ShouldAutoStartMission() const;
    // A rewarded video at "NotEnoughEnergy"; once watched: one energy (clamped by the profile to the
    // maximum), the gift popup with 1 energy whatever was added, the ad facade told.
    void WatchVideo();
    // Asks friends for energy on the friends window, closes and shows the friends screen.
    void AskForEnergy();
    // Back sound, then closes.
    void OnCancel();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Component> _menu, _friendMenuScreen;
    Engine::Ref<UIFriendsMenu> _uiFriendMenu;
    Engine::Ref<Engine::UI::Button> _hardCurrencyWatchVideoButton;
    Engine::Ref<Engine::Component> _giftPopup;
    Engine::Ref<Engine::UI::Button> _askFriendsButton, _closeButton;

private:
    void RefreshVideoButton();

    bool _shouldAutoStartMission = false;
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
