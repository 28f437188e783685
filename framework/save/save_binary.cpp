/*
 * Encodes and decodes the primitives of a save body and keeps the key table that replaces a
 * repeated key by its index. Writer and reader both latch their first failure: later writes are
 * dropped and later reads refused, so callers may run a sequence of writes and check once at the
 * end. Nesting is counted on both sides against the same limit. The key table works only if keys
 * are entered in the same order on writing and reading: keys a, b, a are written as a, b, $0, and
 * $0 resolves because a was the first key entered.
 */
#include "framework/save/save_binary.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace HVFramework::Core {
namespace {

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// Slow path of Room. The limit counts from start_, so bytes that were in the vector before this
// writer, such as a file header, do not use up the body's allowance.
bool BinaryWriter::Grow(size_t count) {
    if (used_ - start_ + count > SaveLimits::MaxBodyBytes) {
        Fail("the save body is larger than " + std::to_string(SaveLimits::MaxBodyBytes) + " bytes");
        return false;
    }
    if (out_.size() - used_ < count) {
        // Including the capacity lets the first growth take over all the memory the caller
        // reserved without reallocating; doubling keeps the number of later copies low.
        out_.resize(std::max({out_.size() * 2, out_.capacity(), used_ + count, size_t{4096}}));
    }
    return true;
}

void BinaryWriter::Append(const void* data, size_t size) {
    if (!Room(size)) return;
    std::memcpy(out_.data() + used_, data, size);
    used_ += size;
}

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
    // Low seven bits go first, with the high bit marking that more follow: 300 becomes 0xAC, 0x02.
    // A length below 128 takes one byte, and an empty string is the single byte 0.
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
    // The count rises before the test, so 64 levels pass and the 65th fails. After a failure the
    // caller skips LeaveNesting, which does no harm because the writer accepts nothing more.
    if (++depth_ > SaveLimits::MaxNesting) {
        Fail("the save tree nests deeper than " + std::to_string(SaveLimits::MaxNesting) +
             " levels (a value that contains itself?)");
        return false;
    }
    return true;
}

void BinaryWriter::Fail(std::string reason) {
    // The first reason is kept, since later failures are usually consequences of it.
    if (failed_) return;
    failed_ = true;
    error_ = std::move(reason);
}

bool BinaryReader::Fail(std::string reason) {
    if (!failed_) {
        failed_ = true;
        error_ = std::move(reason) + " at byte " + std::to_string(position_);
    }
    // The result is false even when an earlier reason is kept, so callers can return this call
    // directly.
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
    // The bytes are taken from the highest down, which undoes the little-endian order of
    // WriteDouble on a host of either byte order.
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
        // At shift 28 only three bits of a 31-bit length remain, hence 0x07. The test also rejects
        // a fifth byte with its continuation bit set, which is what ends the loop after five bytes
        // at the latest.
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
    // Dividing the bytes left avoids an overflowing product: with 7 bytes left and at least 2 per
    // element, a count of 3 passes and 4 is refused. minElementBytes must not be zero.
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

uint64_t KeyStore::HashOf(std::string_view key) {
    // FNV-1a: cheap for the short keys of save records.
    uint64_t hash = 14695981039346656037ull;
    for (char c : key) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return hash;
}

int KeyStore::Find(std::string_view key, uint64_t hash) const {
    if (slots_.empty()) return -1;
    size_t mask = slots_.size() - 1;
    // Linear probing, ended by the first empty slot. Insert keeps at least half the slots empty,
    // so the loop terminates for an absent key too.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        int32_t index = slots_[slot];
        if (index < 0) return -1;
        if (hashes_[static_cast<size_t>(index)] == hash && keys_[static_cast<size_t>(index)] == key) return index;
    }
}

void KeyStore::Insert(std::string_view key, uint64_t hash) {
    keys_.emplace_back(key);
    hashes_.push_back(hash);
    // Keep the table at most half full.
    if (keys_.size() * 2 > slots_.size()) {
        // The first key creates 64 slots and the 33rd doubles them to 128. Sizes stay powers of
        // two, which the masks rely on. The new key is already in keys_, so the rebuild places it
        // as well.
        slots_.assign(std::max<size_t>(64, slots_.size() * 2), -1);
        for (size_t i = 0; i < keys_.size(); ++i) {
            size_t mask = slots_.size() - 1;
            size_t slot = hashes_[i] & mask;
            while (slots_[slot] >= 0) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<int32_t>(i);
        }
        return;
    }
    size_t mask = slots_.size() - 1;
    size_t slot = hash & mask;
    while (slots_[slot] >= 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<int32_t>(keys_.size() - 1);
}

int KeyStore::Add(std::string_view key) {
    uint64_t hash = HashOf(key);
    int index = Find(key, hash);
    if (index >= 0) return index;
    Insert(key, hash);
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
        // The table holds only keys met so far, so a reference to a later key is refused like a
        // negative one.
        if (index < 0 || static_cast<size_t>(index) >= keys_.size()) return std::nullopt;
        return keys_[static_cast<size_t>(index)];
    }
    uint64_t hash = HashOf(key);
    // A plain key is entered at the point where the writer entered it; skipping this would shift
    // the indexes that later references use.
    if (Find(key, hash) < 0) Insert(key, hash);
    return std::string(key);
}

bool KeyStore::IsReference(std::string_view key, int32_t* index) {
    if (key.empty() || key[0] != '$') return false;
    std::string_view rest = key.substr(1);
    while (!rest.empty() && IsNumberSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsNumberSpace(rest.back())) rest.remove_suffix(1);
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
        // from_chars takes a minus sign but no plus, so the plus is stripped by hand; without this
        // test "$+-5" would pass as -5.
        if (!rest.empty() && rest.front() == '-') return false;
    }
    if (rest.empty()) return false;
    int32_t value = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The whole remainder must be one number that fits: "$12x" and "$99999999999" are ordinary
    // keys, and so is "$-1".
    if (error != std::errc() || end != rest.data() + rest.size() || value == -1) return false;
    if (index) *index = value;
    return true;
}

}  // namespace HVFramework::Core
