#include "framework/app/save_game_keys.hpp"

#include <cctype>
#include <string>

#include "engine/core/hex.hpp"
#include "engine/core/log.hpp"
#include "framework/util/trim.hpp"

namespace Framework::SaveGameKeys {
namespace {

std::vector<uint8_t>& CurrentDefault() {
    static std::vector<uint8_t> key(kBuiltInDefaultSaveGameKey.begin(), kBuiltInDefaultSaveGameKey.end());
    return key;
}

// 32 hexadecimal digits into the 16 bytes in text order.
std::optional<std::array<uint8_t, 16>> DigitsToBytes(std::string_view digits) {
    std::array<uint8_t, 16> bytes{};
    if (!Engine::DecodeHex(digits, bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

std::vector<uint8_t> DefaultSaveGameKey() { return CurrentDefault(); }

bool SetDefaultSaveGameKey(std::span<const uint8_t> key) {
    if (key.empty()) {
        CurrentDefault().assign(kBuiltInDefaultSaveGameKey.begin(), kBuiltInDefaultSaveGameKey.end());
        return true;
    }
    if (key.size() < 4) {
        Engine::Debug::LogError("SaveGameKey: a default save key needs at least 4 bytes; the key in use stays");
        return false;
    }
    CurrentDefault().assign(key.begin(), key.end());
    return true;
}

std::optional<std::array<uint8_t, 16>> ParseGuid(std::string_view text) {
    text = HVFramework::Util::TrimWhiteSpace(text);
    if (text.size() == 38 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    std::string digits;
    if (text.size() == 36) {
        for (size_t i = 0; i < text.size(); ++i) {
            bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
            if (hyphenPlace != (text[i] == '-')) return std::nullopt;
            if (!hyphenPlace) digits += text[i];
        }
    } else if (text.size() == 32) {
        digits = std::string(text);
    } else {
        return std::nullopt;
    }
    std::optional<std::array<uint8_t, 16>> inTextOrder = DigitsToBytes(digits);
    if (!inTextOrder) return std::nullopt;
    const std::array<uint8_t, 16>& t = *inTextOrder;
    // The three leading fields are stored little-endian.
    return std::array<uint8_t, 16>{t[3], t[2], t[1], t[0], t[5], t[4], t[7], t[6],
                                   t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15]};
}

std::vector<uint8_t> ForUserId(std::string_view userId) {
    std::vector<uint8_t> defaultKey = DefaultSaveGameKey();
    if (userId.empty()) return defaultKey;
    std::optional<std::array<uint8_t, 16>> guid = ParseGuid(userId);
    if (!guid) return defaultKey;
    std::vector<uint8_t> key(16);
    for (size_t i = 0; i < 16; ++i) {
        uint8_t mask = defaultKey[i < defaultKey.size() ? i : defaultKey.size() - 1];
        key[i] = static_cast<uint8_t>((*guid)[i] ^ mask);
    }
    return key;
}

}  // namespace Framework::SaveGameKeys
