#pragma once
// A map from text keys to values that enumerates its entries in the order their keys were first
// inserted; replacing a value keeps the key's place. Keys compare ordinally (byte for byte).
// Small maps search linearly; a hash index is built once a map grows past a few dozen entries, so
// large records stay fast to fill and to read.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace HVFramework::Core {

template <class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The value under key, or nullptr when the key is not there.
    const V* Find(std::string_view key) const {
        size_t index = IndexOf(key);
        return index == npos ? nullptr : &entries_[index].second;
    }
    V* Find(std::string_view key) {
        size_t index = IndexOf(key);
        return index == npos ? nullptr : &entries_[index].second;
    }
    bool Contains(std::string_view key) const { return IndexOf(key) != npos; }

    // Inserts the key at the end, or replaces its value in place.
    void Set(std::string_view key, V value) {
        size_t index = IndexOf(key);
        if (index != npos) {
            entries_[index].second = std::move(value);
            return;
        }
        entries_.emplace_back(std::string(key), std::move(value));
        if (index_) {
            index_->emplace(entries_.back().first, entries_.size() - 1);
        } else if (entries_.size() > kLinearLimit) {
            BuildIndex();
        }
    }

    void Reserve(size_t count) { entries_.reserve(count); }

    void Clear() {
        entries_.clear();
        index_.reset();
    }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    // Record objects hold a few dozen fields at most; a linear scan beats hashing below this.
    static constexpr size_t kLinearLimit = 32;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    size_t IndexOf(std::string_view key) const {
        if (index_) {
            auto it = index_->find(key);
            return it == index_->end() ? npos : it->second;
        }
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return i;
        }
        return npos;
    }

    void BuildIndex() {
        index_ = std::make_unique<std::unordered_map<std::string, size_t, Hash, std::equal_to<>>>();
        index_->reserve(entries_.size() * 2);
        for (size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::unique_ptr<std::unordered_map<std::string, size_t, Hash, std::equal_to<>>> index_;
};

}  // namespace HVFramework::Core
