#pragma once
// An ordering of components by their distance from the main camera, nearer first; equal distances compare
// equal. It keeps no state: the camera's position is read at each comparison. Without a main camera
// every pair compares equal.
#include <type_traits>

#include "engine/render/camera.hpp"
#include "engine/math/vector3.hpp"

template <class T>
    requires std::is_base_of_v<Engine::Component, T>
struct SortByDistance {
    // -1 when `a` is nearer, 1 when `b` is, 0 when equally far.
    int Compare(const T* a, const T* b) const {
        Engine::Camera* camera = Engine::Camera::main();
        if (!camera || !a || !b) return 0;
        Engine::Vector3 eye = camera->transform()->position();
        float da = (a->transform()->position() - eye).sqrMagnitude();
        float db = (b->transform()->position() - eye).sqrMagnitude();
        if (da < db) return -1;
        if (da > db) return 1;
        return 0;
    }
};
