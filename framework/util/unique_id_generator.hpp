#pragma once
// New random identifiers from the operating system's secure random source, never from the game's
// seeded generators: two installs must not share an id because they share a seed.
#include <string>

namespace HVFramework::Util::UniqueIDGenerator {

// A random (version 4) GUID as 36 characters: lower-case hex in groups of 8, 4, 4, 4 and 12.
std::string Gen();

// Bytes 8 to 11 of a new random GUID as an unsigned little-endian 32-bit number, in decimal
// (1 to 10 digits).
std::string GenDigit8();

}  // namespace HVFramework::Util::UniqueIDGenerator
