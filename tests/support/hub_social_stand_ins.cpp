#include "tests/support/hub_social_stand_ins.hpp"

#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/signin/social_manager.hpp"
#include "tests/support/engine_start_hook.hpp"
#include "tests/support/shipped_types.hpp"

namespace TestSupport {

namespace {
void SwapOnHubTemplate() {
    RegisterShippedTypes();
    Engine::GameObject* hub = Engine::Resources::LoadTemplate("App");
    if (!hub) return;
    if (auto* real = hub->GetComponent<HVFramework::Services::SocialNetworking::Facebook::FacebookManager>())
        Engine::DestroyImmediate(real);
    if (auto* real = hub->GetComponent<HVFramework::Services::SocialPlatforms::SocialManager>()) Engine::DestroyImmediate(real);
    if (!hub->GetComponent<Hub::StandInSocialManager>()) hub->AddComponent<Hub::StandInSocialManager>();
    if (!hub->GetComponent<Hub::StandInFacebookManager>()) hub->AddComponent<Hub::StandInFacebookManager>();
}
}  // namespace

// The hook is a single slot: this replaces whatever function it held.
ScopedHubSocialStandIns::ScopedHubSocialStandIns() { AfterEngineStart() = SwapOnHubTemplate; }
ScopedHubSocialStandIns::~ScopedHubSocialStandIns() { AfterEngineStart() = nullptr; }

}  // namespace TestSupport
