#pragma once
// The menus' two ways into the identity's registration, and the name popup the home window's controller
// holds. Both front-ends start the registration routine on their own object and hand its outcome on.
//
//   UIPlayerNameController ("Kestrova.UI.Menus.UIPlayerNameController", authored "_view"): already
//   registered, `OnReigstered` (true, false) at once; no name, nothing; else the routine runs and its
//   outcome comes as `OnReigstered` (success, server error).
//   PlayerNameInteractor ("Kestrova.UI.Menus.PlayerNameInteractor", bindable "TryRegisterName"): not
//   registered, the routine runs and its outcome comes as the class-wide `OnPlayerNameRegistered`
//   (success, server error, name); registered, (true, false, name) at once.
//   UIPlayerNamePopup ("Kestrova.UI.Menus.UIPlayerNamePopup", authored "_inputPlayerNme" and the popup's
//   fields): the name popup with its text entry.
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "framework/system/date_time.hpp"

namespace Kestrova::UI::Menus {

class UIPlayerNamePopup : public HVFramework::Menu::UIPopupWindow {
public:
    Engine::UI::InputField* InputPlayerName() const { return _inputPlayerNme.get(); }

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_inputPlayerNme", &UIPlayerNamePopup::_inputPlayerNme);
    }

    Engine::Ref<Engine::UI::InputField> _inputPlayerNme;
};

class UIPlayerNameController : public Engine::Behaviour {
public:
    // Never raised: kept for the screens that listen to it.
    Engine::Event<const std::string&> OnRegistrationStart;
    // (success, server error)
    Engine::Event<bool, bool> OnReigstered;

    bool Registered() const;
    UIPlayerNamePopup* View() const { return _view.get(); }

    void TryRegisterPlayer();

    void OnDestroy() override { _registration.Disconnect(); }

    static void Reflect(auto& t) {
        t.Field("_view", &UIPlayerNameController::_view);
        t.Method("TryRegisterPlayer", &UIPlayerNameController::TryRegisterPlayer);
    }

    Engine::Ref<UIPlayerNamePopup> _view;

private:
    Engine::Connection _registration;
};

class PlayerNameInteractor : public Engine::Behaviour {
public:
    // (success, server error, name)
    static Engine::Event<bool, bool, const std::string&>& OnPlayerNameRegistered();
    // (success, name, next allowed change); never raised: no name change is offered from here.
    static Engine::Event<bool, const std::string&, System::DateTime>& OnPlayerNameChanged();

    std::string PlayerName() const;
    bool HasNameToBeChanged() const { return _hasNameToBeChanged; }
    void SetHasNameToBeChanged(bool value) { _hasNameToBeChanged = value; }

    void TryRegisterName();

    void OnDestroy() override { _registration.Disconnect(); }

    static void Reflect(auto& t) { t.Method("TryRegisterName", &PlayerNameInteractor::TryRegisterName); }

private:
    bool _hasNameToBeChanged = false;
    Engine::Connection _registration;
};

}  // namespace Kestrova::UI::Menus
