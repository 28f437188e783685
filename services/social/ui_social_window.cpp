/*
 * Drives a panel that slides in and out, a mark for things awaiting attention, and a repeating
 * shine on the reward icon. Opening and closing set a slide target and swap the two sprites;
 * Update then moves the panel and the shine frame by frame. The gift manager's request updates
 * reach UpdateUI while the window is enabled. Disabling stops the shine, drops that subscription
 * and puts the panel at its closed position at once.
 */
#include "services/social/ui_social_window.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/save/custom_prefs.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "services/facebook/ui/social_screens_types.hpp"
#include "services/facebook/ui/ui_friend_button.hpp"
#include "services/signin/cross_promotion_icon.hpp"

namespace Kestrova::UI::Menus {

namespace {

void PlayButtonSound() {
    if (!App::IsVaild()) return;
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayButtonClick();
}

}  // namespace

void UISocialWindow::Awake() {
    UIWindow::Awake();
    _openClicked = HVFramework::Menu::BindButton(_openButton, [this] { OpenClick(); });
    _closeClicked = HVFramework::Menu::BindButton(_closeButton, [this] { CloseClick(); });
}

void UISocialWindow::OnLateEnable() {
    // The end of the showing: the hierarchy under the window is active by now.
    if (_rewardIconMaterial && _rewardIconMaterial->gameObject()->activeInHierarchy()) MaterialFlow();
}

void UISocialWindow::OnEnable() {
    if (auto* gifts = SocialScreens::Gifts()) _requestsUpdated = gifts->RequestsUpdated.Subscribe([this] { UpdateUI(); });
    UpdateUI();
}

void UISocialWindow::OnDisable() {
    UIWindow::OnDisable();
    _shineRunning = false;
    _requestsUpdated = {};
    // Hidden, nothing advances the slide: the panel stands where it was going.
    CloseSocialWindow();
    // CloseSocialWindow has just made the closed position the target, so this finishes the slide
    // in one step.
    if (_sliding) StandAt(_slideTo);
}

void UISocialWindow::OnWillDismiss() {
    UIWindow::OnWillDismiss();
    CloseSocialWindow();
}

void UISocialWindow::OpenClick() {
    PlayButtonSound();
    OpenSocialWindow();
}

void UISocialWindow::CloseClick() {
    PlayButtonSound();
    CloseSocialWindow();
}

void UISocialWindow::OpenSocialWindow() {
    SlideTo(_aniToXPo);
    Engine::SetActiveIfPresent(_closeSprite, true);
    Engine::SetActiveIfPresent(_openSprite, false);
}

void UISocialWindow::CloseSocialWindow() {
    SlideTo(_aniFromXPo);
    Engine::SetActiveIfPresent(_closeSprite, false);
    Engine::SetActiveIfPresent(_openSprite, true);
}

void UISocialWindow::OpenOptionsWindow() {
    // A screen that was not shown plays no sound.
    if (!ShowScreenThrough(_menu.get(), _optionScreen.get())) return;
    if (!App::IsVaild()) return;
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayOpenOptionsSound();
}

void UISocialWindow::MaterialFlow() {
    _shineRunning = true;
    _shineValue = 1.0f;
    _shineWait = 0.0f;
}

void UISocialWindow::UpdateUI() {
    auto* gifts = SocialScreens::Gifts();
    const bool waiting = gifts && gifts->TotalRequestCount() > 0;
    // An absent key reads as 0, so the mark shows until OptionAct holds another value, even with
    // no requests waiting.
    const bool optionsNeverOpened = HVFramework::Core::CustomPrefs::Instance().GetInt("OptionAct", 0) == 0;
    Engine::SetActiveIfPresent(_mark, waiting || optionsNeverOpened);
}

void UISocialWindow::SlideTo(float x) {
    if (!_animation) return;
    // Starting from the present position lets a reversal halfway continue without a jump; the new
    // slide still takes the full _aniSpeed seconds.
    _slideFrom = SocialScreens::LocalPosition(*_animation).x;
    _slideTo = x;
    _slideElapsed = 0.0f;
    _sliding = true;
    // Placed at once, which also keeps Update from dividing by zero.
    if (_aniSpeed <= 0.0f) StandAt(x);
}

void UISocialWindow::StandAt(float x) {
    _sliding = false;
    if (!_animation) return;
    Engine::Vector3 at = SocialScreens::LocalPosition(*_animation);
    at.x = x;
    SocialScreens::SetLocalPosition(*_animation, at);
}

void UISocialWindow::Update() {
    if (_sliding) {
        if (!_animation) {
            _sliding = false;
        } else {
            // Unscaled time, so the panel still slides while the game's time scale is 0; the shine
            // below uses scaled time and stops.
            _slideElapsed += Engine::Time::unscaledDeltaTime();
            const float t = std::min(1.0f, _slideElapsed / _aniSpeed);
            if (t >= 1.0f) {
                StandAt(_slideTo);
            } else {
                // Slow start, fast end: halfway through the time, 1 - cos(45°) is about 0.29, so a
                // slide from 0 to 100 stands near 29.
                const float eased = 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
                Engine::Vector3 at = SocialScreens::LocalPosition(*_animation);
                at.x = _slideFrom + (_slideTo - _slideFrom) * eased;
                SocialScreens::SetLocalPosition(*_animation, at);
            }
        }
    }
    if (_shineRunning) {
        // The shine falls from 1 to -1, rests for kShineRest seconds, then starts again at 1. At a
        // _speed of 2 a sweep lasts about one second.
        if (_shineWait > 0.0f) {
            _shineWait -= Engine::Time::deltaTime();
            if (_shineWait <= 0.0f) _shineValue = 1.0f;
        } else {
            _shineValue -= Engine::Time::deltaTime() * _speed;
            // Hidden or without a material, the icon gets no write, but the value keeps falling
            // and the cycle goes on.
            if (_rewardIconMaterial && !_rewardIconMaterial->material().empty() &&
                _rewardIconMaterial->gameObject()->activeInHierarchy()) {
                _shineMaterial.name = _rewardIconMaterial->material();
                _shineMaterial.SetFloat(kShineProperty, _shineValue);
            }
            if (_shineValue <= -1.0f) _shineWait = kShineRest;
        }
    }
}

void RegisterSocialTypes() {
    Engine::RegisterType<UISocialWindow>("Kestrova.UI.Menus.UISocialWindow");
    RegisterSocialScreenTypes();
    // The sign-in and the social network's session live on the hub's template beside the social screens.
    RegisterSignInTypes();
    HVFramework::Services::SocialNetworking::Facebook::RegisterFacebookTypes();
}

}  // namespace Kestrova::UI::Menus
