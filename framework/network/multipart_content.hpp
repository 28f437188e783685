#pragma once
// Bodies made of parts, each with its own header lines, between boundary delimiters.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/network/http_content.hpp"

namespace HVFramework::Network::HttpClient {

class MultipartContent : public IHttpContent {
public:
    static constexpr const char* DEFAULT_SUBTYPE = "form-data";

    // A new GUID's text as the boundary.
    MultipartContent();
    // The boundary must be 1 to 70 of the characters a multipart boundary allows, not ending in a
    // space; throws std::invalid_argument otherwise.
    explicit MultipartContent(std::string boundary, std::string subtype = DEFAULT_SUBTYPE);

    ::HVFramework::Network::HttpClient::ContentReadAction ContentReadAction() const override {
        return ContentReadAction::Multi;
    }
    // Appends a part; parts are written in the order added.
    virtual void Add(std::shared_ptr<IHttpContent> content);
    // Computed on the first call and kept: parts added later are not counted.
    std::int64_t GetContentLength() override;
    const ByteArray& ReadAsByteArray() override;
    std::shared_ptr<std::istream> ReadAsStream() override;

    const std::vector<std::shared_ptr<IHttpContent>>& Parts() const { return content_; }
    const std::string& Boundary() const { return boundary_; }
    // "--" boundary CR LF; "--" boundary "--" CR LF; CR LF.
    const ByteArray& BoundaryStartBytes() const { return boundaryStartBytes_; }
    const ByteArray& BoundaryEndBytes() const { return boundaryEndBytes_; }
    const ByteArray& CRLFBytes() const { return crlfBytes_; }
    // A part's header lines ("name: value" CR LF each, in insertion order) and the empty line after them.
    static ByteArray PartHeaderBytes(const IHttpContent& part);

    // A random GUID's text: 36 lower-case hexadecimal digits and hyphens, 8-4-4-4-12.
    static std::string NewGuid();

private:
    std::vector<std::shared_ptr<IHttpContent>> content_;
    std::string boundary_;
    ByteArray boundaryStartBytes_;
    ByteArray boundaryEndBytes_;
    ByteArray crlfBytes_;
    std::once_flag measured_;
    std::int64_t contentLength_ = 0;
};

// A multipart body of subtype "form-data" whose parts carry a "Content-Disposition" line.
class MultipartFormDataContent : public MultipartContent {
public:
    MultipartFormDataContent();
    explicit MultipartFormDataContent(std::string boundary);

    // Each form adds the part's "Content-Disposition" header and then the part; a part that already has
    // one (it was added to a form before) throws std::invalid_argument.
    // "form-data"
    void Add(std::shared_ptr<IHttpContent> content) override;
    // form-data; name="<name>"
    void Add(std::shared_ptr<IHttpContent> content, std::string_view name);
    // form-data; name="<name>"; filename="<filename>"
    void Add(std::shared_ptr<IHttpContent> content, std::string_view name, std::string_view filename);

    // A name or file name as it stands between the quotation marks: line breaks and quotation marks are
    // written as %0D, %0A and %22, so no text can end the value or start another header line.
    static std::string QuoteValue(std::string_view text);

private:
    void AddWithDisposition(std::shared_ptr<IHttpContent> content, std::string disposition);
};

}  // namespace HVFramework::Network::HttpClient
