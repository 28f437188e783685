#pragma once
// One-shot playback of authored sounds that respects the player's audio setting.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "framework/audio/audio_clip_info.hpp"

namespace Framework::AudioSourceExtensions {

// Plays the clip once at the clip info's volume, when there is a clip info with a clip and audio is on.
void PlayOneShot(Engine::AudioSource* source, const IAudioClipInfo* clipInfo);
// Picks one entry at random (equal chances), plays it once at its volume, then sets the source's pitch;
// nothing (the pitch included) for an absent or empty list or with audio off.
void PlayOneShot(Engine::AudioSource* source, const std::vector<AudioClipInfo>* clipInfo, float pitch);

}  // namespace Framework::AudioSourceExtensions
