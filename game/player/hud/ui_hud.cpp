/*
 * Turns touches and game events into what the display shows. Awake subscribes to the controls and,
 * when a level exists, to the level, its shooter and the aim camera, then sets the starting state.
 * Several setters only store a flag and call UpdateUI, which works out the layout, slider, clips
 * and shoot buttons from the flags and the hand setting. Zoom runs both ways: a slider move is
 * stored and announced through ZoomChanged, while a change from the camera moves the slider
 * silently.
 */
#include "game/player/hud/hud_objects.hpp"
#include "game/player/hud/ui_hud.hpp"

#include <string>

#include "engine/math/mathf.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/hud_warnings.hpp"
#include "game/player/hud/ui_hud_clip.hpp"
#include "game/player/hud/ui_hud_message.hpp"
#include "game/player/hud/ui_kill_bar.hpp"
#include "game/state/app/app.hpp"
#include "game/state/weapons/weapon_data.hpp"


namespace Kestrova::UI::Game::GameScreen {

using HudObjects::ActiveSelf;
using HudObjects::SetActive;

namespace {
// Switches the whole object the component sits on, not the component alone; an empty reference is
// skipped.
template <class T>
void SetObjectActive(const Engine::Ref<T>& component, bool active) {
    if (T* c = component.get()) c->gameObject()->SetActive(active);
}
// A missing object or button yields an empty connection, so the caller needs no check of its own.
Engine::Connection ClickOf(const Engine::Ref<Engine::GameObject>& object, std::function<void()> handler) {
    Engine::GameObject* o = object.get();
    auto* button = o ? o->GetComponent<Engine::UI::Button>() : nullptr;
    return button ? button->onClick.Subscribe(std::move(handler)) : Engine::Connection{};
}
}  // namespace

// ---- life ----

void UIHUD::Awake() {
    // The controls raise their events through their own buttons, so the scene binds nothing by hand.
    _pauseClick = ClickOf(_pauseButton, [this] { OnPause(); });
    _recalibrateClick = ClickOf(_recalibrateButton, [this] { OnRecalibratePressed(); });
    if (Engine::UI::Slider* slider = Slider())
        _sliderChange = slider->onValueChanged.Subscribe([this](float) { OnSliderValueChanged(); });

    LevelController* level = LevelController::Instance();
    // Without a level the controls stay wired but the starting state below is skipped; OnEnable
    // still applies UpdateUI.
    if (!level) return;
    // The headshot notice comes from the level but is subscribed inside this check, so it too
    // needs a shooter.
    if (Player::CharacterShooter* shooter = level->Player()) {
        if (Player::CameraMovement* camera = shooter->AimCamera()) {
            _wakeConnections.push_back(camera->OnZoomToggle.Subscribe([this](int32_t zoom) { UpdateZoomLevel(zoom); }));
            _wakeConnections.push_back(camera->OnChangeZoomValue.Subscribe([this](float value) { OnChangeZoomValue(value); }));
        }
        _wakeConnections.push_back(level->HeadshotScored.Subscribe([this] { OnHeadShot(); }));
        _wakeConnections.push_back(shooter->CurrentAmmoChanged.Subscribe([this](int32_t ammo) { OnAmmoChanged(ammo); }));
        _wakeConnections.push_back(shooter->StartReloading.Subscribe([this] { OnStartReloading(); }));
        _wakeConnections.push_back(shooter->EndReloading.Subscribe([this] { OnEndReloading(); }));
    }
    UpdateZoomLevel(1);
    ShowObjective({});
    SetShowOnScreenInfo1(false);
    SetActive(_photoGroup, false);
    SetObjectActive(_killBar, false);
    SetObjectActive(_modList, false);
    UpdateUI();
}

void UIHUD::OnEnable() { UpdateUI(); }

void UIHUD::Start() { _zombieFade = 0.0f; }

void UIHUD::Update() { ShowShootEffect(); }

// The handlers capture this display, so their subscriptions must not outlive it.
void UIHUD::OnDestroy() { _wakeConnections.clear(); }

// ---- layout ----

void UIHUD::UpdateUI() {
    const bool right = App::HandRight();
    SetActive(_leftModeObject, !right);
    SetActive(_rightModeObject, right);
    // Three conditions must hold together: the slider is wanted, the app setting allows it and
    // zoom is not blocked.
    SetActive(_zoomSlider, _zoomEnabled && App::UseZoomSlider && !_blockZoom);
    SetObjectActive(_hudClip, !_blockShoot);
    SetObjectActive(_hudClip2, !_blockShoot);
    SetActive(_shootButton, !_blockShoot);
    SetActive(_shootButton2, !_blockShoot);
}

// The hand is read at each call, so after a change of hand the other clip keeps the values it was
// last given.
UIHUDClip* UIHUD::CurrentClip() const { return App::HandRight() ? _hudClip.get() : _hudClip2.get(); }

Engine::GameObject* UIHUD::CurrentPowerupGroup() const {
    return App::HandRight() ? _powerupGroup.get() : _powerupGroup2.get();
}

void UIHUD::SetAmmoInfo(int32_t count) {
    if (UIHUDClip* clip = CurrentClip()) clip->SetAmmoInfo(count);
}

void UIHUD::SetClipSize(int32_t clipSize) {
    if (UIHUDClip* clip = CurrentClip()) clip->SetClipSize(clipSize);
}

// The flags are plain values, not counters, and the last writer wins: SetBlockInput(true) followed
// by SetShootButtonEnabled(true) brings the shoot buttons back while zoom stays blocked.
void UIHUD::SetBlockInput(bool value) {
    _blockAim = value;
    _blockShoot = value;
    _blockZoom = value;
    UpdateUI();
}

void UIHUD::SetBlockAim(bool value) {
    _blockAim = value;
    UpdateUI();
}

void UIHUD::SetBlockShoot(bool value) {
    _blockShoot = !value;
    UpdateUI();
}

// Reports what is switched on, not what was asked for: after SetShowZoomButton(true) it is still
// false while zoom is blocked.
bool UIHUD::ShowZoomButton() const {
    Engine::GameObject* slider = _zoomSlider.get();
    return slider && slider->activeSelf();
}

void UIHUD::SetShowZoomButton(bool value) {
    _zoomEnabled = value;
    UpdateUI();
}

void UIHUD::SetShootButtonEnabled(bool value) {
    _blockShoot = !value;
    UpdateUI();
}

bool UIHUD::EnablePowerups() const {
    Engine::GameObject* group = CurrentPowerupGroup();
    return group && group->activeSelf();
}

// Touches only the holder of the current hand; the other keeps its state.
void UIHUD::SetEnablePowerups(bool value) {
    if (Engine::GameObject* group = CurrentPowerupGroup()) group->SetActive(value);
}

void UIHUD::ShowObjective(const std::string& targetDesc) {
    if (targetDesc.empty()) {
        SetActive(_objectiveLabelGroup, false);
        return;
    }
    SetActive(_objectiveLabelGroup, true);
    if (Engine::UI::Text* label = _objectiveLabel.get()) label->set_text(targetDesc);
}

void UIHUD::SetShowBlood(bool show) {
    SetActive(_bloodScreen, show);
    Engine::GameObject* blood = _blood.get();
    if (!blood) return;
    // The tweens are stopped first, so that a fade among them cannot change the alpha set below.
    // This happens on hiding as well as on showing.
    for (Engine::Tween* tween : blood->GetComponentsInChildren<Engine::Tween>(true)) tween->set_enabled(false);
    if (auto* group = blood->GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 1.0f;
}

void UIHUD::CloseBlood() { SetActive(_blood, false); }

bool UIHUD::ShowRecalibrate() const {
    Engine::GameObject* button = _recalibrateButton.get();
    return button && button->activeSelf();
}

void UIHUD::SetShowRecalibrate(bool value) { SetActive(_recalibrateButton, value); }

// Stores no flag, so a later UpdateUI shows the slider, clips and shoot buttons again as far as
// the flags allow.
void UIHUD::ShowKillCam() {
    SetActive(_shootButton, false);
    SetActive(_shootButton2, false);
    SetActive(_photoGroup, false);
    SetActive(_objectiveLabelGroup, false);
    SetActive(_zoomSlider, false);
    SetActive(_pauseButton, false);
    SetObjectActive(_messages, false);
    SetObjectActive(_hudClip, false);
    SetObjectActive(_hudClip2, false);
    SetActive(_powerupGroup, false);
    SetActive(_powerupGroup2, false);
}

// ---- zoom ----

Engine::UI::Slider* UIHUD::Slider() {
    // Looked up on first use and kept. The search includes inactive children, since the slider may
    // be hidden at that time.
    if (!_slider)
        if (Engine::GameObject* holder = _zoomSlider.get()) _slider = holder->GetComponentInChildren<Engine::UI::Slider>(true);
    return _slider.get();
}

void UIHUD::SetCurrentZoom(float value) {
    if (value == _currentZoom) return;
    // Stored before the slider is touched, because the slider's change event calls back into this
    // method. With 0.4, the nested call finds 0.4 already stored and returns, and UpdateZoom
    // announces it once.
    _currentZoom = Engine::Mathf::Clamp01(value);
    if (Engine::UI::Slider* slider = Slider()) slider->set_value(value);
    UpdateZoom();
}

void UIHUD::UpdateZoom() {
    // `_lastZoom` is the last value announced and moves only when someone listens. It is written
    // before Invoke, so a listener that changes the zoom again is compared with the value being
    // announced.
    if (_currentZoom != _lastZoom && ZoomChanged.HasListeners()) {
        _lastZoom = _currentZoom;
        ZoomChanged.Invoke();
    }
    UpdateUI();
}

void UIHUD::OnSliderValueChanged() {
    if (Engine::UI::Slider* slider = Slider()) SetCurrentZoom(slider->value());
}

void UIHUD::OnChangeZoomValue(float zoomLevel) {
    _currentZoom = Engine::Mathf::Clamp01(zoomLevel);
    // The slider's change comes back through OnSliderValueChanged with the value already stored,
    // so nothing is announced.
    if (Engine::UI::Slider* slider = Slider()) slider->set_value(_currentZoom);
}

void UIHUD::UpdateZoomLevel(int zoomLevel) {
    LevelController* level = LevelController::Instance();
    Player::CharacterShooter* shooter = level ? level->Player() : nullptr;
    // During a reload the labels keep their old text. With no level or shooter they are still
    // written.
    if (shooter && shooter->IsReloading()) return;
    const std::string text = std::to_string(zoomLevel) + "X";
    for (const auto& label : _zoomLabels)
        if (Engine::UI::Text* t = label.get()) t->set_text(text);
}

// ---- controls and notices ----

void UIHUD::OnFireUp() {
    // Set before the event, so FireUp listeners already run with the flag raised.
    _canShowShoot = true;
    FireUp.Invoke();
}

void UIHUD::OnReloadPressed() {
    // `_canReload` starts false, so presses are dropped until OnAmmoChanged has seen a clip that
    // is not full.
    if (_canReload) ReloadPressed.Invoke();
}

void UIHUD::OnHeadShot() {
    if (UIHUDMessage* messages = _messages.get()) messages->ShowHeadshot();
}

void UIHUD::OnAmmoChanged(int ammo) {
    LevelController* level = LevelController::Instance();
    WeaponDatas::WeaponData* weapon = level ? level->PlayerWeapon() : nullptr;
    // With a clip size of 5, ammo 5 forbids a reload and ammo 3 allows it; without a weapon it is
    // forbidden. The size includes upgrades and mods, so it is asked for on each change.
    _canReload = weapon && ammo != weapon->UpgradedParamsMods().ClipSize();
    UpdateUI();
}

void UIHUD::OnStartReloading() {
    if (UIHUDMessage* messages = _messages.get()) messages->ShowReloadingMessage(true);
    // Both hands' buttons are switched, so a change of hand during the reload still shows the
    // right state.
    SetActive(_emptyShootButton, true);
    SetActive(_emptyShootButton2, true);
}

void UIHUD::OnEndReloading() {
    if (UIHUDMessage* messages = _messages.get()) messages->ShowReloadingMessage(false);
    SetActive(_emptyShootButton, false);
    SetActive(_emptyShootButton2, false);
}

}  // namespace Kestrova::UI::Game::GameScreen
