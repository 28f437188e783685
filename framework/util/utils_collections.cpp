/*
 * Cuts a text into owned copies of its pieces in one left-to-right search.
 */
#include "framework/util/utils_collections.hpp"

namespace HVFramework::Util::Utils {

std::vector<std::string> Split(std::string_view str, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match without moving `start`, so the loop below would never end.
    if (separator.empty()) {
        pieces.emplace_back(str);
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t found = str.find(separator, start);
        if (found == std::string_view::npos) {
            // The rest is added even when empty: "a," split at "," gives "a" and "".
            pieces.emplace_back(str.substr(start));
            return pieces;
        }
        pieces.emplace_back(str.substr(start, found - start));
        start = found + separator.size();
    }
}

}  // namespace HVFramework::Util::Utils
