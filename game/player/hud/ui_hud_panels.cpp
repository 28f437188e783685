// The head-up display's panels and effects: the target photo, the information panels, the power-up tips,
// the shot effect and the zombie attack.
#include "engine/animation/animator.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/hud_objects.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/powerups/ui_powerup_button.hpp"
#include "game/state/app/app.hpp"


namespace Kestrova::UI::Game::GameScreen {

using HudObjects::ActiveSelf;
using HudObjects::SetActive;

namespace {
// How long a shot effect stays, seconds.
constexpr float kShotEffectSeconds = 2.0f;

std::string TextOf(const Engine::Ref<Engine::UI::Text>& label) {
    Engine::UI::Text* t = label.get();
    return t ? t->text() : std::string();
}
void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* t = label.get()) t->set_text(text);
}
}  // namespace

// ---- photo and panels ----

void UIHUD::ShowPhoto(const Engine::Material* photo, bool isProtect) {
    // The group is opened first, then exactly one of the two frames is requested: protect when
    // isProtect is true, wanted otherwise. A null photo passes an empty material name, so the
    // previous name does not stay.
    SetActive(_photoGroup, true);
    if (Engine::UI::RawImage* image = _photo.get()) image->set_material(photo ? photo->name : std::string());
    SetActive(_wantedTexture, !isProtect);
    SetActive(_protectTexture, isProtect);
}

// Same steps as the material overload, but the name goes to the image's texture and the material
// is left as it was.
void UIHUD::ShowPhoto(const Engine::RenderTexture* texture, bool isProtect) {
    SetActive(_photoGroup, true);
    if (Engine::UI::RawImage* image = _photo.get()) image->set_texture(texture ? texture->name : std::string());
    SetActive(_wantedTexture, !isProtect);
    SetActive(_protectTexture, isProtect);
}

bool UIHUD::ShowOnScreenInfo1() const { return ActiveSelf(_screenInfo1Group); }
void UIHUD::SetShowOnScreenInfo1(bool value) { SetActive(_screenInfo1Group, value); }
bool UIHUD::ShowOnScreenInfo2() const { return ActiveSelf(_screenInfo2Group); }
void UIHUD::SetShowOnScreenInfo2(bool value) { SetActive(_screenInfo2Group, value); }

// Counters are passed as keys too, so a text without an entry must come back unchanged.
std::string UIHUD::OnScreenInfoCaption() const { return TextOf(_screenInfo1Caption); }
void UIHUD::SetOnScreenInfoCaption(const std::string& key) {
    SetText(_screenInfo1Caption, Engine::Localization::TryGet(key).value_or(key));
}
std::string UIHUD::OnScreenInfo2Caption() const { return TextOf(_screenInfo2Caption); }
void UIHUD::SetOnScreenInfo2Caption(const std::string& key) {
    SetText(_screenInfo2Caption, Engine::Localization::TryGet(key).value_or(key));
}
std::string UIHUD::OnScreenInfoCotent() const { return TextOf(_screenInfo1Label); }
void UIHUD::SetOnScreenInfoCotent(const std::string& key) {
    SetText(_screenInfo1Label, Engine::Localization::TryGet(key).value_or(key));
}
std::string UIHUD::OnScreenInfo2Content() const { return TextOf(_screenInfo2Label); }
// Unlike the setters above, this one takes finished text and does no localization lookup.
void UIHUD::SetOnScreenInfo2Content(const std::string& text) { SetText(_screenInfo2Label, text); }

bool UIHUD::ShowScreenInfoZevadEre() const {
    Engine::GameObject* panel = _screenInfoZevadEre.get();
    // Checks the whole hierarchy, so this can be false after the setter was given true if a parent
    // is inactive.
    return panel && panel->activeInHierarchy();
}
void UIHUD::SetShowScreenInfoZevadEre(bool value) { SetActive(_screenInfoZevadEre, value); }
std::string UIHUD::ScreenInfoZevadEreContent() const { return TextOf(_screenInfoZevadEreLabel); }
void UIHUD::SetScreenInfoZevadEreContent(const std::string& text) { SetText(_screenInfoZevadEreLabel, text); }

// ---- power-ups ----

void UIHUD::ShowPowerupTip(Player::Powerup::PowerupData* powerup) {
    Engine::GameObject* group = CurrentPowerupGroup();
    if (!group) return;
    // With buttons A, B and C, passing B shows the tip on B and disables A and C. Passing null
    // leaves no button disabled, because the disable test needs a powerup.
    for (Player::Powerup::UIPowerupButton* button : group->GetComponentsInChildren<Player::Powerup::UIPowerupButton>(true)) {
        button->SetShowTip(button->Data() == powerup);
        button->SetDisable(powerup && button->Data() != powerup);
    }
}

void UIHUD::SetPowerupExtra(Player::Powerup::PowerupData* powerup, int extra) {
    Engine::GameObject* group = CurrentPowerupGroup();
    if (!group) return;
    // Looks only at direct children of the group, so a button nested deeper is not updated. Every
    // child whose data is this same powerup object gets the count, as the loop does not stop at
    // the first match.
    for (Engine::Transform* child : group->transform()->children())
        if (auto* button = child->gameObject()->GetComponent<Player::Powerup::UIPowerupButton>(); button && button->Data() == powerup)
            button->SetExtraCount(extra);
}

// ---- shot effect ----

void UIHUD::ShowShootEffect() {
    // The flag lets one effect through and is lowered at once, so further calls do nothing until
    // it is raised again.
    if (!_canShowShoot) return;
    _canShowShoot = false;
    Engine::GameObject* effect = _shootEffect.get();
    // The parent follows the hand setting, so the effect appears at the position belonging to the
    // layout in use.
    Engine::Transform* parent = App::HandRight() ? _effectPosition.get() : _effectPosition2.get();
    if (!effect) return;
    Engine::GameObject* copy = Engine::Instantiate(effect, parent);
    // Scale and position are reset under the chosen parent, so the copy sits exactly on it
    // whatever offset the source object had.
    copy->transform()->set_localScale(Engine::Vector3::one());
    copy->transform()->set_localPosition(Engine::Vector3::zero());
    copy->SetActive(true);
    // The copy is scheduled for removal here, so no caller has to keep track of it.
    Engine::Destroy(copy, kShotEffectSeconds);
}

// ---- zombie attack ----

void UIHUD::OnZombieAttack(Engine::Transform* attacker) {
    // Each attack adds 0.2 to the opacity of all blood images: from 0.4, the next hit draws them
    // at 0.6. The sum is kept between calls, so repeated hits build up.
    _zombieFade += 0.2f;
    SetActive(_zombieBloodGroup, true);
    for (const auto& image : _zombieBloodLsit)
        if (Engine::UI::RawImage* i = image.get()) i->set_color({1.0f, 1.0f, 1.0f, _zombieFade});
    // Used unchanged when the camera or the attacker is missing, so the choice below still has a
    // value to work with.
    float side = 1.0f;
    LevelController* level = LevelController::Instance();
    Player::CharacterShooter* player = level ? level->Player() : nullptr;
    Player::CameraMovement* camera = player ? player->AimCamera() : nullptr;
    if (camera && attacker) {
        const Engine::Vector3 d = (attacker->position() - player->transform()->position()).normalized();
        // The vertical part of the cross product tells left from right. With the camera facing (0,
        // 0, 1), an attacker towards +x gives 1 and one towards -x gives -1. Straight ahead and
        // straight behind both give 0.
        side = Engine::Vector3::Cross(camera->transform()->forward(), d).y;
    }
    // Index 2 is the positive side, 0 the negative side and 1 the band between. With a
    // _middleOffset of 0.3, a side of 0.6 picks 2, -0.6 picks 0 and 0.1 picks 1.
    PlayZombieAni(side > _middleOffset ? 2 : side < -_middleOffset ? 0 : 1);
    if (Engine::AudioSource* source = _soundAu.get(); source && _zombieSound) source->PlayOneShot(_zombieSound.get());
}

void UIHUD::PlayZombieAni(int id) {
    // The picture and animator lists are checked separately, so they may differ in length and an
    // index outside one list still works for the other.
    if (id >= 0 && id < static_cast<int>(_zombieAttackPic.size()))
        if (Engine::GameObject* picture = _zombieAttackPic[id].get()) {
            const Engine::Vector3 scale = picture->transform()->localScale();
            // Negating x mirrors the picture on every attack, so an x scale of 1 becomes -1 and
            // then 1 again. The y and z scales are set to 1 each time.
            picture->transform()->set_localScale({-scale.x, 1.0f, 1.0f});
        }
    if (id >= 0 && id < static_cast<int>(_zombieBloodAni.size()))
        if (Engine::Animator* animator = _zombieBloodAni[id].get()) animator->SetTrigger("Attack");
}

}  // namespace Kestrova::UI::Game::GameScreen
