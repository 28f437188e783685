#include "framework/network/http_response_message.hpp"

#include "framework/network/header_map.hpp"

namespace HVFramework::Network::HttpClient {

const std::string* HttpResponseInfo::FindHeader(std::string_view name) const {
    for (auto& [key, value] : headers)
        if (HeaderMap::NamesEqual(key, name)) return &value;
    return nullptr;
}

}  // namespace HVFramework::Network::HttpClient
