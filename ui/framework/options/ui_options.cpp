/*
 * Keeps the settings controls and the App's stored settings in step, in both directions. Awake
 * wires each control to a handler once, and OnEnable calls UpdateUI, which pushes the stored
 * values into the controls. The handlers this sets off are the ones a tap runs, so they also bring
 * the on/off objects and choice marks up to date. Backup and restore go out through App and come
 * back later to an answer method, which takes down the loading overlay and shows the outcome.
 */
#include "ui/framework/options/ui_options.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/quality_settings.hpp"
#include "framework/core/build_info.hpp"
#include "framework/menu/dialogs/ui_message_popup.hpp"
#include "framework/services/cloud_save/cloud_save_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "ui/framework/audio/menu_music.hpp"

namespace Kestrova::UI::Menus {

namespace {

void SetToggle(const Engine::Ref<Engine::UI::Toggle>& toggle, bool on) {
    if (toggle) toggle->set_isOn(on);
}

}  // namespace

void UIOptions::BindToggle(const Engine::Ref<Engine::UI::Toggle>& toggle,
                           void (UIOptions::*handler)(Engine::UI::Toggle*)) {
    // Unassigned controls are skipped here and in BindButton, so a layout may leave some out.
    if (!toggle) return;
    Engine::Ref<Engine::UI::Toggle> bound = toggle;
    // The event's bool is dropped: handlers read isOn() themselves, and ToggleModified needs the
    // pointer to tell its five toggles apart. The Ref is captured by copy and tested at each call,
    // and the connection is kept in _bindings.
    _bindings.push_back(toggle->onValueChanged.Subscribe([this, bound, handler](bool) {
        if (bound) (this->*handler)(bound.get());
    }));
}

void UIOptions::BindButton(const Engine::Ref<Engine::UI::Button>& button, void (UIOptions::*handler)()) {
    if (button) _bindings.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
}

void UIOptions::Awake() {
    UIWindow::Awake();
    for (const auto* toggle : {&_audioToggle, &_musicToggle, &_PictureLowQuality, &_PictureMiddleQuality, &_PictureHighQuality})
        BindToggle(*toggle, &UIOptions::ToggleModified);
    BindToggle(_invertYToggle, &UIOptions::OnSelectInvertY);
    BindToggle(_invertYNoToggle, &UIOptions::OnSelectNoInvertY);
    BindToggle(_rightHandToggle, &UIOptions::OnSelectRightHand);
    BindToggle(_leftHandToggle, &UIOptions::OnSelectLeftHand);
    BindToggle(_controlTouchToggle, &UIOptions::OnSelectControlTouch);
    BindToggle(_controlAccelToggle, &UIOptions::OnSelectControlAccel);
    BindButton(_logoutButton, &UIOptions::OnFBLoginout);
    BindButton(_privacyPolicyButton, &UIOptions::OnPrivatePlicyClicked);
    BindButton(_backupButton, &UIOptions::OnBackup);
    BindButton(_restoreButton, &UIOptions::OnRestoreClicked);
}

void UIOptions::OnEnable() {
    UIWindow::OnEnable();
    // A Facebook login or logout while the window is open redraws everything, not just the login
    // objects.
    if (Hub::IFacebookManager* facebook = App::Facebook())
        _sessionChanged = facebook->SessionStateChanged.Subscribe([this] { UpdateUI(); });
    UpdateUI();
}

void UIOptions::OnDisable() {
    UIWindow::OnDisable();
    // With no App instance the method ends here, before the session disconnect and the write-back
    // of the sensitivity.
    if (!App::Instance()) return;
    _sessionChanged.Disconnect();
    if (_moveSpeed) App::SetTouchSensivity(_moveSpeed->value());
}

void UIOptions::UpdateUI() {
    const Hub::IFacebookManager* facebook = App::Facebook();
    // A missing Facebook manager counts as logged out.
    const bool loggedIn = facebook && facebook->IsLoggedIn();
    Engine::SetActiveIfPresent(_fbLogin, !loggedIn);
    Engine::SetActiveIfPresent(_fbLoginOut, loggedIn);

    if (_versionLabel) {
        const std::string build = HVFramework::Core::BuildInfo::BuildNumber();
        // Version 1.4 with build 27 reads "v1.4(27)". With an empty build number the text is left
        // alone and the label is hidden.
        if (!build.empty()) _versionLabel->set_text("v" + HVFramework::Core::BuildInfo::AppVersion() + "(" + build + ")");
        _versionLabel->gameObject()->SetActive(!build.empty());
    }
    if (_userIdLabel) _userIdLabel->set_text(App::Instance() ? App::Instance()->UserId() : std::string());

    // Each value is read from App at its own call, so a change made by a handler that an earlier
    // toggle set off is already seen by the next.
    SetToggle(_audioToggle, App::AudioEnabled());
    SetToggle(_musicToggle, App::MusicEnabled());
    SetToggle(_invertYToggle, App::InvertYAxis());
    SetToggle(_invertYNoToggle, !App::InvertYAxis());
    SetToggle(_controlAccelToggle, !App::UseTouchControl());
    SetToggle(_controlTouchToggle, App::UseTouchControl());
    SetToggle(_rightHandToggle, App::HandRight());
    SetToggle(_leftHandToggle, !App::HandRight());

    // Levels outside the three choices fall to the nearest one: 5 lights High, -1 lights Low. The
    // level is read once beforehand because the quality toggles' handler can set it while the
    // three are being updated.
    const int quality = std::clamp(Engine::QualitySettings::GetQualityLevel(), 0, 2);
    SetToggle(_PictureHighQuality, quality == 2);
    SetToggle(_PictureMiddleQuality, quality == 1);
    SetToggle(_PictureLowQuality, quality == 0);

    if (_moveSpeed) _moveSpeed->set_value(App::TouchSensivity());
}

// Sound and music act on both on and off, since each is a single switch. The quality toggles are
// three exclusive choices and act only when turned on.
void UIOptions::ToggleModified(Engine::UI::Toggle* current) {
    if (!current) return;
    const bool on = current->isOn();
    if (current == _audioToggle.get()) {
        Engine::SetActiveIfPresent(_audioOn, on);
        Engine::SetActiveIfPresent(_audioOff, !on);
        App::SetAudioEnabled(on);
    } else if (current == _musicToggle.get()) {
        Engine::SetActiveIfPresent(_musicOn, on);
        Engine::SetActiveIfPresent(_musicOff, !on);
        App::SetMusicEnabled(on);
    } else if (on) {
        // Only the level switched to counts; the one switched off by the group says nothing.
        if (current == _PictureHighQuality.get()) Engine::QualitySettings::SetQualityLevel(2);
        else if (current == _PictureMiddleQuality.get()) Engine::QualitySettings::SetQualityLevel(1);
        else if (current == _PictureLowQuality.get()) Engine::QualitySettings::SetQualityLevel(0);
    }
}

// In this and the five handlers below, a toggle turning off is ignored: its partner turning on
// carries the new choice, so one switch stores and saves once.
void UIOptions::OnSelectInvertY(Engine::UI::Toggle* toggle) {
    if (toggle && toggle->isOn()) OnInvertChange(true);
}
void UIOptions::OnSelectNoInvertY(Engine::UI::Toggle* toggle) {
    if (toggle && toggle->isOn()) OnInvertChange(false);
}
void UIOptions::OnSelectRightHand(Engine::UI::Toggle* toggle) {
    if (toggle && toggle->isOn()) OnRightHandChange(true);
}
void UIOptions::OnSelectLeftHand(Engine::UI::Toggle* toggle) {
    if (toggle && toggle->isOn()) OnRightHandChange(false);
}
void UIOptions::OnSelectControlTouch(Engine::UI::Toggle* toggle) {
    if (toggle && toggle->isOn()) OnControlChange(true);
}
void UIOptions::OnSelectControlAccel(Engine::UI::Toggle* toggle) {
    if (toggle && toggle->isOn()) OnControlChange(false);
}

void UIOptions::OnInvertChange(bool useInvert) {
    App::SetInvertYAxis(useInvert);
    // The marks are read back from App after the setter, so they show what App holds and not what
    // was asked for. The hand and control choices work the same way.
    Engine::SetActiveIfPresent(_invertYToggleMark, App::InvertYAxis());
    Engine::SetActiveIfPresent(_invertYNoToggleMark, !App::InvertYAxis());
    App::SaveGame();
}

void UIOptions::OnRightHandChange(bool isRightHand) {
    App::SetHandRight(isRightHand);
    Engine::SetActiveIfPresent(_rightHandToggleMark, App::HandRight());
    Engine::SetActiveIfPresent(_leftHandToggleMark, !App::HandRight());
    App::SaveGame();
}

void UIOptions::OnControlChange(bool useTouch) {
    App::SetUseTouchControl(useTouch);
    Engine::SetActiveIfPresent(_controlTouchToggleMark, App::UseTouchControl());
    Engine::SetActiveIfPresent(_controlAccelToggleMark, !App::UseTouchControl());
    App::SaveGame();
}

void UIOptions::OnFBLoginout() {
    if (Hub::IFacebookManager* facebook = App::Facebook()) facebook->Logout();
    // Redraws at once, and also when there was no manager to log out from.
    UpdateUI();
}

void UIOptions::OnPrivatePlicyClicked() {
    if (!_privacyPolicyUrl.empty()) Engine::Application::OpenURL(_privacyPolicyUrl);
}

void UIOptions::ShowLoading() {
    if (_control) _control->ShowLoading();
}

void UIOptions::HideLoading() {
    if (_control) _control->HideLoading();
}

void UIOptions::OnBackup() {
    // The overlay goes up before the request, so an answer that arrives within the call still
    // finds it there to hide.
    ShowLoading();
    // The answer may come after the window is gone. The callback therefore holds a Ref and tests
    // it, and a late answer is dropped.
    Engine::Ref<UIOptions> self(this);
    App::Backup([self](bool success, const std::string& error) {
        if (self) self->OnBackupAnswered(success, error);
    });
}

void UIOptions::OnBackupAnswered(bool success, const std::string& error) {
    HideLoading();
    if (success) UIMessagePopup::ShowByKey("OptBackupSucceed");
    else UIMessagePopup::Show(Engine::Localization::Format("OptBackupError", {error}));
}

void UIOptions::OnRestoreClicked() {
    ShowLoading();
    Engine::Ref<UIOptions> self(this);
    App::Restore([self](bool success, const std::string& error) {
        if (self) self->OnRestoreAnswered(success, error);
    });
}

// The error text picks the message: the two "no backup" answers share one toast, and any other
// text is inserted into the general error message. The comparison with kNoBackupError is by
// content, as error is a std::string.
void UIOptions::OnRestoreAnswered(bool success, const std::string& error) {
    HideLoading();
    if (success) {
        // The countdown ends in a restart, so it must outlive the window: it runs on the hub.
        if (App* app = App::Instance()) app->StartCoroutine(RestartCountdown(kRestartCountdownSeconds));
    } else if (error == kNoBackupError || error == HVFramework::Services::CloudSave::CloudSaveManager::kEmptyBackup) {
        UIMessagePopup::ShowByKey("OptRecoverNone");
    } else {
        UIMessagePopup::Show(Engine::Localization::Format("OptRecoverError", {error}));
    }
}

// Being static, with its argument copied into the coroutine, it touches nothing of the window.
// From 3 it toasts 3, 2 and 1, a second apart, and restarts one second after the last. Zero or
// less restarts at once without a toast.
Engine::IEnumerator UIOptions::RestartCountdown(int seconds) {
    while (seconds > 0) {
        UIMessagePopup::Show(Engine::Localization::Format("OptRecoverSucceed", {seconds}));
        co_yield Engine::WaitForSeconds{1.0f};
        --seconds;
    }
    App::Restart(1);
}

void UIOptions::OpenOptionsInGame() {
    // If the menu music is absent or of another type, the cast gives null and the window opens
    // without the sound.
    if (auto* music = dynamic_cast<MenuMusic*>(App::MenuMusic())) music->PlayOpenOptionsSound();
    gameObject()->SetActive(true);
}

// Deactivating the window is also what stores the touch sensitivity, through OnDisable.
void UIOptions::CloseOptionsInGame() { gameObject()->SetActive(false); }

}  // namespace Kestrova::UI::Menus
