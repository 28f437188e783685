#include "framework/save/rc4.hpp"

#include <cassert>
#include <utility>

namespace HVFramework::Core {

void Rc4::SetKey(std::span<const uint8_t> key) {
    assert(!key.empty() && "RC4 needs a key");
    for (int i = 0; i < 256; ++i) s_[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    if (!key.empty()) {
        uint8_t j = 0;
        for (size_t i = 0; i < 256; ++i) {
            j = static_cast<uint8_t>(j + s_[i] + key[i % key.size()]);
            std::swap(s_[i], s_[j]);
        }
    }
    Reset();
}

uint8_t Rc4::GetNextMask() {
    x_ = static_cast<uint8_t>(x_ + 1);
    y_ = static_cast<uint8_t>(y_ + s_[x_]);
    std::swap(s_[x_], s_[y_]);
    return s_[static_cast<uint8_t>(s_[x_] + s_[y_])];
}

void Rc4::ProcessInPlace(uint8_t* buffer, size_t count) {
    // The generator of GetNextMask with the indexes kept in registers: the body of every save passes
    // through here, so this loop is the cipher's whole cost.
    uint8_t* s = s_.data();
    uint32_t x = x_;
    uint32_t y = y_;
    for (size_t i = 0; i < count; ++i) {
        x = (x + 1) & 0xFF;
        uint32_t a = s[x];
        y = (y + a) & 0xFF;
        uint32_t b = s[y];
        s[x] = static_cast<uint8_t>(b);
        s[y] = static_cast<uint8_t>(a);
        buffer[i] ^= s[(a + b) & 0xFF];
    }
    x_ = static_cast<uint8_t>(x);
    y_ = static_cast<uint8_t>(y);
}

}  // namespace HVFramework::Core
