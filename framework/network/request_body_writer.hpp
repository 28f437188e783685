#pragma once
// Lays out a request body as the client writes it and hands it out piece by piece, reporting upload
// progress after each block: byte bodies in blocks of the upload block size, stream bodies filled block
// by block from the stream, multipart bodies part by part between their delimiters.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/network/http_content.hpp"
#include "framework/network/upload_status_message.hpp"

namespace HVFramework::Network::HttpClient::Core {

class RequestBodyWriter {
public:
    using Report = std::function<void(const UploadStatusMessage&)>;

    // Throws when the body cannot be written as announced: a part that is itself multipart, a multipart
    // body whose kept length no longer matches its parts, a block size below 1.
    RequestBodyWriter(std::shared_ptr<IHttpContent> content, int blockSize);

    // The announced length, bytes.
    std::int64_t ContentLength() const { return contentLength_; }
    // Copies up to `capacity` next bytes of the body into `out` and returns how many; 0 once the whole
    // body has been handed out. Each finished block is reported before the call returns. Throws
    // HttpRequestException when a stream ends before its announced length or fails to read.
    std::size_t Read(char* out, std::size_t capacity, const Report& report);
    bool Done() const { return next_ >= segments_.size(); }

private:
    struct Segment {
        enum class Kind { Raw, Bytes, Stream, FinalReport } kind = Kind::Raw;
        ByteArray raw;                              // Raw
        const ByteArray* bytes = nullptr;           // Bytes, owned by `owner`
        std::shared_ptr<std::istream> stream;       // Stream
        std::shared_ptr<IHttpContent> owner;
        std::int64_t length = 0;
        std::int64_t finalStep = 0;                 // FinalReport
    };

    void AddBody(const std::shared_ptr<IHttpContent>& content, bool topLevel);

    std::shared_ptr<IHttpContent> content_;
    std::int64_t contentLength_ = 0;
    std::int64_t blockSize_ = 0;
    std::vector<Segment> segments_;
    std::size_t next_ = 0;
    std::int64_t segmentOffset_ = 0;
    std::int64_t blockFill_ = 0;
    std::int64_t total_ = 0;
};

}  // namespace HVFramework::Network::HttpClient::Core
