#pragma once
// The checks and header lines of a request, settled before anything is sent. Every refusal throws
// std::invalid_argument with its text, and the request is then reported as not built.
#include <string>
#include <string_view>
#include <vector>

#include "framework/network/request_spec.hpp"

namespace HVFramework::Network::HttpClient::Core {

struct HeaderLine {
    std::string name;
    std::string value;
    bool recorded = true;  // listed in the report's OriginalRequest
    // An empty value means "no such header" (the client's own headers and those set like a request
    // property: Connection, Accept, Expect, Referer, User-Agent); otherwise an empty value is sent as is.
    bool omittedWhenEmpty = false;
};

// The address must be absolute http or https (NormalizeAddress); block sizes at least 1; time-outs -1 or
// more. Gives the address as it is sent.
std::string ValidateRequest(const RequestSpec& spec);

// In order: the standard headers by kind (Date, TransferEncoding, ContentLength, ContentType and Host
// refused; IfModifiedSince read as a date, Range as the first byte of a range), the custom headers by
// name (the same five names refused), "Connection: close" when the connection is not to be kept, and an
// empty Expect for a body, so it follows the headers without waiting for an interim answer.
std::vector<HeaderLine> BuildRequestHeaders(const RequestSettings& settings, bool hasBody);

// The line handed to libcurl, which reads "Name:" as "do not send Name" and "Name;" as an empty header.
std::string CurlHeaderLine(const HeaderLine& line);

// Header names are HTTP tokens; no value holds a line break, so no text can add a header of its own.
void CheckHeaderText(std::string_view name, std::string_view value);

}  // namespace HVFramework::Network::HttpClient::Core
