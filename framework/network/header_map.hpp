#pragma once
// Header lines by name, kept in insertion order; names compare without regard to case, as HTTP's do.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HVFramework::Network::HttpClient {

class HeaderMap {
public:
    using Entry = std::pair<std::string, std::string>;

    // Appends a header; throws std::invalid_argument when one of that name is already present.
    void Add(std::string name, std::string value);
    // Replaces the value of the header of that name, or appends it.
    void Set(std::string name, std::string value);
    bool Remove(std::string_view name);
    // The value, or nullptr when absent.
    const std::string* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    static bool NamesEqual(std::string_view a, std::string_view b);

private:
    std::vector<Entry> entries_;
};

}  // namespace HVFramework::Network::HttpClient
