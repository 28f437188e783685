/*
 * Moves the menus between screens by changing the current screen and a back stack, then handing
 * the screen's windows to the window manager and raising the change events. Requests by enum
 * value, by object name and from the start-up coroutine end in ShowScreen(UIScreen*), while going
 * back pops with PopToCurrent and shows through ShowCurrentOrInitial. Both paths change the state
 * before the windows, so code that runs during the switch already reads the new current screen.
 * Popups live on a separate stack, fed by two events of the popup manager.
 */
#include "ui/framework/navigation/ui_control.hpp"

#include <algorithm>

#include "ui/framework/navigation/arsenal_startup.hpp"
#include "ui/framework/navigation/startup_windows.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/dialogs/ui_small_popups.hpp"
#include "framework/menu/app_menus_navigation_info.hpp"
#include "ui/framework/top_bar/ui_top_bar.hpp"
#include "game/state/profile/profile.hpp"
#include "liveops/objectives/daily_objective_manager.hpp"

namespace Kestrova::UI::Menus {

using HVFramework::Menu::UIPopupWindow;

void UIControl::Awake() {
    Engine::Time::set_timeScale(1.0f);
    // Subscribed at creation rather than on the first frame, so a load that ends within the activation
    // frame is not missed.
    if (App::IsVaild()) _menusLoaded = App::MenusLoaded().Subscribe([this] { OnMenusLoaded(); });
}

void UIControl::Start() { StartCoroutine(Startup()); }

Engine::IEnumerator UIControl::Startup() {
    // The special-operations page opens over the mission map without the initial screen showing first.
    if (!(_startupScreen == App::MenusScreen::Special && SpecialPageEnabled())) ShowScreen(_initialScreen.get());
    if (_popupWindowsManager) {
        _popupTracking.push_back(
            _popupWindowsManager->OnPopupShow.Subscribe([this](UIPopupWindow* popup) { OnPopupShow(popup); }));
        _popupTracking.push_back(
            _popupWindowsManager->OnPopupDismiss.Subscribe([this](UIPopupWindow* popup) { OnPopupDismiss(popup); }));
    }
    // When ShowScreen has just shown the initial screen it has raised this already, so subscribers
    // hear of that screen twice. On the direct path to the special-operations page no screen need
    // be current yet, and they may receive null.
    RaiseScreenChanged(_currentScreen.get());
    co_await Engine::NextFrame{};
    OpenStartupScreen();
}

void UIControl::OpenStartupScreen() {
    switch (_startupScreen) {
        case App::MenusScreen::MissionUpgrade:
            PrepareUpgrades();
            ShowScreen(_upgradeScreen.get());
            return;
        case App::MenusScreen::Arsenal:
            PrepareArsenal();
            ShowScreen(_arsenalScreen.get());
            return;
        case App::MenusScreen::Special:
            // The mission map is shown first so that it becomes current and, if its CanPushStack
            // agrees, is stacked when the special screen opens over it. Going back then lands on
            // the map.
            ShowScreen(_taskScreen.get());
            if (SpecialPageEnabled()) {
                // The cast needs no null check of its own because SpecialPageEnabled has just made
                // the same cast successfully.
                dynamic_cast<ISpecialPageStartup*>(_specialPage.get())->SetSelectMissionStartOrOff(false);
                ShowScreen(_specialScreen.get());
            }
            return;
        // Default resolves to the initial screen, which is normally current by now, so ShowScreen
        // returns at once without raising anything.
        default: ShowScreen(_startupScreen);
    }
}

bool UIControl::SpecialPageEnabled() const {
    // Casting an empty reference gives null, so an unassigned page and one of another type both
    // count as not enabled.
    auto* page = dynamic_cast<ISpecialPageStartup*>(_specialPage.get());
    return page && page->PageEnabled();
}

void UIControl::PrepareUpgrades() {
    IUpgradesWindow* upgrades = FindUpgradesWindow(_upgrades.get());
    if (!upgrades) return;
    // A weapon already chosen on the window is kept. The application is tested before its user is
    // asked for, and the order of the conditions matters for that.
    if (!upgrades->SelectWeapon() && App::IsVaild() && App::User()) upgrades->SetSelectWeapon(App::User()->SelectedWeapon());
    upgrades->SetShowMissionRecommended(true);
}

void UIControl::PrepareArsenal() {
    auto* arsenal = dynamic_cast<IArsenalStartup*>(_arsenal.get());
    Hub::IOffers* offers = App::IsVaild() ? App::Offers() : nullptr;
    if (!arsenal || !offers) return;
    if (WeaponDatas::WeaponData* weapon = offers->OverrideArsenalOffer()) {
        arsenal->SetOffer(weapon);
        // The override is used up here, so the next opening of the arsenal falls through to the
        // other offers unless a new one is set.
        offers->SetOverrideArsenalOffer(nullptr);
    } else if (WeaponDatas::WeaponData* inGame = offers->InGameOfferWeapon()) {
        // An in-game offer is only selected, category first and then weapon; the other two
        // branches put theirs on offer through SetOffer.
        arsenal->SetSelecetedCategory(inGame->WeaponCatagory());
        arsenal->SetSelectWeapon(inGame);
    } else if (WeaponDatas::WeaponData* oneTime = offers->OneTimeOfferWeapon()) {
        arsenal->SetOffer(oneTime);
    }
}

void UIControl::Update() {
    if (_popupWindowsManager && _popupWindowsManager->ActivePopupCount() > 0) return;
    if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) BackAction();
}

// A named screen that the layout left unassigned gives null, not the initial screen, and
// ShowScreen then ignores it. The PvP and PvE screens have no value here and are reached by
// pointer or by object name.
UIScreen* UIControl::ScreenFor(App::MenusScreen screen) const {
    using S = App::MenusScreen;
    switch (screen) {
        case S::Hub: return _hubScreen.get();
        case S::MissionUpgrade: return _upgradeScreen.get();
        case S::Arsenal: return _arsenalScreen.get();
        case S::Special: return _specialScreen.get();
        case S::Task: return _taskScreen.get();
        case S::Options: return _optionScreen.get();
        case S::Packages: return _packagesScreen.get();
        case S::PackgaesSoftCurrency: return _packagesSoftCurrencyScreen.get();
        case S::PackagesHardCurrency: return _packagesHardCurrencyScreen.get();
        case S::Shop: return _shopScreen.get();
        case S::ShopPackages: return _shopPackagesScreen.get();
        case S::Spin: return _spinScreen.get();
        case S::Mail: return _mailScreen.get();
        case S::Friends: return _friendsScreen.get();
        case S::TournamentMenu: return _zevadEreScreen.get();
        case S::TournamentPerk: return _zevadErePerkScreen.get();
        case S::TournamentRank: return _zevadEreRankScreen.get();
        case S::BulletSkin: return _bulletSkinScreen.get();
        case S::DailyObjective: return _dailyObjectiveScreen.get();
        case S::Default: break;
    }
    return _initialScreen.get();
}

void UIControl::ShowScreen(App::MenusScreen screen) { ShowScreen(ScreenFor(screen)); }

void UIControl::ShowScreen(UIScreen* screen) {
    // Null is refused first, so the comparisons below cannot match an unassigned mode screen. The
    // mode checks come before any change to the stack, which lets a refusal leave the navigation
    // as it was.
    if (!screen || screen == _currentScreen.get()) return;
    if (screen == _zevadEreScreen.get() && !App::ZevadEreEnabled) {
        ShowModeDialog("BetaModeTitle", "BetaModeContent");
        return;
    }
    if (screen == _pvpScreen.get() && !App::PVPEnabled) {
        ShowModeDialog("CreateModeTitle", "CreateModeContent");
        return;
    }
    if (screen == _pveScreen.get() && !App::PVEEnabled) {
        ShowModeDialog("CreateModeTitle", "CreateModeContent2");
        return;
    }
    // Returning to a stacked screen cuts the stack from that screen upwards and does not push the
    // current one. With A, B, C stacked and D current, showing B leaves only A stacked. A current
    // screen whose CanPushStack is false is dropped, so going back skips it.
    auto stacked = std::find_if(_screenStack.begin(), _screenStack.end(), [screen](const Screen& s) { return s.get() == screen; });
    if (stacked != _screenStack.end()) {
        _screenStack.erase(stacked, _screenStack.end());
    } else if (_currentScreen && _currentScreen->CanPushStack()) {
        _screenStack.push_back(_currentScreen);
    }
    _currentScreen = screen;
    // Showing the windows can run code that destroys the screen; the reference then turns empty
    // and the event is not raised with a dead pointer.
    Engine::Ref<UIScreen> shown(screen);
    if (_windowsManager) _windowsManager->ShowWindows(screen->Windows());
    if (shown) RaiseScreenChanged(shown.get());
}

void UIControl::ShowModeDialog(const std::string& titleKey, const std::string& contentKey) {
    if (!_dialogPopup) return;
    _dialogPopup->SetInfo(titleKey, contentKey);
    _dialogPopup->Show();
}

void UIControl::ShowScreenByName(const std::string& name) {
    Engine::Transform* found = transform()->Find("Screens/" + name);
    if (!found) return;
    if (auto* screen = found->gameObject()->GetComponent<UIScreen>()) ShowScreen(screen);
}

void UIControl::ShowCurrentOrInitial() {
    // Falling back to the initial screen does not make it current: _currentScreen stays empty, so
    // the next ShowScreen has nothing to push.
    UIScreen* shown = _currentScreen ? _currentScreen.get() : _initialScreen.get();
    Engine::Ref<UIScreen> ref(shown);
    if (_windowsManager) _windowsManager->ShowWindows(shown ? shown->Windows() : HVFramework::Menu::UIWindowManager::WindowList{});
    RaiseScreenChanged(ref.get());
}

void UIControl::PopToCurrent() {
    if (_screenStack.empty()) {
        _currentScreen.Reset();
        return;
    }
    _currentScreen = _screenStack.back();
    _screenStack.pop_back();
}

void UIControl::GoBack() {
    if (!_canGoBack.Allows()) return;
    PopToCurrent();
    ShowCurrentOrInitial();
}

void UIControl::BackAction() {
    if (_popupWindowsManager && _popupWindowsManager->ActivePopupCount() > 0) return;
    // The current screen is tested for null first, as an empty one would otherwise equal an
    // unassigned hub screen. The popup check above repeats the one in Update because the on-screen
    // back button calls this method directly.
    if (_currentScreen && _currentScreen.get() == _hubScreen.get()) {
        ShowPopup<UIQuitGamePopup>();
    } else if (_backButton && _backButton->activeInHierarchy()) {
        GoBack();
    }
}

void UIControl::GoBackToLastScreenFromEquip(bool fromTutorial) {
    if (fromTutorial) return;
    // The found screen's place counted from the oldest stacked screen, 1 for the oldest.
    size_t place = 0;
    for (size_t i = 0; i < _screenStack.size(); ++i) {
        const Screen& screen = _screenStack[i];
        if (screen && (screen->gameObject()->name() == "Map" || screen->gameObject()->name() == "Hub")) {
            place = i + 1;
            break;
        }
    }
    // A place of 0 means that no such screen is stacked. The guard is asked once for the whole
    // jump, before the first pop, so a refusal leaves the stack untouched.
    if (place == 0 || !_canGoBack.Allows()) return;
    // place + 1 pops: with Hub oldest and Map above it, this lands on Hub.
    for (size_t pops = 0; pops < place + 1; ++pops) PopToCurrent();
    ShowCurrentOrInitial();
}

void UIControl::ShowPopupByName(const std::string& name) {
    if (!_popupWindowsManager) return;
    if (UIPopupWindow* popup = _popupWindowsManager->GetPopup(name)) popup->Show();
}

void UIControl::ShowLoading() {
    if (_loadingGo) _loadingGo->SetActive(true);
}

void UIControl::HideLoading() {
    if (_loadingGo) _loadingGo->SetActive(false);
}

bool UIControl::IsShowLoading() const { return _loadingGo && _loadingGo->activeInHierarchy(); }

void UIControl::RaiseScreenChanged(UIScreen* screen) {
    // A subscriber of the first event may destroy the screen; the second event then carries null
    // instead of a dangling pointer.
    Engine::Ref<UIScreen> shown(screen);
    ScreenChanged.Invoke(shown.get());
    ScreenComponentChanged.Invoke(shown.get());
}

UILoadingPopup* UIControl::LoadingPopup() const { return GetPopup<UILoadingPopup>(); }

void UIControl::SetTopBarView(TopBarView view) {
    UITopBar::SetViewState(view == TopBarView::Tournament ? UITopBar::CurrentTopBarViewState::Tournament
                                                          : UITopBar::CurrentTopBarViewState::Default);
}

void UIControl::RememberScreenForReturn(Engine::Component* screen) {
    auto* shown = dynamic_cast<UIScreen*>(screen);
    AppMenusNavigationInfo& info = App::MenusNavigationInfo();
    info.HasScreenToShowFromGame = true;
    if (shown) info.SetNextScreenToShow(*shown);
}

void UIControl::OnPopupShow(UIPopupWindow* popup) {
    // Entries of destroyed popups are dropped along with an earlier entry of this one, so a popup
    // is listed once and moves to the top when shown again: A, B becomes B, A after showing A.
    std::erase_if(_popupStack, [popup](const auto& p) { return !p || p.get() == popup; });
    _popupStack.emplace_back(popup);
    PopupShowed.Invoke();
}

void UIControl::OnPopupDismiss(UIPopupWindow* popup) {
    Engine::Ref<UIControl> self(this);
    if (popup->gameObject()->activeSelf()) popup->gameObject()->SetActive(false);
    // Deactivating the popup can run code that destroys this navigator, so no member may be
    // touched before this check.
    if (!self) return;
    if (!_popupStack.empty() && _popupStack.back().get() == popup) _popupStack.pop_back();
    if (_popupStack.empty()) PopupDismissed.Invoke();
}

void UIControl::OnMenusLoaded() {
    DailyObjective::DailyObjectiveManager* objectives = App::IsVaild() ? DailyObjective::DailyObjectiveManager::Current() : nullptr;
    if (!objectives || objectives->GetCompletedNotiflyObjectiveCount() <= 0) return;
    // The list is held by value, so it stays valid while the banner works, even if the manager's
    // own list changes. It is tested for emptiness separately from the count above.
    const std::vector<DailyObjective::DailyObjectiveManager::ItemPtr> list = objectives->NotiflyObjectives();
    if (!list.empty() && _taskBanner) _taskBanner->ShowDailyObjectiveBanner(list);
}

}  // namespace Kestrova::UI::Menus
