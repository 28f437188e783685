#include "framework/network/multipart_content.hpp"

#include <openssl/rand.h>

#include <array>
#include <random>
#include <stdexcept>

#include "framework/network/http_errors.hpp"

namespace HVFramework::Network::HttpClient {
namespace {

ByteArray Bytes(std::string_view text) { return ByteArray(text.begin(), text.end()); }

void ValidateBoundary(const std::string& boundary) {
    static constexpr std::string_view allowed = "'()+_,-./:=? ";
    bool ok = !boundary.empty() && boundary.size() <= 70 && boundary.back() != ' ';
    for (char c : boundary) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && allowed.find(c) == std::string_view::npos) ok = false;
    }
    if (!ok) throw std::invalid_argument("The boundary \"" + boundary + "\" is not a valid multipart boundary");
}

}  // namespace

MultipartContent::MultipartContent() : MultipartContent(NewGuid()) {}

MultipartContent::MultipartContent(std::string boundary, std::string subtype) : boundary_(std::move(boundary)) {
    ValidateBoundary(boundary_);
    Headers().Add("Content-Type", "multipart/" + subtype + "; boundary=" + boundary_);
    boundaryStartBytes_ = Bytes("--" + boundary_ + "\r\n");
    boundaryEndBytes_ = Bytes("--" + boundary_ + "--\r\n");
    crlfBytes_ = Bytes("\r\n");
}

void MultipartContent::Add(std::shared_ptr<IHttpContent> content) {
    if (!content) throw std::invalid_argument("A multipart part cannot be absent");
    content_.push_back(std::move(content));
}

ByteArray MultipartContent::PartHeaderBytes(const IHttpContent& part) {
    ByteArray out;
    for (auto& [name, value] : part.Headers()) {
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(':');
        out.push_back(' ');
        out.insert(out.end(), value.begin(), value.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    out.push_back('\r');
    out.push_back('\n');
    return out;
}

std::int64_t MultipartContent::GetContentLength() {
    std::call_once(measured_, [this] {
        std::int64_t length = 0;
        for (auto& part : content_) {
            length += static_cast<std::int64_t>(boundaryStartBytes_.size() + PartHeaderBytes(*part).size());
            length += part->GetContentLength();
            length += static_cast<std::int64_t>(crlfBytes_.size());
        }
        if (content_.empty()) length += static_cast<std::int64_t>(boundaryStartBytes_.size());
        length += static_cast<std::int64_t>(boundaryEndBytes_.size());
        contentLength_ = length;
    });
    return contentLength_;
}

const ByteArray& MultipartContent::ReadAsByteArray() {
    throw NotImplementedError("MultipartContent is read part by part, not as a byte array");
}

std::shared_ptr<std::istream> MultipartContent::ReadAsStream() {
    throw NotImplementedError("MultipartContent is read part by part, not as a stream");
}

std::string MultipartContent::NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant 1
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0F];
    }
    return text;
}

MultipartFormDataContent::MultipartFormDataContent() : MultipartContent(NewGuid(), "form-data") {}

MultipartFormDataContent::MultipartFormDataContent(std::string boundary)
    : MultipartContent(std::move(boundary), "form-data") {}

std::string MultipartFormDataContent::QuoteValue(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else if (c == '"') out += "%22";
        else out += c;
    }
    out += '"';
    return out;
}

void MultipartFormDataContent::AddWithDisposition(std::shared_ptr<IHttpContent> content, std::string disposition) {
    if (!content) throw std::invalid_argument("A multipart part cannot be absent");
    content->Headers().Add("Content-Disposition", std::move(disposition));
    MultipartContent::Add(std::move(content));
}

void MultipartFormDataContent::Add(std::shared_ptr<IHttpContent> content) {
    AddWithDisposition(std::move(content), "form-data");
}

void MultipartFormDataContent::Add(std::shared_ptr<IHttpContent> content, std::string_view name) {
    AddWithDisposition(std::move(content), "form-data; name=" + QuoteValue(name));
}

void MultipartFormDataContent::Add(std::shared_ptr<IHttpContent> content, std::string_view name,
                                   std::string_view filename) {
    AddWithDisposition(std::move(content), "form-data; name=" + QuoteValue(name) + "; filename=" + QuoteValue(filename));
}

}  // namespace HVFramework::Network::HttpClient
