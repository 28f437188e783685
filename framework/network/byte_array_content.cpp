/*
 * Keeps a body in memory, sets its Content-Type header on construction and hands it out only as a
 * byte array, since ReadAsStream throws.
 */
#include "framework/network/byte_array_content.hpp"

#include "framework/network/http_errors.hpp"

namespace HVFramework::Network::HttpClient {

ByteArrayContent::ByteArrayContent(ByteArray content, std::string mediaType) : content_(std::move(content)) {
    Headers().Add("Content-Type", std::move(mediaType));
}

std::shared_ptr<std::istream> ByteArrayContent::ReadAsStream() {
    throw NotImplementedError("ByteArrayContent is read as a byte array, not as a stream");
}

}  // namespace HVFramework::Network::HttpClient
