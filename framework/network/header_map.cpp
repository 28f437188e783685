/*
 * Keeps headers in a plain vector that is searched from the front, with NamesEqual as the single
 * test of sameness that Add, Set, Remove and Find rely on.
 */
#include "framework/network/header_map.hpp"

#include <algorithm>
#include <stdexcept>

namespace HVFramework::Network::HttpClient {

// The size test comes first because std::equal reads as many characters of b as a has. Only A to Z
// are folded, so the result doesn't depend on the locale.
bool HeaderMap::NamesEqual(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

void HeaderMap::Add(std::string name, std::string value) {
    if (Contains(name)) throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
    entries_.emplace_back(std::move(name), std::move(value));
}

void HeaderMap::Set(std::string name, std::string value) {
    for (auto& entry : entries_) {
        if (NamesEqual(entry.first, name)) {
            // The entry keeps its place and the spelling of its first name.
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(name), std::move(value));
}

bool HeaderMap::Remove(std::string_view name) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return NamesEqual(e.first, name); });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

// The pointer goes into the vector, so a later Add, Set or Remove may invalidate it.
const std::string* HeaderMap::Find(std::string_view name) const {
    for (auto& entry : entries_)
        if (NamesEqual(entry.first, name)) return &entry.second;
    return nullptr;
}

}  // namespace HVFramework::Network::HttpClient
