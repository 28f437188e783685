/*
 * Passes the model's fall event up the hierarchy and, on its first frame, puts one randomly picked
 * hair under the head bone unless hair is hidden.
 */
#include "game/npc/body/person_model.hpp"

#include "engine/core/random.hpp"

namespace Person {

void PersonModel::OnFallEnded() {
    gameObject()->SendMessageUpwards("FallEnded", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

void PersonModel::Start() {
    if (!_showHair || _hair.empty()) return;
    _hairInstance = _hair[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_hair.size())))];
    if (Engine::GameObject* hair = _hairInstance.get(); hair && _head)
        Engine::Instantiate(hair, _head.get());
}

}  // namespace Person
