/*
 * Runs the loading page as one named coroutine that walks numbered steps, then leaves for a level
 * or the menus. Notices from the bundle manager and the remote configuration only set flags, which
 * the coroutine polls each frame, so an early notice is not lost. A failed download ends the
 * coroutine; closing the popup starts a new one at the download step. The flags and the failure
 * count belong to the component and carry over between runs, while the start-up screen is a static
 * shared by the process.
 */
#include "game/state/startup/main_page.hpp"


#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/core/build_info.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/services/ads/ads.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/startup/app_initializer.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/startup/startup_services.hpp"
#include "game/state/startup/ui_main_popup.hpp"

namespace {

using HVFramework::Core::AssetBundles::BundlesDownloadState;
using HVFramework::Core::AssetBundles::CompositeBundleDownloader;

App::MenusScreen& StartupScreenSlot() {
    static App::MenusScreen screen = App::MenusScreen::Hub;
    return screen;
}

[[maybe_unused]] const bool kStartupScreenReset =
    Engine::RegisterResetHook("MainPage.StartupScreen", [] { StartupScreenSlot() = App::MenusScreen::Hub; });

// Waits frame by frame until the flag is set or `limit` real seconds have been counted.
Engine::IEnumerator WaitForFlag(const bool* flag, float limit) {
    float counter = 0.0f;
    // The flag is tested before any waiting, so one already set, or a limit of 0 or less, ends the
    // wait at once. Reaching the limit ends it the same way, and the caller is not told which
    // happened.
    while (!*flag && counter < limit) {
        co_await Engine::NextFrame{};
        counter += Engine::Time::unscaledDeltaTime();
    }
}

}  // namespace

App::MenusScreen MainPage::StartupScreen() { return StartupScreenSlot(); }

void MainPage::SetStartupScreen(App::MenusScreen screen) { StartupScreenSlot() = screen; }

std::string MainPage::StatusName(DownloadStatus status) {
    switch (status) {
        case DownloadStatus::Cached: return "Cached";
        case DownloadStatus::Downloading: return "Downloading";
        case DownloadStatus::ErrorNoInternetConnection: return "ErrorNoInternetConnection";
        case DownloadStatus::ErrorDownloadFailed: return "ErrorDownloadFailed";
        case DownloadStatus::ErrorNoBundles: return "ErrorNoBundles";
    }
    // Reached only by a value with no named case, which then shows as its number.
    return std::to_string(static_cast<int>(status));
}

void MainPage::Awake() {
    // Reaching the bundle manager creates the hub when it does not exist yet.
    if (::Bundles* bundles = App::Bundles()) {
        _connections.push_back(bundles->BundleLoadCompleted.Subscribe([this] { _bundleLoaded = true; }));
    }
    _connections.push_back(HVFramework::Services::RemoteConfig::Initialized().Subscribe([this] { _configUpdated = true; }));
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayMainPage();
}

void MainPage::Start() { RunFrom(0); }

void MainPage::RunFrom(int step) {
    // Stopping by name first keeps two runs from overlapping; both calls must use the same
    // spelling.
    StopCoroutine("InitialzieCoroutine");
    StartCoroutine("InitialzieCoroutine", InitialzieCoroutine(step));
}

Engine::IEnumerator MainPage::InitialzieCoroutine(int step) {
    SetShown(_loadingGroup.get(), true);
    SetShown(_txtMessgae.get(), true);
    SetShown(_playGroup.get(), false);
    SetShown(_slider.get(), false);
    co_await Engine::WaitForSecondsRealtime{kRunDelay};

    if (step <= 0) EnterStep(0, nullptr);
    // Each test asks whether the run began at or before this step, so the steps follow in order: a
    // run from 0 does them all, a retry from 4 goes straight to the download.
    if (step <= 1) {
        EnterStep(1, "StartLoadingText1");
        co_await Initializing();
        co_await Engine::NextFrame{};
    }
    if (step <= 2) {
        EnterStep(2, "StartLoadingText2");
        HVFramework::Services::RemoteConfig::Initialize();
        // A timeout is no failure: the page goes on to the next step without the notice.
        co_await WaitForFlag(&_configUpdated, _maxTimePerStep);
    }
    if (step <= 3) {
        EnterStep(3, "StartLoadingText3");
        if (::Bundles* bundles = App::Bundles()) bundles->Initialize();
        co_await WaitForFlag(&_bundleLoaded, _maxTimePerStep);
    }
    if (step <= 4) {
        EnterStep(4, "StartLoadingText4");
        // The result comes back through a pointer into this coroutine's frame, which stays alive
        // while the call is awaited.
        bool goOn = true;
        co_await StartupDownload(&goOn);
        if (!goOn) co_return;
    }
    EnterStep(5, "StartLoadingText6");
    co_await Engine::WaitForSecondsRealtime{kHandOverDelay};
    OnPlayClicked();
}

Engine::IEnumerator MainPage::Initializing() {
    CrashReporting::Start();
    AppInitializer::MakePurchaseBridge();
    HVFramework::Services::Ads::Create();
    App::Instance();
    if (auto* ads = HVFramework::Core::Singleton<HVFramework::Services::Ads>::Instance()) ads->Initialize();
    co_await Engine::NextFrame{};
}

Engine::IEnumerator MainPage::StartupDownload(bool* goOn) {
    *goOn = true;
    if (App::IsFirstSession()) co_return;
    // With the delay at the start of each run, a retry asks again 2 + 3 = 5 s after the popup
    // closes. This wait also precedes the skip below, so the run after the fifth failure waits too
    // and then hands over without a download.
    if (_downloadErrorTimes > 0) co_await Engine::WaitForSecondsRealtime{kRetryDelay};
    if (_downloadErrorTimes >= kMaxDownloadErrors) co_return;
    ::Bundles* bundles = App::Bundles();
    if (!bundles) co_return;
    CompositeBundleDownloader downloader = bundles->GetStarupBundleDownloader();
    // Nothing known to download: go on without a word.
    if (!downloader.IsValid()) co_return;
    downloader.Request();
    // When the content is cached already the loop body does not run and the bar stays hidden.
    while (!downloader.IsCached()) {
        SetShown(_slider.get(), true);
        const BundlesDownloadState state = downloader.downloadState();
        if (state.CurrentStatus == DownloadStatus::Cached) co_return;
        // Every status but Cached and Downloading ends the run as a failure.
        if (state.CurrentStatus != DownloadStatus::Downloading) {
            ReportFailure(state.CurrentStatus);
            *goOn = false;
            co_return;
        }
        if (Engine::UI::Image* bar = _slider.get()) bar->set_fillAmount(state.Fill());
        ShowMessage(Engine::Localization::Get("StartLoadingText5") + "  " +
                    HVFramework::Util::Utils::FormatBytes(state.AvailabSize, state.TotalSize));
        co_await Engine::NextFrame{};
    }
}

void MainPage::ReportFailure(DownloadStatus status) {
    const std::string& key =
        status == DownloadStatus::ErrorNoInternetConnection ? _noconnectionText : _downloadErrorText;
    if (UIMainPopup* popup = _popup.get()) {
        _popupClosed = popup->OnPopupClose.Subscribe([this] { OnPopupClosed(); });
        popup->ShowPopup(Engine::Localization::Get(key));
    } else {
        Engine::Debug::LogError("MainPage: no popup to report the start-up download failure (" + StatusName(status) +
                                    "); the page stays until the game restarts",
                                this);
    }
    // Counts even without a popup. The first failure makes it 1, which turns on the retry wait;
    // the fifth makes it 5, equal to kMaxDownloadErrors, which turns the download off.
    ++_downloadErrorTimes;
    if (auto* analytics =
            HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance()) {
        HVFramework::Services::Analystics::AnalysticParameters parameters;
        parameters["Status"] = StatusName(status);
        parameters["FirstSession"] = App::IsFirstSession() ? "1" : "0";
        parameters["Version"] = HVFramework::Core::BuildInfo::AppVersion();
        parameters["LastBuildNumber"] = HVFramework::Core::BuildInfo::LastRunBuildNumber();
        analytics->LogEvent("DownloadError", parameters, false);
    }
}

void MainPage::OnPopupClosed() {
    // Dropped before the new run so that a later failure subscribes afresh and one closing starts
    // one run.
    _popupClosed.Disconnect();
    RunFrom(4);
}

void MainPage::OnPlayClicked() {
    SetShown(_playGroup.get(), false);
    SetShown(_loadingGroup.get(), true);
    SetShown(_txtMessgae.get(), false);
    SetShown(_slider.get(), false);
    _currentStep = kHandOverStep;
    StepEntered.Invoke(kHandOverStep);

    ::User::Profile* profile = App::User();
    if (profile && profile->TutorialBlockMenuAccess()) {
        // A missing region or level list leads to PlayLevel with null rather than a dereference
        // here.
        RegionData* first = profile->Regions().At(0);
        RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
        App::PlayLevel(normal ? normal->Top() : nullptr);
        return;
    }
    // Overrides a screen chosen earlier: with no weapon selected, a waiting Shop becomes Arsenal.
    if (profile && !profile->SelectedWeapon()) SetStartupScreen(App::MenusScreen::Arsenal);
    App::GotoMenus(StartupScreen());
    SetStartupScreen(App::MenusScreen::Hub);
}

void MainPage::EnterStep(int step, const char* messageKey) {
    // Set before the event so that a listener asking CurrentStep sees the step it is told of. A
    // null key keeps the message already shown.
    _currentStep = step;
    if (messageKey) ShowMessage(Engine::Localization::Get(messageKey));
    StepEntered.Invoke(step);
}

void MainPage::ShowMessage(const std::string& text) {
    if (Engine::UI::Text* message = _txtMessgae.get()) message->set_text(text);
}

void MainPage::SetShown(Engine::GameObject* target, bool shown) {
    if (target) target->SetActive(shown);
}

void MainPage::SetShown(Engine::Component* target, bool shown) {
    if (target) target->gameObject()->SetActive(shown);
}
