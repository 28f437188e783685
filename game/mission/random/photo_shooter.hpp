#pragma once
// RandomMission::PhotoShooter: stages the first target (or hittable object) of a random mission in front
// of a hidden camera, renders one picture into a texture and puts it on the scene's wanted poster.
//
// The object is the pivot; its three cameras are children whose local rotations are authored. The view
// turn is three mission draws, so a seed gives one photo; the pose is a global draw.
//
// Choices: with no subject registered the routine logs one error and ends without a picture, so the build
// goes on and lifts the loading screen; with no rendering camera, or a poster without a renderer, the
// missing step is logged and skipped. The routine waits for a poster tagged "WantedPhoto" for as long as
// none exists.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"

namespace RandomMission {

class PhotoShooter : public Engine::Behaviour {
public:
    // The name the picture goes by on the poster's material and the head-up display.
    static constexpr const char* PhotoTextureName = "WantedPhotoTexture";

    // The photo routine; the random mission's build runs it and waits for its end.
    Engine::IEnumerator TakePhoto();
    // Places the pivot over the subject and the cameras behind it.
    void SetupCamera();
    // The picture, once the routine has taken it.
    const Engine::RenderTexture* Photo() const { return _tex.get(); }
    // The poster's material, once the routine has put the picture on it.
    const Engine::Material* PhotoMaterial() const { return _photoMat.get(); }

    static void Reflect(auto& t) {
        t.Field("_photoCam", &PhotoShooter::_photoCam)
            .Field("_photoCamAndroid", &PhotoShooter::_photoCamAndroid)
            .Field("_photoCamNoFX", &PhotoShooter::_photoCamNoFX)
            .Field("_distance", &PhotoShooter::_distance)
            .Field("_height", &PhotoShooter::_height)
            .Field("_yaw", &PhotoShooter::_yaw)
            .Field("_pitch", &PhotoShooter::_pitch)
            .Field("_animClip", &PhotoShooter::_animClip)
            .Field("_textureSize", &PhotoShooter::_textureSize)
            .Field("_output", &PhotoShooter::_output)
            .Field("_poseList", &PhotoShooter::_poseList)
            .Field("_hitablePhoto", &PhotoShooter::_hitablePhoto);
    }

protected:
    // The subject's object: the first registered hittable object for a hittable photo, else the first
    // registered target; none without a controller or an entry.
    Engine::GameObject* FindSubject() const;
    // The yaw of the view in degrees from three mission draws: most often near -_yaw or _yaw.
    float DrawYaw() const;

    Engine::Ref<Engine::Camera> _photoCam;
    Engine::Ref<Engine::Camera> _photoCamAndroid;
    Engine::Ref<Engine::Camera> _photoCamNoFX;
    float _distance = 2.0f;  // metres behind the pivot
    float _height = 1.6f;    // metres above the subject's position
    float _yaw = 30.0f;      // degrees
    float _pitch = 0.0f;     // degrees
    std::string _animClip;   // authored; nothing reads it
    Engine::Vector2 _textureSize{256.0f, 256.0f};
    Engine::Ref<Engine::GameObject> _output;
    std::vector<std::string> _poseList;
    bool _hitablePhoto = false;

    // Run-time.
    Engine::Ref<Engine::Transform> _target;
    std::shared_ptr<Engine::RenderTexture> _tex;
    std::shared_ptr<Engine::Material> _photoMat;
};

}  // namespace RandomMission
