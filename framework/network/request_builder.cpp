#include "framework/network/request_builder.hpp"

#include "framework/network/address_normalizer.hpp"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace HVFramework::Network::HttpClient::Core {
namespace {

// The refusal of a header the client sets itself, or nullptr.
const char* RefusalOf(HttpRequestHeader header) {
    switch (header) {
        case HttpRequestHeader::Date: return "Date is automatically set by the system to the current date";
        case HttpRequestHeader::TransferEncoding: return "Transfer Encoding is not currently supported";
        case HttpRequestHeader::ContentLength: return "Content Length is set automatically";
        case HttpRequestHeader::ContentType: return "Content Type is set automatically";
        case HttpRequestHeader::Host: return "Host is automatically set by the system to current host information";
        default: return nullptr;
    }
}

const char* RefusalOfName(std::string_view name) {
    for (auto header : {HttpRequestHeader::Date, HttpRequestHeader::TransferEncoding, HttpRequestHeader::ContentLength,
                        HttpRequestHeader::ContentType, HttpRequestHeader::Host})
        if (HeaderMap::NamesEqual(name, StandardHeaderName(header))) return RefusalOf(header);
    return nullptr;
}

// Accepts the HTTP date forms and ISO 8601 ("2024-05-01", "2024-05-01T10:20:30Z"); a text without a zone
// is read as UTC. Gives the HTTP date form.
std::string HttpDate(const std::string& text) {
    time_t when = curl_getdate(text.c_str(), nullptr);
    if (when == -1) {
        std::tm tm{};
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        char tail = 0;
        int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%*[T ]%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
        if (n == 3 || n == 6 || (n == 7 && tail == 'Z')) {
            tm.tm_year = y - 1900;
            tm.tm_mon = mo - 1;
            tm.tm_mday = d;
            tm.tm_hour = h;
            tm.tm_min = mi;
            tm.tm_sec = s;
            when = timegm(&tm);
        }
    }
    if (when == -1) throw std::invalid_argument("The text \"" + text + "\" is not a date");
    std::tm utc{};
    gmtime_r(&when, &utc);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return buffer;
}

std::string RangeValue(const std::string& text) {
    std::int32_t from = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), from);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("The text \"" + text + "\" is not a 32-bit integer");
    return from < 0 ? "bytes=" + std::to_string(from) : "bytes=" + std::to_string(from) + "-";
}

}  // namespace

std::string CurlHeaderLine(const HeaderLine& line) {
    if (!line.value.empty()) return line.name + ": " + line.value;
    return line.name + (line.omittedWhenEmpty ? ":" : ";");
}

void CheckHeaderText(std::string_view name, std::string_view value) {
    bool nameOk = !name.empty();
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        bool token = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                     std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
        if (!token) nameOk = false;
    }
    if (!nameOk) throw std::invalid_argument("\"" + std::string(name) + "\" is not a valid header name");
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("The value of the header \"" + std::string(name) + "\" holds a line break");
}

std::string ValidateRequest(const RequestSpec& spec) {
    const RequestSettings& s = spec.settings;
    std::string uri = NormalizeAddress(spec.uri);
    if (spec.hasBody && !spec.content) throw std::invalid_argument("The request body is absent");
    if (s.downloadBlockSize < 1)
        throw std::invalid_argument("DownloadBlockSize must be at least 1, not " + std::to_string(s.downloadBlockSize));
    if (s.uploadBlockSize < 1)
        throw std::invalid_argument("UploadBlockSize must be at least 1, not " + std::to_string(s.uploadBlockSize));
    if (s.timeoutMs < -1 || s.readWriteTimeoutMs < -1)
        throw std::invalid_argument("A time-out is a number of milliseconds, or -1 for none");
    return uri;
}

std::vector<HeaderLine> BuildRequestHeaders(const RequestSettings& s, bool hasBody) {
    std::vector<HeaderLine> lines;
    bool connectionSet = false, expectSet = false;
    for (auto& [kind, text] : s.headers) {
        if (const char* refusal = RefusalOf(kind)) throw std::invalid_argument(refusal);
        std::string name(StandardHeaderName(kind));
        if (name.empty()) throw std::invalid_argument("Unknown standard header");
        CheckHeaderText(name, text);
        bool property = kind == HttpRequestHeader::Connection || kind == HttpRequestHeader::Accept ||
                        kind == HttpRequestHeader::Expect || kind == HttpRequestHeader::Referer ||
                        kind == HttpRequestHeader::UserAgent;
        if (kind == HttpRequestHeader::IfModifiedSince) lines.push_back({name, HttpDate(text)});
        else if (kind == HttpRequestHeader::Range) lines.push_back({name, RangeValue(text)});
        else lines.push_back({name, text, true, property});
        connectionSet |= kind == HttpRequestHeader::Connection;
        expectSet |= kind == HttpRequestHeader::Expect;
    }
    for (auto& [name, value] : s.customHeaders) {
        if (const char* refusal = RefusalOfName(name)) throw std::invalid_argument(refusal);
        CheckHeaderText(name, value);
        lines.push_back({name, value});
        connectionSet |= HeaderMap::NamesEqual(name, "Connection");
        expectSet |= HeaderMap::NamesEqual(name, "Expect");
    }
    if (!s.keepAlive && !connectionSet) lines.push_back({"Connection", "close"});
    if (hasBody && !expectSet) lines.push_back({"Expect", "", false, true});
    return lines;
}

}  // namespace HVFramework::Network::HttpClient::Core
