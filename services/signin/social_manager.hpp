#pragma once
// HVFramework::Services::SocialPlatforms::SocialManager: signs the player in to the phone platform's game
// service and announces the signed-in account (`OnUserChanged`), which the hub adopts as its user id and
// the online identity follows.
//
// `_initialized` is authored and off in the shipped hub template: nothing in the game turns it on, so a
// shipped run starts no sign-in. Tests and the runner turn it on; then the component's start asks the
// game service to authenticate. A failed sign-in is silent; nothing signs out. `_enableLog` is carried
// and not consulted. Main thread only.
#include <optional>
#include <string>

#include "engine/core/type_builder.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/hub_managers.hpp"
#include "platform/game_services.hpp"

namespace HVFramework::Services::SocialPlatforms {

class SocialManager : public Core::Manager<SocialManager>, public Hub::ISocialManager {
public:
    static void Reflect(auto& t) {
        t.Field("_enableLog", &SocialManager::_enableLog).Field("_initialized", &SocialManager::_initialized);
    }

    void Start() override;
    void Initialize() {}

    std::string LocalUserName() const override { return _user ? _user->userName : std::string(); }
    const std::optional<Platform::GameServicesUser>& User() const { return _user; }
    bool IsInitialized() const { return _initialized; }
    void SetInitialized(bool initialized) { _initialized = initialized; }

private:
    void OnAuthenticated(bool success);

    bool _enableLog = true;
    bool _initialized = false;
    std::optional<Platform::GameServicesUser> _user;
};

}  // namespace HVFramework::Services::SocialPlatforms
