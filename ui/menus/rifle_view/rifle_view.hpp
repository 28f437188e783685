#pragma once
// RifleView: the scene rifle view. A camera that glides to the base view point every frame, with a
// TurnTable (hidden from the start) for a model; it holds no model itself.
//
// Authored fields: "_camera" (Engine.Camera), "_lookSpeed" (per second), "_moveTime" (seconds),
// "_turnTable" (TurnTable), "_baseView" (Engine.Transform), "_cameras" (Engine.Camera list).
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "ui/menus/rifle_view/turn_tables.hpp"

namespace Kestrova::UI::Menus {

class RifleView : public Engine::Behaviour {
public:
    // Releases the turntable's lock.
    void ResetView();
    // Only the main camera stays active; the turntable's fixed angle is cleared (releasing its lock).
    void SwitchToMainCamera();
    bool HasFocus() const { return _turnTable && _turnTable->HasFocus(); }
    void SetHasFocus(bool value) {
        if (_turnTable) _turnTable->SetHasFocus(value);
    }

    void Awake() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_camera", &RifleView::_camera)
            .Field("_lookSpeed", &RifleView::_lookSpeed)
            .Field("_moveTime", &RifleView::_moveTime)
            .Field("_turnTable", &RifleView::_turnTable)
            .Field("_baseView", &RifleView::_baseView)
            .Field("_cameras", &RifleView::_cameras);
        t.Method("ResetView", &RifleView::ResetView).Method("SwitchToMainCamera", &RifleView::SwitchToMainCamera);
    }

    Engine::Ref<Engine::Camera> _camera;
    float _lookSpeed = 5;
    float _moveTime = 0.3f;
    Engine::Ref<TurnTable> _turnTable;
    Engine::Ref<Engine::Transform> _baseView;
    std::vector<Engine::Ref<Engine::Camera>> _cameras;

private:
    Engine::Ref<Engine::Transform> _targetView;
    Engine::Vector3 _velocity;
};

}  // namespace Kestrova::UI::Menus
