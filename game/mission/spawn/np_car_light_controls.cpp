/*
 * Finds the object that carries the car's head lights, switches it to match `_needLight`, and
 * flashes the police lights through a repeating call. The repeating call names its method by
 * string, so the name must stay the same as the one registered in Reflect.
 */
#include "game/mission/spawn/np_car_light_controls.hpp"

#include "engine/scene/transform.hpp"
#include "game/mission/spawn/car_wheels.hpp"

void NPCarLightControls::Start() {
    if (_topLights.get()) InvokeRepeating("PlayPoliceLights", _policeLightsTime, _policeLightsSpeed);
    Engine::Transform* own = transform();
    if (own->childCount() == 0) return;
    Engine::Transform* first = own->GetChild(0);
    if (first->childCount() == 0) return;
    Engine::Transform* holder = first->Find("Lights") ? first : nullptr;
    if (!holder) {
        if (auto* wheels = GetComponentInChildren<CarWheels>()) holder = wheels->transform();
    }
    if (!holder) {
        Engine::SetActiveIfPresent(carLight.get(), _needLight);
        return;
    }
    Engine::Transform* lights = holder->Find("Lights");
    // Replaces the authored `carLight`, with null when the holder found through the wheels has no
    // "Lights" child.
    carLight = lights ? lights->gameObject() : nullptr;
    Engine::SetActiveIfPresent(carLight.get(), _needLight);
}

void NPCarLightControls::PlayPoliceLights() {
    Engine::GameObject* top = _topLights.get();
    if (!top) return;
    Engine::Transform* t = top->transform();
    auto child = [t](int index) { return index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr; };
    // `_index` is the child to light now: at 0 the first goes on and the second off, and the next
    // call does the reverse.
    Engine::SetActiveIfPresent(child(_index), true);
    _index = _index == 0 ? 1 : 0;
    Engine::SetActiveIfPresent(child(_index), false);
}
