#include "framework/network/text_encoding.hpp"

#include <initializer_list>
#include <string_view>

#include "framework/system/utf8.hpp"

namespace HVFramework::Network::HttpClient {
namespace {

constexpr char32_t kReplacement = System::Utf8::Replacement;
using System::Utf8::Append;

// Reads one code point at p (advancing it); a malformed sequence gives U+FFFD and consumes one byte.
char32_t NextUtf8(const std::uint8_t*& p, const std::uint8_t* end) {
    std::string_view rest(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
    std::size_t i = 0;
    char32_t cp = System::Utf8::Next(rest, i);
    p += i;
    return cp;
}

void PutUnit16(std::vector<std::uint8_t>& out, char16_t unit, bool bigEndian) {
    auto hi = static_cast<std::uint8_t>(unit >> 8), lo = static_cast<std::uint8_t>(unit & 0xFF);
    if (bigEndian) { out.push_back(hi); out.push_back(lo); }
    else { out.push_back(lo); out.push_back(hi); }
}

std::string DecodeUtf16(const std::uint8_t* p, std::size_t size, bool bigEndian) {
    std::string out;
    auto unitAt = [&](std::size_t i) {
        return bigEndian ? static_cast<char16_t>((p[i] << 8) | p[i + 1]) : static_cast<char16_t>((p[i + 1] << 8) | p[i]);
    };
    std::size_t i = 0;
    for (; i + 1 < size; i += 2) {
        char16_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < size) {
            char16_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                Append(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        Append(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
    }
    if (i < size) Append(out, kReplacement);  // a dangling odd byte
    return out;
}

std::string DecodeUtf32(const std::uint8_t* p, std::size_t size, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 3 < size; i += 4) {
        char32_t cp = bigEndian ? (char32_t(p[i]) << 24) | (char32_t(p[i + 1]) << 16) | (char32_t(p[i + 2]) << 8) | p[i + 3]
                                : (char32_t(p[i + 3]) << 24) | (char32_t(p[i + 2]) << 16) | (char32_t(p[i + 1]) << 8) | p[i];
        Append(out, (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ? kReplacement : cp);
    }
    if (i < size) Append(out, kReplacement);
    return out;
}

std::string DecodeUtf8(const std::uint8_t* p, std::size_t size) {
    std::string out;
    out.reserve(size);
    const std::uint8_t* end = p + size;
    while (p < end) {
        if (*p < 0x80) {
            out += static_cast<char>(*p++);
            continue;
        }
        Append(out, NextUtf8(p, end));
    }
    return out;
}

}  // namespace

std::string_view WebName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "utf-8";
        case TextEncoding::Ascii: return "us-ascii";
        case TextEncoding::Latin1: return "iso-8859-1";
        case TextEncoding::Utf16: return "utf-16";
        case TextEncoding::Utf16BE: return "utf-16BE";
        case TextEncoding::Utf32: return "utf-32";
    }
    return "utf-8";
}

std::vector<std::uint8_t> EncodeText(std::string_view utf8, TextEncoding encoding) {
    std::vector<std::uint8_t> out;
    out.reserve(utf8.size());
    auto p = reinterpret_cast<const std::uint8_t*>(utf8.data());
    auto end = p + utf8.size();
    while (p < end) {
        char32_t cp = NextUtf8(p, end);
        switch (encoding) {
            case TextEncoding::Utf8: {
                std::string bytes;
                Append(bytes, cp);
                out.insert(out.end(), bytes.begin(), bytes.end());
                break;
            }
            case TextEncoding::Ascii: out.push_back(cp < 0x80 ? static_cast<std::uint8_t>(cp) : '?'); break;
            case TextEncoding::Latin1: out.push_back(cp < 0x100 ? static_cast<std::uint8_t>(cp) : '?'); break;
            case TextEncoding::Utf16:
            case TextEncoding::Utf16BE: {
                bool big = encoding == TextEncoding::Utf16BE;
                if (cp >= 0x10000) {
                    char32_t v = cp - 0x10000;
                    PutUnit16(out, static_cast<char16_t>(0xD800 + (v >> 10)), big);
                    PutUnit16(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)), big);
                } else {
                    PutUnit16(out, static_cast<char16_t>(cp), big);
                }
                break;
            }
            case TextEncoding::Utf32:
                for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((cp >> shift) & 0xFF));
                break;
        }
    }
    return out;
}

std::string DecodeResponseText(const std::uint8_t* data, std::size_t size) {
    auto starts = [&](std::initializer_list<std::uint8_t> mark) {
        if (size < mark.size()) return false;
        std::size_t i = 0;
        for (auto b : mark)
            if (data[i++] != b) return false;
        return true;
    };
    if (starts({0xEF, 0xBB, 0xBF})) return DecodeUtf8(data + 3, size - 3);
    if (starts({0xFF, 0xFE, 0x00, 0x00})) return DecodeUtf32(data + 4, size - 4, false);
    if (starts({0x00, 0x00, 0xFE, 0xFF})) return DecodeUtf32(data + 4, size - 4, true);
    if (starts({0xFF, 0xFE})) return DecodeUtf16(data + 2, size - 2, false);
    if (starts({0xFE, 0xFF})) return DecodeUtf16(data + 2, size - 2, true);
    return DecodeUtf8(data, size);
}

}  // namespace HVFramework::Network::HttpClient
