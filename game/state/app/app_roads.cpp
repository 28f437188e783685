// The two roads that change scene: a mission for a level, and the menus at a screen.
#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/ui/image.hpp"
#include "engine/core/log.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/bundles/composite_bundle_downloader.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_analytics.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace {

bool UnloadAssetsFirst() {
    ::Quality* quality = App::Quality();
    // Without a quality object the answer is false.
    return quality && quality->UnloadAssetsFirstOnLoading();
}

}  // namespace

bool App::LevelLoading() {
    App* hub = HVFramework::Core::Singleton<App>::Instance();
    // True from the start of LoadLevel, so it covers the content downloads as well as the scene
    // load itself.
    return hub && hub->_levelLoading;
}

bool App::IsChangingScene() {
    App* hub = HVFramework::Core::Singleton<App>::Instance();
    return hub && hub->ChangingScene();
}

void App::PlayLevel(LevelData* level) {
    App* hub = Instance();
    // A request during a scene change is dropped silently, not queued; this test comes first, so
    // even a null level goes unreported then.
    if (!hub || hub->ChangingScene()) return;
    if (!level) {
        Engine::Debug::LogError("App.PlayLevel: no level to play", hub);
        return;
    }
    SetBeginFromMenu(true);
    // The level travels as a handle because the load spans many frames and the level may be
    // destroyed meanwhile.
    hub->StartCoroutine(hub->LoadLevel(Engine::Ref<LevelData>(level), true));
}

Engine::IEnumerator App::LoadLevel(Engine::Ref<LevelData> level, bool fadeOut) {
    // A second load started while one is still waiting ends here, before it can touch the state or
    // the current level.
    if (_levelLoading) co_return;
    ClearLoadedScene();
    _levelLoading = true;
    _appState = AppState::Level;
    // Playing the same level again leaves its current flag alone; otherwise the old level, if it
    // still exists, loses the flag before the new one gains it.
    if (level.get() != _currentLevel.get()) {
        if (LevelData* old = _currentLevel.get()) old->SetIsCurrent(false);
        _currentLevel = level;
        level->SetIsCurrent(true);
    }
    SetSelectedLevel(level.get());
    co_await CacheAndLoadMissionAssets(level);
    // The level may have gone during the wait. The flag must be cleared before leaving, or later
    // calls would stop at the first check of this coroutine.
    if (!level) {
        _levelLoading = false;
        co_return;
    }
    level->Start();
    ::User::Profile* profile = _userProfile.get();
    // The profile is fetched after the wait, not before, since a load or a new game can replace it
    // in the meantime.
    if (level->BelongsToRegion() && profile) profile->Regions().SetSelectedLevel(*level);

    bool energySpent = false;
    // Energy is charged only once the content is ready, so a mission still waiting for its
    // download has cost nothing. Nothing is charged while the tutorial blocks the menus.
    if (profile && !profile->TutorialBlockMenuAccess()) {
        Hub::ITournamentManager* tournament = TournamentManager();
        // A tournament level draws on the tournament's own energy; without a manager it falls
        // through to the profile's.
        if (level->IsTournament() && tournament) {
            tournament->SetEnergy(tournament->Energy() - level->EnergyCost());
        } else {
            // With 5 energy and a cost of 5, the profile is left at 0 and the check below reports
            // it as out of energy.
            profile->SetEnergy(profile->Energy() - level->EnergyCost());
        }
        if (profile->Energy() == 0) Hub::HubAnalytics().OutOfEnergy();
        energySpent = true;
        if (_startMissionAudio.Clip()) {
            Engine::AudioSource* source = GetComponent<Engine::AudioSource>();
            // The audio source is added to the hub's object the first time it is needed and found
            // there by later missions.
            if (!source) source = gameObject()->AddComponent<Engine::AudioSource>();
            Framework::AudioSourceExtensions::PlayOneShot(source, &_startMissionAudio);
        }
    }

    const std::string scene = level->SceneryDetached() ? level->SceneName() : level->ScenerySceneName();
    Engine::Coroutine loading = LoadSceneAsync(scene, nullptr, nullptr, UnloadAssetsFirst(), fadeOut,
                                               energySpent ? 2.0f : 0.0f, true);
    // There may be no coroutine to wait for; the steps below run either way, so the loading flag
    // is cleared.
    if (loading) co_await loading;
    if (level) LevelLoaded().Invoke(level->name(), level->Number());
    // Cleared after the LevelLoaded handlers have run, so a handler still sees the level as
    // loading.
    _levelLoading = false;
}

// The content waits have no time limit (the bundle manager keeps retrying); meanwhile the hub's loading
// indicator is shown with the download's progress on its bar (an image's fill), when it has one.
void App::ShowContentWait(float fill) {
    Engine::GameObject* indicator = _loadingIndicator.get();
    if (!indicator) return;
    // Runs on each waiting frame, so the indicator is switched on only if it is off.
    if (!indicator->activeSelf()) indicator->SetActive(true);
    if (auto* bar = indicator->GetComponentInChildren<Engine::UI::Image>(true)) bar->set_fillAmount(fill);
}

void App::EndContentWait(bool shown) {
    // With shown false the indicator is left as it is, so a load that never waited does not hide
    // one switched on elsewhere.
    if (Engine::GameObject* indicator = _loadingIndicator.get(); indicator && shown) indicator->SetActive(false);
}

Engine::IEnumerator App::WaitForContent(std::function<bool()> ready, std::function<float()> fill, bool* waited) {
    // Readiness is tested before anything is shown, so content already present costs no frame and
    // never flashes the indicator.
    while (!ready()) {
        ShowContentWait(fill());
        *waited = true;
        co_await Engine::NextFrame{};
    }
}

// Waits in turn for the weapon, the bullet skin, the region with the level's bundles, and the
// tournament. One waited flag is shared by them all, so the indicator stays up between stages and
// is hidden once at the end.
Engine::IEnumerator App::CacheAndLoadMissionAssets(Engine::Ref<LevelData> level) {
    bool waited = false;
    if (WeaponDatas::WeaponData* weapon = MissionWeapon(); weapon && !weapon->IsReady()) {
        Engine::Ref<WeaponDatas::WeaponData> held(weapon);
        held->Request();
        // A weapon destroyed during the wait counts as ready; otherwise this loop would have no
        // way to end.
        co_await WaitForContent([held] { return !held || held->IsReady(); },
                                [held] {
                                    ::Bundles* bundles = Bundles();
                                    return bundles ? bundles->GetWeaponDownloadState(held.get()).Fill() : 0.0f;
                                },
                                &waited);
    }
    ::User::Profile* profile = _userProfile.get();
    if (WeaponDatas::BulletSkinData* skin = profile ? profile->SelectedBulletSkin() : nullptr; skin && !skin->IsReady()) {
        Engine::Ref<WeaponDatas::BulletSkinData> held(skin);
        held->Request();
        co_await WaitForContent([held] { return !held || held->IsReady(); },
                                [held] {
                                    ::Bundles* bundles = Bundles();
                                    return bundles ? bundles->GetBulletSkinDownloadState(held.get()).Fill() : 0.0f;
                                },
                                &waited);
    }
    // Checked again because the earlier waits may have outlasted the level.
    if (level && level->BelongsToRegion()) {
        if (RegionData* region = level->Region()) {
            Engine::Ref<RegionData> heldRegion(region);
            heldRegion->Request(level.get());
            co_await WaitForContent(
                [heldRegion, level] { return !heldRegion || !level || heldRegion->IsReadyLevel(level.get()); },
                [heldRegion, level] {
                    ::Bundles* bundles = Bundles();
                    return bundles && heldRegion
                               ? bundles->GetDownloadState(bundles->GetRegionBundles(*heldRegion, level.get())).Fill()
                               : 0.0f;
                },
                &waited);
        }
        if (::Bundles* bundles = Bundles(); bundles && level) {
            HVFramework::Core::AssetBundles::CompositeBundleDownloader downloader(
                bundles, bundles->GetBundlesByName(level->GetBundles(), true));
            downloader.Request();
            // These lambdas capture by reference, which holds because the downloader and the level
            // live in this coroutine's frame, suspended here until the wait ends.
            co_await WaitForContent([&] { return !level || downloader.IsReady(); },
                                    [&] { return downloader.downloadState().Fill(); }, &waited);
        }
    }
    if (level && level->IsTournament()) {
        if (Hub::ITournamentManager* tournament = TournamentManager()) {
            tournament->Request();
            // The manager is looked up afresh on each test, so the wait ends if it disappears. The
            // bar stays at 0 as no progress is read for it.
            co_await WaitForContent([] { return !TournamentManager() || TournamentManager()->IsReady(); },
                                    [] { return 0.0f; }, &waited);
        }
    }
    EndContentWait(waited);
    // At least one frame passes even when everything was ready, so the caller must recheck its
    // level in every case.
    co_await Engine::NextFrame{};
}

void App::GotoMenus(MenusScreen screen) {
    App* hub = Instance();
    if (!hub || hub->ChangingScene()) return;
    SetBeginFromMenu(false);
    // Returning to the Hub screen moves the selection to the default level of the selected region;
    // other screens leave the selection as it was.
    if (screen == MenusScreen::Hub && hub->_userProfile) {
        ::User::RegionList& regions = hub->_userProfile->Regions();
        if (RegionData* region = regions.Selected()) {
            if (LevelData* level = region->GetRegionDefaultLevel()) regions.SetSelectedLevel(*level);
        }
    }
    hub->StartCoroutine(hub->LoadMenus(true, screen));
}

Engine::IEnumerator App::LoadMenus(bool fadeOut, MenusScreen screen) {
    _appState = AppState::Menus;
    if (Hub::IPricingTest* test = PricingTest()) test->ProcessGroup();
    // The callback holds a handle instead of this, so it can tell when the hub is gone and do
    // nothing.
    Engine::Ref<App> self(this);
    auto loaded = [self, screen] {
        App* hub = self.get();
        if (!hub) return;
        for (Engine::Behaviour* behaviour : Engine::FindObjectsOfType<Engine::Behaviour>()) {
            // The navigator is found by its interface among the scene's behaviours; the first
            // match gets the screen and the search stops.
            if (auto* navigator = dynamic_cast<Hub::IMenusNavigator*>(behaviour)) {
                navigator->SetStartupScreen(static_cast<int>(screen));
                break;
            }
        }
        // Also resets the mission flag, so a leftover one cannot make the next LoadLevel return at
        // once.
        hub->_levelLoading = false;
        // A new scene change is accepted while the cover still lifts.
        hub->_changingScene = false;
    };
    Engine::Coroutine loading = LoadSceneAsync(_menusSceneName, loaded, nullptr, UnloadAssetsFirst(), fadeOut, 0.0f, true);
    if (loading) co_await loading;
    // Raised after the awaited load has ended, which can be later than the moment the callback
    // above reopens scene changes.
    MenusLoaded().Invoke();
}
