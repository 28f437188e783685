#include <charconv>
#include <system_error>

#include "framework/json/json_helper.hpp"

namespace HVFramework::Utilities::JsonHelper {

std::string ToJson(const JsonValue& value) {
    // ensure_ascii escapes everything outside 32..126; replace keeps a text with broken UTF-8 (built
    // in code, never read) writable instead of throwing.
    return value.dump(-1, ' ', true, JsonValue::error_handler_t::replace);
}

JsonValue FloatValue(float value) {
    char buffer[64];
    auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = static_cast<double>(value);
    if (shortest.ec == std::errc{}) {
        double parsed = 0.0;
        auto back = std::from_chars(buffer, shortest.ptr, parsed);
        if (back.ec == std::errc{}) widened = parsed;
    }
    return widened;
}

}  // namespace HVFramework::Utilities::JsonHelper
