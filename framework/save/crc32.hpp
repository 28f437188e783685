#pragma once
// The CRC-32 of IEEE 802.3, zlib and gzip (reflected polynomial 0xEDB88320, initial register and final
// XOR 0xFFFFFFFF), accumulated over any number of Add calls.
#include <cstddef>
#include <cstdint>

namespace HVFramework::Core {

class Crc32 {
public:
    static constexpr uint32_t DefaultSeed = 0xFFFFFFFFu;

    void Add(const uint8_t* buffer, size_t count);
    // The CRC-32 of every byte added so far (0 before any).
    uint32_t Value() const { return value_; }

    static uint32_t Compute(const uint8_t* buffer, size_t count);

private:
    uint32_t value_ = 0;
};

}  // namespace HVFramework::Core
