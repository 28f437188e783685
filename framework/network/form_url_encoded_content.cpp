/*
 * Encodes name and value pairs as a form body: the first ReadAsByteArray escapes and joins them
 * into bytes_, and later calls return the same bytes.
 */
#include "framework/network/form_url_encoded_content.hpp"

#include "framework/network/http_errors.hpp"

namespace HVFramework::Network::HttpClient {

FormUrlEncodedContent::FormUrlEncodedContent(NameValueCollection nameValueCollection)
    : pairs_(std::move(nameValueCollection)) {
    Headers().Add("Content-Type", "application/x-www-form-urlencoded");
}

std::string FormUrlEncodedContent::Escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        // Bytes outside this set are escaped one by one, except the space: "a b&c" becomes
        // "a+b%26c".
        bool kept = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '*' ||
                    b == '-' || b == '.' || b == '_';
        if (kept) {
            out += c;
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        }
    }
    return out;
}

const ByteArray& FormUrlEncodedContent::ReadAsByteArray() {
    // When several threads ask at once, one encodes and the others wait until bytes_ is filled.
    std::call_once(encoded_, [this] {
        std::string text;
        for (auto& [name, value] : pairs_) {
            // The text is empty only before the first pair, since even a pair of empty strings
            // adds "=".
            if (!text.empty()) text += '&';
            text += Escape(name);
            text += '=';
            text += Escape(value);
        }
        bytes_.assign(text.begin(), text.end());
    });
    return bytes_;
}

std::shared_ptr<std::istream> FormUrlEncodedContent::ReadAsStream() {
    throw NotImplementedError("FormUrlEncodedContent is read as a byte array, not as a stream");
}

}  // namespace HVFramework::Network::HttpClient
