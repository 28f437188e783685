#include "framework/network/http_content.hpp"

namespace HVFramework::Network::HttpClient {

std::string IHttpContent::GetContentType() const {
    const std::string* value = headers_.Find("Content-Type");
    return value ? *value : std::string();
}

}  // namespace HVFramework::Network::HttpClient
