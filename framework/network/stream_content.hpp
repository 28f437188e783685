#pragma once
// A body read from a stream while it is sent. The stream belongs to the request from the moment it is
// sent until its last report: nothing else may read or move it meanwhile.
#include <string>

#include "framework/network/http_content.hpp"

namespace HVFramework::Network::HttpClient {

class StreamContent : public IHttpContent {
public:
    // The stream must be seekable, so its length can be announced before the body is sent.
    StreamContent(std::shared_ptr<std::istream> stream, std::string mediaType);

    ::HVFramework::Network::HttpClient::ContentReadAction ContentReadAction() const override {
        return ContentReadAction::Stream;
    }
    // The whole stream's length in bytes; throws HttpRequestException when it cannot be measured.
    std::int64_t GetContentLength() override;
    const ByteArray& ReadAsByteArray() override;
    std::shared_ptr<std::istream> ReadAsStream() override { return stream_; }

private:
    std::shared_ptr<std::istream> stream_;
};

}  // namespace HVFramework::Network::HttpClient
