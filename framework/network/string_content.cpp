#include "framework/network/string_content.hpp"

#include "framework/network/http_errors.hpp"

namespace HVFramework::Network::HttpClient {

StringContent::StringContent(std::string content, TextEncoding encoding, std::string mediaType)
    : content_(std::move(content)), encoding_(encoding) {
    Headers().Add("Content-Type", mediaType + "; charset=" + std::string(WebName(encoding)));
}

std::int64_t StringContent::GetContentLength() { return static_cast<std::int64_t>(ReadAsByteArray().size()); }

const ByteArray& StringContent::ReadAsByteArray() {
    std::call_once(encoded_, [this] { bytes_ = EncodeText(content_, encoding_); });
    return bytes_;
}

std::shared_ptr<std::istream> StringContent::ReadAsStream() {
    throw NotImplementedError("StringContent is read as a byte array, not as a stream");
}

}  // namespace HVFramework::Network::HttpClient
