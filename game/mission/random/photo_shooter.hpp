#pragma once
// RandomMission::PhotoShooter: stages the first target (or hittable object) of a random mission in front
// of a hidden camera, renders one picture into a texture and puts it on the scene's wanted poster.
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

namespace RandomMission {

class PhotoShooter : public Engine::Behaviour {
public:
    // The photo routine; the random mission's build runs it and waits for its end.
    Engine::IEnumerator TakePhoto();
    // The picture, once the routine has taken it.
    const Engine::RenderTexture* Photo() const { return _photo; }

    static void Reflect(auto&) {}

protected:
    Engine::RenderTexture* _photo = nullptr;
};

}  // namespace RandomMission
