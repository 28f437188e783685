#include "framework/audio/audio_source_extensions.hpp"

#include "framework/util/utils_random.hpp"

namespace Framework::AudioSourceExtensions {

void PlayOneShot(Engine::AudioSource* source, const IAudioClipInfo* clipInfo) {
    if (!source || !clipInfo) return;
    Engine::AudioClip* clip = clipInfo->Clip();
    if (!clip || !AudioHub::AudioEnabled()) return;
    source->PlayOneShot(clip, clipInfo->Volume());
}

void PlayOneShot(Engine::AudioSource* source, const std::vector<AudioClipInfo>* clipInfo, float pitch) {
    if (!source || !clipInfo || clipInfo->empty() || !AudioHub::AudioEnabled()) return;
    AudioClipInfo chosen = HVFramework::Util::Utils::Sample(*clipInfo);
    if (Engine::AudioClip* clip = chosen.Clip()) source->PlayOneShot(clip, chosen.Volume());
    source->pitch = pitch;
}

}  // namespace Framework::AudioSourceExtensions
