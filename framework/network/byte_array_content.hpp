#pragma once
// A body of raw bytes with a media type given as is.
#include <string>

#include "framework/network/http_content.hpp"

namespace HVFramework::Network::HttpClient {

class ByteArrayContent : public IHttpContent {
public:
    ByteArrayContent(ByteArray content, std::string mediaType);

    ::HVFramework::Network::HttpClient::ContentReadAction ContentReadAction() const override {
        return ContentReadAction::ByteArray;
    }
    std::int64_t GetContentLength() override { return static_cast<std::int64_t>(content_.size()); }
    const ByteArray& ReadAsByteArray() override { return content_; }
    std::shared_ptr<std::istream> ReadAsStream() override;

private:
    ByteArray content_;
};

}  // namespace HVFramework::Network::HttpClient
