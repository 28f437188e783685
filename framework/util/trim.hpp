#pragma once
// Surrounding ASCII white space (space, tab, CR, LF, VT, FF) removed; the view points into `text`.
#include <string_view>

namespace HVFramework::Util {

inline std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace HVFramework::Util
