#pragma once
// AudioClip: a sound as data (nothing is heard): its name (the object's) and its length in seconds.
//
// A data asset ({"type": "Engine.AudioClip", "fields": {"length": 2.5}}) or made in code.
#include <string>

#include "engine/resources/resources.hpp"

namespace Engine {

class AudioClip : public ScriptableObject {
public:
    AudioClip() = default;
    AudioClip(std::string name, float lengthSeconds) : length(lengthSeconds) { set_name(std::move(name)); }

    float length = 0.0f;

    static void Reflect(auto& t) { t.Field("length", &AudioClip::length); }
};

}  // namespace Engine
