#include "framework/save/crc32.hpp"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace HVFramework::Core {

void Crc32::Add(const uint8_t* buffer, size_t count) {
    // zlib's crc32 inverts before and after its update, so chained calls give the standard value.
    while (count > 0) {
        uInt chunk = static_cast<uInt>(std::min<size_t>(count, UINT_MAX));
        value_ = static_cast<uint32_t>(crc32(value_, buffer, chunk));
        buffer += chunk;
        count -= chunk;
    }
}

uint32_t Crc32::Compute(const uint8_t* buffer, size_t count) {
    Crc32 crc;
    crc.Add(buffer, count);
    return crc.Value();
}

}  // namespace HVFramework::Core
