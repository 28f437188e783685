#pragma once
// The one place where a caller's address becomes what goes onto the wire. Only absolute http and https
// addresses with a plain host pass; every byte of the path, query and fragment outside RFC 3986's
// unreserved and reserved sets is percent-encoded (UTF-8 text byte by byte), and escapes already in the
// text ("%2F") are kept, so an address encoded by its caller is not encoded twice.
#include <string>
#include <string_view>

namespace HVFramework::Network::HttpClient::Core {

// The address as sent. Throws std::invalid_argument naming the address when the scheme is not http or
// https, the host is missing or not a host name or IP literal, the port is not a number, or the address
// holds a space or a control character anywhere (these would change the request line, so they are refused
// rather than guessed at).
std::string NormalizeAddress(std::string_view address);

// "scheme://host:port" of an address NormalizeAddress gave (the port spelled out when it is the scheme's
// own): the server its connections go to.
std::string ConnectionKeyOf(std::string_view normalized);

}  // namespace HVFramework::Network::HttpClient::Core
