#include "framework/network/stream_content.hpp"

#include "framework/network/http_errors.hpp"

namespace HVFramework::Network::HttpClient {

StreamContent::StreamContent(std::shared_ptr<std::istream> stream, std::string mediaType) : stream_(std::move(stream)) {
    Headers().Add("Content-Type", std::move(mediaType));
}

std::int64_t StreamContent::GetContentLength() {
    if (!stream_) throw HttpRequestException("The stream of a StreamContent is absent");
    std::istream& in = *stream_;
    auto position = in.tellg();
    if (position < 0) throw HttpRequestException("The length of the stream cannot be measured");
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    in.seekg(position);
    if (end < 0 || !in) {
        in.clear();
        throw HttpRequestException("The length of the stream cannot be measured");
    }
    return static_cast<std::int64_t>(end);
}

const ByteArray& StreamContent::ReadAsByteArray() {
    throw NotImplementedError("StreamContent is read as a stream, not as a byte array");
}

}  // namespace HVFramework::Network::HttpClient
