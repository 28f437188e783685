#pragma once
// Kestrova::UI::Menus::UISocialWindow: the menus' social side panel, a window that slides open and shut
// and carries the entries to the social and options screens.
//
// The panel (`_animation`) slides in local x to `_aniToXPo` (open) or `_aniFromXPo` (shut) over
// `_aniSpeed` seconds of real time (the game's time scale does not touch it), sine-in eased, from
// wherever it stands; the open handle shows while shut, the close handle while open. A dismissal starts
// the slide shut; a panel still sliding when the window is hidden stands at once where it was going.
//
// The attention mark shows while asks or gifts wait in the gifts manager, or while the options screen
// was never opened (the in-save preference "OptionAct" is 0). While shown it follows `RequestsUpdated`.
//
// The shine: while shown (when the reward icon was active in the scene once the showing ran), a value runs
// from 1 down by the frame's scaled time x `_speed`, written as "_Timer" to the icon's material while the
// icon has one and is active in the scene; at -1 or below it waits 2 seconds and starts again at 1.
//
// Authored: "_menu" (the navigator), "_optionScreen", "_mark", "_closeSprite", "_openSprite",
// "_aniFromXPo", "_aniToXPo", "_aniSpeed" (seconds, 0.4), "_animation", "_rewardIconMaterial" (image),
// "_speed" (1), "_openButton" and "_closeButton" (the handle's buttons), and the fields of UIWindow.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_window.hpp"

namespace Kestrova::UI::Menus {

class UISocialWindow : public HVFramework::Menu::UIWindow {
public:
    static constexpr const char* kShineProperty = "_Timer";
    static constexpr float kShineRest = 2.0f;  // seconds between two sweeps

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_menu", &UISocialWindow::_menu)
            .Field("_optionScreen", &UISocialWindow::_optionScreen)
            .Field("_mark", &UISocialWindow::_mark)
            .Field("_closeSprite", &UISocialWindow::_closeSprite)
            .Field("_openSprite", &UISocialWindow::_openSprite)
            .Field("_aniFromXPo", &UISocialWindow::_aniFromXPo)
            .Field("_aniToXPo", &UISocialWindow::_aniToXPo)
            .Field("_aniSpeed", &UISocialWindow::_aniSpeed)
            .Field("_animation", &UISocialWindow::_animation)
            .Field("_rewardIconMaterial", &UISocialWindow::_rewardIconMaterial)
            .Field("_speed", &UISocialWindow::_speed)
            .Field("_openButton", &UISocialWindow::_openButton)
            .Field("_closeButton", &UISocialWindow::_closeButton);
        t.Method("OpenClick", &UISocialWindow::OpenClick)
            .Method("CloseClick", &UISocialWindow::CloseClick)
            .Method("OpenOptionsWindow", &UISocialWindow::OpenOptionsWindow)
            .Method("UpdateUI", &UISocialWindow::UpdateUI);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OpenClick();
    void CloseClick();
    void OpenSocialWindow();
    void CloseSocialWindow();
    void OpenOptionsWindow();
    void MaterialFlow();
    void UpdateUI();

    bool Sliding() const { return _sliding; }
    bool ShineRunning() const { return _shineRunning; }
    // The icon's material as the shine last wrote it.
    const Engine::Material& ShineMaterial() const { return _shineMaterial; }

protected:
    void OnLateEnable() override;
    void OnWillDismiss() override;

private:
    void SlideTo(float x);
    void StandAt(float x);

    Engine::Ref<Engine::Component> _menu;
    Engine::Ref<Engine::Component> _optionScreen;
    Engine::Ref<Engine::GameObject> _mark;
    Engine::Ref<Engine::GameObject> _closeSprite;
    Engine::Ref<Engine::GameObject> _openSprite;
    float _aniFromXPo = 0.0f;
    float _aniToXPo = 0.0f;
    float _aniSpeed = 0.4f;
    Engine::Ref<Engine::Transform> _animation;
    Engine::Ref<Engine::UI::Image> _rewardIconMaterial;
    float _speed = 1.0f;
    Engine::Ref<Engine::UI::Button> _openButton;
    Engine::Ref<Engine::UI::Button> _closeButton;

    bool _sliding = false;
    float _slideFrom = 0.0f;
    float _slideTo = 0.0f;
    float _slideElapsed = 0.0f;  // seconds of real time
    bool _shineRunning = false;
    float _shineValue = 1.0f;
    float _shineWait = 0.0f;  // seconds left of the rest between sweeps
    Engine::Material _shineMaterial;
    Engine::Connection _requestsUpdated;
    Engine::Connection _openClicked;
    Engine::Connection _closeClicked;
};

// Also registers the game-services sign-in, the cross-promotion icon, the social network's session and
// the friends and mail screens.
void RegisterSocialTypes();

}  // namespace Kestrova::UI::Menus
