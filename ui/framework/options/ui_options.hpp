#pragma once
// Kestrova::UI::Menus::UIOptions: the settings window. It shows and changes the player's settings kept
// by App (sound, music, inverted vertical aim, hand, touch or tilt aiming, touch sensitivity), the
// engine's graphics quality level, the Facebook login state with its logout, the app version and the
// user id, the privacy-policy link, and the cloud backup and restore of the save. A successful restore
// restarts the app after a three-second countdown of toasts.
//
// Refreshing sets the toggles with notification, as a tap would, so the handlers below may run with
// the values already set. The touch sensitivity is written back only when the window is deactivated.
//
// The engine has no authored event bindings, so the window subscribes to its own toggles and buttons
// when created.
//
// Authored fields: the three quality toggles "_PictureLowQuality", "_PictureMiddleQuality",
// "_PictureHighQuality"; "_audioToggle" with "_audioOn"/"_audioOff"; "_musicToggle" with
// "_musicOn"/"_musicOff"; the paired choices "_invertYToggle", "_invertYNoToggle", "_controlTouchToggle",
// "_controlAccelToggle", "_leftHandToggle", "_rightHandToggle", each with its "...Mark"; "_versionLabel",
// "_userIdLabel", "_fbLogin", "_fbLoginOut", "_moveSpeed" (slider), "_control" (the navigator, may be
// absent), and the buttons "_logoutButton", "_privacyPolicyButton", "_backupButton", "_restoreButton";
// "_privacyPolicyUrl" is the build's address of the privacy-policy page.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "ui/framework/navigation/ui_control.hpp"

namespace Kestrova::UI::Menus {

class UIOptions : public HVFramework::Menu::UIWindow {
public:
    static constexpr int kRestartCountdownSeconds = 3;
    // The restore's answer when the cloud holds no backup.
    static constexpr const char* kNoBackupError = "Non";

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_PictureLowQuality", &UIOptions::_PictureLowQuality)
            .Field("_PictureMiddleQuality", &UIOptions::_PictureMiddleQuality)
            .Field("_PictureHighQuality", &UIOptions::_PictureHighQuality)
            .Field("_audioToggle", &UIOptions::_audioToggle)
            .Field("_audioOn", &UIOptions::_audioOn)
            .Field("_audioOff", &UIOptions::_audioOff)
            .Field("_musicToggle", &UIOptions::_musicToggle)
            .Field("_musicOn", &UIOptions::_musicOn)
            .Field("_musicOff", &UIOptions::_musicOff)
            .Field("_invertYToggle", &UIOptions::_invertYToggle)
            .Field("_invertYToggleMark", &UIOptions::_invertYToggleMark)
            .Field("_invertYNoToggle", &UIOptions::_invertYNoToggle)
            .Field("_invertYNoToggleMark", &UIOptions::_invertYNoToggleMark)
            .Field("_controlTouchToggle", &UIOptions::_controlTouchToggle)
            .Field("_controlTouchToggleMark", &UIOptions::_controlTouchToggleMark)
            .Field("_controlAccelToggle", &UIOptions::_controlAccelToggle)
            .Field("_controlAccelToggleMark", &UIOptions::_controlAccelToggleMark)
            .Field("_versionLabel", &UIOptions::_versionLabel)
            .Field("_userIdLabel", &UIOptions::_userIdLabel)
            .Field("_fbLogin", &UIOptions::_fbLogin)
            .Field("_fbLoginOut", &UIOptions::_fbLoginOut)
            .Field("_moveSpeed", &UIOptions::_moveSpeed)
            .Field("_leftHandToggle", &UIOptions::_leftHandToggle)
            .Field("_leftHandToggleMark", &UIOptions::_leftHandToggleMark)
            .Field("_rightHandToggle", &UIOptions::_rightHandToggle)
            .Field("_rightHandToggleMark", &UIOptions::_rightHandToggleMark)
            .Field("_control", &UIOptions::_control)
            .Field("_logoutButton", &UIOptions::_logoutButton)
            .Field("_privacyPolicyButton", &UIOptions::_privacyPolicyButton)
            .Field("_backupButton", &UIOptions::_backupButton)
            .Field("_restoreButton", &UIOptions::_restoreButton)
            .Field("_privacyPolicyUrl", &UIOptions::_privacyPolicyUrl);
        t.Method("OpenOptionsInGame", &UIOptions::OpenOptionsInGame)
            .Method("CloseOptionsInGame", &UIOptions::CloseOptionsInGame);
    }

    // Sound, music and quality toggles.
    void ToggleModified(Engine::UI::Toggle* current);
    void OnSelectInvertY(Engine::UI::Toggle* toggle);
    void OnSelectNoInvertY(Engine::UI::Toggle* toggle);
    void OnSelectRightHand(Engine::UI::Toggle* toggle);
    void OnSelectLeftHand(Engine::UI::Toggle* toggle);
    void OnSelectControlTouch(Engine::UI::Toggle* toggle);
    void OnSelectControlAccel(Engine::UI::Toggle* toggle);
    void OnFBLoginout();
    void OnPrivatePlicyClicked();
    void OnBackup();
    void OnRestoreClicked();
    // The cloud's answers: the overlay hides, then the toast tells the outcome; a restored save starts
    // the restart countdown. A restore answered "Non" (no backup stored) or "Empty backup." (nothing
    // was ever backed up) says that no backup exists.
    void OnBackupAnswered(bool success, const std::string& error);
    void OnRestoreAnswered(bool success, const std::string& error);
    // The in-level interface opens and closes the window directly, without a window manager.
    void OpenOptionsInGame();
    void CloseOptionsInGame();

    // Shows the settings, the login state, the version and the user id.
    void UpdateUI();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Toasts the remaining seconds once a second from `seconds` down to 1, then restarts the app. It
    // runs on the hub, so closing the window does not stop it.
    static Engine::IEnumerator RestartCountdown(int seconds);

private:
    void OnInvertChange(bool useInvert);
    void OnRightHandChange(bool isRightHand);
    void OnControlChange(bool useTouch);
    void BindToggle(const Engine::Ref<Engine::UI::Toggle>& toggle, void (UIOptions::*handler)(Engine::UI::Toggle*));
    void BindButton(const Engine::Ref<Engine::UI::Button>& button, void (UIOptions::*handler)());
    void ShowLoading();
    void HideLoading();

    Engine::Ref<Engine::UI::Toggle> _PictureLowQuality;
    Engine::Ref<Engine::UI::Toggle> _PictureMiddleQuality;
    Engine::Ref<Engine::UI::Toggle> _PictureHighQuality;
    Engine::Ref<Engine::UI::Toggle> _audioToggle;
    Engine::Ref<Engine::GameObject> _audioOn;
    Engine::Ref<Engine::GameObject> _audioOff;
    Engine::Ref<Engine::UI::Toggle> _musicToggle;
    Engine::Ref<Engine::GameObject> _musicOn;
    Engine::Ref<Engine::GameObject> _musicOff;
    Engine::Ref<Engine::UI::Toggle> _invertYToggle;
    Engine::Ref<Engine::GameObject> _invertYToggleMark;
    Engine::Ref<Engine::UI::Toggle> _invertYNoToggle;
    Engine::Ref<Engine::GameObject> _invertYNoToggleMark;
    Engine::Ref<Engine::UI::Toggle> _controlTouchToggle;
    Engine::Ref<Engine::GameObject> _controlTouchToggleMark;
    Engine::Ref<Engine::UI::Toggle> _controlAccelToggle;
    Engine::Ref<Engine::GameObject> _controlAccelToggleMark;
    Engine::Ref<Engine::UI::Text> _versionLabel;
    Engine::Ref<Engine::UI::Text> _userIdLabel;
    Engine::Ref<Engine::GameObject> _fbLogin;
    Engine::Ref<Engine::GameObject> _fbLoginOut;
    Engine::Ref<Engine::UI::Slider> _moveSpeed;
    Engine::Ref<Engine::UI::Toggle> _leftHandToggle;
    Engine::Ref<Engine::GameObject> _leftHandToggleMark;
    Engine::Ref<Engine::UI::Toggle> _rightHandToggle;
    Engine::Ref<Engine::GameObject> _rightHandToggleMark;
    Engine::Ref<UIControl> _control;
    Engine::Ref<Engine::UI::Button> _logoutButton;
    Engine::Ref<Engine::UI::Button> _privacyPolicyButton;
    Engine::Ref<Engine::UI::Button> _backupButton;
    Engine::Ref<Engine::UI::Button> _restoreButton;
    std::string _privacyPolicyUrl;

    std::vector<Engine::Connection> _bindings;
    Engine::Connection _sessionChanged;
};

}  // namespace Kestrova::UI::Menus
