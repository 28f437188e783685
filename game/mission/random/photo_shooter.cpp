/*
 * Stages and renders one portrait of a mission's subject and puts it on the poster. The work is a
 * single coroutine, TakePhoto, whose steps must keep their order: find the subject, place the
 * cameras and pose it if it is a person, let frames pass, render into a new texture, then wait for
 * the poster and give it the picture.
 */
#include "game/mission/random/photo_shooter.hpp"

#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/transform.hpp"
#include "framework/util/utils_random.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/state/app/app.hpp"
#include "game/state/quality/quality.hpp"

namespace RandomMission {

Engine::GameObject* PhotoShooter::FindSubject() const {
    const LevelController* controller = LevelController::Instance();
    if (!controller) return nullptr;
    // The first entry that still resolves wins; an entry of HitableList must also be a Component,
    // because IHitable alone offers no game object.
    if (_hitablePhoto) {
        for (const Engine::Ref<Mission::IHitable>& entry : controller->HitableList())
            if (auto* component = dynamic_cast<Engine::Component*>(entry.get())) return component->gameObject();
        return nullptr;
    }
    for (const Engine::Ref<Engine::GameObject>& target : controller->TargetList())
        if (Engine::GameObject* object = target.get()) return object;
    return nullptr;
}

float PhotoShooter::DrawYaw() const {
    Framework::IRandom& mission = LinkedWaypoint::Random();
    const float p = mission.Value();
    const float q = mission.Value();
    const float r = mission.Value();
    // The mean of three draws gathers around 0.5; shifted by a half and wrapped, it gathers near 0 and 1.
    const float shifted = (p + q + r) / 3.0f + 0.5f;
    const float a = shifted - std::floor(shifted);
    // Stretches 0 to 1 over -_yaw to _yaw. With _yaw 40, a mean draw of 0.7 shifts to 1.2, wraps
    // to 0.2 and gives -24; a mean of 0.5 wraps to 0 and gives -40, so angles near either limit
    // are likelier than frontal ones.
    return -_yaw + a * 2.0f * _yaw;
}

void PhotoShooter::SetupCamera() {
    Engine::Transform* target = _target.get();
    if (!target) return;
    transform()->set_position(target->position() + Engine::Vector3{0.0f, _height, 0.0f});
    const float yaw = DrawYaw();
    transform()->set_rotation(Engine::Quaternion::LookRotation(target->forward()) * Engine::Quaternion::Euler(_pitch, yaw, 0.0f));
    for (Engine::Camera* camera : {_photoCam.get(), _photoCamAndroid.get(), _photoCamNoFX.get()})
        if (camera) camera->transform()->set_localPosition({0.0f, 0.0f, -_distance});
}

Engine::IEnumerator PhotoShooter::TakePhoto() {
    co_await Engine::WaitForEndOfFrame{};
    Engine::GameObject* subject = FindSubject();
    if (!subject) {
        Engine::Debug::LogError(std::string("PhotoShooter: no registered ") + (_hitablePhoto ? "hittable object" : "target") +
                             " to photograph; the mission goes on without a photo",
                         this);
        co_return;
    }
    _target = subject->transform();
    co_await Engine::WaitForEndOfFrame{};

    SetupCamera();
    if (!_hitablePhoto) {
        // The subject may have been destroyed during the wait, so it is resolved again through
        // _target.
        Engine::GameObject* staged = _target ? _target->gameObject() : nullptr;
        Engine::Animator* animator = staged ? staged->GetComponentInChildren<Engine::Animator>() : nullptr;
        // Sample gets no generator here, so the pose comes from its default source, while the yaw
        // draws from LinkedWaypoint::Random().
        if (animator && !_poseList.empty()) animator->Play(HVFramework::Util::Utils::Sample(_poseList));
    }
    co_await Engine::WaitForEndOfFrame{};
    // A person's pose needs one more rendered frame to settle.
    if (!_hitablePhoto) co_await Engine::WaitForEndOfFrame{};

    _tex = std::make_shared<Engine::RenderTexture>(static_cast<int>(_textureSize.x), static_cast<int>(_textureSize.y), 16);
    _tex->isPowerOfTwo = true;
    _tex->hideFlags = Engine::HideFlags::DontSave;
    _tex->name = PhotoTextureName;
    const ::Quality* quality = App::Quality();
    const bool noEffects = quality && quality->DisableRenderEffects();
    if (Engine::Camera* camera = noEffects ? _photoCamNoFX.get() : _photoCamAndroid.get()) {
        camera->targetTexture = _tex;
        camera->Render();
    } else {
        Engine::Debug::LogError(std::string("PhotoShooter: no ") + (noEffects ? "_photoCamNoFX" : "_photoCamAndroid") +
                             " to render the photo with",
                         this);
    }

    // The poster may appear later than the photo, so the search repeats once a frame until an
    // object with the tag exists; an _output already set skips it.
    while (!_output) {
        if (Engine::GameObject* poster = Engine::GameObject::FindWithTag("WantedPhoto")) _output = poster;
        else co_await Engine::NextFrame{};
    }
    if (Engine::Renderer* renderer = _output->GetComponent<Engine::Renderer>()) {
        renderer->material();
        _photoMat = renderer->materials.front();
        // The texture is passed by name, so the name given to it above is what links poster and
        // photo.
        _photoMat->set_mainTexture(_tex->name);
    } else {
        Engine::Debug::LogError("PhotoShooter: the poster " + _output->name() + " has no renderer to show the photo on", this);
    }
    // Reached also when the camera or the renderer was missing: those errors are logged without
    // ending the sequence.
    gameObject()->SetActive(false);
}

}  // namespace RandomMission
