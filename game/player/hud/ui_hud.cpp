#include "game/player/hud/ui_hud.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/player/hud/ui_hud_clip.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Game::GameScreen {

namespace {
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}
void SetClipActive(const Engine::Ref<UIHUDClip>& clip, bool active) {
    if (UIHUDClip* c = clip.get()) c->gameObject()->SetActive(active);
}
}  // namespace

void UIHUD::Awake() {
    if (Engine::GameObject* pause = _pauseButton.get())
        if (auto* button = pause->GetComponent<Engine::UI::Button>())
            _pauseClick = button->onClick.Subscribe([this] { OnPause(); });
    ShowObjective({});
    UpdateUI();
}

void UIHUD::OnEnable() { UpdateUI(); }

void UIHUD::UpdateUI() {
    const bool right = App::HandRight();
    SetActive(_leftModeObject, !right);
    SetActive(_rightModeObject, right);
    SetActive(_zoomSlider, _zoomEnabled && App::UseZoomSlider && !_blockZoom);
    SetClipActive(_hudClip, !_blockShoot);
    SetClipActive(_hudClip2, !_blockShoot);
    SetActive(_shootButton, !_blockShoot);
    SetActive(_shootButton2, !_blockShoot);
}

UIHUDClip* UIHUD::CurrentClip() const { return App::HandRight() ? _hudClip.get() : _hudClip2.get(); }

void UIHUD::SetAmmoInfo(int32_t count) {
    if (UIHUDClip* clip = CurrentClip()) clip->SetAmmoInfo(count);
}

void UIHUD::SetClipSize(int32_t clipSize) {
    if (UIHUDClip* clip = CurrentClip()) clip->SetClipSize(clipSize);
}

void UIHUD::ShowObjective(const std::string& targetDesc) {
    if (targetDesc.empty()) {
        SetActive(_objectiveLabelGroup, false);
        return;
    }
    SetActive(_objectiveLabelGroup, true);
    if (Engine::UI::Text* label = _objectiveLabel.get()) label->set_text(targetDesc);
}

void UIHUD::ShowBlood(bool show) {
    SetActive(_bloodScreen, show);
    Engine::GameObject* blood = _blood.get();
    if (!blood) return;
    for (Engine::Tween* tween : blood->GetComponentsInChildren<Engine::Tween>(true)) tween->set_enabled(false);
    if (auto* group = blood->GetComponent<Engine::UI::CanvasGroup>()) group->alpha = 1.0f;
}

void UIHUD::CloseBlood() { SetActive(_blood, false); }

void UIHUD::ShowKillCam() {
    SetActive(_shootButton, false);
    SetActive(_shootButton2, false);
    SetActive(_photoGroup, false);
    SetActive(_objectiveLabelGroup, false);
    SetActive(_zoomSlider, false);
    SetActive(_pauseButton, false);
    SetActive(_messages, false);
    SetClipActive(_hudClip, false);
    SetClipActive(_hudClip2, false);
    SetActive(_powerupGroup, false);
    SetActive(_powerupGroup2, false);
}

void UIHUD::OnFireUp() {
    _canShowShoot = true;
    FireUp.Invoke();
}

}  // namespace Kestrova::UI::Game::GameScreen
