// Reads arbitrary bytes as JSON; whatever is read must write and read back as the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/json/json_helper.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace JsonHelper = HVFramework::Utilities::JsonHelper;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = JsonHelper::ObjectFromJson(text);
    if (value.is_null()) return 0;
    auto written = JsonHelper::ToJson(value);
    if (JsonHelper::ObjectFromJson(written) != value) std::abort();
    return 0;
}
