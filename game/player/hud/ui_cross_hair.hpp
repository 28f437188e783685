#pragma once
// The scope's and the hip view's small widgets:
// - UICrossHair: a four-armed hip crosshair whose arms jump out by `spacePerShoot` with every shot
//   and settle back to `defaultSpace` smoothly.
// - UICrossHairCanvas: binds the canvas it sits on to the camera tagged "CrossHairCamera".
// - UIKestrovaScopeMask: shows the aim camera's scope picture in a raw image every frame.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"


class UICrossHair : public Engine::Behaviour {
public:
    void OnPlayShot() { currentSpace += spacePerShoot; }
    // Arms at (0, s), (s, 0), (0, -s) and (-s, 0), s the current space.
    void PositionChs();
    Engine::IEnumerator SetScale();
    void ChangeSprites(const std::string& /*sprite*/) {}
    float CurrentSpace() const { return currentSpace; }

    static void Reflect(auto& t) {
        t.Field("_player", &UICrossHair::_player)
            .Field("ch1", &UICrossHair::ch1)
            .Field("ch2", &UICrossHair::ch2)
            .Field("ch3", &UICrossHair::ch3)
            .Field("ch4", &UICrossHair::ch4)
            .Field("recoveSpeed", &UICrossHair::recoveSpeed)
            .Field("defaultSpace", &UICrossHair::defaultSpace)
            .Field("spacePerShoot", &UICrossHair::spacePerShoot);
        t.Method("OnPlayShot", &UICrossHair::OnPlayShot);
    }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Player::CharacterShooter> _player;
    Engine::Ref<Engine::UI::RawImage> ch1, ch2, ch3, ch4;
    float recoveSpeed = 5.0f;
    float defaultSpace = 50.0f;
    float spacePerShoot = 10.0f;
    float targetSpaceV = 0.0f;
    float currentSpace = 1.0f;
    Engine::Connection _shot;
};

class UICrossHairCanvas : public Engine::Behaviour {
public:
    static void Reflect(auto&) {}
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Canvas> _canvas;
};

class UIKestrovaScopeMask : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("cameraMovement", &UIKestrovaScopeMask::cameraMovement).Field("rawImage", &UIKestrovaScopeMask::rawImage);
    }
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Player::CameraMovement> cameraMovement;
    Engine::Ref<Engine::UI::RawImage> rawImage;
};
