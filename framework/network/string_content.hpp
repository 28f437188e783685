#pragma once
// A text body, sent in a chosen encoding with the type "<mediaType>; charset=<encoding>".
#include <mutex>
#include <string>

#include "framework/network/http_content.hpp"
#include "framework/network/text_encoding.hpp"

namespace HVFramework::Network::HttpClient {

class StringContent : public IHttpContent {
public:
    static constexpr const char* DEFAULT_MEDIA_TYPE = "text/plain";

    explicit StringContent(std::string content, TextEncoding encoding = TextEncoding::Utf8,
                           std::string mediaType = DEFAULT_MEDIA_TYPE);

    ::HVFramework::Network::HttpClient::ContentReadAction ContentReadAction() const override {
        return ContentReadAction::ByteArray;
    }
    std::int64_t GetContentLength() override;
    // The encoded text without a byte-order mark, made on first use and kept.
    const ByteArray& ReadAsByteArray() override;
    std::shared_ptr<std::istream> ReadAsStream() override;

private:
    std::string content_;
    TextEncoding encoding_;
    std::once_flag encoded_;
    ByteArray bytes_;
};

}  // namespace HVFramework::Network::HttpClient
