#pragma once
// One manifest entry: a content bundle's name (its download address's last part and the manifest's
// key), its version hash, checksum, size and what it holds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundles/hash128.hpp"

namespace HVFramework::Core::AssetBundles {

struct Bundle {
    std::string Name;
    std::string Hash;  // 32 hex digits; the version key in the content cache
    std::int32_t Version = 0;  // carried, not used
    std::uint32_t CRC = 0;     // CRC-32 of the whole bundle file
    std::int64_t Size = 0;     // bytes
    bool Included = false;     // shipped inside the app under the bundles folder
    bool Preload = false;
    bool Cache = false;
    bool IsScene = false;
    std::vector<std::string> Assets;
    std::vector<std::string> Dependencies;
    std::vector<std::string> DirectDependencies;  // carried, not used

    // `Hash` as a 128-bit hash; the all-zero hash when it is empty or not 32 hex digits.
    Engine::Hash128 Hash128() const;
};

}  // namespace HVFramework::Core::AssetBundles
