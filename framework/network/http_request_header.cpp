#include "framework/network/http_request_header.hpp"

#include <array>

namespace HVFramework::Network::HttpClient {

std::string_view StandardHeaderName(HttpRequestHeader header) {
    static constexpr std::array<std::string_view, 41> names = {
        "Cache-Control",     "Connection",       "Date",           "Keep-Alive",      "Pragma",
        "Trailer",           "Transfer-Encoding", "Upgrade",       "Via",             "Warning",
        "Allow",             "Content-Length",   "Content-Type",   "Content-Encoding", "Content-Language",
        "Content-Location",  "Content-MD5",      "Content-Range",  "Expires",         "Last-Modified",
        "Accept",            "Accept-Charset",   "Accept-Encoding", "Accept-Language", "Authorization",
        "Cookie",            "Expect",           "From",           "Host",            "If-Match",
        "If-Modified-Since", "If-None-Match",    "If-Range",       "If-Unmodified-Since", "Max-Forwards",
        "Proxy-Authorization", "Referer",        "Range",          "TE",              "Translate",
        "User-Agent",
    };
    auto index = static_cast<std::size_t>(header);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace HVFramework::Network::HttpClient
