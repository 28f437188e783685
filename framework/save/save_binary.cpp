#include "framework/save/save_binary.hpp"

#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace HVFramework::Core {
namespace {

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

void BinaryWriter::Append(const void* data, size_t size) {
    if (failed_) return;
    if (out_.size() - start_ + size > SaveLimits::MaxBodyBytes) {
        Fail("the save body is larger than " + std::to_string(SaveLimits::MaxBodyBytes) + " bytes");
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + size);
}

void BinaryWriter::WriteByte(uint8_t value) { Append(&value, 1); }

void BinaryWriter::WriteInt32(int32_t value) {
    uint32_t bits = static_cast<uint32_t>(value);
    uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
                        static_cast<uint8_t>(bits >> 24)};
    Append(bytes, 4);
}

void BinaryWriter::WriteDouble(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    Append(bytes, 8);
}

void BinaryWriter::WriteString(std::string_view value) {
    if (value.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        Fail("a string is too long to store");
        return;
    }
    uint8_t prefix[5];
    size_t length = 0;
    uint32_t count = static_cast<uint32_t>(value.size());
    while (count >= 0x80) {
        prefix[length++] = static_cast<uint8_t>(count | 0x80);
        count >>= 7;
    }
    prefix[length++] = static_cast<uint8_t>(count);
    Append(prefix, length);
    Append(value.data(), value.size());
}

void BinaryWriter::WriteKeyReference(int index) {
    char text[16];
    text[0] = '$';
    auto result = std::to_chars(text + 1, text + sizeof text, index);
    WriteString(std::string_view(text, static_cast<size_t>(result.ptr - text)));
}

bool BinaryWriter::EnterNesting() {
    if (++depth_ > SaveLimits::MaxNesting) {
        Fail("the save tree nests deeper than " + std::to_string(SaveLimits::MaxNesting) +
             " levels (a value that contains itself?)");
        return false;
    }
    return true;
}

void BinaryWriter::Fail(std::string reason) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(reason);
}

bool BinaryReader::Fail(std::string reason) {
    if (!failed_) {
        failed_ = true;
        error_ = std::move(reason) + " at byte " + std::to_string(position_);
    }
    return false;
}

bool BinaryReader::ReadByte(uint8_t& value) {
    if (failed_) return false;
    if (Remaining() < 1) return Fail("the body ends early");
    value = data_[position_++];
    return true;
}

bool BinaryReader::ReadInt32(int32_t& value) {
    if (failed_) return false;
    if (Remaining() < 4) return Fail("the body ends early");
    const uint8_t* p = data_ + position_;
    uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                    static_cast<uint32_t>(p[3]) << 24;
    value = static_cast<int32_t>(bits);
    position_ += 4;
    return true;
}

bool BinaryReader::ReadDouble(double& value) {
    if (failed_) return false;
    if (Remaining() < 8) return Fail("the body ends early");
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | data_[position_ + static_cast<size_t>(i)];
    value = std::bit_cast<double>(bits);
    position_ += 8;
    return true;
}

bool BinaryReader::ReadBool(bool& value) {
    uint8_t byte = 0;
    if (!ReadByte(byte)) return false;
    value = byte != 0;
    return true;
}

bool BinaryReader::ReadString(std::string_view& value) {
    if (failed_) return false;
    uint32_t length = 0;
    // At most five 7-bit groups; the fifth may only carry the top bits of a 31-bit count.
    for (int shift = 0;; shift += 7) {
        uint8_t byte = 0;
        if (!ReadByte(byte)) return false;
        if (shift == 28 && byte > 0x07) return Fail("a string length is out of range");
        length |= static_cast<uint32_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    if (length > Remaining()) return Fail("a string length runs past the end of the body");
    value = std::string_view(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length;
    return true;
}

bool BinaryReader::ReadCount(size_t minElementBytes, int32_t& count) {
    if (!ReadInt32(count)) return false;
    if (count < 0) return Fail("a negative element count");
    if (static_cast<size_t>(count) > Remaining() / minElementBytes) {
        return Fail("an element count larger than the bytes left can hold");
    }
    return true;
}

bool BinaryReader::EnterNesting() {
    if (failed_) return false;
    if (++depth_ > SaveLimits::MaxNesting) {
        return Fail("values nest deeper than " + std::to_string(SaveLimits::MaxNesting) + " levels");
    }
    return true;
}

int KeyStore::Add(std::string_view key) {
    auto it = indexes_.find(key);
    if (it != indexes_.end()) return it->second;
    int index = static_cast<int>(keys_.size());
    keys_.emplace_back(key);
    indexes_.emplace(keys_.back(), index);
    return -1;
}

std::string KeyStore::AddText(std::string_view key) {
    int index = Add(key);
    if (index < 0) return std::string(key);
    std::string text(1, '$');
    text.append(std::to_string(index));
    return text;
}

std::optional<std::string> KeyStore::Get(std::string_view key) {
    int32_t index = 0;
    if (IsReference(key, &index)) {
        if (index < 0 || static_cast<size_t>(index) >= keys_.size()) return std::nullopt;
        return keys_[static_cast<size_t>(index)];
    }
    if (indexes_.find(key) == indexes_.end()) {
        keys_.emplace_back(key);
        indexes_.emplace(keys_.back(), static_cast<int>(keys_.size() - 1));
    }
    return std::string(key);
}

bool KeyStore::IsReference(std::string_view key, int32_t* index) {
    if (key.empty() || key[0] != '$') return false;
    std::string_view rest = key.substr(1);
    while (!rest.empty() && IsNumberSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsNumberSpace(rest.back())) rest.remove_suffix(1);
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest.front() == '-') return false;
    }
    if (rest.empty()) return false;
    int32_t value = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc() || end != rest.data() + rest.size() || value == -1) return false;
    if (index) *index = value;
    return true;
}

}  // namespace HVFramework::Core
