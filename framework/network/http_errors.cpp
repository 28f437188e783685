#include "framework/network/http_errors.hpp"

#include <charconv>

namespace HVFramework::Network::HttpClient {

ErrorStatus ErrorStatusFromMessage(std::string_view message) {
    ErrorStatus status;
    if (message.find("The remote server returned an error:") == std::string_view::npos) return status;
    auto open = message.find('(');
    auto close = open == std::string_view::npos ? std::string_view::npos : message.find(')', open + 1);
    if (close == std::string_view::npos) return status;
    auto number = message.substr(open + 1, close - open - 1);
    int code = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), code);
    status.statusCode = (error == std::errc() && end == number.data() + number.size()) ? code : 500;
    auto rest = message.substr(close + 1);
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    status.reasonPhrase = std::string(rest);
    return status;
}

}  // namespace HVFramework::Network::HttpClient
