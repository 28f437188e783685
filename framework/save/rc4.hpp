#pragma once
// The RC4 stream cipher as published: the key schedule over the whole key, then the output generator
// from its first byte (nothing discarded). It only obscures the save file (its key is derived from
// the user id and a default the build knows); it is not meant to keep anything secret.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace HVFramework::Core {

class Rc4 {
public:
    Rc4() = default;
    // The key must not be empty.
    explicit Rc4(std::span<const uint8_t> key) { SetKey(key); }

    void SetKey(std::span<const uint8_t> key);
    // Restarts the generator's indexes, leaving the permutation as it is.
    void Reset() { x_ = y_ = 0; }
    uint8_t GetNextMask();
    // XORs each byte with the next key-stream byte.
    void ProcessInPlace(uint8_t* buffer, size_t count);

private:
    std::array<uint8_t, 256> s_{};
    uint8_t x_ = 0;
    uint8_t y_ = 0;
};

}  // namespace HVFramework::Core
