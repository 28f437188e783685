#include "engine/render/camera.hpp"

namespace Engine {

Camera* Camera::main() {
    // Looks only at the cameras (the world keeps a list per type), never at the rest of the world.
    return FindObjectOfType<Camera>(false, [](const Camera& c) { return c.enabled() && c.CompareTag("MainCamera"); });
}

}  // namespace Engine
