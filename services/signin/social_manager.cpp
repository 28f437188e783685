/*
 * Asks the game service to authenticate on start, and on success stores the local user and
 * announces it.
 */
#include "services/signin/social_manager.hpp"

#include "engine/core/log.hpp"

namespace HVFramework::Services::SocialPlatforms {

void SocialManager::Start() {
    if (!_initialized) return;
    // The answer may arrive after this component is gone, so the callback holds a Ref and checks
    // it.
    Engine::Ref<SocialManager> self(this);
    Platform::CurrentGameServices().Authenticate([self](bool success) {
        if (SocialManager* manager = self.get()) manager->OnAuthenticated(success);
    });
}

void SocialManager::OnAuthenticated(bool success) {
    if (!success) return;
    // Stored before the event, so listeners can already read it.
    _user = Platform::CurrentGameServices().LocalUser();
    Engine::Debug::Log("Login Success With User " + _user->userName, this);
    OnUserChanged.Invoke(Hub::SocialUser{_user->id, _user->userName, _user->authenticated});
}

}  // namespace HVFramework::Services::SocialPlatforms
