/*
 * Moves a view's camera by one frame toward its target and switches a list of cameras over to the
 * main one. The caller runs the glide every frame with the same velocity variable, since the
 * smoothing keeps its state there between calls.
 */
#include "ui/menus/rifle_view/view_camera.hpp"

#include <limits>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus {

bool GlideTowards(Engine::Transform& camera, const Engine::Transform& target, float lookSpeed, float moveTime,
                  Engine::Vector3& velocity) {
    const float dt = Engine::Time::deltaTime();
    // With lookSpeed 5 and a frame of 0.02 s the slerp factor is 0.1, a tenth of the remaining
    // angle.
    const Engine::Quaternion rotation = Engine::Quaternion::Slerp(camera.rotation(), target.rotation(), lookSpeed * dt);
    camera.set_rotation(rotation);
    camera.set_position(Engine::Vector3::SmoothDamp(camera.position(), target.position(), velocity, moveTime,
                                                    std::numeric_limits<float>::infinity(), dt));
    return Engine::Quaternion::Angle(rotation, target.rotation()) < 0.01f && velocity.magnitude() < 0.01f;
}

void ActivateOnly(const std::vector<Engine::Ref<Engine::Camera>>& cameras, const Engine::Camera* main) {
    for (const auto& camera : cameras) {
        if (!camera) continue;
        const bool active = camera.get() == main;
        if (camera->gameObject()->activeSelf() != active) camera->gameObject()->SetActive(active);
    }
}

}  // namespace Kestrova::UI::Menus
