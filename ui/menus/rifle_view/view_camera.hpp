#pragma once
// What the 3D views share about their cameras: the glide of a camera toward a view point, and keeping
// only the main camera of a view active.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/transform.hpp"

namespace Kestrova::UI::Menus {

// One frame of the glide: the rotation slerps toward the target's by `lookSpeed` x the frame time, the
// position follows by critically damped smoothing (smooth time `moveTime` seconds, no speed limit).
// Answers whether the camera has arrived (under 0.01 degrees off and a velocity under 0.01).
bool GlideTowards(Engine::Transform& camera, const Engine::Transform& target, float lookSpeed, float moveTime,
                  Engine::Vector3& velocity);

// Every alive camera of the list has its object active exactly when it is `main`.
void ActivateOnly(const std::vector<Engine::Ref<Engine::Camera>>& cameras, const Engine::Camera* main);

}  // namespace Kestrova::UI::Menus
