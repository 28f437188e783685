#pragma once
// Kestrova::UI::Menus::UIControl: the navigator of the menus scene. It knows every named screen, shows
// one screen at a time through the screens' window manager, keeps a stack of the screens to go back to
// and a stack of the visible popups (from the popup manager's relays), answers the back key and opens
// the start-up screen the hub asked for.
//
// Start-up (its first frame): show the initial screen, hook the popup tracking, raise ScreenChanged,
// wait one frame (the hub has set StartupScreen by then), open StartupScreen (Default stays on the
// initial screen). The time scale is set to 1 when the navigator is created. Windows are prepared
// first: the upgrade window gets the profile's weapon when it has none and points at the mission's
// needs; the arsenal gets the one-time offer's override, else the in-game offer's weapon, else the
// one-time offer's weapon; Special opens the mission map and, while the special-operations page runs, the page
// over it in start mode (and then the initial screen is never shown).
//
// The back key (read once per frame by the engine) is read only while no popup of the popup manager is
// active: a visible popup handles the key itself, so one release closes the popup and does nothing
// else, whatever the update order. Without a popup, on the hub it opens the quit popup; elsewhere it
// goes back while the on-screen back button is active.
//
// Disabled modes (tournament, PvP, PvE) answer ShowScreen with the dialog of their message; the screen,
// the stack and the windows stay and ScreenChanged is not raised.
//
// When the menus have loaded (App::MenusLoaded) and the daily objectives have completed objectives to
// announce, the daily-objective banner shows those items.
//
// Authored: "_initialScreen" and the named screens ("_hubScreen", "_arsenalScreen", ... see Reflect),
// "_windowsManager", "_popupWindowsManager", "_backButton", "_loadingGo", "_dialogPopup", "_taskBanner",
// "_arsenal" (an IArsenalStartup), "_specialPage" (an ISpecialPageStartup), "_upgrades" (the upgrade
// window's object, carrying an IUpgradesWindow).
// Methods for authored bindings: "ShowScreenByName", "ShowPopup" (by object name), "GoBack",
// "BackAction", "GoBackToLastScreenFromEquip", "ShowLoading", "HideLoading".
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"
#include "liveops/objectives/ui/ui_daily_objective_banner_pop_up.hpp"
#include "liveops/tournament/ui/tournament_menu_faces.hpp"
#include "ui/framework/navigation/back_guard.hpp"
#include "ui/framework/navigation/ui_screen.hpp"

namespace Kestrova::UI::Menus {

class UIControl : public Engine::Behaviour,
                  public Hub::IMenusNavigator,
                  public HVFramework::Menu::IMenuNavigator,
                  public Tournament::ITournamentNavigator,
                  public DailyObjective::UI::IObjectiveNavigator {
public:
    using Screen = Engine::Ref<UIScreen>;

    static void Reflect(auto& t) {
        t.Field("_initialScreen", &UIControl::_initialScreen)
            .Field("_hubScreen", &UIControl::_hubScreen)
            .Field("_arsenalScreen", &UIControl::_arsenalScreen)
            .Field("_upgradeScreen", &UIControl::_upgradeScreen)
            .Field("_specialScreen", &UIControl::_specialScreen)
            .Field("_specialPage", &UIControl::_specialPage)
            .Field("_taskScreen", &UIControl::_taskScreen)
            .Field("_optionScreen", &UIControl::_optionScreen)
            .Field("_mailScreen", &UIControl::_mailScreen)
            .Field("_spinScreen", &UIControl::_spinScreen)
            .Field("_shopScreen", &UIControl::_shopScreen)
            .Field("_shopPackagesScreen", &UIControl::_shopPackagesScreen)
            .Field("_packagesScreen", &UIControl::_packagesScreen)
            .Field("_packagesHardCurrencyScreen", &UIControl::_packagesHardCurrencyScreen)
            .Field("_packagesSoftCurrencyScreen", &UIControl::_packagesSoftCurrencyScreen)
            .Field("_friendsScreen", &UIControl::_friendsScreen)
            .Field("_zevadEreScreen", &UIControl::_zevadEreScreen)
            .Field("_pvpScreen", &UIControl::_pvpScreen)
            .Field("_pveScreen", &UIControl::_pveScreen)
            .Field("_zevadErePerkScreen", &UIControl::_zevadErePerkScreen)
            .Field("_zevadEreRankScreen", &UIControl::_zevadEreRankScreen)
            .Field("_bulletSkinScreen", &UIControl::_bulletSkinScreen)
            .Field("_dailyObjectiveScreen", &UIControl::_dailyObjectiveScreen)
            .Field("_windowsManager", &UIControl::_windowsManager)
            .Field("_popupWindowsManager", &UIControl::_popupWindowsManager)
            .Field("_backButton", &UIControl::_backButton)
            .Field("_upgrades", &UIControl::_upgrades)
            .Field("_loadingGo", &UIControl::_loadingGo)
            .Field("_dialogPopup", &UIControl::_dialogPopup)
            .Field("_taskBanner", &UIControl::_taskBanner)
            .Field("_arsenal", &UIControl::_arsenal);
        t.Method("ShowScreenByName", &UIControl::ShowScreenByName)
            .Method("ShowPopup", &UIControl::ShowPopupByName)
            .Method("GoBack", &UIControl::GoBack)
            .Method("BackAction", &UIControl::BackAction)
            .Method("GoBackToLastScreenFromEquip", &UIControl::GoBackToLastScreenFromEquip)
            .Method("ShowLoading", &UIControl::ShowLoading)
            .Method("HideLoading", &UIControl::HideLoading);
    }

    // Raised after every screen change, with the screen now shown (the initial one when the stack ran empty).
    Engine::Event<UIScreen*> ScreenChanged;
    Engine::Event<> PopupShowed;
    // A popup was hidden and the popup stack is empty.
    Engine::Event<> PopupDismissed;

    // Nothing for none or the current screen. A stacked screen is popped back to (it leaves the stack);
    // otherwise the current screen is pushed when it may be.
    void ShowScreen(UIScreen* screen);
    void ShowScreen(App::MenusScreen screen);
    // The screen object "Screens/<name>" below the navigator, when it carries a screen.
    void ShowScreenByName(const std::string& name);
    // Unless the back guard refuses: pops the top screen as current (none from an empty stack) and
    // shows its windows, or the initial screen's.
    void GoBack();
    void BackAction();
    // Back to the oldest stacked "Map" or "Hub" screen after a weapon was equipped (not from the tutorial).
    void GoBackToLastScreenFromEquip(bool fromTutorial);
    void ShowPopupByName(const std::string& name);
    template <class T>
    void ShowPopup() {
        if (T* popup = GetPopup<T>()) popup->Show();
    }
    // The popup manager's popup of exactly class T (or of that object name, when it is a T).
    template <class T>
    T* GetPopup() const {
        return _popupWindowsManager ? _popupWindowsManager->GetPopup<T>() : nullptr;
    }
    template <class T>
    T* GetPopup(const std::string& name) const {
        return _popupWindowsManager ? dynamic_cast<T*>(_popupWindowsManager->GetPopup(name)) : nullptr;
    }
    void ShowLoading();
    void HideLoading();
    bool IsShowLoading() const;

    HVFramework::Menu::UIWindowManager* WindowsManager() const { return _windowsManager.get(); }
    HVFramework::Menu::UIWindowManager* PopupWindowsManager() const { return _popupWindowsManager.get(); }
    UIScreen* CurrentScreen() const { return _currentScreen.get(); }
    // The screen a menus-screen value names (the initial screen for Default and unknown values).
    UIScreen* ScreenFor(App::MenusScreen screen) const;
    // Oldest first.
    const std::vector<Screen>& ScreenStack() const { return _screenStack; }
    // Oldest first, newest on top.
    const std::vector<Engine::Ref<HVFramework::Menu::UIPopupWindow>>& PopupStack() const { return _popupStack; }
    BackGuard& CanGoBack() { return _canGoBack; }
    App::MenusScreen StartupScreen() const { return _startupScreen; }
    void SetStartupScreen(App::MenusScreen screen) { _startupScreen = screen; }

    // Hub::IMenusNavigator
    void SetStartupScreen(int screen) override { _startupScreen = static_cast<App::MenusScreen>(screen); }
    int GetStartupScreen() const override { return static_cast<int>(_startupScreen); }
    // HVFramework::Menu::IMenuNavigator
    void ShowScreenComponent(Engine::Component* screen) override { ShowScreen(dynamic_cast<UIScreen*>(screen)); }
    // Tournament::ITournamentNavigator (ScreenComponentChanged is raised with every ScreenChanged)
    void ShowScreenOf(Engine::Component* screen) override { ShowScreenComponent(screen); }
    void NavigateBack() override { GoBack(); }
    void SetLoadingShown(bool shown) override {
        if (shown) ShowLoading();
        else HideLoading();
    }
    bool LoadingShown() const override { return IsShowLoading(); }
    void AddBackGuard(std::function<bool()> predicate) override { _canGoBack.Add(std::move(predicate)); }
    UILoadingPopup* LoadingPopup() const override;
    void SetTopBarView(TopBarView view) override;
    void RememberScreenForReturn(Engine::Component* screen) override;
    // DailyObjective::UI::IObjectiveNavigator
    void ShowMenusScreen(App::MenusScreen screen) override { ShowScreen(screen); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::IEnumerator Startup();
    void ShowModeDialog(const std::string& titleKey, const std::string& contentKey);
    void RaiseScreenChanged(UIScreen* screen);
    // Shows the current screen's windows, or the initial screen's, and raises ScreenChanged with it.
    void ShowCurrentOrInitial();
    // The top of the stack becomes current (none from an empty stack).
    void PopToCurrent();
    void OnPopupShow(HVFramework::Menu::UIPopupWindow* popup);
    void OnPopupDismiss(HVFramework::Menu::UIPopupWindow* popup);
    void OnMenusLoaded();

    // The arsenal window the start-up prepares when the menus open there (an IArsenalStartup).
    Engine::Ref<Engine::Behaviour> _arsenal;
    // The special-operations page (an ISpecialPageStartup) and the part-upgrade window's object (one of its
    // components is an IUpgradesWindow).
    Engine::Ref<Engine::Behaviour> _specialPage;
    Engine::Ref<Engine::GameObject> _upgrades;
    void PrepareArsenal();
    void PrepareUpgrades();
    bool SpecialPageEnabled() const;
    // The start-up screen with its window prepared.
    void OpenStartupScreen();
    Screen _initialScreen, _hubScreen, _arsenalScreen, _upgradeScreen, _specialScreen, _taskScreen, _optionScreen,
        _mailScreen, _spinScreen, _shopScreen, _shopPackagesScreen, _packagesScreen, _packagesHardCurrencyScreen,
        _packagesSoftCurrencyScreen, _friendsScreen, _zevadEreScreen, _pvpScreen, _pveScreen, _zevadErePerkScreen,
        _zevadEreRankScreen, _bulletSkinScreen, _dailyObjectiveScreen;
    Engine::Ref<HVFramework::Menu::UIWindowManager> _windowsManager;
    Engine::Ref<HVFramework::Menu::UIWindowManager> _popupWindowsManager;
    Engine::Ref<Engine::GameObject> _backButton;
    Engine::Ref<Engine::GameObject> _loadingGo;
    Engine::Ref<UIDialogPopup> _dialogPopup;
    Engine::Ref<DailyObjective::UI::UIDailyObjectiveBannerPopUp> _taskBanner;

    std::vector<Screen> _screenStack;
    std::vector<Engine::Ref<HVFramework::Menu::UIPopupWindow>> _popupStack;
    Screen _currentScreen;
    BackGuard _canGoBack;
    App::MenusScreen _startupScreen = App::MenusScreen::Default;
    Engine::Connection _menusLoaded;
    std::vector<Engine::Connection> _popupTracking;
};

}  // namespace Kestrova::UI::Menus
