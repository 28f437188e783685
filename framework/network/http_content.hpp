#pragma once
// A request body: its length, its content type, its own header lines, and how the client reads it.
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "framework/network/header_map.hpp"

namespace HVFramework::Network::HttpClient {

// How the client reads a body: as a list of parts, as one byte array, or as a stream.
enum class ContentReadAction { Multi = 0, ByteArray = 1, Stream = 2 };

using ByteArray = std::vector<std::uint8_t>;

class IHttpContent {
public:
    virtual ~IHttpContent() = default;

    virtual ::HVFramework::Network::HttpClient::ContentReadAction ContentReadAction() const = 0;
    // The content's own header lines; every kind puts its "Content-Type" here when it is created.
    HeaderMap& Headers() { return headers_; }
    const HeaderMap& Headers() const { return headers_; }
    // Bytes.
    virtual std::int64_t GetContentLength() = 0;
    // The "Content-Type" header's value, or the empty text when there is none.
    std::string GetContentType() const;
    // Kinds that are not read as bytes throw NotImplementedError.
    virtual const ByteArray& ReadAsByteArray() = 0;
    // Kinds that are not read as a stream throw NotImplementedError.
    virtual std::shared_ptr<std::istream> ReadAsStream() = 0;

protected:
    IHttpContent() = default;
    IHttpContent(const IHttpContent&) = delete;
    IHttpContent& operator=(const IHttpContent&) = delete;

private:
    HeaderMap headers_;
};

}  // namespace HVFramework::Network::HttpClient
