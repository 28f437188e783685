#pragma once
// Kestrova::UI::Game::GameScreen::UIHUD: the in-level head-up display, a screen of "UIGameUI" and the one
// place where the player's touches on the controls become input events, which the mission controller
// wires to the shooter, the aim camera, the pause and the power-ups. Beside that it shows the clip of
// the hand's layout, the zoom slider and labels, the objective, the target photo, three information
// panels, the power-up holders, the blood and zombie-attack overlays and the shot effect, and it holds
// the message panel, the warning stack, the kill bar, the VIP health bar and the mod list.
//
// ui_hud.cpp holds waking, the layout, the zoom and the controls; ui_hud_panels.cpp the photo, the
// panels, the power-up tips, the shot effect and the zombie attack.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/player/hud/hud_warnings.hpp"
#include "game/player/hud/ui_hud_clip.hpp"
#include "game/player/hud/ui_hud_message.hpp"
#include "game/player/hud/ui_kill_bar.hpp"

namespace Player::Powerup {
class PowerupData;
}

namespace Kestrova::UI::Game::GameScreen {

// The list of equipped mods: the HUD and the tournament run only switch its object on and off.
class UIModHudUIList : public Engine::Behaviour {
public:
    static void Reflect(auto&) {}
};

class UIHUD : public Engine::Behaviour {
public:
    Engine::Event<> ReloadPressed;
    Engine::Event<> FireDown;
    Engine::Event<> FireUp;
    Engine::Event<> ToggledZoom;
    Engine::Event<> Recalibrate;
    Engine::Event<> Paused;
    Engine::Event<> ZoomChanged;
    Engine::Event<> Focused;
    Engine::Event<int> AimBegin;
    Engine::Event<int> AimEnd;
    Engine::Event<Player::Powerup::PowerupData*> ActivatePowerup;

    // ---- properties ----
    Engine::UI::Slider* Slider();
    Engine::GameObject* Blood() const { return _blood.get(); }
    // The slider's normalised value in [0, 1]; a new value is stored clamped, given to the slider as
    // passed and announced; an equal value does nothing.
    float CurrentZoom() const { return _currentZoom; }
    void SetCurrentZoom(float value);
    void SetBlockInput(bool value);
    void SetBlockAim(bool value);
    void SetBlockShoot(bool value);
    bool ShowZoomButton() const;
    void SetShowZoomButton(bool value);
    void SetShootButtonEnabled(bool value);
    bool EnablePowerups() const;
    void SetEnablePowerups(bool value);
    UIHUDMessage* Messages() const { return _messages.get(); }
    ::HUDWarnings* Warnings() const { return _warnings.get(); }
    UIKillBar* KillBar() const { return _killBar.get(); }
    UIModHudUIList* ModList() const { return _modList.get(); }
    Engine::UI::Image* VIPHealth() const { return _VIPHealth.get(); }
    Engine::GameObject* VIPHealthGroup() const { return _VIPHealthGroup.get(); }
    void SetShowBlood(bool show);
    bool ShowRecalibrate() const;
    void SetShowRecalibrate(bool value);
    bool ShowOnScreenInfo1() const;
    void SetShowOnScreenInfo1(bool value);
    bool ShowOnScreenInfo2() const;
    void SetShowOnScreenInfo2(bool value);
    std::string OnScreenInfoCaption() const;
    void SetOnScreenInfoCaption(const std::string& key);
    std::string OnScreenInfo2Caption() const;
    void SetOnScreenInfo2Caption(const std::string& key);
    std::string OnScreenInfoCotent() const;
    void SetOnScreenInfoCotent(const std::string& key);
    std::string OnScreenInfo2Content() const;
    void SetOnScreenInfo2Content(const std::string& text);
    bool ShowScreenInfoZevadEre() const;
    void SetShowScreenInfoZevadEre(bool value);
    std::string ScreenInfoZevadEreContent() const;
    void SetScreenInfoZevadEreContent(const std::string& text);
    bool CanReload() const { return _canReload; }
    float ZombieFade() const { return _zombieFade; }

    // ---- operations ----
    // Layout by hand: one root active, the zoom slider, the clips and shoot buttons by the blocks.
    void UpdateUI();
    // Forward to the clip of the current hand's layout only.
    void SetAmmoInfo(int32_t count);
    void SetClipSize(int32_t clipSize);
    // An empty text hides the objective line; any other shows it.
    void ShowObjective(const std::string& targetDesc);
    void ShowPhoto(const Engine::Material* photo, bool isProtect);
    void ShowPhoto(const Engine::RenderTexture* texture, bool isProtect);
    // Strips the controls while the kill camera runs.
    void ShowKillCam();
    // Every power-up button of the current holder: its tip shows for `powerup`, the others are disabled;
    // none clears every tip and enables every button.
    void ShowPowerupTip(Player::Powerup::PowerupData* powerup);
    void SetPowerupExtra(Player::Powerup::PowerupData* powerup, int extra);
    void CloseBlood();
    // Every zoom label shows the number and "X", unless the shooter reloads.
    void UpdateZoomLevel(int zoomLevel);
    // Moves the slider to the value (clamped) without announcing it.
    void OnChangeZoomValue(float zoomLevel);
    // A zombie attacks from `attacker`: the overlay darkens and the picture of its side plays.
    void OnZombieAttack(Engine::Transform* attacker);
    void PlayZombieAni(int id);

    // ---- control handlers ----
    void OnFireDown() { FireDown.Invoke(); }
    void OnFireUp();
    void OnPause() { Paused.Invoke(); }
    void OnReloadPressed();
    void OnSliderValueChanged();
    void OnRecalibratePressed() { Recalibrate.Invoke(); }
    void OnAimBegin() {}
    void OnAimEnd() {}
    void OnActivatePowerup(Player::Powerup::PowerupData* powerupData) { ActivatePowerup.Invoke(powerupData); }

    // ---- notices ----
    void OnHeadShot();
    void OnAmmoChanged(int ammo);
    void OnStartReloading();
    void OnEndReloading();

    static void Reflect(auto& t) {
        t.Field("_leftModeObject", &UIHUD::_leftModeObject)
            .Field("_rightModeObject", &UIHUD::_rightModeObject)
            .Field("_hudClip", &UIHUD::_hudClip)
            .Field("_hudClip2", &UIHUD::_hudClip2)
            .Field("_shootButton", &UIHUD::_shootButton)
            .Field("_shootButton2", &UIHUD::_shootButton2)
            .Field("_emptyShootButton", &UIHUD::_emptyShootButton)
            .Field("_emptyShootButton2", &UIHUD::_emptyShootButton2)
            .Field("_effectPosition", &UIHUD::_effectPosition)
            .Field("_effectPosition2", &UIHUD::_effectPosition2)
            .Field("_objectiveLabelGroup", &UIHUD::_objectiveLabelGroup)
            .Field("_objectiveLabel", &UIHUD::_objectiveLabel)
            .Field("_zoomSlider", &UIHUD::_zoomSlider)
            .Field("_pauseButton", &UIHUD::_pauseButton)
            .Field("_recalibrateButton", &UIHUD::_recalibrateButton)
            .Field("_zoomLabels", &UIHUD::_zoomLabels)
            .Field("_messages", &UIHUD::_messages)
            .Field("_warnings", &UIHUD::_warnings)
            .Field("_VIPHealthGroup", &UIHUD::_VIPHealthGroup)
            .Field("_VIPHealth", &UIHUD::_VIPHealth)
            .Field("_photoGroup", &UIHUD::_photoGroup)
            .Field("_photo", &UIHUD::_photo)
            .Field("_wantedTexture", &UIHUD::_wantedTexture)
            .Field("_protectTexture", &UIHUD::_protectTexture)
            .Field("_screenInfo1Group", &UIHUD::_screenInfo1Group)
            .Field("_screenInfo1Caption", &UIHUD::_screenInfo1Caption)
            .Field("_screenInfo1Label", &UIHUD::_screenInfo1Label)
            .Field("_screenInfo2Group", &UIHUD::_screenInfo2Group)
            .Field("_screenInfo2Caption", &UIHUD::_screenInfo2Caption)
            .Field("_screenInfo2Label", &UIHUD::_screenInfo2Label)
            .Field("_screenInfoZevadEre", &UIHUD::_screenInfoZevadEre)
            .Field("_screenInfoZevadEreLabel", &UIHUD::_screenInfoZevadEreLabel)
            .Field("_powerupGroup", &UIHUD::_powerupGroup)
            .Field("_powerupGroup2", &UIHUD::_powerupGroup2)
            .Field("_killBar", &UIHUD::_killBar)
            .Field("_modList", &UIHUD::_modList)
            .Field("_shootEffect", &UIHUD::_shootEffect)
            .Field("_shootDelay", &UIHUD::_shootDelay)
            .Field("_blood", &UIHUD::_blood)
            .Field("_bloodScreen", &UIHUD::_bloodScreen)
            .Field("_zombieSound", &UIHUD::_zombieSound)
            .Field("_zombieBloodGroup", &UIHUD::_zombieBloodGroup)
            .Field("_zombieBloodScreen", &UIHUD::_zombieBloodScreen)
            .Field("_zombieAttackPic", &UIHUD::_zombieAttackPic)
            .Field("_zombieBloodAni", &UIHUD::_zombieBloodAni)
            .Field("_soundAu", &UIHUD::_soundAu)
            .Field("_middleOffset", &UIHUD::_middleOffset)
            .Field("_zombieBloodLsit", &UIHUD::_zombieBloodLsit);
        t.Method("OnFireDown", &UIHUD::OnFireDown)
            .Method("OnFireUp", &UIHUD::OnFireUp)
            .Method("OnPause", &UIHUD::OnPause)
            .Method("OnReloadPressed", &UIHUD::OnReloadPressed)
            .Method("OnSliderValueChanged", &UIHUD::OnSliderValueChanged)
            .Method("OnRecalibratePressed", &UIHUD::OnRecalibratePressed)
            .Method("OnAimBegin", &UIHUD::OnAimBegin)
            .Method("OnAimEnd", &UIHUD::OnAimEnd);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    UIHUDClip* CurrentClip() const;
    Engine::GameObject* CurrentPowerupGroup() const;
    void UpdateZoom();
    void ShowShootEffect();

    Engine::Ref<Engine::GameObject> _leftModeObject, _rightModeObject;
    Engine::Ref<UIHUDClip> _hudClip, _hudClip2;
    Engine::Ref<Engine::GameObject> _shootButton, _shootButton2;
    Engine::Ref<Engine::GameObject> _emptyShootButton, _emptyShootButton2;
    Engine::Ref<Engine::Transform> _effectPosition, _effectPosition2;
    Engine::Ref<Engine::GameObject> _objectiveLabelGroup;
    Engine::Ref<Engine::UI::Text> _objectiveLabel;
    Engine::Ref<Engine::GameObject> _zoomSlider, _pauseButton, _recalibrateButton;
    std::vector<Engine::Ref<Engine::UI::Text>> _zoomLabels;
    Engine::Ref<UIHUDMessage> _messages;
    Engine::Ref<::HUDWarnings> _warnings;
    Engine::Ref<Engine::GameObject> _VIPHealthGroup;
    Engine::Ref<Engine::UI::Image> _VIPHealth;
    Engine::Ref<Engine::GameObject> _photoGroup;
    Engine::Ref<Engine::UI::RawImage> _photo;
    Engine::Ref<Engine::GameObject> _wantedTexture, _protectTexture;
    Engine::Ref<Engine::GameObject> _screenInfo1Group;
    Engine::Ref<Engine::UI::Text> _screenInfo1Caption, _screenInfo1Label;
    Engine::Ref<Engine::GameObject> _screenInfo2Group;
    Engine::Ref<Engine::UI::Text> _screenInfo2Caption, _screenInfo2Label;
    Engine::Ref<Engine::GameObject> _screenInfoZevadEre;
    Engine::Ref<Engine::UI::Text> _screenInfoZevadEreLabel;
    Engine::Ref<Engine::GameObject> _powerupGroup, _powerupGroup2;
    Engine::Ref<UIKillBar> _killBar;
    Engine::Ref<UIModHudUIList> _modList;
    Engine::Ref<Engine::GameObject> _shootEffect;
    float _shootDelay = 0.5f;
    Engine::Ref<Engine::GameObject> _blood, _bloodScreen;
    Engine::Ref<Engine::AudioClip> _zombieSound;
    Engine::Ref<Engine::GameObject> _zombieBloodGroup, _zombieBloodScreen;
    std::vector<Engine::Ref<Engine::GameObject>> _zombieAttackPic;
    std::vector<Engine::Ref<Engine::Animator>> _zombieBloodAni;
    Engine::Ref<Engine::AudioSource> _soundAu;
    float _middleOffset = 20.0f;
    std::vector<Engine::Ref<Engine::UI::RawImage>> _zombieBloodLsit;

    bool _canShowShoot = false;
    float _currentZoom = 0.0f;
    bool _blockZoom = false;
    bool _blockShoot = false;
    bool _blockAim = false;
    bool _zoomEnabled = true;
    float _lastZoom = 0.0f;
    bool _canReload = false;
    float _zombieFade = 0.0f;
    Engine::Ref<Engine::UI::Slider> _slider;

    Engine::Connection _pauseClick, _recalibrateClick, _sliderChange;
    std::vector<Engine::Connection> _wakeConnections;
};

// The shoot button's relay: a press on the button runs the display's OnFireDown, the release OnFireUp.
class UIHUDFireButton : public Engine::Behaviour, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData&) override {
        if (UIHUD* hud = _hud.get()) hud->OnFireDown();
    }
    void OnPointerUp(Engine::UI::PointerEventData&) override {
        if (UIHUD* hud = _hud.get()) hud->OnFireUp();
    }
    static void Reflect(auto& t) { t.Field("_hud", &UIHUDFireButton::_hud); }

private:
    Engine::Ref<UIHUD> _hud;
};

}  // namespace Kestrova::UI::Game::GameScreen
