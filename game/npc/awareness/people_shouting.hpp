#pragma once
// PeopleShouting: the scene's crowd shout, played on the object's audio source when a bystander without
// a target starts to run. One per scene: `Instance` is set when it is created and cleared when it goes.
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"

class PeopleShouting : public Engine::Behaviour {
public:
    static PeopleShouting* Instance() { return _instance.get(); }

    // Plays the shout when the object has an audio source.
    void Shout();
    int ShoutCount() const { return _shoutCount; }

    void Awake() override;
    void OnDestroy() override;
    static void Reflect(auto& t) { t.Method("Shout", &PeopleShouting::Shout); }

private:
    static inline Engine::Ref<PeopleShouting> _instance;
    int _shoutCount = 0;
};
