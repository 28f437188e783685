#include "framework/network/request_body_writer.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "framework/network/http_errors.hpp"
#include "framework/network/multipart_content.hpp"

namespace HVFramework::Network::HttpClient::Core {

RequestBodyWriter::RequestBodyWriter(std::shared_ptr<IHttpContent> content, int blockSize)
    : content_(std::move(content)), blockSize_(blockSize) {
    if (!content_) throw std::invalid_argument("The request body is absent");
    if (blockSize < 1) throw std::invalid_argument("UploadBlockSize must be at least 1, not " + std::to_string(blockSize));
    contentLength_ = content_->GetContentLength();
    if (content_->ContentReadAction() == ContentReadAction::Multi) {
        auto* multipart = dynamic_cast<MultipartContent*>(content_.get());
        if (!multipart) throw NotImplementedError("A multipart body must be a MultipartContent");
        auto raw = [this](const ByteArray& bytes) {
            Segment s;
            s.raw = bytes;
            s.length = static_cast<std::int64_t>(bytes.size());
            segments_.push_back(std::move(s));
        };
        for (auto& part : multipart->Parts()) {
            raw(multipart->BoundaryStartBytes());
            raw(MultipartContent::PartHeaderBytes(*part));
            AddBody(part, false);
            raw(multipart->CRLFBytes());
        }
        if (multipart->Parts().empty()) raw(multipart->BoundaryStartBytes());
        raw(multipart->BoundaryEndBytes());
        Segment final;
        final.kind = Segment::Kind::FinalReport;
        final.finalStep = static_cast<std::int64_t>(multipart->BoundaryEndBytes().size() + 2 * multipart->CRLFBytes().size());
        segments_.push_back(std::move(final));
    } else {
        AddBody(content_, true);
    }
    std::int64_t laidOut = 0;
    for (auto& s : segments_) laidOut += s.length;
    // A multipart length is kept from its first reading: parts added since would not fit in it, and
    // sending the announced length would cut the body short.
    if (laidOut != contentLength_)
        throw HttpRequestException("The body holds " + std::to_string(laidOut) + " bytes but announces " +
                                   std::to_string(contentLength_));
}

void RequestBodyWriter::AddBody(const std::shared_ptr<IHttpContent>& content, bool topLevel) {
    Segment s;
    s.owner = content;
    switch (content->ContentReadAction()) {
        case ContentReadAction::ByteArray:
            s.kind = Segment::Kind::Bytes;
            s.bytes = &content->ReadAsByteArray();
            s.length = static_cast<std::int64_t>(s.bytes->size());
            break;
        case ContentReadAction::Stream:
            s.kind = Segment::Kind::Stream;
            s.stream = content->ReadAsStream();
            s.length = topLevel ? contentLength_ : content->GetContentLength();
            if (!s.stream) throw HttpRequestException("The stream of the body is absent");
            break;
        case ContentReadAction::Multi:
            throw NotImplementedError("A multipart body cannot hold a multipart part");
    }
    segments_.push_back(std::move(s));
}

std::size_t RequestBodyWriter::Read(char* out, std::size_t capacity, const Report& report) {
    std::size_t filled = 0;
    while (next_ < segments_.size()) {
        Segment& s = segments_[next_];
        if (s.kind == Segment::Kind::FinalReport) {
            if (report) report(UploadStatusMessage(contentLength_, contentLength_, s.finalStep));
            ++next_;
            continue;
        }
        std::int64_t remaining = s.length - segmentOffset_;
        if (remaining == 0) {
            ++next_;
            segmentOffset_ = 0;
            blockFill_ = 0;
            continue;
        }
        if (filled == capacity) break;
        bool reported = s.kind != Segment::Kind::Raw;
        std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(capacity - filled), remaining);
        if (reported) n = std::min(n, blockSize_ - blockFill_);
        char* dest = out + filled;
        switch (s.kind) {
            case Segment::Kind::Raw:
                std::memcpy(dest, s.raw.data() + segmentOffset_, static_cast<std::size_t>(n));
                break;
            case Segment::Kind::Bytes:
                std::memcpy(dest, s.bytes->data() + segmentOffset_, static_cast<std::size_t>(n));
                break;
            case Segment::Kind::Stream: {
                std::int64_t got = 0;
                while (got < n) {
                    s.stream->read(dest + got, static_cast<std::streamsize>(n - got));
                    std::streamsize count = s.stream->gcount();
                    if (count <= 0) break;
                    got += count;
                }
                if (got < n) {
                    throw HttpRequestException("The body's stream ended after " + std::to_string(segmentOffset_ + got) +
                                               " of its announced " + std::to_string(s.length) + " bytes");
                }
                break;
            }
            case Segment::Kind::FinalReport: break;
        }
        segmentOffset_ += n;
        total_ += n;
        filled += static_cast<std::size_t>(n);
        if (reported) {
            blockFill_ += n;
            if (blockFill_ == blockSize_ || segmentOffset_ == s.length) {
                if (report) report(UploadStatusMessage(contentLength_, total_, blockFill_));
                blockFill_ = 0;
            }
        }
    }
    return filled;
}

}  // namespace HVFramework::Network::HttpClient::Core
