/*
 * Removes a promotion icon when the advertised app is already on the device, and otherwise sends
 * clicks to its store page. The first Start scans the installed packages and stores the answer
 * behind Installed(), which later icons read instead of scanning again.
 */
#include "services/signin/cross_promotion_icon.hpp"

#include <algorithm>
#include <cctype>

#include "engine/app/application.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "platform/game_services.hpp"
#include "services/signin/social_manager.hpp"

namespace {

// Registered during static initialisation; the engine reset puts the state back to -1, so the next
// icon to start tests again.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("CrossPromotionIcon.Installed", [] { CrossPromotionIcon::Installed() = -1; });

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters of b as a has. Taking
    // unsigned char keeps std::tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

int32_t& CrossPromotionIcon::Installed() {
    static int32_t installed = -1;
    return installed;
}

bool CrossPromotionIcon::IsInstalled(const std::string& appId) {
    const auto& packages = Platform::InstalledPackages();
    return std::any_of(packages.begin(), packages.end(), [&](const std::string& name) { return SameIgnoringCase(name, appId); });
}

std::string CrossPromotionIcon::StoreLink(const std::string& appId) {
    return "market://details?id=" + appId + "&utm_source=crosspromotion&utm_campaign=" + Platform::ApplicationIdentifier();
}

void CrossPromotionIcon::Start() {
    if (Installed() == -1) Installed() = IsInstalled(_appId) ? 1 : 0;
    if (Installed() == 1) Engine::Destroy(gameObject());
}

void CrossPromotionIcon::OnClicked() { Engine::Application::OpenURL(StoreLink(_appId)); }

void RegisterSignInTypes() {
    Engine::RegisterType<HVFramework::Services::SocialPlatforms::SocialManager>(
        "HVFramework.Services.SocialPlatforms.SocialManager");
    Engine::RegisterType<CrossPromotionIcon>("CrossPromotionIcon");
}
