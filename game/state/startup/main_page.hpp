#pragma once
// The loading page of the start scene. At creation it listens to the bundle manager's load-completed
// notice and to the remote configuration's Initialized notice (reaching the bundle manager creates the
// hub), and starts the main-page music. When it starts it runs its loading task from step 0:
//
//   0  nothing
//   1  "StartLoadingText1"  the service start-up: crash reporting, purchase bridge, ad manager, hub,
//                           ad initialisation
//   2  "StartLoadingText2"  starts the remote configuration; waits for its notice, at most _maxTimePerStep
//   3  "StartLoadingText3"  starts the bundle manager; waits for its notice, at most _maxTimePerStep
//   4  "StartLoadingText4"  the start-up download (not in a first session, nor from the fifth failure on),
//                           with the bar and "StartLoadingText5  <available> / <total>" while it runs
//   5  "StartLoadingText6"  a second later, the hand-over (OnPlayClicked): the first mission while the
//                           tutorial blocks the menus, else the menus at StartupScreen (the arsenal when
//                           no weapon is selected)
//
// Each run first shows the loading view and the message, hides the play view and the bar, and waits 2 s.
// A failed download shows the popup (the no-connection text, or the download-error text), counts the
// failure and logs the analytics event "DownloadError"; Retry runs the task again from step 4, which
// waits 3 s more before asking again. At most one run is active.
//
// Every wait of the page counts real (unscaled) time, so a time scale of 0 left by a paused game cannot
// stall the start-up. The download itself has no time limit: the bundle manager keeps retrying and the
// bar shows its progress.
//
// StartupScreen is per-run state (Hub at start, again after every engine reset); other subsystems may set
// it before the hand-over (a notification click selects Shop, Spin or MissionUpgrade); the hand-over
// sets it back to Hub.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/bundles/bundles_download_state.hpp"
#include "game/state/app/app.hpp"

class UIMainPopup;

class MainPage : public Engine::Behaviour {
public:
    using DownloadStatus = HVFramework::Core::AssetBundles::BundlesDownloadState::Status;

    // The step the hand-over is reported as.
    static constexpr int kHandOverStep = 6;
    // From this many failures on, a retry skips the download.
    static constexpr int kMaxDownloadErrors = 5;
    // Real seconds: before every run, and before a retried download.
    static constexpr float kRunDelay = 2.0f;
    static constexpr float kRetryDelay = 3.0f;
    static constexpr float kHandOverDelay = 1.0f;

    static void Reflect(auto& t) {
        t.Field("_loadingGroup", &MainPage::_loadingGroup)
            .Field("_playGroup", &MainPage::_playGroup)
            .Field("_txtMessgae", &MainPage::_txtMessgae)
            .Field("_slider", &MainPage::_slider)
            .Field("_popup", &MainPage::_popup)
            .Field("_noconnectionText", &MainPage::_noconnectionText)
            .Field("_downloadErrorText", &MainPage::_downloadErrorText)
            .Field("_maxTimePerStep", &MainPage::_maxTimePerStep);
        t.Method("OnPlayClicked", &MainPage::OnPlayClicked);
    }

    static App::MenusScreen StartupScreen();
    static void SetStartupScreen(App::MenusScreen screen);

    void Awake() override;
    void Start() override;

    // Hands over from the page: the first mission while the tutorial blocks the menus, else the menus.
    void OnPlayClicked();

    // The step the loading task is in (-1 before it starts; kHandOverStep once it has handed over).
    int CurrentStep() const { return _currentStep; }
    // Raised with each step's number as the task enters it, and with kHandOverStep at the hand-over.
    Engine::Event<int> StepEntered;

    int DownloadErrorTimes() const { return _downloadErrorTimes; }
    bool BundleLoaded() const { return _bundleLoaded; }
    bool ConfigUpdated() const { return _configUpdated; }

    // The enumeration name of a download status ("ErrorDownloadFailed"), as the analytics event carries it.
    static std::string StatusName(DownloadStatus status);

private:
    Engine::IEnumerator InitialzieCoroutine(int step);
    Engine::IEnumerator Initializing();
    // Ends with true when the page goes on to the last step; false after a reported failure.
    Engine::IEnumerator StartupDownload(bool* goOn);
    void RunFrom(int step);
    void EnterStep(int step, const char* messageKey);
    void ShowMessage(const std::string& text);
    void ReportFailure(DownloadStatus status);
    void OnPopupClosed();
    static void SetShown(Engine::GameObject* target, bool shown);
    static void SetShown(Engine::Component* target, bool shown);

    // Authored.
    Engine::Ref<Engine::GameObject> _loadingGroup;
    Engine::Ref<Engine::GameObject> _playGroup;
    Engine::Ref<Engine::UI::Text> _txtMessgae;
    Engine::Ref<Engine::UI::Image> _slider;  // its fill is the bar, 0 to 1
    Engine::Ref<UIMainPopup> _popup;
    std::string _noconnectionText = "StartNoConnection";
    std::string _downloadErrorText = "StartDownloadError";
    float _maxTimePerStep = 30.0f;  // seconds

    // Run-time.
    int32_t _downloadErrorTimes = 0;
    bool _bundleLoaded = false;
    bool _configUpdated = false;
    int _currentStep = -1;
    std::vector<Engine::Connection> _connections;
    Engine::Connection _popupClosed;
};
