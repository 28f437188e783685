#include "framework/audio/audio_hub.hpp"

#include "engine/core/reset_hooks.hpp"

namespace Framework::AudioHub {

namespace {
IAudioHub*& Slot() {
    static IAudioHub* hub = nullptr;
    static const bool once = [] {
        Engine::RegisterResetHook("Framework.AudioHub", [] { hub = nullptr; });
        return true;
    }();
    (void)once;
    return hub;
}
}  // namespace

void Install(IAudioHub* hub) { Slot() = hub; }
IAudioHub* Get() { return Slot(); }
bool AudioEnabled() { return Slot() ? Slot()->AudioEnabled() : true; }

}  // namespace Framework::AudioHub
