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
    for (size_t i = 0; i < count; ++i) buffer[i] ^= GetNextMask();
}

}  // namespace HVFramework::Core
