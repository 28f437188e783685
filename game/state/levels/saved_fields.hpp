#pragma once
// Reading fields of saved level and region records strictly: a present field of the wrong kind or out
// of range is one error line naming the asset, the record and the field, and reads as the default.
// An absent field reads as the default silently (older records lack it).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.hpp"
#include "framework/save/save_object.hpp"

namespace SavedFields {

// A count in [0, 2^31 - 1]; `present` tells whether the key was there and usable.
int32_t Count(const HVFramework::Core::SaveObject& record, std::string_view key, const Engine::Object& owner,
              std::string_view what, bool& present);
bool Flag(const HVFramework::Core::SaveObject& record, std::string_view key, const Engine::Object& owner,
          std::string_view what, bool& present);
// One error line: "<what> <owner name>: saved <key> <problem>, <consequence>".
void Report(const Engine::Object& owner, std::string_view what, std::string_view key, std::string_view problem,
            std::string_view consequence);

}  // namespace SavedFields
