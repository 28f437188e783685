/*
 * Both front-ends follow one path: fetch the hub's user, answer at once when it is already
 * registered, otherwise subscribe to its outcome event and run its registration routine on their
 * own object. The first outcome ends the subscription and is passed on through the front-end's own
 * event. With no user in the hub, nothing is raised.
 */
#include "liveops/tournament/identity/ui_player_name.hpp"

#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus {

bool UIPlayerNameController::Registered() const {
    Hub::INetworkUser* user = App::NetworkUser();
    return user && user->Registered();
}

void UIPlayerNameController::TryRegisterPlayer() {
    Hub::INetworkUser* user = App::NetworkUser();
    if (!user) return;
    if (user->Registered()) {
        OnReigstered.Invoke(true, false);
        return;
    }
    // An empty name ends the attempt before anything is subscribed or started; TryRegisterName has
    // no such check.
    if (user->UserName().empty()) return;
    // Subscribed before the routine starts, because the routine can answer at once and that
    // outcome would otherwise be missed.
    _registration = user->UserRegiestered.Subscribe([this](bool success, bool serverError) {
        _registration.Disconnect();
        OnReigstered.Invoke(success, serverError);
    });
    StartCoroutine(user->RegisterPlayer());
}

Engine::Event<bool, bool, const std::string&>& PlayerNameInteractor::OnPlayerNameRegistered() {
    static Engine::Event<bool, bool, const std::string&> event;
    return event;
}

Engine::Event<bool, const std::string&, System::DateTime>& PlayerNameInteractor::OnPlayerNameChanged() {
    static Engine::Event<bool, const std::string&, System::DateTime> event;
    return event;
}

std::string PlayerNameInteractor::PlayerName() const {
    Hub::INetworkUser* user = App::NetworkUser();
    return user ? user->UserName() : std::string();
}

void PlayerNameInteractor::TryRegisterName() {
    Hub::INetworkUser* user = App::NetworkUser();
    if (!user) return;
    if (user->Registered()) {
        OnPlayerNameRegistered().Invoke(true, false, PlayerName());
        return;
    }
    _registration = user->UserRegiestered.Subscribe([this](bool success, bool serverError) {
        _registration.Disconnect();
        // The name is read when the outcome arrives, not when the attempt began.
        OnPlayerNameRegistered().Invoke(success, serverError, PlayerName());
    });
    StartCoroutine(user->RegisterPlayer());
}

}  // namespace Kestrova::UI::Menus
