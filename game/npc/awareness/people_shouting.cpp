/*
 * Keeps one shared instance and plays its shout on request.
 */
#include "game/npc/awareness/people_shouting.hpp"

void PeopleShouting::Awake() { _instance = this; }

void PeopleShouting::OnDestroy() {
    // A newer instance that took over is left registered.
    if (_instance.get() == this) _instance = nullptr;
}

void PeopleShouting::Shout() {
    ++_shoutCount;
    if (Engine::AudioSource* source = GetComponent<Engine::AudioSource>()) source->Play();
}
