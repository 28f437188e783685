#pragma once
// A body of name and value pairs in the application/x-www-form-urlencoded form.
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/network/http_content.hpp"

namespace HVFramework::Network::HttpClient {

class FormUrlEncodedContent : public IHttpContent {
public:
    using NameValueCollection = std::vector<std::pair<std::string, std::string>>;

    explicit FormUrlEncodedContent(NameValueCollection nameValueCollection);

    ::HVFramework::Network::HttpClient::ContentReadAction ContentReadAction() const override {
        return ContentReadAction::ByteArray;
    }
    std::int64_t GetContentLength() override { return static_cast<std::int64_t>(ReadAsByteArray().size()); }
    // "name=value" pairs joined by "&", made on first use and kept.
    const ByteArray& ReadAsByteArray() override;
    std::shared_ptr<std::istream> ReadAsStream() override;

    // The form serializer's escaping: UTF-8 bytes; letters, digits and "*-._" kept; space as "+";
    // every other byte as "%" and two upper-case hexadecimal digits.
    static std::string Escape(std::string_view text);

private:
    NameValueCollection pairs_;
    std::once_flag encoded_;
    ByteArray bytes_;
};

}  // namespace HVFramework::Network::HttpClient
