#pragma once
// The failures a request can end with, and how an error report's status is derived from one.
#include <stdexcept>
#include <string>
#include <string_view>

namespace HVFramework::Network::HttpClient {

// A failure of the transport: no connection, refused, name not resolved, timed out, aborted, a body that
// could not be written or read.
class HttpRequestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read the content kind does not offer (a byte content read as a stream, and the like).
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct ErrorStatus {
    int statusCode = 500;
    std::string reasonPhrase = "Unknown";
};

// The status of an error report that carries no response: a message of the form
// "The remote server returned an error: (404) Not Found." gives 404 and "Not Found."; a number that
// does not parse gives 500; any other message gives 500 and "Unknown".
ErrorStatus ErrorStatusFromMessage(std::string_view message);

}  // namespace HVFramework::Network::HttpClient
