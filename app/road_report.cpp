/*
 * Reports start-up facts as text lines through the print function it is given. Static events,
 * subscribed to in the constructor, deliver the configuration, mission and menus lines, while the
 * per-frame poll looks for the loading page and the hub, which may not exist yet. Once the hub is
 * found, the poll also subscribes to its bundles. The handlers capture this object's address, so
 * it must stay in place while they are connected.
 */
#include "app/road_report.hpp"

#include "engine/scene/game_object.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/startup/main_page.hpp"

namespace Runner {

namespace {
App* ExistingHub() { return HVFramework::Core::Singleton<App>::Instance(); }
}  // namespace

RoadReport::RoadReport(Print print) : _print(std::move(print)) {
    using HVFramework::Services::RemoteConfig;
    // Read only when Initialized fires: a change announced by then prints "fetched", even if a
    // cache was read too.
    _connections.push_back(RemoteConfig::Changed().Subscribe([this] { _configChanged = true; }));
    _connections.push_back(RemoteConfig::Initialized().Subscribe([this] {
        // "Cached" only when the service started from its cache: a file it could not decipher or parse
        // left the run on the built-in defaults.
        const RemoteConfig* service = HVFramework::Core::Singleton<RemoteConfig>::Instance();
        const bool cached = service && service->CacheRead();
        Line(std::string("configuration: ") +
             (_configChanged ? "fetched" : cached ? "cached from an earlier run" : "built-in defaults"));
    }));
    _connections.push_back(App::LevelLoaded().Subscribe([this](const std::string& name, int32_t number) {
        Line("mission: " + name + " (number " + std::to_string(number) + "), " + EnergyText());
    }));
    _connections.push_back(App::MenusLoaded().Subscribe([this] {
        std::string screen = "(no navigator)";
        if (auto* navigator = Engine::FindObjectOfType<Hub::StandInMenusNavigator>()) {
            screen = System::EnumToString(static_cast<App::MenusScreen>(navigator->startupScreen));
        }
        Line("menus: screen " + screen + ", " + EnergyText());
    }));
}

std::string RoadReport::EnergyText() const {
    // The hub is tested before App::User(), so a mission or menus event without a hub or profile
    // still yields a line.
    User::Profile* profile = ExistingHub() ? App::User() : nullptr;
    if (!profile) return "no profile";
    return "energy " + std::to_string(profile->Energy()) + "/" + std::to_string(profile->MaxEnergy());
}

void RoadReport::Poll() {
    // Every step the loading page enters, also those it passes within one frame.
    if (MainPage* page = Engine::FindObjectOfType<MainPage>(); page && page != _page.get()) {
        // A step entered before this subscription would go unheard, so the current one is printed
        // first; a negative step prints nothing. The single connection slot is overwritten when
        // another page appears.
        _page = page;
        if (page->CurrentStep() >= 0) Line("loading page: step " + std::to_string(page->CurrentStep()));
        _pageSteps = page->StepEntered.Subscribe([this](int step) { Line("loading page: step " + std::to_string(step)); });
    }
    App* hub = ExistingHub();
    if (hub && !_hubSeen) {
        _hubSeen = true;
        Line(std::string("hub: ") + (App::IsFirstSession() ? "new game (first session)" : "saved game loaded") +
             ", " + EnergyText() + (App::User() && App::User()->TutorialBlockMenuAccess() ? ", tutorial" : ""));
        if (::Bundles* bundles = App::Bundles()) {
            _connections.push_back(bundles->BundleLoadCompleted.Subscribe([this] {
                ::Bundles* b = ExistingHub() ? App::Bundles() : nullptr;
                // Only the first completion with a hub present is reported; one without a hub
                // leaves the flag unset for a later one.
                if (!b || _bundlesSeen) return;
                _bundlesSeen = true;
                Line(std::string("bundles: ") + (b->HasBundles() ? "manifest loaded" : "no manifest") +
                     ", start-up set " + (b->GetStarupBundleDownloader().IsValid() ? "to download" : "nothing to download"));
            }));
        }
    }
}

}  // namespace Runner
