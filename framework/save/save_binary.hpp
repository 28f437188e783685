#pragma once
// The little-endian binary primitives of the save body and the key table that shortens repeated
// keys. The reader works on bytes already in memory and checks every length against what is left,
// so a damaged or hostile body fails cleanly: never a read past the end, never an allocation
// larger than the input justifies, never recursion deeper than MaxNesting.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace HVFramework::Core {

struct SaveLimits {
    // Objects and arrays nested deeper than this are refused by the writer and the reader alike,
    // so whatever is written can be read back. Game records nest a handful of levels.
    static constexpr int MaxNesting = 64;
    // The largest body written or read (bytes). A late-game save is a few hundred kilobytes; the
    // writer refuses anything larger, so no file it makes is ever beyond what the reader accepts.
    static constexpr size_t MaxBodyBytes = 16u * 1024u * 1024u;
};

// Appends to a byte vector. While writing, the vector is kept larger than what was written; Finish
// (or the destructor) trims it to the written bytes.
class BinaryWriter {
public:
    explicit BinaryWriter(std::vector<uint8_t>& out) : out_(out), start_(out.size()), used_(out.size()) {}
    ~BinaryWriter() { Finish(); }
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    void WriteByte(uint8_t value) {
        if (Room(1)) out_[used_++] = value;
    }
    void WriteInt32(int32_t value);
    void WriteDouble(double value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    // UTF-8 byte count as a 7-bit-group varint, then the bytes.
    void WriteString(std::string_view value);
    // "$" followed by the decimal index: a reference to an earlier key.
    void WriteKeyReference(int index);

    // Containers call these around their contents; false when the nesting limit is reached (the
    // writer has then failed).
    bool EnterNesting();
    void LeaveNesting() { --depth_; }

    void Fail(std::string reason);
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // Bytes written by this writer.
    size_t Size() const { return used_ - start_; }
    // Trims the vector to the bytes written; safe to call more than once.
    void Finish() {
        if (out_.size() != used_) out_.resize(used_);
    }

private:
    // Whether count more bytes may be written; grows the vector when needed.
    bool Room(size_t count) {
        if (failed_) return false;
        if (out_.size() - used_ >= count && used_ - start_ + count <= SaveLimits::MaxBodyBytes) return true;
        return Grow(count);
    }
    bool Grow(size_t count);
    void Append(const void* data, size_t size);

    std::vector<uint8_t>& out_;
    size_t start_;
    size_t used_;
    int depth_ = 0;
    bool failed_ = false;
    std::string error_;
};

class BinaryReader {
public:
    BinaryReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    // Each answers false, and marks the reader failed, when the bytes run out or are malformed.
    bool ReadByte(uint8_t& value);
    bool ReadInt32(int32_t& value);
    bool ReadDouble(double& value);
    bool ReadBool(bool& value);
    // A view into the reader's bytes, valid while they are.
    bool ReadString(std::string_view& value);
    // A container's element count: refused when negative or when the bytes left cannot hold that
    // many elements of at least minElementBytes each.
    bool ReadCount(size_t minElementBytes, int32_t& count);

    bool EnterNesting();
    void LeaveNesting() { --depth_; }

    bool Fail(std::string reason);
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return size_ - position_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
    int depth_ = 0;
    bool failed_ = false;
    std::string error_;
};

// The key table of one document write or read. The writer enters each key at its first use and
// writes later uses as "$<index>"; the reader enters keys in the same depth-first order and resolves
// references, so both tables stay equal.
class KeyStore {
public:
    // Writing: -1 when the key is new (it is appended and must be written as it is), else the index
    // of its first occurrence.
    int Add(std::string_view key);
    // The written form of Add: the key itself when new, else "$<index>".
    std::string AddText(std::string_view key);
    // Reading: a reference resolves to its table entry (nothing for an index outside the table);
    // any other key is appended when new and answered as it is.
    std::optional<std::string> Get(std::string_view key);

    // Whether a key reads back as a reference: "$" followed by a 32-bit integer other than -1
    // (decimal, optional sign, surrounding white space). Such keys cannot be stored in a tree.
    static bool IsReference(std::string_view key, int32_t* index = nullptr);

private:
    // An open-addressing index over keys_ (a power-of-two table of key indexes, -1 when empty): keys
    // are short and looked up once per entry written or read, so this is on every save's path.
    int Find(std::string_view key, uint64_t hash) const;
    void Insert(std::string_view key, uint64_t hash);
    static uint64_t HashOf(std::string_view key);

    std::vector<std::string> keys_;
    std::vector<uint64_t> hashes_;
    std::vector<int32_t> slots_;
};

}  // namespace HVFramework::Core
