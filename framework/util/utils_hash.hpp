#pragma once
// Content digests of texts.
#include <string>
#include <string_view>

namespace HVFramework::Util::Utils {

// The SHA-1 digest of `data` taken as ASCII, as 40 lower-case hex digits. Every character outside
// ASCII counts as one "?" (two for a character beyond U+FFFF, which takes two UTF-16 units), and
// so does each byte that is not valid UTF-8.
std::string CalculateSha1Hash(std::string_view data);

}  // namespace HVFramework::Util::Utils
