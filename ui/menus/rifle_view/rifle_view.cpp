/*
 * Starts with the turntable hidden and one camera active, then moves that camera towards its
 * target view each frame, with `_velocity` kept from one frame to the next.
 */
#include "ui/menus/rifle_view/rifle_view.hpp"

#include "engine/scene/game_object.hpp"
#include "ui/menus/rifle_view/view_camera.hpp"

namespace Kestrova::UI::Menus {

void RifleView::Awake() {
    _targetView = _baseView;
    _velocity = Engine::Vector3::zero();
    if (_turnTable) _turnTable->gameObject()->SetActive(false);
    ActivateOnly(_cameras, _camera.get());
}

void RifleView::ResetView() {
    if (_turnTable) _turnTable->SetLock(false);
}

void RifleView::SwitchToMainCamera() {
    ActivateOnly(_cameras, _camera.get());
    if (_turnTable) _turnTable->SetFixedAngle(std::nullopt);
}

void RifleView::Update() {
    // Falls back to the base view when the target is missing; without either, the camera stays
    // put.
    if (!_targetView) _targetView = _baseView;
    if (!_camera || !_targetView) return;
    GlideTowards(*_camera->transform(), *_targetView, _lookSpeed, _moveTime, _velocity);
}

}  // namespace Kestrova::UI::Menus
