/*
 * Eases a projector's size without overshoot: from 0 toward 2.5 at speed 0.5, a 0.1 s frame adds
 * 0.125.
 */
#include "game/npc/feedback/wall_fx.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

void WallFX::Update() {
    Engine::Projector* projector = _projector.get();
    if (!projector) return;
    const float t = std::clamp(_speed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    projector->orthographicSize += (_targetOrthoSize - projector->orthographicSize) * t;
}
