#pragma once
// What the sound helpers read of the application hub: the player's audio setting and the content
// bundles' clip loading. The hub installs itself; without one, audio counts as on and bundle clips as
// absent. Per-run state: cleared at every engine reset.
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace Framework {

class IAudioHub {
public:
    virtual ~IAudioHub() = default;
    virtual bool AudioEnabled() const = 0;
    // The audio clip asset of that name in the content bundles, or absent.
    virtual Engine::AudioClip* LoadAudioClip(const std::string& name) = 0;
};

namespace AudioHub {
// The hub calls this when it comes into being and with nullptr when it goes.
void Install(IAudioHub* hub);
IAudioHub* Get();
bool AudioEnabled();
}  // namespace AudioHub

}  // namespace Framework
